// A campaign fight through the driver program, from a saved battle team: the same save, seed and taps give the
// same fight event for event in two fresh processes, a second fight leaves no more scene objects than the
// first, and a team knocked out by a lost fight is not sent into another.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "play/battle_drive.h"
#include "support/game/battle_team_save.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

using test::FindByPath;

constexpr int kSkill = 10;

/// Every fight event the looks of a run reported, in order.
json Trace(const std::vector<json>& looks) {
    json trace = json::array();
    for (const json& look : looks) {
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

/// A fight from the school's battle button to the school again, on a running driver: the look at its result and
/// the look at the school after it.
struct Fought {
    json result;
    json school;
};

std::optional<Fought> Fight(test::BattleDrive& drive) {
    if (!drive.TapBattleButton()) {
        return std::nullopt;
    }
    const auto ok = drive.UntilResult();
    if (!ok) {
        return std::nullopt;
    }
    Fought fought{drive.looks.back(), {}};
    fought.school = drive.BackToSchool(*ok);
    return fought;
}

TEST(BattleDeterminismDrive, TheSameSaveSeedAndTapsFightTheSameFightASecondLeavesNoObjectsBehindAndAKnockedOutTeamStaysHome) {
    test::DriveFolder folder;
    // A team trained well past its first levels, so that each fight is over in seconds.
    const test::BattleTeamSave save = test::WriteBattleTeamSave(folder, 3, 3, kSkill);
    ASSERT_EQ(save.team.size(), 3u);
    const json prefs = folder.Prefs();

    // The same fight in two fresh processes on the same save, and in the first a second fight after it; every
    // touch waits on what the game shows.
    struct Run {
        json trace;  // the first fight's events, up to the school again
        std::vector<Fought> fights;
        std::vector<json> looks;
    };
    std::vector<Run> runs;
    for (int process = 0; process < 2; ++process) {
        folder.WritePrefs(prefs);
        test::BattleDrive drive(folder);
        ASSERT_TRUE(drive.Running());
        Run run;
        for (int fight = 0; fight < 2 - process; ++fight) {
            const auto fought = Fight(drive);
            ASSERT_TRUE(fought) << "fight " << fight << " shows no result: " << drive.looks.back();
            run.fights.push_back(*fought);
            if (fight == 0) {
                run.trace = Trace(drive.looks);
            }
        }
        ASSERT_EQ(drive.Finish(), 0);
        run.looks = drive.looks;
        runs.push_back(std::move(run));
    }

    const json& trace = runs[0].trace;
    ASSERT_GT(trace.size(), 10u);
    EXPECT_EQ(Count(trace, "Start"), 1u);
    EXPECT_EQ(Count(trace, "End"), 1u);
    EXPECT_EQ(Count(Trace(runs[0].looks), "End"), 2u) << "the second fight ended too";
    EXPECT_GT(Count(trace, "HitEnemy") + Count(trace, "CriticalAttack"), 0u);
    EXPECT_GT(Count(trace, "TakeDamage"), 0u);
    for (const json& line : trace) {
        EXPECT_GT(line["frame"].get<uint64_t>(), 0u) << line;
    }
    EXPECT_EQ(runs[0].trace, runs[1].trace) << "the two processes fought differently";
    // Every fighter as the result finds it: the same health, clip and place.
    EXPECT_EQ(runs[0].fights[0].result["fighters"], runs[1].fights[0].result["fighters"]);
    ASSERT_FALSE(runs[0].fights[0].result["fighters"].empty());
    for (const json& fighter : runs[0].fights[0].result["fighters"]) {
        EXPECT_GE(fighter["health"].get<float>(), 0.0f) << fighter;
    }
    for (const Run& run : runs) {
        for (const json& look : run.looks) {
            EXPECT_EQ(look["errors"], json::array()) << look["errors"];
        }
        for (const Fought& fought : run.fights) {
            EXPECT_TRUE(FindByPath(fought.school["buttons"], "BattleButton")) << "the school is back";
        }
    }

    // A second fight leaves no more behind than the first: the fighters, their effects, puffs and cards all go
    // with the fight they were made for. The school's bubble layer is left out: its pool keeps every bubble it
    // once needed, and the students' passing moods need more of them the longer the school runs.
    const auto leftBehind = [](const json& school) {
        return school["objects"].get<int>() - school["bubbles"].get<int>();
    };
    for (const Fought& fought : runs[0].fights) {
        EXPECT_GT(fought.school["bubbles"].get<int>(), 0) << "the school's bubble layer is there";
    }
    EXPECT_LE(leftBehind(runs[0].fights[1].school), leftBehind(runs[0].fights[0].school))
        << "a fight leaves objects behind";

    // A level the team loses brings nothing home, and leaves the team knocked out: the battle button then starts
    // no fight (one would only stand until the round's time-out) and the school stays.
    test::DriveFolder lost;
    (void)test::WriteBattleTeamSave(lost, 8);
    test::BattleDrive twice(lost);
    ASSERT_TRUE(twice.Running());
    const auto first = Fight(twice);
    ASSERT_TRUE(first) << "the lost level's fight shows no result";
    ASSERT_TRUE(twice.TapBattleButton());
    const json after = twice.Look(3);
    ASSERT_EQ(twice.Finish(), 0);
    EXPECT_EQ(Count(Trace(twice.looks), "Start"), 1u) << "a second fight started";
    EXPECT_EQ(after["screens"].dump().find("BattleHUD"), std::string::npos) << after["screens"];
    EXPECT_TRUE(FindByPath(after["buttons"], "BattleButton")) << "the school is back";
    for (const json& look : twice.looks) {
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    }
    EXPECT_EQ(test::SavedPlayerData(lost)->PveLevel, 7) << "the fight was lost";
    for (const float health : test::SavedHealths(lost, test::SavedPlayerData(lost)->BattleTeam)) {
        EXPECT_EQ(health, 0.0f) << "the team is knocked out";
    }
}

}  // namespace
}  // namespace vh
