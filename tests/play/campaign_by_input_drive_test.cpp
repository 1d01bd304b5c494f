// The campaign by input alone through one running driver: the HUD's battle button opens the level map with the popup
// over the current level, its team button opens team building, where a card is set on a place and a figure dragged
// onto another, and its fight button leads through the checks into the fight; the fight ends on the result window,
// whose continue goes on to the team's level-up after a win and home after a loss. Once for each.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "play/battle_drive.h"
#include "support/game/battle_team_save.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;
using test::FindByPath;
using test::FindEndingWith;

std::array<float, 2> Centre(const json& rect) {
    return {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
}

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

TEST_P(CampaignByInputDrive, FromTheBattleButtonThroughTheMapTeamBuildingAndTheFightToTheResultAndHome) {
    const Outcome outcome = GetParam();
    test::DriveFolder folder;
    // Two students saved in the team: a third is left to be placed by hand.
    const test::BattleTeamSave save = test::WriteBattleTeamSave(folder, outcome.level, 2);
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

    json building = drive.Look(0.5);
    ASSERT_TRUE(HasScreen(building, "TeamBuildingUI")) << building["screens"];
    EXPECT_FALSE(HasScreen(building, "LevelSelection")) << "team building takes the map's place";
    const auto place = [&](int i) { return FindEndingWith(drive.looks.back()["buttons"], fmt::format("Row/Place{}", i)); };
    ASSERT_TRUE(place(0) && place(3) && place(4));
    const json place0 = (*place(0))["rect"];
    const json place3 = (*place(3))["rect"];
    const json place4 = (*place(4))["rect"];
    std::vector<json> cards;
    for (const json& button : building["buttons"]) {
        if (button["path"].get<std::string>().ends_with("Cards/UnitCard")) {
            cards.push_back(button);
        }
    }
    ASSERT_GE(cards.size(), 3u) << "every ready student has a card";

    // The weakest student's card waits for a place once it is picked up (a member's card would take it off the
    // team first); then the empty place 3 takes it.
    drive.Tap(cards.back()["rect"]);
    if (!FindEndingWith(drive.Look()["labels"], "Body/Hint")) {
        drive.Tap(cards.back()["rect"]);
    }
    ASSERT_TRUE(FindEndingWith(drive.Look()["labels"], "Body/Hint")) << "the card waits for a place";
    drive.Tap(place3);
    EXPECT_FALSE(FindEndingWith(drive.Look()["labels"], "Body/Hint")) << "the place took the card";

    // The figure on place 0, held half a second, carried over the empty place 4 and let go there.
    drive.Send(fmt::format("down {} {}", Centre(place0)[0], Centre(place0)[1]));
    drive.Send("step 0.6");
    for (int i = 1; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        drive.Send(fmt::format("move {} {}", Centre(place0)[0] + (Centre(place4)[0] - Centre(place0)[0]) * t,
                               Centre(place4)[1]));
    }
    drive.Send("up");
    drive.Look(0.2);
    ASSERT_TRUE(place(0));
    EXPECT_NEAR(Centre((*place(0))["rect"])[0], Centre(place4)[0], 2.0f) << "the dragged place swapped with place 4";
    const auto fight = FindByPath(drive.looks.back()["buttons"], "TeamBuildingUI", "/Fight");
    ASSERT_TRUE(fight) << "a team stands on its places, so it may fight";
    drive.Tap((*fight)["rect"]);
    drive.AnswerYes();

    const json fighting = drive.Look(1);
    EXPECT_FALSE(fighting["fighters"].empty()) << "the fight is on";
    EXPECT_FALSE(HasScreen(fighting, "TeamBuildingUI")) << "team building closes as the fight starts";
    const auto cont = drive.UntilResult(2, 150);
    ASSERT_TRUE(cont) << "the result shows with its continue";
    EXPECT_EQ(static_cast<bool>(FindByPath(drive.looks.back()["buttons"], "BattleEndGUI", "/Replay")), !outcome.win)
        << "only a loss offers the replay";

    drive.Tap((*cont)["rect"]);
    json after = drive.Look(2);
    EXPECT_EQ(HasScreen(after, "TeamLevelUp"), outcome.win) << "only a win goes on to the team's level-up";
    if (outcome.win) {
        const auto levelUpContinue = FindByPath(after["buttons"], "TeamLevelUp", "/Continue");
        ASSERT_TRUE(levelUpContinue) << after["buttons"];
        EXPECT_TRUE(FindByPath(after["buttons"], "TeamLevelUp", "/Replay")) << "a won level may be fought again";
        drive.Tap((*levelUpContinue)["rect"]);
        after = drive.Look(3);
    }
    EXPECT_TRUE(FindByPath(after["buttons"], "BattleButton")) << "the school is back";
    for (const json& look : drive.looks) {
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    }
    EXPECT_EQ(drive.Finish(), 0);
    const auto data = test::SavedPlayerData(folder);
    EXPECT_EQ(data->PveLevel, outcome.pveLevelAfter);
    EXPECT_EQ(data->BattleTeam.size(), save.team.size() + 1) << "the placed student fought with the saved two";
}

INSTANTIATE_TEST_SUITE_P(WinAndLoss, CampaignByInputDrive,
                         ::testing::Values(Outcome{3, true, 3}, Outcome{8, false, 7}),
                         [](const auto& info) { return info.param.win ? std::string("Won") : std::string("Lost"); });

}  // namespace
}  // namespace vh
