#include "app/drive/game_drive_host.h"

#include "app/drive/sample_screens.h"
#include "app/shell/game_shell.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"

namespace vh {

GameDriveHost::GameDriveHost(GameShell& shell, bool sampleScreens)
    : EngineDriveHost(shell.Runtime()), _shell(shell), _sampleScreens(sampleScreens) {}

bool GameDriveHost::OpenScreen(const std::string& name) {
    if (GameShell::OpenScreen(name)) {
        return true;
    }
    // TODO(MetaHUD): the HUD and the rooms open these; until then only the sample texts do.
    return _sampleScreens && SampleScreens::Open(name);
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
}

}  // namespace vh
