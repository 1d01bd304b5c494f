// A campaign fight played by taps alone through the driver program, from a saved battle team: the battle button, a
// skill card once it is ready, the win, and the result's continue back to the school with the level's reward.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "school_model/meta/game_data.h"
#include "support/game/battle_team_save.h"
#include "support/game/campaign_drive.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL";

using test::FindByPath;
using test::TapAt;

int Soft(GameData& data) {
    return data.GetCurrency(CurrencyType::Soft);
}

TEST(BattleByInputDrive, ACardTappedWhenReadyCastsAndTheWonFightBringsTheRewardHome) {
    test::DriveFolder folder;
    const test::BattleTeamSave save = test::WriteBattleTeamSave(folder, 3);
    const json prefs = folder.Prefs();
    const int softBefore = Soft(*test::SavedPlayerData(folder));

    const std::string toBattle = test::TapsToCampaignFight(folder, kArguments);
    ASSERT_FALSE(toBattle.empty());

    // When the first card can be tapped: a look every second of the fight.
    std::string watch = toBattle;
    for (int second = 0; second < 60; ++second) {
        watch += "step 1\nlook\n";
    }
    folder.WritePrefs(prefs);
    const auto watched = folder.Run(watch, kArguments);
    ASSERT_EQ(watched.exitCode, 0) << watched.err;
    int readyAfter = -1;
    std::optional<json> card;
    const auto looks = watched.Looks();
    for (std::size_t i = 0; i < looks.size() && !card; ++i) {
        card = FindByPath(looks[i]["buttons"], "Cards/SkillCard");
        readyAfter = static_cast<int>(i) + 1;
    }
    ASSERT_TRUE(card) << "no card became ready in a minute";

    // The card tapped when ready: the ultimate fires and its hits show on the fighters.
    const std::string play = toBattle + "step " + std::to_string(readyAfter) + "\nlook\n" + TapAt((*card)["rect"]) +
                             "step 0.5\nlook\nstep 3\nlook\nstep 100\nlook\n";
    folder.WritePrefs(prefs);
    const auto fought = folder.Run(play, kArguments);
    ASSERT_EQ(fought.exitCode, 0) << fought.err;
    const auto seen = fought.Looks();
    ASSERT_EQ(seen.size(), 4u);
    float healthBefore = 0.0f;
    float healthAfter = 0.0f;
    for (const json& fighter : seen[0]["fighters"]) {
        healthBefore += fighter["side"] == "Enemy" ? fighter["health"].get<float>() : 0.0f;
    }
    for (const json& fighter : seen[2]["fighters"]) {
        healthAfter += fighter["side"] == "Enemy" ? fighter["health"].get<float>() : 0.0f;
    }
    EXPECT_LT(healthAfter, healthBefore) << "the cast hit the enemies";
    bool cast = false;
    for (const json& event : seen[1]["battle"]) {
        cast |= event["event"] == "EmptyMana";
    }
    for (const json& event : seen[2]["battle"]) {
        cast |= event["event"] == "EmptyMana";
    }
    EXPECT_TRUE(cast) << "the card's ultimate ran and emptied the mana";
    const auto ok = FindByPath(seen[3]["buttons"], "BattleEndGUI", "/Continue");
    ASSERT_TRUE(ok) << "the fight is over and its result shows";

    folder.WritePrefs(prefs);
    const auto back = folder.Run(play + TapAt((*ok)["rect"]) + "step 3\nlook\n", kArguments);
    ASSERT_EQ(back.exitCode, 0) << back.err;
    const json schoolAgain = back.LastLook();
    EXPECT_TRUE(FindByPath(schoolAgain["buttons"], "BattleButton")) << "the school is back";
    for (const json& look : back.Looks()) {
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    }
    const auto data = test::SavedPlayerData(folder);
    EXPECT_EQ(data->PveLevel, save.level) << "the level is won";
    EXPECT_GT(Soft(*data), softBefore) << "with its reward";
}

}  // namespace
}  // namespace vh
