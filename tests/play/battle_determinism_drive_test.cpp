// A campaign fight through the driver program, from a saved battle team: the same save, seed and taps give the
// same fight event for event in two fresh processes, and a second fight leaves no more scene objects than the first.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/game/battle_team_save.h"
#include "support/game/campaign_drive.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL";

using test::FindByPath;
using test::TapAt;

/// Every fight event the looks of a run reported, in order.
json Trace(const test::DriveRun& run) {
    json trace = json::array();
    for (const json& look : run.Looks()) {
        for (const json& event : look["battle"]) {
            trace.push_back(event);
        }
    }
    return trace;
}

std::size_t Count(const json& trace, const std::string& event) {
    std::size_t count = 0;
    for (const json& line : trace) {
        count += line["event"] == event ? 1 : 0;
    }
    return count;
}

/// Steps in five-second pieces, with a look after each, for as long as a whole fight and its result may take.
std::string Watch() {
    std::string script;
    for (int piece = 0; piece < 20; ++piece) {
        script += "step 5\nlook\n";
    }
    return script;
}

/// The seconds after which the result's ok button first shows in the looks from `from` on, and that button.
std::pair<int, std::optional<json>> ResultAfter(const std::vector<json>& looks, std::size_t from) {
    for (std::size_t i = from; i < looks.size(); ++i) {
        if (auto ok = FindByPath(looks[i]["buttons"], "BattleEndGUI", "/Continue")) {
            return {static_cast<int>(i - from + 1) * 5, ok};
        }
    }
    return {0, std::nullopt};
}

TEST(BattleDeterminismDrive, TheSameSaveSeedAndTapsFightTheSameFightAndLeaveNoObjectsBehind) {
    test::DriveFolder folder;
    const test::BattleTeamSave save = test::WriteBattleTeamSave(folder, 3);
    ASSERT_EQ(save.team.size(), 3u);
    const json prefs = folder.Prefs();

    // Where the battle button is, how long each of two fights takes to show its result, and where its ok is, with
    // the same taps that the runs make.
    const std::string toBattle = test::TapsToCampaignFight(folder, kArguments);
    ASSERT_FALSE(toBattle.empty());
    folder.WritePrefs(prefs);
    const auto first = folder.Run(toBattle + Watch(), kArguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto [firstSeconds, ok] = ResultAfter(first.Looks(), 0);
    ASSERT_TRUE(ok) << "the first fight shows no result";
    const std::string fightAndBack = "look\n" + TapAt((*ok)["rect"]) + "step 3\nlook\n";
    const std::string firstFight = toBattle + "step " + std::to_string(firstSeconds) + "\n" + fightAndBack;
    const std::string toSecond = test::TapsToCampaignFight(folder, kArguments, firstFight);
    ASSERT_FALSE(toSecond.empty());
    folder.WritePrefs(prefs);
    const auto second = folder.Run(firstFight + toSecond + Watch(), kArguments);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto [secondSeconds, secondOk] = ResultAfter(second.Looks(), 2);
    ASSERT_TRUE(secondOk) << "the second fight shows no result";
    const std::string script =
        firstFight + toSecond + "step " + std::to_string(secondSeconds) + "\n" + fightAndBack;

    // Both fights, twice, each time in a fresh process on the same save.
    struct Run {
        json trace;
        std::vector<float> healths;
        std::vector<json> looks;
    };
    std::vector<Run> runs;
    for (int process = 0; process < 2; ++process) {
        folder.WritePrefs(prefs);
        const auto run = folder.Run(script, kArguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        runs.push_back({Trace(run), test::SavedHealths(folder, save.team), run.Looks()});
    }

    const json& trace = runs[0].trace;
    ASSERT_GT(trace.size(), 10u);
    EXPECT_EQ(Count(trace, "Start"), 2u);
    EXPECT_EQ(Count(trace, "End"), 2u);
    EXPECT_GT(Count(trace, "HitEnemy") + Count(trace, "CriticalAttack"), 0u);
    EXPECT_GT(Count(trace, "TakeDamage"), 0u);
    for (const json& line : trace) {
        EXPECT_GT(line["frame"].get<uint64_t>(), 0u) << line;
    }
    EXPECT_EQ(runs[0].trace, runs[1].trace) << "the two processes fought differently";
    EXPECT_EQ(runs[0].healths, runs[1].healths);
    for (const float health : runs[0].healths) {
        EXPECT_GE(health, 0.0f);
    }

    for (const Run& run : runs) {
        ASSERT_EQ(run.looks.size(), 4u);
        for (const json& look : run.looks) {
            EXPECT_EQ(look["errors"], json::array()) << look["errors"];
        }
        EXPECT_EQ(Count(run.looks[0]["battle"], "End"), 1u) << "the first fight ended before its result showed";
        EXPECT_EQ(Count(run.looks[2]["battle"], "End"), 1u) << "the second fight ended before its result showed";
        EXPECT_TRUE(FindByPath(run.looks[1]["buttons"], "BattleButton")) << "the school is back";
        EXPECT_TRUE(FindByPath(run.looks[3]["buttons"], "BattleButton")) << "the school is back again";
    }

    // A level the team loses brings nothing home, so its second fight meets the same school: what the school holds
    // after it is what it held after the first. (A won level's reward changes the school.)
    test::DriveFolder lost;
    (void)test::WriteBattleTeamSave(lost, 8);
    // A lost level stays the current one, so the second visit's popup stands where the first one's did.
    const std::string toLost = test::TapsToCampaignFight(lost, kArguments);
    ASSERT_FALSE(toLost.empty());
    const std::string lostFight = toLost + "step 30\nlook\n" + TapAt((*ok)["rect"]) + "step 3\nlook\n";
    const auto twice =
        lost.Run(lostFight + toLost + "step 100\nlook\n" + TapAt((*ok)["rect"]) + "step 3\nlook\n", kArguments);
    ASSERT_EQ(twice.exitCode, 0) << twice.err;
    const auto looks = twice.Looks();
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(Count(looks[0]["battle"], "End"), 1u);
    EXPECT_EQ(Count(looks[2]["battle"], "End"), 1u);
    EXPECT_TRUE(FindByPath(looks[3]["buttons"], "BattleButton")) << "the school is back";
    EXPECT_EQ(looks[1]["objects"], looks[3]["objects"]) << "a fight leaves objects behind";
    EXPECT_EQ(test::SavedPlayerData(lost)->PveLevel, 7) << "both fights were lost";
}

}  // namespace
}  // namespace vh
