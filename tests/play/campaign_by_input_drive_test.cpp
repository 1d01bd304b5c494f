// The campaign by input alone through the driver program: the HUD's battle button opens the level map with the popup
// over the current level, its team button leads through the checks into the fight, and the fight ends on the result
// window, whose continue brings the player home. Once for a won level and once for a lost one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game/battle_team_save.h"
#include "support/game/campaign_drive.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;
using test::FindByPath;
using test::TapAt;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL --size 960x540";

bool HasScreen(const json& look, const std::string& name) {
    for (const json& screen : look["screens"]) {
        if (screen == name) {
            return true;
        }
    }
    return false;
}

struct Outcome {
    int level;       // the level fought
    bool win;        // whether the team wins it
    int pveLevelAfter;
};

class CampaignByInputDrive : public ::testing::TestWithParam<Outcome> {};

TEST_P(CampaignByInputDrive, FromTheBattleButtonThroughTheMapAndTheFightToTheResultAndHome) {
    const Outcome outcome = GetParam();
    test::DriveFolder folder;
    (void)test::WriteBattleTeamSave(folder, outcome.level);
    const json prefs = folder.Prefs();
    const std::string toFight = test::TapsToCampaignFight(folder, kArguments);
    ASSERT_FALSE(toFight.empty());
    const std::string toMap = toFight.substr(0, toFight.rfind("tap "));

    folder.WritePrefs(prefs);
    const auto watched = folder.Run(toMap + "look\n" + toFight.substr(toMap.size()) + "step 1\nlook\nstep 100\nlook\n",
                                    kArguments);
    ASSERT_EQ(watched.exitCode, 0) << watched.err;
    const auto looks = watched.Looks();
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_TRUE(HasScreen(looks[0], "LevelSelection")) << looks[0]["screens"];
    EXPECT_TRUE(FindByPath(looks[0]["buttons"], "LevelInfo", "/TeamButton")) << "the popup stands over the level";
    EXPECT_FALSE(looks[1]["fighters"].empty()) << "the fight is on";
    EXPECT_FALSE(HasScreen(looks[1], "LevelSelection")) << "the map is gone before the fight";
    const json& resultLook = looks[2];
    const auto cont = FindByPath(resultLook["buttons"], "BattleEndGUI", "/Continue");
    ASSERT_TRUE(cont) << "the result shows with its continue";
    EXPECT_EQ(static_cast<bool>(FindByPath(resultLook["buttons"], "BattleEndGUI", "/Replay")), !outcome.win)
        << "only a loss offers the replay";

    folder.WritePrefs(prefs);
    const auto back = folder.Run(toFight + "step 100\n" + TapAt((*cont)["rect"]) + "step 3\nlook\n", kArguments);
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_TRUE(FindByPath(back.LastLook()["buttons"], "BattleButton")) << "the school is back";
    for (const json& look : watched.Looks()) {
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    }
    EXPECT_EQ(back.LastLook()["errors"], json::array());
    EXPECT_EQ(test::SavedPlayerData(folder)->PveLevel, outcome.pveLevelAfter);
}

INSTANTIATE_TEST_SUITE_P(WinAndLoss, CampaignByInputDrive,
                         ::testing::Values(Outcome{3, true, 3}, Outcome{8, false, 7}),
                         [](const auto& info) { return info.param.win ? std::string("Won") : std::string("Lost"); });

}  // namespace
}  // namespace vh
