#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/tools/vector_int.h"
#include "engine/render/camera_view.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "presentation/camera/s_rect.h"

namespace vh {

class Animator;
class BaseBehaviour;
struct AnimationClip;

/// Small helpers over the engine's types: vectors, rays, colours, scene objects, layers, clips and textures. The
/// scene-object helpers log a missing object and go on; they never throw for one.
class EngineExtensionMethods final {
public:
    EngineExtensionMethods() = delete;

    // Vectors.
    /// Each component to the nearest integer, halves to the even neighbour: (2.5, -3.5) gives (2, -4).
    [[nodiscard]] static glm::vec2 Round(glm::vec2 vector);
    [[nodiscard]] static glm::vec2 Ceil(glm::vec2 vector);
    [[nodiscard]] static glm::vec2 Divide(glm::vec2 vector, float f) { return {vector.x / f, vector.y / f}; }
    [[nodiscard]] static glm::vec2 Multiply(glm::vec2 vector, float f) { return {vector.x * f, vector.y * f}; }
    /// The vector with the given components replaced.
    [[nodiscard]] static glm::vec2 With(glm::vec2 vector, std::optional<float> x = {}, std::optional<float> y = {}) {
        return {x.value_or(vector.x), y.value_or(vector.y)};
    }
    [[nodiscard]] static bool IsNaN(glm::vec2 vector);
    /// x and y truncated toward zero; z is dropped.
    [[nodiscard]] static vh::Vector2Int Vector2Int(glm::vec2 vector) { return {vector.x, vector.y}; }
    [[nodiscard]] static vh::Vector2Int Vector2Int(glm::vec3 vector) { return {vector.x, vector.y}; }
    [[nodiscard]] static vh::Vector3Int Vector3Int(glm::vec3 vector) { return {vector.x, vector.y, vector.z}; }
    /// x into [x, x + width] and y into [y, y + height] of the rectangle; z unchanged.
    [[nodiscard]] static glm::vec3 ClampRect(glm::vec3 position, const Rect& rect);
    /// The same against a centre-based rectangle.
    [[nodiscard]] static glm::vec3 ClampRect(glm::vec3 position, const SRect& rect);

    // Rays and colours.
    [[nodiscard]] static glm::vec3 ToVector3(const Ray& ray) { return ray.origin; }
    [[nodiscard]] static glm::vec2 ToVector2(const Ray& ray) { return {ray.origin.x, ray.origin.y}; }
    /// The colour an HTML colour text ("#RRGGBB" or "#RRGGBBAA") names; a text that names none leaves `colour` as
    /// it was.
    [[nodiscard]] static Color HtmlToColor(Color colour, std::string_view htmlColor);

    /// A draw in [range.x, range.y) from the effects' random stream, so a picture's choice never moves a rule's roll.
    [[nodiscard]] static int32_t GetRandom(vh::Vector2Int range);

    // Scene objects.
    static void Activate(Node* node);
    static void Deactivate(Node* node);
    template <typename T>
    static T* Activate(T* component) {
        return SetActive(component, true);
    }
    template <typename T>
    static T* Deactivate(T* component) {
        return SetActive(component, false);
    }
    template <typename T>
    static T* SetActive(T* component, bool active) {
        if (component) {
            component->GetNode().SetActive(active);
        }
        return component;
    }
    /// The component's object and every parent of it are active.
    [[nodiscard]] static bool IsActivate(const Component& component) { return component.GetNode().ActiveInHierarchy(); }
    /// A copy of `source` under `parent` (the source's own parent when null), keeping its local placement, active
    /// as asked, and named `name` when that is not empty. A missing source logs "Null prefab" and gives null.
    static Node* Copy(const Node* source, Node* parent = nullptr, std::string_view name = {}, bool activate = true);
    /// The same on a component's object; the copy's component of the same class.
    template <typename T>
    static T* Copy(const T* source, Node* parent = nullptr, std::string_view name = {}, bool activate = true) {
        if (!source) {
            LogNullPrefab();
            return nullptr;
        }
        Node* copy = Copy(&source->GetNode(), parent, name, activate);
        return copy ? CopiedComponent(*source, *copy) : nullptr;
    }
    /// Moves a behaviour's transform under `parent`, keeping its world placement unless told otherwise.
    static BaseBehaviour& SetParent(BaseBehaviour& behaviour, Node* parent, bool worldPositionStays = true);
    /// Destroys an object after `delay` seconds, or at the end of the frame for a delay of 0 or less.
    static void Destroy(Node* node, float delay = 0.0f);
    /// Destroys the object's component of class T the same way.
    template <typename T>
    static void Destroy(Node* node, float delay = 0.0f) {
        if (!node) {
            LogNullObject();
            return;
        }
        DestroyComponent(node->GetComponent<T>(), delay);
    }
    static void DestroyComponent(Component* component, float delay = 0.0f);
    /// Destroys the component's whole object.
    static void DestroyGO(Component* component, float delay = 0.0f);
    [[nodiscard]] static std::vector<Node*> GetChilds(const Node& node) { return node.Children(); }
    /// The object and all its descendants, inactive ones included.
    static void SetLayerRecursively(Node& node, uint8_t layer) { node.SetLayerRecursive(layer); }
    /// The first clip of the animator's controller of that exact name; null when there is none.
    [[nodiscard]] static const AnimationClip* GetAnimation(const Animator& animator, std::string_view animationName);

    // Textures, for tools: the game itself makes none this way.
    /// A texture of the same size filled with the colour.
    [[nodiscard]] static TextureHandle CopyAndColorize(const Texture& texture, Color colour);
    /// A quarter turn: width and height swap, and pixel (j, i) is the source's (width - 1 - i, j).
    [[nodiscard]] static TextureHandle CopyAndRotate(const Texture& texture);
    /// The texture scaled bilinearly to width x height (each truncated to a whole pixel count).
    [[nodiscard]] static TextureHandle Resize(const Texture& source, float width, float height);
    /// The sprite's rectangle as a texture of its own (trimmed borders back as clear pixels), resized when a size is
    /// given; null for a missing sprite.
    [[nodiscard]] static TextureHandle ToTexture2D(const SpriteHandle& sprite, std::optional<glm::vec2> size = {});

private:
    static void LogNullPrefab();
    static void LogNullObject();
    template <typename T>
    static T* CopiedComponent(const T& source, Node& copy) {
        // The copy's components stand in the same order as the original's.
        const auto originals = source.GetNode().Components();
        const auto copies = copy.Components();
        for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
            if (originals[i].get() == &source) {
                return static_cast<T*>(copies[i].get());
            }
        }
        return nullptr;
    }
};

}  // namespace vh
