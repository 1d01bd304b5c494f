#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/ref.h"
#include "engine/scene/component.h"

namespace vh {

class World;

/// One object of the scene tree: a name, an active flag, a full 3D transform, a render layer, a tag, ordered
/// children and components. The world owns the roots, each node owns its children and components; everyone else
/// keeps a Ref<Node>.
///
/// Transforms compose as parent * translate * rotate * scale. A scale of zero on any axis is legal, so nothing here
/// inverts a matrix: setting a world position divides by the parent's scale axis by axis and leaves an axis of zero
/// scale at zero.
class Node final : public Owned {
public:
    Node(World& world, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    [[nodiscard]] World& GetWorld() const { return *_world; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // --- Activity -----------------------------------------------------------------------------------------------

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // --- Tree ---------------------------------------------------------------------------------------------------

    [[nodiscard]] Node* Parent() const { return _parent; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] Node& Child(std::size_t index) const { return *_children.at(index); }
    /// A snapshot of the children, safe to walk while the tree changes.
    [[nodiscard]] std::vector<Node*> Children() const;

    /// Creates a child at the end of the children.
    Node& CreateChild(std::string name);
    /// The first direct child of exactly this name, or nullptr.
    [[nodiscard]] Node* FindChild(std::string_view name) const;
    /// The first descendant of this name, depth first in tree order, or nullptr.
    [[nodiscard]] Node* FindDescendant(std::string_view name) const;
    /// A descendant by a path of names separated by '/', relative to this node.
    [[nodiscard]] Node* FindPath(std::string_view path) const;
    /// Names from the root down to this node, joined by '/'.
    [[nodiscard]] std::string Path() const;

    /// Moves the node under another parent (nullptr: to the world's roots), at the end of its children. With
    /// keepWorld the world placement stays; else the local one does.
    void SetParent(Node* parent, bool keepWorld = true);
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    [[nodiscard]] bool IsDescendantOf(const Node& ancestor) const;

    /// Takes a child that was made elsewhere (a template copy).
    Node& AdoptChild(std::unique_ptr<Node> child);
    /// Hands a child over; the world's destruction logic is the usual way to remove one.
    std::unique_ptr<Node> ReleaseChild(Node& child);

    /// Destroys the node and its subtree at the end of the frame. Calling it again does nothing.
    void Destroy();
    /// Destroys the node after the given scaled seconds.
    void Destroy(float delaySeconds);
    /// Destroys the node and its subtree now: hooks run and handles lapse before the call returns.
    void DestroyImmediate();
    [[nodiscard]] bool IsDestroying() const { return _destroying; }

    // --- Transform ----------------------------------------------------------------------------------------------

    [[nodiscard]] const glm::vec3& LocalPosition() const { return _position; }
    [[nodiscard]] const glm::quat& LocalRotation() const { return _rotation; }
    [[nodiscard]] const glm::vec3& LocalScale() const { return _scale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    /// Local rotation from Euler angles in degrees (x, then y, then z), as authored.
    void SetLocalEulerAngles(const glm::vec3& degrees);
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalScale(const glm::vec3& scale);

    [[nodiscard]] const glm::mat4& LocalToWorld() const;
    [[nodiscard]] glm::vec3 WorldPosition() const;
    [[nodiscard]] glm::quat WorldRotation() const;
    /// The product of the scales up the tree (ignores skew from rotated, non-uniformly scaled parents).
    [[nodiscard]] glm::vec3 LossyScale() const;
    void SetWorldPosition(const glm::vec3& position);
    void SetWorldRotation(const glm::quat& rotation);
    /// A point of this node's local space in world space.
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    /// A world point in this node's local space, axis by axis, without a matrix inverse; a zero-scale axis gives 0.
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    /// Bumped whenever this node's world transform may have changed; caches compare against it.
    [[nodiscard]] uint64_t TransformVersion() const;

    // --- Layers -------------------------------------------------------------------------------------------------

    [[nodiscard]] uint8_t Layer() const { return _layer; }
    void SetLayer(uint8_t layer) { _layer = layer; }
    void SetLayerRecursive(uint8_t layer);

    // --- Components ---------------------------------------------------------------------------------------------

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    Component& AttachComponent(std::unique_ptr<Component> component);
    /// Destroys a component at the end of the frame.
    void RemoveComponent(Component& component);

    [[nodiscard]] std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component of this class or a subclass on this node (disabled ones included).
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = ComponentCast<T>(component.get()); found && component->Alive()) {
                return found;
            }
        }
        return nullptr;
    }

    /// The first component of exactly this class.
    template <typename T>
    [[nodiscard]] T* GetExactComponent() const {
        for (const auto& component : _components) {
            const Component& object = *component;
            if (typeid(object) == typeid(T) && component->Alive()) {
                return static_cast<T*>(component.get());
            }
        }
        return nullptr;
    }

    /// Like GetComponent, but throws NullHandleError when there is none.
    template <typename T>
    [[nodiscard]] T& RequireComponent() const {
        if (T* found = GetComponent<T>()) {
            return *found;
        }
        throw NullHandleError("node '" + Path() + "' has no required component");
    }

    /// The first component of this class on this node or below, in tree order.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Every component of this class on this node and below, in tree order.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents<T>(found, includeInactive);
        return found;
    }

    /// The nearest component of this class on this node or an ancestor.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (T* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class World;

    template <typename T>
    void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* match = ComponentCast<T>(component.get()); match && component->Alive()) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            child->CollectComponents(found, includeInactive);
        }
    }

    [[nodiscard]] bool IsRoot() const;
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkTransformDirty();
    void MarkDestroying();
    void RunDestroyHooks();

    World* _world;
    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;  // A node is inactive until it is placed in the world's tree.
    bool _destroying = false;
    uint8_t _layer = 0;

    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _scale{1.0f};

    mutable glm::mat4 _localToWorld{1.0f};
    mutable bool _worldDirty = true;
    mutable uint64_t _transformVersion = 1;
};

}  // namespace vh
