#pragma once

#include "app/drive/engine_drive_host.h"

namespace vh {

class GameShell;

/// The driver's commands carried out on the running game: the engine's part, and `look`'s game members read from
/// the game itself (the open screens from the screen registry, the school camera, the game's error lines).
class GameDriveHost final : public EngineDriveHost {
public:
    explicit GameDriveHost(GameShell& shell);

    void Quit() override;
    bool OpenScreen(const std::string& name) override;

protected:
    void LookAtGame(LookReport& look) override;

private:
    GameShell& _shell;
};

}  // namespace vh
