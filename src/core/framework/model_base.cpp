/*
 * Drives components and child models in list order. Start and End iterate the component list
 * directly, while the start and update passes go by index and hold a shared pointer, so a
 * component may append others during its own call. A game-play model updates its own components
 * first and its children after them.
 */
#include "core/framework/model_base.h"

#include <algorithm>

namespace vh {

ComponentBase::ComponentBase(ModelBase& model) : _model(model) {}
ComponentBase::~ComponentBase() = default;

void ModelBase::Start() {
    // This loop holds iterators, so a component must not add or remove components from its Start
    // here; StartComponents tolerates additions.
    for (const auto& component : Components) {
        component->Start();
    }
}

void ModelBase::End() {
    for (const auto& component : Components) {
        component->End();
    }
}

void ModelBase::AddComponents(const std::vector<std::shared_ptr<ComponentBase>>& components) {
    for (const auto& component : components) {
        AddComponent<ComponentBase>(component);
    }
}

void ModelBase::StartComponents() {
    for (std::size_t i = 0; i < Components.size(); ++i) {
        const auto component = Components[i];  // kept alive should it remove itself
        component->Start();
    }
}

void ModelBase::UpdateComponents(float deltaTime) {
    for (std::size_t i = 0; i < Components.size(); ++i) {
        const auto component = Components[i];
        component->Update(deltaTime);
    }
}

void ModelBase::RemoveAllComponents() {
    // Walks a copy, so an End may change the list; a component added meanwhile is dropped by the
    // clear without being ended.
    const auto ending = Components;
    for (const auto& component : ending) {
        component->End();
    }
    Components.clear();
}

void GamePlayModelBase::Update(float deltaTime, bool updateComponents) {
    if (updateComponents) {
        UpdateComponents(deltaTime);
    } else {
        for (std::size_t i = 0; i < Components.size(); ++i) {
            const auto component = Components[i];
            // The marker is unrelated to ComponentBase, so this cross-cast succeeds only when the
            // concrete class derives from both.
            if (dynamic_cast<IAlwaysUpdatedComponent*>(component.get())) {
                component->Update(deltaTime);
            }
        }
    }
    for (std::size_t i = 0; i < _models.size(); ++i) {
        const auto model = _models[i];
        model->Update(deltaTime);
    }
}

bool GamePlayModelBase::RemoveModel(const std::shared_ptr<ModelBase>& model) {
    // Clearing comes before the lookup, so a clearable model is cleared even when the result is
    // false.
    if (auto* clearable = dynamic_cast<IClearable*>(model.get())) {
        clearable->Clear();
    }
    const auto found = std::ranges::find(_models, model);
    if (found == _models.end()) {
        return false;
    }
    _models.erase(found);
    return true;
}

}  // namespace vh
