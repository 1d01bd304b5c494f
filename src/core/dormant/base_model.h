/*
 * Gives models and their components a common life cycle and keeps models in a registry keyed by
 * type. A model owns its components through shared pointers and passes Start, Update and End on to
 * them in the order they were added, while a component refers back to its model through a Ref.
 * Models holds one shared table of models, and its Update drives them, which in turn drives their
 * components.
 */
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "base/ref.h"
#include "core/framework/model_slots.h"
#include "core/framework/type_name.h"

// An older twin of the model framework that play never reaches. It differs in that Init, Start and End hand the
// model back, and its registry updates its models itself.
namespace vh::general_tools {

class BaseModel;

class BaseComponent {
public:
    explicit BaseComponent(BaseModel& model) : _model(model) {}
    // Pure, so the class can't be created by itself. It still needs the body given below, because
    // destructors of derived classes call it.
    virtual ~BaseComponent() = 0;
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    [[nodiscard]] const Ref<BaseModel>& Model() const { return _model; }
    virtual void Init() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) { (void)deltaTime; }
    virtual void End() {}

private:
    Ref<BaseModel> _model;
};
inline BaseComponent::~BaseComponent() = default;

// Keeps a second reference of the concrete type, so a component reaches its own model's members
// without a cast.
template <typename T>
class BaseComponentOf : public BaseComponent {
public:
    explicit BaseComponentOf(T& model) : BaseComponent(model), _typedModel(model) {}
    [[nodiscard]] const Ref<T>& TypedModel() const { return _typedModel; }

private:
    Ref<T> _typedModel;
};

class BaseModel : public Owned {
public:
    BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    // Does not reach the components, unlike Start and End. Returning the model allows chains such
    // as model.Init().Start().
    virtual BaseModel& Init() { return *this; }
    virtual BaseModel& Start() {
        for (const auto& component : Components) {
            component->Start();
        }
        return *this;
    }
    virtual BaseModel& End() {
        for (const auto& component : Components) {
            component->End();
        }
        return *this;
    }
    virtual void Update(float deltaTime) { UpdateComponents(deltaTime); }

    [[nodiscard]] virtual std::string ToString() const { return ReadableTypeName(typeid(*this)); }

    template <typename T>
    std::shared_ptr<T> AddComponent(std::shared_ptr<T> component) {
        if (Get<T>()) {
            Debug::LogError(fmt::format("{} already has component of type {}", ToString(), ReadableTypeName<T>()));
            return component;
        }
        Components.push_back(component);
        return component;
    }
    // Matches the exact type: for a component of class B derived from A, Get<B> finds it and
    // Get<A> gives null. That exact match is what makes the static cast valid.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> Get() const {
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
    void UpdateComponents(float deltaTime) {
        // Goes by index and holds a copy of the pointer, so a component may add others during its
        // Update even if the vector reallocates. Those added are updated in the same pass, as the
        // size is read again each time.
        for (std::size_t i = 0; i < Components.size(); ++i) {
            const auto component = Components[i];
            component->Update(deltaTime);
        }
    }

    std::vector<std::shared_ptr<BaseComponent>> Components;
};

/// The twin registry: the same rules as the game's, and an Update that drives every registered model.
class Models final {
public:
    Models() = delete;

    // The key is T as the caller's pointer declares it, not the object's dynamic type. A taken
    // slot gives null and an error unless overwriting is asked for, in which case the old entry
    // goes first.
    template <typename T>
    static std::shared_ptr<T> Add(std::shared_ptr<T> model, bool overwriteExisting = false) {
        if (const auto slot = Slots().Find(typeid(T))) {
            if (!overwriteExisting) {
                Debug::LogError(fmt::format("Model of type {} is already added to Models", ReadableTypeName<T>()));
                return nullptr;
            }
            Slots().Erase(*slot);
        }
        Slots().Insert(typeid(T), model);
        return model;
    }
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> Get() {
        return Slots().template FirstOf<T>();
    }
    template <typename T>
    [[nodiscard]] static bool Has() {
        return Slots().Find(typeid(T)).has_value();
    }
    template <typename T>
    static std::shared_ptr<T> Remove(std::shared_ptr<T> model) {
        const auto slot = Slots().Find(typeid(T));
        if (!slot) {
            return nullptr;
        }
        Slots().Erase(*slot);
        return model;
    }
    static void Update(float deltaTime) {
        for (const auto& model : Slots().All()) {
            model->Update(deltaTime);
        }
    }
    static void Clear() { Slots().Clear(); }

private:
    static ModelSlots<BaseModel>& Slots();
};

}  // namespace vh::general_tools
