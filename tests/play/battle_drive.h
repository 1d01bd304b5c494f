#pragma once

// What the drive tests of the drawn fight share: a small window (every frame is drawn, and the fight's rules do not
// depend on the size), one driver kept running and read between touches, and the way from the school's battle
// button through the level's popup and team building to a fight's result, the team's level-up after a win, and back.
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

    /// Taps the school's battle button, the team button of the level popup that the map opens over the current
    /// level, then the fight button of team building with the saved team; false when the school shows no battle
    /// button, the map no popup or team building no fight button.
    bool TapBattleButton() {
        const nlohmann::json school = Look(2);
        const auto button = FindByPath(school["buttons"], "BattleButton");
        if (!button) {
            return false;
        }
        Tap((*button)["rect"]);
        const auto team = FindByPath(Look(2)["buttons"], "LevelInfo", "/TeamButton");
        if (!team) {
            return false;
        }
        Tap((*team)["rect"]);
        const auto fight = FindByPath(Look(0.5)["buttons"], "TeamBuildingUI", "/Fight");
        if (!fight) {
            return false;
        }
        Tap((*fight)["rect"]);
        AnswerYes();
        return true;
    }

    /// The checks may ask in turn (a tired team, a team smaller than it could be): each is answered with its first
    /// option, yes, and the team goes as it is.
    void AnswerYes() {
        for (int question = 0; question < 3; ++question) {
            const auto yes = FindByPath(Look(1)["buttons"], "DialogGUI", "/Options/");
            if (!yes) {
                break;
            }
            Tap((*yes)["rect"]);
        }
    }

    /// Looks every `seconds` until the fight's result shows its continue, for at most `limit` seconds; that look's ok.
    std::optional<nlohmann::json> UntilResult(double seconds = 2, double limit = 120) {
        for (double waited = 0; waited < limit; waited += seconds) {
            // The continue button bounces in last, once the win's reveal has run.
            auto ok = FindByPath(Look(seconds)["buttons"], "BattleEndGUI", "/Continue");
            if (ok && (*ok)["rect"][2].get<double>() > 0) {
                return ok;
            }
        }
        return std::nullopt;
    }

    /// Leaves the result by its continue (after a win, the team's level-up follows: its continue, once its bars
    /// have run) and looks at the school a moment later.
    nlohmann::json BackToSchool(const nlohmann::json& ok) {
        Tap(ok["rect"]);
        if (const auto levelUp = FindByPath(Look(3)["buttons"], "TeamLevelUp", "/Continue")) {
            Tap((*levelUp)["rect"]);
        }
        return Look(3);
    }

    /// Ends the driver as a player quits; its exit code.
    int Finish() { return _session->Finish(); }

    std::vector<nlohmann::json> looks;

private:
    std::unique_ptr<DriveSession> _session;
};

}  // namespace vh::test
