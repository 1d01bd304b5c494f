/*
 * Keeps a shared list of fixers and uses it to switch their camera objects off and on. Awake and
 * OnEnable both enter a fixer through Register, and OnDestroy takes it out. The two fix operations
 * walk a copy of the list and split it by whether the object also carries a GameCamera. The others
 * come back through a timer action one frame later, while game cameras go off and on within the
 * call.
 */
#include "presentation/camera/camera_fixer.h"

#include <algorithm>

#include "core/framework/timer_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"

namespace vh {

VH_REGISTER_COMPONENT(CameraFixer);

void CameraFixer::Register() {
    // Dead references are swept first, then a fixer already listed returns early, so Awake
    // followed by OnEnable leaves one entry.
    std::erase_if(_all, [](const Ref<CameraFixer>& fixer) { return !fixer; });
    if (std::ranges::any_of(_all, [this](const Ref<CameraFixer>& fixer) { return fixer.Get() == this; })) {
        return;
    }
    _camera = Ref<vh::Camera>(GetNode().GetComponent<vh::Camera>());
    _isGameCamera = GetNode().GetComponent<GameCamera>() != nullptr;
    _all.emplace_back(this);
}

void CameraFixer::OnDestroy() {
    std::erase_if(_all, [this](const Ref<CameraFixer>& fixer) { return !fixer || fixer.Get() == this; });
}

void CameraFixer::FixUICameras() {
    // A copy, because switching an object on can lead to Register, which erases from and appends
    // to the list.
    const auto fixers = _all;
    for (const Ref<CameraFixer>& ref : fixers) {
        CameraFixer* fixer = ref.Get();
        if (!fixer || fixer->_isGameCamera) {
            continue;
        }
        fixer->GetNode().SetActive(false);
        if (vh::Camera* camera = fixer->Camera()) {
            camera->SetEnabled(false);
        }
        // The action captures the reference and not the pointer, since the fixer may be destroyed
        // before the frame has passed.
        TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
            *fixer,
            [ref] {
                if (CameraFixer* again = ref.Get()) {
                    again->GetNode().SetActive(true);
                    if (vh::Camera* camera = again->Camera()) {
                        camera->SetEnabled(true);
                    }
                }
            },
            1));
    }
}

void CameraFixer::FixCameras() {
    FixUICameras();
    const auto fixers = _all;
    for (const Ref<CameraFixer>& ref : fixers) {
        CameraFixer* fixer = ref.Get();
        if (!fixer || !fixer->_isGameCamera) {
            continue;
        }
        // Each comes back as it was: an object hidden on purpose (the school root while it loads) stays hidden.
        for (Node* node = &fixer->GetNode(); node; node = node->Parent()) {
            const bool active = node->ActiveSelf();
            node->SetActive(false);
            node->SetActive(active);
        }
        if (vh::Camera* camera = fixer->Camera()) {
            camera->SetEnabled(true);
        }
    }
}

}  // namespace vh
