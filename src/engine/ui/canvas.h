#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

#include "base/reflection.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace vh {

class RectTransform;
class UiSystem;

/// How a canvas is placed: over the screen, on the screen but drawn by a UI camera, or in the world.
enum class CanvasMode : uint8_t { Overlay, Camera, World };
VH_ENUM(CanvasMode, Overlay, Camera, World);

/// The root of a UI tree. A screen canvas covers the screen at a reference width of 2560 units, so its scale factor
/// is screen width / 2560 and its units are the same on every device; a world canvas is a rectangle placed in the
/// world and seen through its camera. A camera canvas maps onto the screen as an overlay does (its UI camera is
/// orthographic over the screen) but draws in that camera's pass, in front of the camera's world.
class Canvas final : public ComponentOf<Canvas>, public Drawable {
public:
    static constexpr float kReferenceWidth = 2560.0f;

    [[nodiscard]] CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    /// Higher sort orders draw later and are hit first.
    [[nodiscard]] int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    /// The camera of a world canvas (and the UI camera of a camera canvas, which draws it).
    void SetCamera(Camera* camera) { _camera = camera; }
    [[nodiscard]] Camera* GetCamera() const { return _camera.Get(); }

    /// Whether no canvas lies above this one in the tree.
    [[nodiscard]] bool IsRoot() const;
    [[nodiscard]] bool IsScreenSpace() const { return _mode != CanvasMode::World; }
    /// Screen pixels per canvas unit: screen width / 2560 on the screen, 1 in the world.
    [[nodiscard]] float ScaleFactor() const;

    /// A world point of this canvas's tree in screen pixels.
    [[nodiscard]] glm::vec2 WorldToScreen(const glm::vec3& world) const;

    struct LocalPoint {
        glm::vec2 point{0.0f};  ///< in the node's own space
        float distance = 0.0f;  ///< along the camera ray, for world canvases
    };
    /// Where a screen point falls in the plane of a node of this canvas; empty when the ray misses the plane.
    [[nodiscard]] std::optional<LocalPoint> ScreenToLocal(const Node& node, glm::vec2 screen) const;

    /// Fits the root rectangle to the screen; RectTransform calls it when it resolves.
    void DriveRootRect(RectTransform& rect) const;

    /// The UI system of this canvas's world.
    [[nodiscard]] UiSystem* System() const;

    // Drawable: the canvas draws its tree in tree order, later on top, clipped by its masks.
    [[nodiscard]] DrawStage Stage() const override;
    [[nodiscard]] const vh::Camera* BoundCamera() const override { return _camera.Get(); }
    [[nodiscard]] int ScreenOrder() const override { return _sortOrder; }
    [[nodiscard]] const Node& DrawNode() const override { return GetNode(); }
    [[nodiscard]] bool IsVisible() const override;
    void Draw(DrawList& list) const override;

private:
    CanvasMode _mode = CanvasMode::Overlay;
    int _sortOrder = 0;
    Ref<Camera> _camera;  // a world canvas is seen through it; a camera canvas is drawn by it
    VH_FIELDS(Canvas, _mode, _sortOrder, _camera);

    [[nodiscard]] std::optional<CameraView> View() const;
    void DrawNodeTree(const Node& node, DrawList& list) const;
};

}  // namespace vh
