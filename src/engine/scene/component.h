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
    virtual void Update(const FrameTime&) {}
    virtual void LateUpdate(const FrameTime&) {}

private:
    Node* _node = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledCalled = false;  // OnEnable ran and OnDisable has not yet.
};

/// Gives a component class its name and its copy; use `class Foo final : public ComponentOf<Foo>`, or for a class
/// that others derive from, ComponentOf<Foo, Base>.
template <typename Self, typename Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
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
