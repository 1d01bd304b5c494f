#pragma once

#include <vector>

#include "app/drive/engine_drive_host.h"
#include "base/signal.h"

namespace vh {

class GameShell;

/// The driver's commands carried out on the running game: the engine's part, and `look`'s game members read from
/// the game itself (the open screens from the screen registry, the school camera, the game's error lines, and the
/// gestures the game's input reader raised).
class GameDriveHost final : public EngineDriveHost {
public:
    /// With `sampleScreens`, `open` also reaches the screens only sample texts open yet.
    explicit GameDriveHost(GameShell& shell, bool sampleScreens = false);

    void Quit() override;
    bool OpenScreen(const std::string& name) override;

protected:
    void LookAtGame(LookReport& look) override;

private:
    GameShell& _shell;
    bool _sampleScreens = false;
    std::vector<LookReport::Gesture> _gestures;
    ScopedConnection _gestureLog;
};

}  // namespace vh
