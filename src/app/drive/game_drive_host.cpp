#include "app/drive/game_drive_host.h"

#include "app/shell/game_shell.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"

namespace vh {

GameDriveHost::GameDriveHost(GameShell& shell) : EngineDriveHost(shell.Runtime()), _shell(shell) {}

bool GameDriveHost::OpenScreen(const std::string& name) {
    return GameShell::OpenScreen(name);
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
