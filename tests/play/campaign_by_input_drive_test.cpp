// The campaign by input alone through one running driver: the HUD's battle button opens the level map with the popup
// over the current level, its team button leads through the checks into the fight, and the fight ends on the result
// window, whose continue brings the player home. Once for a won level and once for a lost one.
#include <gtest/gtest.h>

#include <string>

#include "play/battle_drive.h"
#include "support/game/battle_team_save.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;
using test::FindByPath;

bool HasScreen(const json& look, const std::string& name) {
    for (const json& screen : look["screens"]) {
        if (screen == name) {
            return true;
        }
    }
    return false;
}

struct Outcome {
    int level;  // the level fought
    bool win;
    int pveLevelAfter;
};

class CampaignByInputDrive : public ::testing::TestWithParam<Outcome> {};

TEST_P(CampaignByInputDrive, FromTheBattleButtonThroughTheMapAndTheFightToTheResultAndHome) {
    const Outcome outcome = GetParam();
    test::DriveFolder folder;
    (void)test::WriteBattleTeamSave(folder, outcome.level);
    test::BattleDrive drive(folder, "--switch SKIP_TUTORIAL --size 640x360");
    ASSERT_TRUE(drive.Running());

    const json school = drive.Look(2);
    const auto battle = FindByPath(school["buttons"], "BattleButton");
    ASSERT_TRUE(battle);
    drive.Tap((*battle)["rect"]);
    const json map = drive.Look(2);
    EXPECT_TRUE(HasScreen(map, "LevelSelection")) << map["screens"];
    const auto team = FindByPath(map["buttons"], "LevelInfo", "/TeamButton");
    ASSERT_TRUE(team) << "the popup stands over the current level";
    drive.Tap((*team)["rect"]);
    if (const auto yes = FindByPath(drive.Look(1)["buttons"], "DialogGUI", "/Options/")) {
        drive.Tap((*yes)["rect"]);  // the team of three goes as it is
    }

    const json fight = drive.Look(1);
    EXPECT_FALSE(fight["fighters"].empty()) << "the fight is on";
    EXPECT_FALSE(HasScreen(fight, "LevelSelection")) << "the map is gone before the fight";
    const auto cont = drive.UntilResult(2, 150);
    ASSERT_TRUE(cont) << "the result shows with its continue";
    EXPECT_EQ(static_cast<bool>(FindByPath(drive.looks.back()["buttons"], "BattleEndGUI", "/Replay")), !outcome.win)
        << "only a loss offers the replay";

    const json home = drive.BackToSchool(*cont);
    EXPECT_TRUE(FindByPath(home["buttons"], "BattleButton")) << "the school is back";
    for (const json& look : drive.looks) {
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    }
    EXPECT_EQ(drive.Finish(), 0);
    EXPECT_EQ(test::SavedPlayerData(folder)->PveLevel, outcome.pveLevelAfter);
}

INSTANTIATE_TEST_SUITE_P(WinAndLoss, CampaignByInputDrive,
                         ::testing::Values(Outcome{3, true, 3}, Outcome{8, false, 7}),
                         [](const auto& info) { return info.param.win ? std::string("Won") : std::string("Lost"); });

}  // namespace
}  // namespace vh
