#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "base/ref.h"
#include "core/framework/type_name.h"

namespace vh {

class ModelBase;

/// A piece of a model's behaviour, added by the model and driven by it.
class ComponentBase {
public:
    explicit ComponentBase(ModelBase& model);
    virtual ~ComponentBase() = 0;  // only concrete kinds of component exist
    ComponentBase(const ComponentBase&) = delete;
    ComponentBase& operator=(const ComponentBase&) = delete;

    /// The owning model. A component lives no longer than its model, so this reads as null only when someone kept
    /// the component past it.
    [[nodiscard]] const Ref<ModelBase>& Model() const { return _model; }

    /// Not called by the framework; subclasses call it where they need it.
    virtual void Init() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void End() {}

private:
    Ref<ModelBase> _model;
};

/// A component that also keeps its model typed.
template <typename T>
class ComponentBaseOf : public ComponentBase {
public:
    explicit ComponentBaseOf(T& model) : ComponentBase(model), _typedModel(model) {}

    [[nodiscard]] const Ref<T>& TypedModel() const { return _typedModel; }

private:
    Ref<T> _typedModel;
};

/// Marks a component that a game-play model still updates while it skips its other components.
class IAlwaysUpdatedComponent {
public:
    virtual ~IAlwaysUpdatedComponent() = default;
};

/// A child model that is cleared when it is removed from its parent.
class IClearable {
public:
    virtual ~IClearable() = default;
    virtual void Clear() = 0;
};

/// A plain, engine-free piece of game logic with an ordered list of components, driven from outside.
class ModelBase : public Owned {
public:
    ModelBase() = default;
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;
    ~ModelBase() override = default;

    /// Starts the components in list order.
    virtual void Start();
    /// Ends the components in list order.
    virtual void End();
    virtual void Update(float deltaTime) { UpdateComponents(deltaTime); }

    /// The model's text form in log lines: its full type name unless a model says otherwise.
    [[nodiscard]] virtual std::string ToString() const { return ReadableTypeName(typeid(*this)); }

    /// Appends the component unless one of exactly type T is there already (then logs an error). Returns the
    /// argument either way.
    template <typename T>
    std::shared_ptr<T> AddComponent(std::shared_ptr<T> component);

    /// Appends each component; only an exact ComponentBase would be a duplicate, and there is none.
    void AddComponents(const std::vector<std::shared_ptr<ComponentBase>>& components);

    /// The first component whose exact type is T; a component of a type derived from T does not match.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> Get() const;

    /// Removes and returns the first component of exactly type T, without ending it.
    template <typename T>
    std::shared_ptr<T> RemoveComponent();

    /// Starts each component by index, so one added meanwhile is started in the same pass.
    void StartComponents();
    /// Updates each component by index, so one added meanwhile is updated in the same pass.
    void UpdateComponents(float deltaTime);
    /// Ends every component, then empties the list.
    void RemoveAllComponents();

    std::vector<std::shared_ptr<ComponentBase>> Components;
};

/// A model that also owns child models and updates them after its own components.
class GamePlayModelBase : public ModelBase {
public:
    /// Does nothing unless a game-play model says otherwise: such a model starts its components itself, when it is
    /// ready (StartComponents).
    void Start() override {}

    void Update(float deltaTime) override { Update(deltaTime, true); }

    /// Updates every component, or only the always-updated ones, then every child model by index.
    virtual void Update(float deltaTime, bool updateComponents);

    /// Appends a child (no duplicate test) and returns it.
    template <typename T>
    std::shared_ptr<T> AddModel(std::shared_ptr<T> model) {
        _models.push_back(model);
        return model;
    }

    /// The first child of exactly type T for which the predicate, when given, holds.
    template <typename T, typename Predicate = std::nullptr_t>
    [[nodiscard]] std::shared_ptr<T> GetModel(Predicate predicate = nullptr) const;

    /// Clears a clearable model first, then removes its first occurrence; false when it was not a child.
    bool RemoveModel(const std::shared_ptr<ModelBase>& model);

    [[nodiscard]] const std::vector<std::shared_ptr<ModelBase>>& ChildModels() const { return _models; }

private:
    std::vector<std::shared_ptr<ModelBase>> _models;
};

template <typename T>
std::shared_ptr<T> ModelBase::AddComponent(std::shared_ptr<T> component) {
    if (Get<T>()) {
        Debug::LogError(fmt::format("{} already has component of type {}", ToString(), ReadableTypeName<T>()));
        return component;
    }
    Components.push_back(component);
    return component;
}

template <typename T>
std::shared_ptr<T> ModelBase::Get() const {
    for (const auto& component : Components) {
        if (!component) {
            continue;
        }
        const auto& object = *component;  // named first: typeid of a call's result counts as a side effect
        if (typeid(object) == typeid(T)) {
            return std::static_pointer_cast<T>(component);
        }
    }
    return nullptr;
}

template <typename T>
std::shared_ptr<T> ModelBase::RemoveComponent() {
    std::shared_ptr<T> found = Get<T>();
    if (found) {
        std::erase_if(Components, [&](const auto& component) { return component == found; });
    }
    return found;
}

template <typename T, typename Predicate>
std::shared_ptr<T> GamePlayModelBase::GetModel(Predicate predicate) const {
    for (const auto& model : _models) {
        if (!model) {
            continue;
        }
        const auto& object = *model;  // named first: typeid of a call's result counts as a side effect
        if (typeid(object) != typeid(T)) {
            continue;
        }
        auto typed = std::static_pointer_cast<T>(model);
        if constexpr (std::is_same_v<Predicate, std::nullptr_t>) {
            return typed;
        } else {
            if (predicate(*typed)) {
                return typed;
            }
        }
    }
    return nullptr;
}

}  // namespace vh
