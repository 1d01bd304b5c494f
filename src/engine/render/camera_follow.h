#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/render/camera_shake.h"
#include "engine/scene/component.h"

namespace vh {

class Camera;
class CameraWindow;
class Node;

/// Moves its node (a camera) towards the targets it follows, in x and y; z stays. Targets weigh in per axis by
/// their influence and fade in over a transition time. Inside the window of a `CameraWindow` on the same node
/// (fractions of the view, centred on it) the followed point moves freely; past its edge the camera follows.
/// Smoothing is a smoothing time per axis.
///
/// It runs in the Late step before the component hooks, so the application's own late hook can clamp the position
/// it left. A shake is applied after every late hook and taken away again at the end of the frame, so it shows in
/// the drawing but never in the position anything clamps or reads.
class CameraFollow final : public ComponentOf<CameraFollow> {
public:
    CameraFollow() = default;
    CameraFollow(const CameraFollow& other);

    /// Follows a node with influences 0..1 per axis, a transition in seconds and an offset added to its position.
    void AddTarget(Node& target, glm::vec2 influence = {1.0f, 1.0f}, float transitionSeconds = 0.0f,
                   glm::vec2 offset = {0.0f, 0.0f});
    void RemoveTarget(const Node& target);
    void RemoveAllTargets();
    [[nodiscard]] std::size_t TargetCount() const { return _targets.size(); }

    /// Goes to a point at once, with no smoothing; the point is where the followed position is now.
    void MoveTo(glm::vec2 position);

    [[nodiscard]] glm::vec2 Smoothing() const { return _smoothing; }
    void SetSmoothing(glm::vec2 seconds) { _smoothing = seconds; }
    [[nodiscard]] glm::vec2 Offset() const { return _offset; }
    void SetOffset(glm::vec2 offset) { _offset = offset; }

    /// The camera whose view the window is a part of; the camera on this node unless set.
    [[nodiscard]] Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(Camera* camera);
    /// The window extension on this node, or null (then the camera follows the point exactly).
    [[nodiscard]] CameraWindow* Window() const { return _window.Get(); }
    /// Takes the screen's size in pixels and works out again what the view and the window measure in world units
    /// at the followed point's depth. The follow does this itself each frame, for a camera that zooms meanwhile;
    /// call it after changing the window or the screen to read the sizes at once.
    void CalculateScreenSize(glm::vec2 screenPixels);
    /// The view's and the window's size in world units, as last worked out.
    [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }
    [[nodiscard]] glm::vec2 WindowSize() const;

    /// Shakes with a named preset of `ShakePresets()`; an unknown name logs once and does nothing.
    void Shake(std::string_view presetName);
    void Shake(const ShakePreset& preset);
    [[nodiscard]] bool IsShaking() const { return _shake.IsShaking(); }
    /// The presets this camera knows, loaded from the file named in `shakePresets` when it wakes.
    [[nodiscard]] ShakePresets& Presets() { return _presets; }

    /// Runs the follow once; the frame does this itself.
    void Follow(float seconds);

    void Awake() override;
    void OnDestroy() override;

private:
    struct Target {
        Ref<Node> node;
        glm::vec2 influence{1.0f};
        glm::vec2 offset{0.0f};
        float transition = 0.0f;
        float weight = 1.0f;
    };

    void ApplyShake(float scaledSeconds, float realSeconds);
    void RemoveShake();
    /// The followed point (x and y) and its depth (z) in world space; false without any target pulling.
    bool FollowedPoint(glm::vec3& point, glm::vec2& weights);
    void MeasureView(const glm::vec3& followed);

    glm::vec2 _smoothing{0.15f, 0.15f};
    glm::vec2 _offset{0.0f};
    std::string _shakePresets;  ///< settings file, relative to the working directory or absolute
    VH_FIELDS(CameraFollow, _smoothing, _offset, _shakePresets);

    Ref<Camera> _camera;
    Ref<CameraWindow> _window;
    glm::vec2 _screenPixels{1280.0f, 720.0f};
    glm::vec2 _screenSize{0.0f};  // world units of the view at the followed depth
    std::vector<Target> _targets;
    glm::vec2 _velocity{0.0f};
    ShakePresets _presets;
    CameraShake _shake;
    bool _shaken = false;  // the node carries a shake until the frame ends
    glm::vec3 _restPosition{0.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<int> _systems;
};

}  // namespace vh
