#include "app/drive/game_drive_host.h"

#include <utility>

#include "app/drive/sample_screens.h"
#include "app/shell/game_shell.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"
#include "presentation/input/game_input.h"

namespace vh {

GameDriveHost::GameDriveHost(GameShell& shell, bool sampleScreens)
    : EngineDriveHost(shell.Runtime()), _shell(shell), _sampleScreens(sampleScreens) {
    // Every gesture the game's handlers hear, in the order they hear them; one dropped over a screen is not raised.
    _gestureLog = GameInput::TouchAction.Connect([this](TouchActionType action) {
        const float height = static_cast<float>(Runtime().ScreenSize().y);
        LookReport::Gesture gesture{
            std::string(EnumName(action)), {GameInput::TouchPos.x, height - GameInput::TouchPos.y}, std::nullopt};
        if (action == TouchActionType::Zoomed) {
            gesture.zoom = GameInput::ZoomDelta;
        }
        _gestures.push_back(std::move(gesture));
    });
}

bool GameDriveHost::OpenScreen(const std::string& name) {
    if (SampleScreens::NeedsContent(name)) {
        // These show nothing of their own: in play the HUD, the rooms and the flying icons open them with their
        // texts, so `open` reaches them only with a sample's.
        return _sampleScreens && SampleScreens::Open(name);
    }
    return GameShell::OpenScreen(name);
}

std::vector<std::string> GameDriveHost::OpenableScreens() {
    std::vector<std::string> names = GameShell::OpenableScreens();
    if (!_sampleScreens) {
        std::erase_if(names, [](const std::string& name) { return SampleScreens::NeedsContent(name); });
    }
    return names;
}

void GameDriveHost::Quit() {
    _shell.Quit();
}

void GameDriveHost::LookAtGame(LookReport& look) {
    look.screens = GameShell::OpenScreens();
    // The school camera when the school scene is there; the engine's pick of a world camera otherwise.
    if (GameCamera* school = GameCamera::Instance()) {
        if (const Camera* camera = school->GetNode().GetComponent<Camera>()) {
            const glm::vec3 position = school->GetNode().WorldPosition();
            look.camera = {position.x, position.y, position.z, camera->FieldOfView()};
        }
    }
    for (std::string& line : _shell.TakeErrors()) {
        look.errors.push_back(std::move(line));
    }
    look.gestures = std::exchange(_gestures, {});
}

}  // namespace vh
