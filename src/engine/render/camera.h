#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/camera_view.h"
#include "engine/render/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vh {

/// A camera on a node: the node's world position and rotation place it, its fields say how it projects, what it
/// draws and in which order. Cameras draw by `depth`, lower first, each the renderers on its culling layers.
class Camera final : public ComponentOf<Camera> {
public:
    [[nodiscard]] bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    [[nodiscard]] float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    [[nodiscard]] float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    [[nodiscard]] float NearPlane() const { return _nearPlane; }
    [[nodiscard]] float FarPlane() const { return _farPlane; }
    void SetClipPlanes(float nearPlane, float farPlane) {
        _nearPlane = nearPlane;
        _farPlane = farPlane;
    }
    [[nodiscard]] uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    /// Whether a node's render layer is among the ones this camera draws.
    [[nodiscard]] bool Sees(uint8_t layer) const { return layer < 32 && (_cullingMask >> layer) & 1u; }
    [[nodiscard]] int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    [[nodiscard]] bool ClearsColor() const { return _clearColor; }
    void SetClearsColor(bool clears) { _clearColor = clears; }
    [[nodiscard]] Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Draws into this texture instead of the screen when set.
    [[nodiscard]] const TextureHandle& TargetTexture() const { return _target; }
    void SetTargetTexture(TextureHandle target) { _target = std::move(target); }
    /// A camera with a target that redraws it every frame, before the screen's cameras, so that a screen can show
    /// a live picture of it; otherwise a target is drawn only when asked (a snapshot).
    [[nodiscard]] bool RendersEachFrame() const { return _renderEachFrame; }
    void SetRendersEachFrame(bool each) { _renderEachFrame = each; }

    /// The projection for a screen (or target) of this size, from the node's current world placement.
    [[nodiscard]] CameraView View(glm::vec2 screenSize) const;

private:
    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearPlane = 0.3f;
    float _farPlane = 1000.0f;
    uint32_t _cullingMask = 0xFFFFFFFFu;
    int _depth = 0;
    bool _clearColor = true;
    Color _background{0.0f, 0.0f, 0.0f, 1.0f};
    bool _renderEachFrame = false;
    VH_FIELDS(Camera, _orthographic, _fieldOfView, _orthographicSize, _nearPlane, _farPlane, _cullingMask, _depth,
              _clearColor, _background, _renderEachFrame);

    TextureHandle _target;
};

}  // namespace vh
