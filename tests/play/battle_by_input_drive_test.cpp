// A campaign fight played by taps alone through the driver program, from a saved battle team: the battle button, a
// skill card once it is ready, the win, and the result's ok back to the school with the level's reward; the fight's
// music plays through the fight and the school's after it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "play/battle_drive.h"
#include "school_model/meta/game_data.h"
#include "support/game/battle_team_save.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;
using test::FindByPath;

int Soft(GameData& data) {
    return data.GetCurrency(CurrencyType::Soft);
}

float EnemyHealth(const json& look) {
    float health = 0.0f;
    for (const json& fighter : look["fighters"]) {
        health += fighter["side"] == "Enemy" ? fighter["health"].get<float>() : 0.0f;
    }
    return health;
}

bool Emptied(const json& look) {
    for (const json& event : look["battle"]) {
        if (event["event"] == "EmptyMana") {
            return true;
        }
    }
    return false;
}

TEST(BattleByInputDrive, ACardTappedWhenReadyCastsAndTheWonFightBringsTheRewardHome) {
    test::DriveFolder folder;
    const test::BattleTeamSave save = test::WriteBattleTeamSave(folder, 3);
    const int softBefore = Soft(*test::SavedPlayerData(folder));

    test::BattleDrive drive(folder);
    ASSERT_TRUE(drive.Running());
    ASSERT_TRUE(drive.TapBattleButton()) << "the school shows its battle button";

    // The fight, looked at once a second until the first card can be tapped.
    std::optional<json> card;
    for (int second = 0; second < 60 && !card; ++second) {
        card = FindByPath(drive.Look(1)["buttons"], "Cards/SkillCard");
    }
    ASSERT_TRUE(card) << "no card became ready in a minute";

    // The card tapped when ready: the ultimate fires and its hits show on the fighters.
    const float healthBefore = EnemyHealth(drive.looks.back());
    drive.Tap((*card)["rect"]);
    const json casting = drive.Look(0.5);
    const json cast = drive.Look(3);
    EXPECT_LT(EnemyHealth(cast), healthBefore) << "the cast hit the enemies";
    EXPECT_TRUE(Emptied(casting) || Emptied(cast)) << "the card's ultimate ran and emptied the mana";
    EXPECT_NE(cast["audio"]["music"].get<std::string>().find("music_battle"), std::string::npos) << cast["audio"];
    EXPECT_TRUE(cast["audio"]["looping"].get<bool>()) << "the fight's music loops";

    const auto ok = drive.UntilResult();
    ASSERT_TRUE(ok) << "the fight is over and its result shows";
    const json school = drive.BackToSchool(*ok);
    EXPECT_TRUE(FindByPath(school["buttons"], "BattleButton")) << "the school is back";
    EXPECT_NE(school["audio"]["music"].get<std::string>().find("music_school"), std::string::npos)
        << "the school's music follows the fight's: " << school["audio"];
    ASSERT_EQ(drive.Finish(), 0);
    for (const json& look : drive.looks) {
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    }
    const auto data = test::SavedPlayerData(folder);
    EXPECT_EQ(data->PveLevel, save.level) << "the level is won";
    EXPECT_GT(Soft(*data), softBefore) << "with its reward";
}

TEST(BattleByInputDrive, AWinQuitOnItsResultKeepsTheRewardOnceThroughARelaunch) {
    test::DriveFolder folder;
    const test::BattleTeamSave save = test::WriteBattleTeamSave(folder, 3);
    const int softBefore = Soft(*test::SavedPlayerData(folder));
    {
        test::BattleDrive drive(folder);
        ASSERT_TRUE(drive.Running());
        ASSERT_TRUE(drive.TapBattleButton());
        ASSERT_TRUE(drive.UntilResult()) << "the fight is over and its result shows";
        ASSERT_EQ(drive.Finish(), 0);  // the player quits on the result, before its ok
        for (const json& look : drive.looks) {
            EXPECT_EQ(look["errors"], json::array()) << look["errors"];
        }
    }
    const auto won = test::SavedPlayerData(folder);
    EXPECT_EQ(won->PveLevel, save.level) << "the advance is kept";
    const int softWon = Soft(*won);
    EXPECT_GT(softWon, softBefore) << "and so is the reward";

    test::BattleDrive relaunched(folder);
    ASSERT_TRUE(relaunched.Running());
    relaunched.Look(2);
    ASSERT_EQ(relaunched.Finish(), 0);
    EXPECT_EQ(Soft(*test::SavedPlayerData(folder)), softWon) << "the relaunch grants nothing again";
}

}  // namespace
}  // namespace vh
