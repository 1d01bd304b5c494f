/*
 * Calls the static campaign functions of BattleData against player data and a battle balance that
 * the fixture supplies. The shipped balance is loaded once for the suite and its battle part is
 * copied for each test, so a test can erase rows freely. IncLevel takes the winner of an imagined
 * fight, writes the progress into the player data and raises an event when a location is
 * completed, which the fixture collects. No fight is run here; the results are read back from the
 * player data, the collected events and the level data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "balance/battle/battle_balance.h"
#include "balance/battle/campaign_rows.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "battle/battle_data.h"
#include "core/events/app_events_provider.h"
#include "core/tools/random.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/meta_unit_model_base.h"
#include "support/rules/log_capture.h"

// The campaign as the battle reads it from the player's data and the shipped balance: where the player stands, how
// a fight moves it on, which reward a level pays and which enemies it fields.

namespace vh::battle {
namespace {

class CampaignTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const auto folder = std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance";
        // The raw pointer takes over ownership, and TearDownTestSuite deletes it after the last
        // test.
        Shipped = BalanceLoader::LoadBalance(folder).release();
    }
    static void TearDownTestSuite() {
        delete Shipped;
        Shipped = nullptr;
    }

    void SetUp() override {
        BattleData::Reset();
        AppEventsProvider::Reset();
        Random::Seed(7);
        Shipped->SetAsCurrent();
        // A copy, so that rows erased by one test are still there for the next. Rewards and
        // monsters handed out by BattleData point into this copy.
        Balance = *Shipped->_battle;
        BattleData::SetBalance(&Balance);
        Data = std::make_shared<GameData>();
        BattleData::SetSchool(Data);
        _events = AppEventsProvider::Action().Connect([this](const EventValue& type, const EventArgs& arguments) {
            if (type.Is(BattleEvents::LocationCompleted)) {
                // The event's first argument is the location number as uint8_t. Asking for another
                // type would give no value to read.
                Completed.push_back(*arguments.at(0).If<uint8_t>());
            }
        });
    }
    void TearDown() override {
        BattleData::Reset();
        AppEventsProvider::Reset();
        // The shipped balance stays loaded for the next test and merely stops being the current
        // one.
        GameBalance::ClearCurrent();
    }

    static inline GameBalance* Shipped = nullptr;
    BattleBalance Balance;
    std::shared_ptr<GameData> Data;
    std::vector<int> Completed;

private:
    Connection _events;
};

TEST_F(CampaignTest, ThePositionFollowsThePlayerDataAndTheReplay) {
    // pveLevel is the last level won, so the level to fight is one higher: 5 gives 6. With a
    // replay set, level and location both come from the replayed level: 13 lies in location 1
    // although the player stands in location 2.
    struct Case {
        int pveLevel;
        int pveLocation;
        std::optional<uint8_t> replay;
        int level;
        int location;
        bool tutorial;
    };
    const Case cases[] = {
        {0, 0, std::nullopt, 1, 0, true},                             // a new game fights the tutorial level
        {5, 0, std::nullopt, 6, 0, false},   {5, 0, 3, 3, 0, false},  // a replay names its own level
        {30, 2, 13, 13, 1, false},                                    // and its own location
        {48, 5, std::nullopt, 49, 3, false},  // a saved location past the last stays in the last
    };
    for (const Case& c : cases) {
        Data->PveLevel = static_cast<uint8_t>(c.pveLevel);
        Data->PveLocation = static_cast<uint8_t>(c.pveLocation);
        // The cases share one BattleData, and an empty value here also ends the replay set by the
        // case before.
        BattleData::SetReplayingPVELevel(c.replay);
        EXPECT_EQ(BattleData::PVELevel(), c.level) << c.pveLevel;
        EXPECT_EQ(BattleData::PVELocation(), c.location) << c.pveLevel;
        EXPECT_EQ(BattleData::IsReplay(), c.replay.has_value()) << c.pveLevel;
        EXPECT_EQ(BattleData::IsTutorialLevel(), c.tutorial) << c.pveLevel;
        EXPECT_EQ(BattleData::MaxUnlockedPVELevel(), c.pveLevel + 1);
        // The saved location may be too high, as in the last case with 5, but the unlocked one is
        // held to the last location.
        EXPECT_LE(BattleData::MaxUnlockedPVELocation(), Balance.LastLocation);
    }
    // A replay cannot be switched on without naming its level. Switching it off is accepted even
    // when none is set.
    EXPECT_THROW(BattleData::SetIsReplay(true), std::logic_error);
    BattleData::SetIsReplay(false);
    EXPECT_FALSE(BattleData::IsReplay());
}

TEST_F(CampaignTest, WinsWalkEveryLocationAndTheLastOneNeverCompletesAgain) {
    EXPECT_EQ(BattleData::GetLevelsCountInLocation(0), 12);  // its first row is the uncounted level 0
    EXPECT_EQ(BattleData::GetLevelsCountInLocation(1), 12);
    for (int win = 1; win <= 48; ++win) {
        // Each win by the player adds one level; the location moves on with the win of its last
        // level, here the twelfth.
        BattleData::IncLevel(PlayerType::Player);
        EXPECT_EQ(Data->PveLevel, win);
        if (win == 12) {
            EXPECT_EQ(Completed, std::vector<int>({0}));
            EXPECT_EQ(Data->PveLocation, 1);
        }
    }
    // Win 48 is on the last level, yet location 3 does not appear: the last location raises no
    // completion and stays the saved one.
    EXPECT_EQ(Completed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Data->PveLocation, 3);
    // Past the last row: nothing more to complete, and the saved location never runs past the last one.
    BattleData::IncLevel(PlayerType::Player);
    BattleData::IncLevel(PlayerType::Player);
    EXPECT_EQ(Completed.size(), 3u);
    EXPECT_EQ(Data->PveLocation, 3);
    // Past the last level there is no row to fight, so both lookups give null and a caller has to
    // expect that.
    EXPECT_EQ(BattleData::GetCurrentPVELevel(), nullptr);
    EXPECT_EQ(BattleData::GetCurrentLevelData(), nullptr);
}

TEST_F(CampaignTest, LossesStayAndReplaysCountAnAttemptWhateverTheOutcome) {
    Data->PveLevel = 5;
    // A loss and a fight without a winner both leave the level where it was.
    BattleData::IncLevel(PlayerType::Enemy);
    BattleData::IncLevel(PlayerType::None);
    EXPECT_EQ(Data->PveLevel, 5);
    // With a replay set, IncLevel counts an attempt for the replayed level instead of moving the
    // campaign on, so a win and a loss make 2.
    BattleData::SetReplayingPVELevel(3);
    BattleData::IncLevel(PlayerType::Player);
    BattleData::IncLevel(PlayerType::Enemy);
    EXPECT_EQ(Data->GetBattleReplayAttemptsCount(3), 2);
    EXPECT_EQ(Data->PveLevel, 5);
    EXPECT_TRUE(Completed.empty());
}

TEST_F(CampaignTest, ALevelPaysItsFirstWinOnceAndTheLesserRewardAfter) {
    Data->PveLevel = 5;  // level 6 is next
    // The addresses are compared, not the contents: GetReward points into the balance's lists.
    // Level 4 is already won and pays from the lesser list, level 6 is still to be won and pays
    // from the first-win list.
    EXPECT_EQ(BattleData::GetReward(4), &Balance.PveSubReward[4]);
    EXPECT_EQ(BattleData::GetReward(6), &Balance.PveReward[6]);
    EXPECT_EQ(BattleData::CurrentReward(), &Balance.PveReward[6]);
    // The size is one past the last index, and the answer for it is null.
    EXPECT_EQ(BattleData::GetReward(static_cast<int>(Balance.PveReward.size())), nullptr);
    BattleData::SetReplayingPVELevel(3);
    EXPECT_EQ(BattleData::CurrentReward(), &Balance.PveSubReward[3]);
}

TEST_F(CampaignTest, EveryLevelFieldsItsEnemiesOnceAtFullHealth) {
    // The capture starts before Init, so a monster or row missing from any level shows up as a
    // line here.
    test::LogCapture log;
    BattleData::Init();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // There is one entry per row, level 0 included, so the index is the level number. The loop
    // below starts at 1 and leaves out level 0.
    ASSERT_EQ(BattleData::Levels().size(), Balance.PVE.size());
    for (int level = 1; level <= 48; ++level) {
        const BattleData::LevelData* data = BattleData::GetLevelData(level);
        ASSERT_NE(data, nullptr) << level;
        ASSERT_GE(data->Units.size(), 1u) << level;
        ASSERT_LE(data->Units.size(), 5u) << level;
        std::set<int> slots;
        for (std::size_t i = 0; i < data->Units.size(); ++i) {
            auto& unit = *data->Units[i];
            // Ids start again in each level, one above MONSTER_ID, and follow the order of the
            // enemies and not their slots.
            EXPECT_EQ(unit.Id, BattleData::MONSTER_ID + 1 + i) << level;
            EXPECT_LT(unit.FieldPos, 5) << level;
            // insert reports false for a slot already taken, which would mean two enemies on one
            // place.
            EXPECT_TRUE(slots.insert(unit.FieldPos).second) << level;
            EXPECT_GT(unit.Params[UnitParam::Health], 0.0f) << level;
            EXPECT_NE(data->Monsters[i], nullptr);
            EXPECT_EQ(unit.UnitType, data->Monsters[i]->Type);
        }
    }
    EXPECT_EQ(BattleData::GetLevelData(49), nullptr);
}

TEST_F(CampaignTest, AnEmptyEntryKeepsItsSlotAndAMissingMonsterGivesItsSlotOn) {
    // The names are copied out before the erase, which shifts the rows behind the erased one.
    const Prototype a = Balance.MonsterPrototypes[1].Name;
    const Prototype b = Balance.MonsterPrototypes[2].Name;
    const Prototype missing = Balance.MonsterPrototypes[3].Name;
    std::erase_if(Balance.MonsterPrototypes, [&](const MonsterPrototype& row) { return row.Name == missing; });

    PVEProgress gap;
    gap.Arena = 7;
    // The entry in the middle is empty on purpose. It still takes up slot 1, so the third entry
    // stands in slot 2, while the ids run on without a gap: 251 and 252.
    gap.Units = {{a, 4}, {Prototype::None, 0}, {b, 4}};
    const auto spaced = BattleData::CacheLevelData(gap);
    ASSERT_EQ(spaced.Units.size(), 2u);
    EXPECT_EQ(spaced.Units[0]->FieldPos, 0);
    EXPECT_EQ(spaced.Units[0]->Id, 251);
    EXPECT_EQ(spaced.Units[1]->FieldPos, 2);
    EXPECT_EQ(spaced.Units[1]->Id, 252);
    // The second value of an entry becomes the fighter's skill.
    EXPECT_EQ(spaced.Units[0]->GetParamInt(UnitParam::FighterSkill), 4);
    // The level data takes its number from the row's Arena and not from a place in the list.
    EXPECT_EQ(spaced.Level, 7);

    test::LogCapture log;
    PVEProgress hole = gap;
    // The same row with a monster that has no prototype. This entry does not take up a slot, so
    // the third one moves up to slot 1, and one line tells of the loss.
    hole.Units = {{a, 4}, {missing, 4}, {b, 4}};
    const auto closed = BattleData::CacheLevelData(hole);
    ASSERT_EQ(closed.Units.size(), 2u);
    EXPECT_EQ(closed.Units[1]->FieldPos, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("don't found"), std::string::npos) << log.Lines()[0];
}

}  // namespace
}  // namespace vh::battle
