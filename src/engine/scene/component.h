#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/reference_map.h"

namespace vh {

class Node;
class World;

/// A cheap identity of one component class: the address of a per-class tag, compared by value. Lookups by class use
/// it in place of RTTI, whose casts compare type names as strings and showed up as most of a busy frame.
using ComponentClassId = const void*;

namespace detail {
template <typename T>
inline constexpr char kComponentClassTag = 0;
}  // namespace detail

template <typename T>
[[nodiscard]] constexpr ComponentClassId ComponentClassIdOf() {
    return &detail::kComponentClassTag<T>;
}

/// A behaviour attached to one node. The node owns it; others hold a Ref.
///
/// Hooks run in the steps of the frame: Awake once, the first time the component is active in the hierarchy (even if
/// it is then deactivated at once, which is how pools pre-fill); Start before its first Update; OnEnable and
/// OnDisable whenever it becomes active or inactive in the hierarchy; OnDestroy when it is destroyed. A hook that
/// throws is logged and the frame goes on.
class Component : public Owned {
    friend class Node;
    friend class World;

public:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    [[nodiscard]] Node& GetNode() const { return *_node; }
    [[nodiscard]] World& GetWorld() const;

    /// Whether the component itself is enabled; it runs only when also active in the hierarchy.
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool ActiveAndEnabled() const;

    /// Whether this component is of the class with this identity or derives from it, as far as the classes on the
    /// way declared theirs (through ComponentKind or ComponentOf); ComponentCast falls back to RTTI for the others.
    [[nodiscard]] virtual bool IsComponentClass(ComponentClassId id) const {
        return id == ComponentClassIdOf<Component>();
    }

    /// The class name that templates use for this component.
    [[nodiscard]] virtual std::string_view TypeName() const = 0;

    /// A fresh copy of this component for a copy of its node; references are remapped by the caller.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;

    /// Calls a method listed in the class's VH_METHODS by name (animation events). A method that takes an int gets
    /// the argument, or 0 without one; one that takes none ignores it. False when the class has no such method.
    virtual bool CallMethod(std::string_view name, std::optional<int> argument);
    /// A float field listed in the class's VH_FIELDS, by its declared name or without the leading underscore, for
    /// animation clips to key; nullptr when none.
    virtual float* FloatField(std::string_view name);
    /// After a subtree copy: points the reflected Ref fields that aimed inside the original at the copies.
    virtual void RemapReferences(const ReferenceMap&) {}

    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The defaults mark the component as having no hook of that kind, so the frame stops calling it (most
    // components draw or hold data and never override them). An override must not call these.
    virtual void Update(const FrameTime&) { _noUpdate = true; }
    virtual void LateUpdate(const FrameTime&) { _noLateUpdate = true; }

private:
    Node* _node = nullptr;
    bool _noUpdate = false;
    bool _noLateUpdate = false;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet.
};

/// Gives a component class its class identity, so lookups by class find it and its subclasses without RTTI. An
/// abstract base that others derive from uses `class Foo : public ComponentKind<Foo>`; ComponentOf includes it.
template <typename Self, typename Base = Component>
class ComponentKind : public Base {
public:
    using Base::Base;
    /// The class that declared its identity last on the way down; a class is looked up by identity only when this
    /// names the class itself.
    using ComponentClass = Self;
    [[nodiscard]] bool IsComponentClass(ComponentClassId id) const override {
        return id == ComponentClassIdOf<Self>() || Base::IsComponentClass(id);
    }
};

/// Whether T declared its own class identity (a subclass that declared none inherits its base's alias).
template <typename T>
concept HasOwnComponentClass = std::is_same_v<typename T::ComponentClass, T>;

/// The component as a T (its class or a base of it), or nullptr. Classes with their own identity are matched by it;
/// any other class (a plain interface, a subclass that declared none) through dynamic_cast.
template <typename T>
[[nodiscard]] T* ComponentCast(Component* component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, Component>) {
        return component;
    } else if constexpr (HasOwnComponentClass<Plain>) {
        return component && component->IsComponentClass(ComponentClassIdOf<Plain>()) ? static_cast<T*>(component)
                                                                                     : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

/// Gives a component class its name, its copy and its class identity; use `class Foo final : public
/// ComponentOf<Foo>`, or for a class that others derive from, ComponentOf<Foo, Base>.
template <typename Self, typename Base = Component>
class ComponentOf : public ComponentKind<Self, Base> {
public:
    using ComponentKind<Self, Base>::ComponentKind;
    [[nodiscard]] std::string_view TypeName() const override;
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    bool CallMethod(std::string_view name, std::optional<int> argument) override;
    float* FloatField(std::string_view name) override;
    void RemapReferences(const ReferenceMap& map) override {
        if constexpr (Reflected<Self>) {
            ForEachMember(static_cast<Self&>(*this), [&](const auto&, auto& member) { map.RemapMember(member); });
        }
    }
};

inline bool Component::CallMethod(std::string_view, std::optional<int>) {
    return false;
}
inline float* Component::FloatField(std::string_view) {
    return nullptr;
}

template <typename Self, typename Base>
bool ComponentOf<Self, Base>::CallMethod(std::string_view name, std::optional<int> argument) {
    if constexpr (HasMethods<Self>) {
        if (const auto method = FindMethod<Self>(name)) {
            Self& self = static_cast<Self&>(*this);
            if (method->intArgument) {
                (self.*(method->intArgument))(argument.value_or(0));
            } else {
                (self.*(method->noArgument))();
            }
            return true;
        }
    }
    return Base::CallMethod(name, argument);
}

template <typename Self, typename Base>
float* ComponentOf<Self, Base>::FloatField(std::string_view name) {
    if constexpr (Reflected<Self>) {
        float* found = nullptr;
        ForEachMember(static_cast<Self&>(*this), [&](const auto& field, auto& member) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, float>) {
                // As declared ("_factor") or as templates write it ("factor").
                const bool named = field.name == name || (field.name.size() == name.size() + 1 &&
                                                          field.name.front() == '_' && field.name.substr(1) == name);
                if (!found && named) {
                    found = &member;
                }
            }
        });
        if (found) {
            return found;
        }
    }
    return Base::FloatField(name);
}

template <typename Self, typename Base>
std::string_view ComponentOf<Self, Base>::TypeName() const {
    if constexpr (requires { Self::kTypeName; }) {
        return Self::kTypeName;
    } else {
        return Access::TypeName<Self>();
    }
}

}  // namespace vh
