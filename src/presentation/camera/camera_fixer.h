#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/component.h"

namespace vh {

class Camera;

/// Sits on each camera object of the scenes and keeps a list of them, so that the cameras can be switched off and
/// on again to recover their state (after the tutorial's undo, and on the way back from a battle).
class CameraFixer final : public ComponentOf<CameraFixer> {
public:
    static constexpr std::string_view kTypeName = "CameraFixer";

    /// The registered fixers, each once, in the order they came.
    [[nodiscard]] static const std::vector<Ref<CameraFixer>>& All() { return _all; }
    /// The camera on this object, and whether the object also carries the school camera.
    [[nodiscard]] vh::Camera* Camera() const { return _camera.Get(); }
    [[nodiscard]] bool IsGameCamera() const { return _isGameCamera; }

    /// Every camera that is not the game camera goes off (object and camera), and on again one frame later.
    static void FixUICameras();
    /// FixUICameras; then each game camera's object and every parent up to the root go off and on again, and the
    /// camera is enabled.
    static void FixCameras();

    static void Reset() { _all.clear(); }

    void Awake() override { Register(); }
    void OnEnable() override { Register(); }
    void OnDestroy() override;

private:
    void Register();

    Ref<vh::Camera> _camera;
    bool _isGameCamera = false;
    static inline std::vector<Ref<CameraFixer>> _all;
};

}  // namespace vh
