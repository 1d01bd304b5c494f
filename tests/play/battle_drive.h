#pragma once

// What the drive tests of the drawn fight share: a small window (every frame is drawn, and the fight's rules do not
// depend on the size), one driver kept running and read between touches, and the way from the school's battle
// button to a fight's result and back.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/game/drive_run.h"
#include "support/game/drive_session.h"

namespace vh::test {

/// The arguments of the fight's drive runs: the tutorial skipped, and a window small enough that drawing each frame
/// costs little. A check of sizes on screen resizes the window to the size it is about.
inline constexpr const char* kBattleDriveArguments = "--switch SKIP_TUTORIAL --size 320x180";

/// One driver on a folder, kept running, whose every look is kept in order.
class BattleDrive final {
public:
    explicit BattleDrive(const DriveFolder& folder, const std::string& arguments = kBattleDriveArguments)
        : _session(std::make_unique<DriveSession>(folder, arguments)) {}

    [[nodiscard]] bool Running() const { return _session->Running(); }

    /// Runs the game for the seconds, then looks.
    nlohmann::json Look(double seconds) {
        Send(fmt::format("step {}", seconds));
        return Look();
    }
    nlohmann::json Look() {
        looks.push_back(_session->Look());
        return looks.back();
    }
    nlohmann::json Send(const std::string& command) { return _session->Send(command); }
    /// Taps the centre of a `look` rectangle.
    void Tap(const nlohmann::json& rect) {
        std::string line = TapAt(rect);
        line.pop_back();
        Send(line);
    }

    /// Taps the school's battle button; false when the school shows none.
    bool TapBattleButton() {
        const nlohmann::json school = Look(2);
        const auto button = FindByPath(school["buttons"], "BattleButton");
        if (!button) {
            return false;
        }
        Tap((*button)["rect"]);
        return true;
    }

    /// Looks every `seconds` until the fight's result shows its ok, for at most `limit` seconds; that look's ok.
    std::optional<nlohmann::json> UntilResult(double seconds = 2, double limit = 120) {
        for (double waited = 0; waited < limit; waited += seconds) {
            if (auto ok = FindByPath(Look(seconds)["buttons"], "BattleOutcomeUI", "/Ok")) {
                return ok;
            }
        }
        return std::nullopt;
    }

    /// Leaves the result by its ok and looks at the school a moment later.
    nlohmann::json BackToSchool(const nlohmann::json& ok) {
        Tap(ok["rect"]);
        return Look(3);
    }

    /// Ends the driver as a player quits; its exit code.
    int Finish() { return _session->Finish(); }

    std::vector<nlohmann::json> looks;

private:
    std::unique_ptr<DriveSession> _session;
};

}  // namespace vh::test
