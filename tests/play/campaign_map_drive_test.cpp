// The level map in the running game, tapped as a player taps it: a passed level whose replays are used up for the
// day says so in the school's bubble over the map when its team button is pressed, and team building stays shut.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "school_model/meta/game_data.h"
#include "support/game/drive_run.h"
#include "support/game/driven_school_fixture.h"

namespace vh {
namespace {

using nlohmann::json;

bool HasScreen(const json& look, const std::string& name) {
    const json& screens = look["screens"];
    return std::ranges::find(screens, json(name)) != screens.end();
}

class CampaignMapDrive : public test::DrivenSchoolTest {};

TEST_F(CampaignMapDrive, AReplayWithNoTriesLeftSaysSoInABubbleAndKeepsTeamBuildingShut) {
    GameData& data = meta->Data();
    data.PveLevel = 5;
    data.PveLocation = 0;
    for (int i = 0; i < battle::BattleData::Balance().ReplayBattleAttempts; ++i) {
        data.IncBattleReplays(5);
    }
    ASSERT_FALSE(data.HasBattleReplayAttempts(5));

    // The new school's welcome of each student first.
    CloseWelcome();
    const json school = Look(0.5);
    const auto battle = test::FindByPath(school["buttons"], "BattleButton");
    ASSERT_TRUE(battle) << school["buttons"];
    Tap((*battle)["rect"]);
    const json map = Look(2);
    ASSERT_TRUE(HasScreen(map, "LevelSelection")) << map["screens"];
    const auto fifth = test::FindByPath(map["buttons"], "Location1/", "/Level5");
    ASSERT_TRUE(fifth) << "the passed level 5 can be tapped: " << map["buttons"];
    Tap((*fifth)["rect"]);
    ASSERT_TRUE(battle::BattleData::IsReplay());
    ASSERT_EQ(battle::BattleData::PVELevel(), 5);

    const auto team = test::FindByPath(Look(0.2)["buttons"], "LevelInfo", "/TeamButton");
    ASSERT_TRUE(team);
    Tap((*team)["rect"]);
    const json after = Look(0.3);
    const std::string text = Localization::Localized("no_attempts");
    ASSERT_FALSE(text.empty());
    const auto said = std::ranges::find_if(after["labels"], [&](const json& label) { return label["text"] == text; });
    ASSERT_NE(said, after["labels"].end()) << "the bubble says why: " << after["labels"];
    EXPECT_EQ((*said)["overflow"], false) << (*said)["path"];
    EXPECT_FALSE(HasScreen(Look(1), "TeamBuildingUI")) << "no team building for a level with no tries left";
    EXPECT_EQ(after["errors"], json::array()) << after["errors"];
}

}  // namespace
}  // namespace vh
