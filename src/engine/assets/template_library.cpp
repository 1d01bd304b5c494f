/*
 * Builds node trees from template files, each parsed once and cached by name. Build finds the
 * parsed file, BuildFile makes it the current one, and BuildElement creates the node, or starts
 * from another template when the element has a use attribute, then applies the element's own
 * attributes and children through Configure and Fill. These call each other recursively and share
 * one LoadContext, which gathers references until the whole tree stands and Build resolves them.
 * Scenes enter at BuildObject with a context of their own and resolve the references themselves.
 */
#include "engine/assets/template_library.h"

#include <algorithm>
#include <filesystem>

#include "base/logging/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_attributes.h"
#include "engine/scene/node_copy.h"
#include "engine/scene/world.h"
#include "engine/scene/xml_source.h"

namespace vh {
namespace {

/// Names are paths below the root; nothing may reach outside it.
bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The test is <= so that a trailing slash is caught: for 'kit/' the second pass starts at 4,
    // the length of the name, and finds an empty part. Only whole parts are compared, so 'a..b'
    // passes while 'a/../b' does not.
    while (start <= name.size()) {
        auto end = name.find('/', start);
        end = end == std::string_view::npos ? name.size() : end;
        const auto part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

constexpr std::string_view kObject = "Object";
constexpr std::string_view kOverride = "Override";

}  // namespace

// Defined here so that the header can do with a forward declaration of XmlSource.
struct TemplateLibrary::Entry {
    std::string name;
    std::string path;
    XmlSource source;
};

TemplateLibrary::TemplateLibrary(std::string root) : _root(std::move(root)) {}
// Has to stand where Entry is complete, since it destroys the cached entries.
TemplateLibrary::~TemplateLibrary() = default;

void TemplateLibrary::Forget() {
    // Ends every Entry that Find has handed out, so it must not run while a template is being
    // built.
    _cache.clear();
}

// The cache tells three cases apart: no item means not read yet, a null item means read and found
// damaged, and any other holds the parsed file. The pointer returned stays good until Forget,
// because each entry has its own allocation.
const TemplateLibrary::Entry* TemplateLibrary::Find(std::string_view name, LoadContext& context, int line) {
    if (auto it = _cache.find(name); it != _cache.end()) {
        return it->second ? it->second.get() : nullptr;  // A damaged file was reported when first read.
    }
    const std::string path = _root + "/" + std::string(name) + ".xml";
    if (!IsSafeName(name) || !std::filesystem::is_regular_file(path)) {
        context.Error(line, fmt::format("unknown template '{}'", name));
        return nullptr;  // Not cached: a file added later is found.
    }
    // A context of its own makes parse errors name the template's file; the caller's context would
    // name the file that uses it.
    LoadContext fileContext(path);
    auto entry = std::make_unique<Entry>(Entry{std::string(name), path, XmlSource::Load(path, fileContext)});
    if (!entry->source.Ok() || std::string_view(entry->source.Root().name()) != kObject) {
        if (entry->source.Ok()) {
            fileContext.Error(entry->source.LineOf(entry->source.Root()), "a template's root element is <Object>");
        }
        // Remembering the failure keeps a damaged template that is used many times from being read
        // and reported again, until Forget clears it.
        _cache[std::string(name)] = nullptr;
        return nullptr;
    }
    return (_cache[std::string(name)] = std::move(entry)).get();
}

bool TemplateLibrary::Has(std::string_view name) {
    LoadContext quiet("");
    if (auto it = _cache.find(name); it != _cache.end()) {
        return it->second != nullptr;
    }
    const std::string path = _root + "/" + std::string(name) + ".xml";
    // The file is looked for before Find is called, so an unknown name gives no error. A file that
    // exists is parsed and cached here, and its faults are reported as on any first read.
    return IsSafeName(name) && std::filesystem::is_regular_file(path) && Find(name, quiet, 0) != nullptr;
}

std::unique_ptr<Node> TemplateLibrary::BuildFile(World& world, const Entry& entry, LoadContext& context) {
    // The name on the stack and the file set in the context hold only while this file is built;
    // both are put back below, so that the using file's later errors name the right file.
    _building.push_back(entry.name);
    const std::string outerFile = context.SetFile(entry.path);
    // A template's root is named after its file unless the element names it.
    const auto slash = entry.name.rfind('/');
    // 'kit/window' gives a root named 'window'.
    auto node = BuildElement(world, entry.source, entry.source.Root(), context,
                             slash == std::string::npos ? entry.name : entry.name.substr(slash + 1), true);
    context.SetFile(outerFile);
    _building.pop_back();
    return node;
}

std::unique_ptr<Node> TemplateLibrary::BuildObject(World& world, const XmlSource& source, const pugi::xml_node& element,
                                                   LoadContext& context) {
    // Not a file root, so the scope stays as the caller set it and references reach across the
    // whole surrounding file.
    return BuildElement(world, source, element, context, "Object", false);
}

std::unique_ptr<Node> TemplateLibrary::BuildElement(World& world, const XmlSource& source,
                                                    const pugi::xml_node& element, LoadContext& context,
                                                    const std::string& defaultName, bool fileRoot) {
    std::unique_ptr<Node> node;
    if (const pugi::xml_attribute use = element.attribute("use")) {
        const int line = source.LineOf(use);
        // If a uses b and b uses a, the stack holds a and b when a is asked for again. That use
        // becomes an error and an empty node, where following it would recurse without end.
        if (std::find(_building.begin(), _building.end(), use.value()) != _building.end()) {
            context.Error(line, fmt::format("template '{}' uses itself", use.value()));
        } else if (const Entry* entry = Find(use.value(), context, line)) {
            node = BuildFile(world, *entry, context);
        }
    }
    if (!node) {
        // Reached without a use attribute, and also when the used template failed: the element
        // still gets a node, so its attributes and children are not lost.
        node = std::make_unique<Node>(world, defaultName);
    }
    // References written in a file are looked up in the tree built from that file.
    Node* outerScope = fileRoot ? context.SetScope(node.get()) : nullptr;
    // A used template has already applied its own attributes and children by now, so what the
    // using element says comes second and wins.
    Configure(*node, source, element, context);
    if (fileRoot) {
        // The outer scope comes back, so that references read later in the using file are not
        // looked up in this tree.
        context.SetScope(outerScope);
    }
    return node;
}

void TemplateLibrary::Configure(Node& node, const XmlSource& source, const pugi::xml_node& element,
                                LoadContext& context) {
    // The two names left out are instructions to the builder, read in BuildElement and Fill, not
    // attributes of the node.
    NodeAttributes::Apply(node, source.Attributes(element, {"use", "in"}), context);
    Fill(node, source, element, context);
}

void TemplateLibrary::Fill(Node& node, const XmlSource& source, const pugi::xml_node& element, LoadContext& context) {
    // Components that came from a used template (or that an override reaches) are changed, not doubled; those the
    // element adds itself stay separate, so one element may add two of a class.
    std::vector<Component*> inherited;
    // Taken before any child is read, so components added by the loop below never count as
    // inherited.
    for (const auto& component : node.Components()) {
        inherited.push_back(component.get());
    }
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        const std::string_view kind = child.name();
        const int line = source.LineOf(child);
        if (kind == kObject) {
            auto built = BuildObject(node.GetWorld(), source, child, context);
            Node* parent = &node;
            if (const pugi::xml_attribute in = child.attribute("in")) {
                // Looks through the node as built so far: an inherited node or an earlier sibling
                // can be named, a later sibling cannot yet.
                parent = FindReferencedNode(node, in.value());
                if (!parent) {
                    context.Error(source.LineOf(in),
                                  fmt::format("no node '{}' to place '{}' in", in.value(), built->Name()));
                    // The child is placed directly under its parent after the error, so its
                    // subtree is not lost.
                    parent = &node;
                }
            }
            parent->AdoptChild(std::move(built));
        } else if (kind == kOverride) {
            const pugi::xml_attribute name = child.attribute("name");
            // Like 'in', an override reaches only what is already there, so it has to follow the
            // object it changes.
            Node* target = name ? FindReferencedNode(node, name.value()) : nullptr;
            if (!target) {
                context.Error(line, name ? fmt::format("nothing named '{}' to override", name.value())
                                         : std::string("an Override needs a name"));
                continue;
            }
            NodeAttributes::Apply(*target, source.Attributes(child, {"name"}), context);
            // In this call the target's present components are the inherited ones, so a component
            // element in an override changes an existing component before it adds one.
            Fill(*target, source, child, context);
        } else {
            auto same = std::find_if(inherited.begin(), inherited.end(),
                                     [&](Component* component) { return component->TypeName() == kind; });
            if (same != inherited.end()) {
                ComponentRegistry::LoadInto(**same, source.Attributes(child), context, line);
                // Each inherited component is matched once. With one inherited component of a
                // class and two elements of that class, the first element changes the inherited
                // one and the second adds a new one.
                inherited.erase(same);
                continue;
            }
            // Without a component there is nothing to attach; the loop goes on with the next
            // element.
            if (auto component = ComponentRegistry::Create(kind, source.Attributes(child), context, line)) {
                node.AttachComponent(std::move(component));
            }
        }
    }
}

std::unique_ptr<Node> TemplateLibrary::Build(World& world, std::string_view name) {
    LoadContext context(_root);
    // No file asks for this template, so there is no line to give and 0 is passed.
    const Entry* entry = Find(name, context, 0);
    if (!entry) {
        return nullptr;
    }
    auto node = BuildFile(world, *entry, context);
    // Waits until the whole tree is built, so that a reference may name a node that comes later in
    // the file.
    context.ResolveReferences();
    return node;
}

Node* TemplateLibrary::Instantiate(World& world, std::string_view name, Node* parent,
                                   const InstantiateOptions& options) {
    auto node = Build(world, name);
    if (!node) {
        return nullptr;
    }
    // Name and state are set while the tree is still detached, so they are in place before any
    // hook runs.
    if (options.name) {
        node->SetName(*options.name);
    }
    if (options.active) {
        node->SetActive(*options.active);
    }
    // Ownership passes to the tree the node is placed in; the caller gets a plain pointer and must
    // not delete it.
    return &PlaceDetached(std::move(node), parent);
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    std::error_code error;
    // A missing root folder gives an empty list, not an exception.
    if (!std::filesystem::is_directory(_root, error)) {
        return names;
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(_root, error)) {
        if (file.is_regular_file() && file.path().extension() == ".xml") {
            // 'kit/window.xml' below the root becomes 'kit/window', the form that Find expects.
            auto relative = std::filesystem::relative(file.path(), _root).replace_extension("");
            names.push_back(relative.generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> TemplateLibrary::CheckAll(World& world) {
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    // Files already in the cache would not be parsed again, and their parse errors would be absent
    // from the result.
    Forget();
    for (const std::string& name : Names()) {
        auto node = Build(world, name);
        (void)node;  // Detached: it goes without a hook.
    }
    // The sink refers to the local error list, so it goes before that list does.
    Log::RemoveSink(sink);
    return errors;
}

}  // namespace vh
