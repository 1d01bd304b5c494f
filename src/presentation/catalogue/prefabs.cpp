/*
 * Maps component class names to template names and turns those into scene copies or read-only
 * trees. Install supplies the world and library, Init reads and indexes the rows, and Add extends
 * the index later. Copies by class name go through Instantiate into the installed world, while
 * Load requests go through BuiltTemplates, which builds a class's trees in a separate world and
 * remembers them until the class gains a template, the index is rebuilt or Reset runs.
 */
#include "presentation/catalogue/prefabs.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "engine/assets/template_library.h"
#include "engine/scene/load_context.h"
#include "engine/scene/world.h"
#include "engine/scene/xml_source.h"

namespace vh {
namespace {

/// The world the catalogue builds its templates in.
std::unique_ptr<World>& TemplateWorld() {
    // Handed out by reference so that BuiltTemplates can fill the pointer and Reset can empty it.
    static std::unique_ptr<World> world;
    return world;
}

}  // namespace

void Prefabs::Install(World* world, TemplateLibrary* templates) {
    _world = world;
    _templates = templates;
}

void Prefabs::Init(const std::string& folder) {
    // The flag is set only after a successful read, so a failed Init can be called again.
    if (_isInitialized) {
        return;
    }
    const std::string path = fmt::format("{}/{}.xml", folder, kAssetPath);
    LoadContext context(path);
    const XmlSource source = XmlSource::Load(path, context);
    if (!source.Ok()) {
        return;
    }
    _isInitialized = true;
    Prefabs& asset = Instance();
    asset._prefabsPaths.clear();
    // Rows that Add put in before this go too, so Add belongs after a successful Init.
    asset._prefabs.clear();
    for (const pugi::xml_node row : source.Root().children("PrefabsPath")) {
        asset._prefabsPaths.emplace_back(row.attribute("path").as_string());
    }
    bool nullEntries = false;
    for (const pugi::xml_node row : source.Root().children("Prefab")) {
        std::string className = row.attribute("class").as_string();
        std::string templateName = row.attribute("template").as_string();
        // Without a library every row counts as missing, so Install has to come first.
        if (className.empty() || !_templates || !_templates->Has(templateName)) {
            nullEntries = true;  // a row whose template is missing is an empty entry of the list
            continue;
        }
        asset._prefabs.push_back({std::move(className), std::move(templateName)});
    }
    if (nullEntries) {
        Debug::LogError("Prefabs asset has null entries");
    }
    Index();
}

Prefabs& Prefabs::Instance() {
    if (!_instance) {
        _instance.reset(new Prefabs());
    }
    return *_instance;
}

void Prefabs::Index() {
    _cachedPrefabsSingle.clear();
    _cachedPrefabsGroups.clear();
    _built.clear();
    for (const PrefabEntry& entry : Instance()._prefabs) {
        IndexEntry(entry);
    }
}

void Prefabs::IndexEntry(const PrefabEntry& entry) {
    if (const auto group = _cachedPrefabsGroups.find(entry.className); group != _cachedPrefabsGroups.end()) {
        group->second.push_back(entry.templateName);
    } else if (const auto single = _cachedPrefabsSingle.find(entry.className); single != _cachedPrefabsSingle.end()) {
        // Second template of a class: with Card filed under a, adding b moves it to the groups map
        // as {a, b}, and a third, c, is appended there. Catalogue order is kept, so front() stays
        // the first listed.
        _cachedPrefabsGroups[entry.className] = {std::move(single->second), entry.templateName};
        _cachedPrefabsSingle.erase(single);
    } else {
        _cachedPrefabsSingle.emplace(entry.className, entry.templateName);
    }
}

void Prefabs::Add(std::string className, std::string templateName) {
    // Only the lookup is dropped; the old trees stay in _builtNodes, so pointers LoadPrefab has
    // handed out hold until Reset.
    _built.erase(className);  // built again, with the new template, on the next request
    Instance()._prefabs.push_back({std::move(className), std::move(templateName)});
    // The arguments were moved from, so the stored row is read back.
    IndexEntry(Instance()._prefabs.back());
}

std::vector<std::string> Prefabs::LoadAllPrefabNames(std::string_view className) {
    if (const auto single = _cachedPrefabsSingle.find(className); single != _cachedPrefabsSingle.end()) {
        return {single->second};
    }
    const auto group = _cachedPrefabsGroups.find(className);
    return group == _cachedPrefabsGroups.end() ? std::vector<std::string>() : group->second;
}

bool Prefabs::Has(std::string_view className) {
    return _cachedPrefabsSingle.contains(className) || _cachedPrefabsGroups.contains(className);
}

Node* Prefabs::Instantiate(const std::string& templateName, Node* parent, std::string_view name, bool activate) {
    if (!_world || !_templates) {
        return nullptr;
    }
    InstantiateOptions options;
    options.active = activate;
    if (!name.empty()) {
        options.name = std::string(name);
    }
    return _templates->Instantiate(*_world, templateName, parent, options);
}

Node* Prefabs::CopyPrefabNode(std::string_view className, Node* parent, std::string_view name, bool activate) {
    const std::vector<std::string> names = LoadAllPrefabNames(className);
    return names.empty() ? nullptr : Instantiate(names.front(), parent, name, activate);
}

const Node* Prefabs::LoadPrefabNode(std::string_view className) {
    const std::vector<Built>& built = BuiltTemplates(className);
    return built.empty() ? nullptr : built.front().root;
}

std::vector<std::string> Prefabs::ClassNames() {
    std::vector<std::string> names;
    for (const auto& [className, templateName] : _cachedPrefabsSingle) {
        names.push_back(className);
    }
    for (const auto& [className, templates] : _cachedPrefabsGroups) {
        names.push_back(className);
    }
    // Each map is sorted by itself, but the two joined are not; no name repeats, as a class stands
    // in one map only.
    std::ranges::sort(names);
    return names;
}

const std::vector<Prefabs::Built>& Prefabs::BuiltTemplates(std::string_view className) {
    // An empty result is remembered too: a class asked for before it has templates answers none
    // until Add, Index or Reset clears its entry.
    if (const auto it = _built.find(className); it != _built.end()) {
        return it->second;
    }
    std::vector<Built> built;
    if (_templates) {
        if (!TemplateWorld()) {
            TemplateWorld() = std::make_unique<World>();
        }
        for (const std::string& templateName : LoadAllPrefabNames(className)) {
            std::unique_ptr<Node> root = _templates->Build(*TemplateWorld(), templateName);
            if (root) {
                // Moving the unique_ptr leaves the node where it is, so the raw pointer stays
                // good.
                built.push_back({templateName, root.get()});
                _builtNodes.push_back(std::move(root));
            }
        }
    }
    // Map entries do not move when other classes are added, so the reference holds until this
    // class's entry is erased.
    return _built.emplace(std::string(className), std::move(built)).first->second;
}

void Prefabs::Reset() {
    _world = nullptr;
    _templates = nullptr;
    _instance.reset();
    _cachedPrefabsSingle.clear();
    _cachedPrefabsGroups.clear();
    _isInitialized = false;
    // The built trees go before the world they were built in.
    _built.clear();
    _builtNodes.clear();
    TemplateWorld().reset();
}

}  // namespace vh
