/*
 * Loads XML scenes by name and keeps track of the root nodes each one brought into the world. Load
 * and Unload only queue work: a request waits in _pending with its due frame, and Land, run by the
 * world once a frame, reports unloads, takes the requests that are due, builds their nodes and
 * sends Loaded. Parsing may run on another thread, while nodes are built and signals sent from
 * Land. CheckAll uses the same parse and build steps without putting anything into the world.
 */
#include "engine/assets/scene_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/template_library.h"
#include "base/logging/log.h"
#include "engine/scene/load_context.h"
#include "engine/scene/world.h"
#include "engine/scene/xml_source.h"

namespace vh {
namespace {

// The name becomes part of a file path, so an empty name, a leading '/', a backslash and '..'
// anywhere are refused; even 'a..b' is.
bool IsSafeSceneName(std::string_view name) {
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
           name.find('\\') == std::string_view::npos;
}

/// Reads and parses a scene; safe off the main thread, since errors are kept, not logged.
std::shared_ptr<XmlSource> ParseScene(const std::string& path, std::vector<std::string>& errors) {
    LoadContext context(path);
    context.Collect();
    auto source = std::make_shared<XmlSource>(XmlSource::Load(path, context));
    errors = context.Collected();
    return source;
}

}  // namespace

// The registered system calls back through this, so it must not outlive the manager; the
// destructor removes it by the id kept in _system.
SceneManager::SceneManager(World& world, TemplateLibrary& templates, std::string root)
    : _world(world), _templates(templates), _root(std::move(root)) {
    // Landings come first in the frame, before focus and quit.
    _system = _world.AddSystem(
        FrameStep::SceneEvents, [this](const FrameTime&) { Land(); }, -1000);
}

SceneManager::~SceneManager() {
    // Removed first, so that no landing can start while the manager goes. The parses still running
    // are then waited for.
    _world.RemoveSystem(_system);
    for (auto& pending : _pending) {
        if (pending.parsed.valid()) {
            pending.parsed.wait();
        }
    }
}

std::string SceneManager::PathOf(std::string_view name) const {
    return _root + "/" + std::string(name) + ".xml";
}

void SceneManager::Load(std::string_view name, LoadMode mode) {
    if (IsLoaded(name) || IsPending(name)) {
        return;
    }
    // The due frame is fixed at the request: asked for in frame 10, a plain load lands in frame 11
    // and an asynchronous one in frame 12, however long the parse takes.
    Pending pending{std::string(name),
                    _world.Time().frame + (mode == LoadMode::Async ? 2u : 1u),
                    {},
                    std::make_shared<std::vector<std::string>>()};
    const std::string path = PathOf(name);
    // The name is tested before the disk is touched. An unknown scene is queued all the same, with
    // an error and no future, so that Land reports it in its due frame.
    if (!IsSafeSceneName(name) || !std::filesystem::is_regular_file(path)) {
        pending.errors->push_back(fmt::format("unknown scene '{}'", name));
    } else if (mode == LoadMode::Async) {
        // The task owns a copy of the path and a share of the error list, not a reference to the
        // Pending, which moves when it is queued and again when it lands.
        pending.parsed =
            std::async(std::launch::async, [path, errors = pending.errors] { return ParseScene(path, *errors); });
    } else {
        // A plain load parses right here, inside the call. Its result goes into a future that is
        // already fulfilled, so Land treats both modes alike.
        std::promise<std::shared_ptr<XmlSource>> ready;
        ready.set_value(ParseScene(path, *pending.errors));
        pending.parsed = ready.get_future();
    }
    _pending.push_back(std::move(pending));
}

void SceneManager::Unload(std::string_view name) {
    std::erase_if(_pending, [&](Pending& pending) {
        if (pending.name != name) {
            return false;
        }
        // The parse is let finish before its request is dropped. A scene that was only pending
        // sends no Unloaded, since it never landed.
        if (pending.parsed.valid()) {
            pending.parsed.wait();
        }
        return true;
    });
    auto it = _scenes.find(name);
    if (it == _scenes.end()) {
        return;
    }
    for (const Ref<Node>& root : it->second) {
        if (Node* node = root.Get()) {
            node->Destroy();
        }
    }
    // The name is copied out before the erase, which destroys the key. From here on IsLoaded
    // answers false, so the same scene may be asked for again at once: with Unload and then Load
    // in frame 10, frame 11 sends Unloaded first and Loaded after it.
    _unloaded.push_back(it->first);
    _scenes.erase(it);
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return _scenes.contains(name);
}

bool SceneManager::IsPending(std::string_view name) const {
    return std::any_of(_pending.begin(), _pending.end(), [&](const Pending& pending) { return pending.name == name; });
}

std::vector<Node*> SceneManager::Roots(std::string_view name) const {
    std::vector<Node*> roots;
    if (auto it = _scenes.find(name); it != _scenes.end()) {
        for (const Ref<Node>& root : it->second) {
            // A root on its way out stays in the list until its scene is unloaded, so it is
            // filtered here.
            if (Node* node = root.Get(); node && !node->IsDestroying()) {
                roots.push_back(node);
            }
        }
    }
    return roots;
}

void SceneManager::Keep(Node& node) {
    if (node.Parent()) {
        node.SetParent(nullptr, true);
    }
    // A node is not asked which scene it came from, so every scene's list is searched. Once it is
    // out of the list, Unload no longer reaches it.
    for (auto& [name, roots] : _scenes) {
        std::erase_if(roots, [&](const Ref<Node>& root) { return root.Get() == &node; });
    }
}

void SceneManager::Land() {
    // The list is emptied before the handlers run, so an Unload made by a handler is reported in
    // the next frame and does not change the list being walked.
    for (const std::string& name : std::exchange(_unloaded, {})) {
        Unloaded(name);
    }
    const uint64_t frame = _world.Time().frame;
    // Due requests are moved out of _pending before anything is built, because a waking component
    // or a Loaded handler may call Load or Unload and so change _pending.
    std::vector<Pending> due;
    std::erase_if(_pending, [&](Pending& pending) {
        if (pending.dueFrame > frame) {
            return false;
        }
        due.push_back(std::move(pending));
        return true;
    });
    for (Pending& pending : due) {
        // An asynchronous parse that is still running is waited for here: the landing frame never varies.
        std::shared_ptr<XmlSource> source = pending.parsed.valid() ? pending.parsed.get() : nullptr;
        // The future has been read by now, so a parsing thread has finished writing to this list.
        for (const std::string& error : *pending.errors) {
            Log::Error("{}", error);
        }
        // An unknown scene has no source and a damaged one is not Ok; neither is instantiated nor
        // sends Loaded.
        if (!source || !source->Ok()) {
            continue;
        }
        Instantiate(pending.name, *source, PathOf(pending.name));
        Loaded(pending.name);
    }
}

void SceneManager::Instantiate(const std::string& name, const XmlSource& source, const std::string& path) {
    // The entry exists from here on, so IsLoaded is already true when the roots wake, and a scene
    // without objects counts as loaded too.
    auto& roots = _scenes[name];
    for (auto& root : Build(name, source, path)) {
        // A root is one of its scene's roots before it wakes, so that its components can tell which scene holds
        // them in their Awake.
        roots.emplace_back(root.get());
        _world.AdoptRoot(std::move(root));
    }
}

std::vector<std::unique_ptr<Node>> SceneManager::Build(const std::string& name, const XmlSource& source,
                                                       const std::string& path) {
    LoadContext context(path);
    if (std::string_view(source.Root().name()) != "Scene") {
        // A wrong root element is reported, but its children are still built.
        context.Error(source.LineOf(source.Root()), "a scene's root element is <Scene>");
    }
    // The roots are built under one holder, so that references reach across the whole scene; then they leave it.
    auto holder = std::make_unique<Node>(_world, name);
    context.SetScope(holder.get());
    for (const pugi::xml_node& element : source.Root().children()) {
        // Passes over comments and text between the elements.
        if (element.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(element.name()) != "Object") {
            context.Error(source.LineOf(element),
                          fmt::format("a scene holds <Object> elements, not <{}>", element.name()));
            continue;
        }
        holder->AdoptChild(_templates.BuildObject(_world, source, element, context));
    }
    // Must run while the holder still owns every root: a reference from one root to another is
    // looked up through it, and no such path is left once they are released.
    context.ResolveReferences();
    std::vector<std::unique_ptr<Node>> roots;
    for (Node* child : holder->Children()) {
        roots.push_back(holder->ReleaseChild(*child));
    }
    return roots;
}

std::vector<std::string> SceneManager::CheckAll() {
    std::vector<std::string> errors;
    // The sink writes to a local list by reference, so it has to be removed before the function
    // returns.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    std::error_code error;
    std::vector<std::string> names;
    if (std::filesystem::is_directory(_root, error)) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(_root, error)) {
            if (file.is_regular_file() && file.path().extension() == ".xml") {
                // 'menu/main.xml' below the root becomes 'menu/main', with '/' on every platform,
                // which is the form PathOf turns back into a file path.
                names.push_back(std::filesystem::relative(file.path(), _root).replace_extension("").generic_string());
            }
        }
    }
    // Directory iteration has no set order; sorting gives the error lines the same order in each
    // run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::vector<std::string> parseErrors;
        const std::string path = PathOf(name);
        auto source = ParseScene(path, parseErrors);
        for (const std::string& line : parseErrors) {
            // Parse errors were collected, not logged; logging them here is what brings them to
            // the sink.
            Log::Error("{}", line);
        }
        if (source->Ok()) {
            auto roots = Build(name, *source, path);  // detached: they go without a hook
        }
    }
    Log::RemoveSink(sink);
    return errors;
}

}  // namespace vh
