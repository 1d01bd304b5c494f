#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

class DrawList;
class Node;
class Camera;
class UiPainter;

/// Where a drawable draws in a frame.
enum class DrawStage : uint8_t {
    World,         ///< sorted with every world renderer on the camera's culling layers
    CameraScreen,  ///< after a camera's world pass, in front of it (a screen canvas bound to that camera)
    Overlay,       ///< after every camera (an overlay canvas)
    InCanvas,      ///< not by cameras: the canvas it lies under paints it in tree order (UI particles)
};

/// The order world renderers draw in: sorting layer, order in layer, view depth far to near, then tree order.
struct SortKey {
    int sortingLayer = 0;  ///< the layer's position in SortingLayers, not its name
    int orderInLayer = 0;
    float viewDepth = 0.0f;
    uint64_t treeOrder = 0;

    /// True when a draws before b (behind it).
    static bool Before(const SortKey& a, const SortKey& b);
};

/// The named sorting layers, back to front. "Default" always exists; the game names its own around it.
class SortingLayers final {
public:
    /// Sets the layers back to front; "Default" is added at the front if missing.
    static void Set(std::vector<std::string> namesBackToFront);
    /// The position of a layer; an unknown name logs once and counts as Default.
    [[nodiscard]] static int Index(std::string_view name);
    [[nodiscard]] static const std::vector<std::string>& Names();
    static void Reset();
};

/// What renderers implement so that cameras can draw them. Components mix this in; cameras find them in the tree.
class Drawable {
public:
    virtual ~Drawable() = default;

    [[nodiscard]] virtual DrawStage Stage() const { return DrawStage::World; }
    /// For CameraScreen drawables: the camera they are bound to (nullptr: none, not drawn).
    [[nodiscard]] virtual const Camera* BoundCamera() const { return nullptr; }
    /// Drawables of the same stage and camera draw by this order (a canvas's sort order); lower first.
    [[nodiscard]] virtual int ScreenOrder() const { return 0; }

    /// The node whose render layer cameras cull by and whose tree place breaks ties.
    [[nodiscard]] virtual const Node& DrawNode() const = 0;
    /// Whether there is anything to draw now (enabled, active, has a picture).
    [[nodiscard]] virtual bool IsVisible() const = 0;
    [[nodiscard]] virtual int SortingLayer() const { return 0; }
    [[nodiscard]] virtual int OrderInLayer() const { return 0; }
    /// The world point whose view depth sorts this drawable; the node's world position unless overridden.
    [[nodiscard]] virtual glm::vec3 SortPoint() const;

    /// Adds this drawable's geometry; the list's camera is the one drawing.
    virtual void Draw(DrawList& list) const = 0;
    /// For InCanvas drawables: adds the geometry through the canvas's painter, at the drawable's place among the
    /// canvas's graphics.
    virtual void PaintInCanvas(UiPainter& /*painter*/) const {}
};

}  // namespace vh
