#include "presentation/catalogue/prefabs.h"

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "engine/assets/template_library.h"
#include "engine/scene/load_context.h"
#include "engine/scene/xml_source.h"

namespace vh {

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
    _byClass[std::move(className)].push_back(std::move(templateName));
}

std::vector<std::string> Prefabs::LoadAllPrefabs(std::string_view className) {
    const auto it = _byClass.find(className);
    return it == _byClass.end() ? std::vector<std::string>() : it->second;
}

bool Prefabs::Has(std::string_view className) {
    return _byClass.find(className) != _byClass.end();
}

Node* Prefabs::CopyPrefabNode(std::string_view className, Node* parent, bool active) {
    const auto it = _byClass.find(className);
    if (it == _byClass.end() || it->second.empty() || !_world || !_templates) {
        return nullptr;
    }
    InstantiateOptions options;
    options.active = active;
    return _templates->Instantiate(*_world, it->second.front(), parent, options);
}

void Prefabs::Reset() {
    _world = nullptr;
    _templates = nullptr;
    _byClass.clear();
    _isInitialized = false;
}

}  // namespace vh
