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
    /// `open` opens any window the screen registry knows; the windows that show nothing without content (the
    /// dialog, the tooltip, the bubbles) open with sample texts, and only with `sampleScreens`.
    explicit GameDriveHost(GameShell& shell, bool sampleScreens = false);

    void Quit() override;
    bool OpenScreen(const std::string& name) override;
    [[nodiscard]] std::vector<std::string> OpenableScreens() override;

protected:
    void LookAtGame(LookReport& look) override;

private:
    GameShell& _shell;
    bool _sampleScreens = false;
    std::vector<LookReport::Gesture> _gestures;
    ScopedConnection _gestureLog;
    std::vector<LookReport::BattleEvent> _battle;
    ScopedConnection _battleLog;
};

}  // namespace vh
