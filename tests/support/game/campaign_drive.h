#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/game/drive_run.h"

namespace vh::test {

/// The taps that lead from a school to a campaign fight by input: the HUD's battle button, then the team button of
/// the level popup that the map opens on the current level. Found by looking in runs of their own from the saved
/// prefs, which are written back each time, so the script replays from the same save. `before` is what the script
/// has already done in the school (an earlier fight and its way home); the taps returned follow it.
inline std::string TapsToCampaignFight(const DriveFolder& folder, const std::string& arguments,
                                       const std::string& before = {}) {
    const nlohmann::json prefs = folder.Prefs();
    const DriveRun school = folder.Run(before + "step 2\nlook\n", arguments);
    EXPECT_EQ(school.exitCode, 0) << school.err;
    const std::optional<nlohmann::json> battle = FindByPath(school.LastLook()["buttons"], "BattleButton");
    EXPECT_TRUE(battle) << school.LastLook()["buttons"];
    if (!battle) {
        return {};
    }
    const std::string toMap = "step 2\n" + TapAt((*battle)["rect"]) + "step 2\n";
    folder.WritePrefs(prefs);
    const DriveRun map = folder.Run(before + toMap + "look\n", arguments);
    EXPECT_EQ(map.exitCode, 0) << map.err;
    const std::optional<nlohmann::json> team = FindByPath(map.LastLook()["buttons"], "LevelInfo", "/TeamButton");
    EXPECT_TRUE(team) << map.LastLook()["buttons"];
    folder.WritePrefs(prefs);
    return team ? toMap + TapAt((*team)["rect"]) : std::string();
}

}  // namespace vh::test
