#include "presentation/catalogue/prefabs.h"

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
    static std::unique_ptr<World> world;
    return world;
}

}  // namespace

void Prefabs::Install(World* world, TemplateLibrary* templates) {
    _world = world;
    _templates = templates;
}

void Prefabs::Init(const std::string& folder) {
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
    _byClass.clear();
    _built.clear();
    bool nullEntries = false;
    for (const pugi::xml_node row : source.Root().children("Prefab")) {
        const std::string className = row.attribute("class").as_string();
        const std::string templateName = row.attribute("template").as_string();
        if (className.empty() || !_templates || !_templates->Has(templateName)) {
            nullEntries = true;
            continue;
        }
        Add(className, templateName);
    }
    if (nullEntries) {
        Debug::LogError("Prefabs asset has null entries");
    }
}

void Prefabs::Add(std::string className, std::string templateName) {
    _built.erase(className);  // built again, with the new template, on the next request
    _byClass[std::move(className)].push_back(std::move(templateName));
}

std::vector<std::string> Prefabs::LoadAllPrefabNames(std::string_view className) {
    const auto it = _byClass.find(className);
    return it == _byClass.end() ? std::vector<std::string>() : it->second;
}

bool Prefabs::Has(std::string_view className) {
    return _byClass.find(className) != _byClass.end();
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
    const auto it = _byClass.find(className);
    if (it == _byClass.end() || it->second.empty()) {
        return nullptr;
    }
    return Instantiate(it->second.front(), parent, name, activate);
}

const Node* Prefabs::LoadPrefabNode(std::string_view className) {
    const std::vector<Built>& built = BuiltTemplates(className);
    return built.empty() ? nullptr : built.front().root;
}

std::vector<std::string> Prefabs::ClassNames() {
    std::vector<std::string> names;
    for (const auto& [className, templates] : _byClass) {
        names.push_back(className);
    }
    return names;
}

const std::vector<Prefabs::Built>& Prefabs::BuiltTemplates(std::string_view className) {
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
                built.push_back({templateName, root.get()});
                _builtNodes.push_back(std::move(root));
            }
        }
    }
    return _built.emplace(std::string(className), std::move(built)).first->second;
}

void Prefabs::Reset() {
    _world = nullptr;
    _templates = nullptr;
    _byClass.clear();
    _isInitialized = false;
    // The built trees go before the world they were built in.
    _built.clear();
    _builtNodes.clear();
    TemplateWorld().reset();
}

}  // namespace vh
