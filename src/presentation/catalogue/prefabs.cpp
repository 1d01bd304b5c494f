#include "presentation/catalogue/prefabs.h"

#include "engine/assets/template_library.h"

namespace vh {

void Prefabs::Install(World* world, TemplateLibrary* templates) {
    _world = world;
    _templates = templates;
}

void Prefabs::Add(std::string className, std::string templateName) {
    _byClass[std::move(className)] = std::move(templateName);
}

bool Prefabs::Has(std::string_view className) {
    return _byClass.find(className) != _byClass.end();
}

Node* Prefabs::CopyPrefabNode(std::string_view className, Node* parent, bool active) {
    const auto it = _byClass.find(className);
    if (it == _byClass.end() || !_world || !_templates) {
        return nullptr;
    }
    InstantiateOptions options;
    options.active = active;
    return _templates->Instantiate(*_world, it->second, parent, options);
}

void Prefabs::Reset() {
    _world = nullptr;
    _templates = nullptr;
    _byClass.clear();
}

}  // namespace vh
