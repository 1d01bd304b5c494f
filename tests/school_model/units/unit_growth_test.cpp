/*
 * Runs units through training, health loss, battle damage and mining inside a small started
 * school. The fixture registers the school in Models, and Trainee puts a unit into it and, when
 * given a room, assigns it a job there. Tests then either step time through root->Update or call
 * the unit directly, and read the outcome from Params and flags. A training cycle goes from a
 * running LeftTrainingTime to WaitingForExpPickup, and the level rises when the experience is
 * collected, after which the time starts again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/tools/game_clock.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"
#include "support/rules/school_balance.h"

namespace vh {
namespace {

/// A school unit whose maximum health is a fixed 100, as a battle balance would give it.
class TestUnit final : public MetaUnitModelBase {
public:
    TestUnit() : MetaUnitModelBase(UnitType::Geek, UnitClass::Kid) {}
    // The healing test relies on this 100 as the ceiling for health; specs other than MaxHP answer
    // 1.
    [[nodiscard]] float GetBattleValue(BattleSpecs spec, bool) const override {
        return spec == BattleSpecs::MaxHP ? 100.0f : 1.0f;
    }
};

class UnitGrowthTest : public ::testing::Test {
protected:
    // Models and the clock are static state, so whatever an earlier test left there is wiped
    // before the school is set up. The fixed date keeps results independent of the machine's
    // clock.
    UnitGrowthTest() {
        ResetStaticState();
        GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1));
        root = std::make_shared<MetaModelBase>();
        root->Start();
        Models::Add<MetaModelBase>(root);
    }
    ~UnitGrowthTest() override { ResetStaticState(); }

    // The room stands at floor 0, cell 2 whatever its level, so a test that builds twice destroys
    // the first room in between.
    std::shared_ptr<RoomModelBase> Training(uint8_t level) {
        return root->Building().BuildRoom(RoomType::BattleTraining, 0, 2, RoomSize::Small, level, false);
    }
    // Pushes the unit straight into the container's list, past the spawning code, so that
    // root->Update reaches it. Skill and experience are in place before the job is assigned. Each
    // unit gets id 1, and a null room leaves it without a job.
    std::shared_ptr<TestUnit> Trainee(const std::shared_ptr<RoomModelBase>& room, float level, float exp) {
        auto unit = std::make_shared<TestUnit>();
        unit->SetId(1, false);
        unit->Params[UnitParam::FighterSkill] = level;
        unit->Params[UnitParam::ExpFighterSkill] = exp;
        unit->Params[UnitParam::Health] = 100.0f;
        root->Units().Deserialized.push_back(unit);
        if (room != nullptr) {
            Models::Get<JobRooms>()->Assign(room, unit, 0);
        }
        return unit;
    }

    // Members are built before the constructor body runs, so the balance exists when the school is
    // created and started. Being declared before root, it is also destroyed after it.
    test::SchoolBalance balance;
    std::shared_ptr<MetaModelBase> root;
};

TEST_F(UnitGrowthTest, ExperienceCarriesOverLevelsUpToTheCap) {
    using Type = MetaUnitModelBase::ExpIncreaseResultType;
    struct Case {
        uint8_t roomLevel;  // 1: cap 5, 2: cap 7
        int level;
        int upgrades;
        Type result;
        float expAfter;
        float stored;
    };
    // Both cases start at level 4 with 30 points and add 250, making 280. In the level 2 room, 100
    // points pay for level 5 and 150 for level 6; the 30 left over are 0.15 of the 200 needed
    // next. In the level 1 room the unit stops at level 5 and the remaining 180 points are
    // dropped.
    for (const Case& c : {Case{2, 6, 2, Type::Increased, 0.15f, 30.0f}, Case{1, 5, 1, Type::IncreasedToLevelCap, 0.0f, 0.0f}}) {
        auto unit = Trainee(Training(c.roomLevel), 4.0f, 30.0f);
        const auto result = unit->AddExp(250.0f, UnitParam::FighterSkill);
        EXPECT_EQ(unit->GetParamInt(UnitParam::FighterSkill), c.level);
        EXPECT_FLOAT_EQ(unit->Params[UnitParam::ExpFighterSkill], c.stored);
        EXPECT_EQ(result.LevelUpgrades, c.upgrades);
        EXPECT_EQ(result.Result, c.result);
        EXPECT_FLOAT_EQ(result.ExpBefore, 0.3f);
        EXPECT_FLOAT_EQ(result.ExpAfter, c.expAfter);
        EXPECT_FLOAT_EQ(unit->Params[UnitParam::Health], 100.0f);  // a fighter level-up heals
        // Ten more points bring the first unit to 40 of 200, which gains no level and so gives
        // None. The second already stands at its cap and is refused.
        const auto atCap = unit->AddExp(10.0f, UnitParam::FighterSkill);
        EXPECT_EQ(atCap.Result, c.result == Type::Increased ? Type::None : Type::NotIncreasedBecauseOfLevelCap);
        root->Building().DestroyRoom(0, 2, true);
        root->Units().Deserialized.clear();
    }
}

// Three hours would hold many 50-second cycles, but the time stops at zero and waits for the
// pickup, so one cycle's 150 points are earned. Collecting them raises the level from 1 to 2 and
// starts the next 50 seconds.
TEST_F(UnitGrowthTest, AnHoursLongStepEndsOneTrainingCycle) {
    auto unit = Trainee(Training(2), 1.0f, 0.0f);
    unit->SetFlag(UnitFlag::IsOnTrainingNode);
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::LeftTrainingTime], 50.0f);
    root->Update(3 * 3600.0f, true);
    EXPECT_TRUE(unit->HasFlag(UnitFlag::WaitingForExpPickup));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::LeftTrainingTime], 0.0f);
    const auto [collected, result] = unit->ReceiveTrainingRoomExp(false);
    EXPECT_TRUE(collected);
    EXPECT_FLOAT_EQ(result.AddedExp, 150.0f);
    EXPECT_EQ(unit->GetParamInt(UnitParam::FighterSkill), 2);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::WaitingForExpPickup));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::LeftTrainingTime], 50.0f);
}

TEST_F(UnitGrowthTest, HealthDrainsToZeroAndDisablesTheUnit) {
    auto unit = Trainee(nullptr, 1.0f, 0.0f);
    unit->Params[UnitParam::Health] = 5.0f;
    std::vector<std::pair<float, float>> changes;
    const ScopedConnection watch = unit->HealthChanged.Connect([&](float d, float v) { changes.emplace_back(d, v); });
    root->Update(10.0f, true);
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::Health], 0.0f);
    EXPECT_TRUE(unit->IsDisabled());
    EXPECT_EQ(unit->CurrentNeeds, std::vector<UnitParam>({UnitParam::Health}));
    // The signal carries the full loss asked for, -10, and not the 5 points the unit still had;
    // the second value is the health after clamping.
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{-10.0f, 0.0f}}));

    auto healthy = Trainee(nullptr, 1.0f, 0.0f);
    healthy->Params[UnitParam::Health] = 5.0f;
    // Called directly with false, the update takes health to exactly zero yet neither disables the
    // unit nor lists a need.
    healthy->UpdateNeeds(5.0f, false);
    EXPECT_FLOAT_EQ(healthy->Params[UnitParam::Health], 0.0f);
    EXPECT_FALSE(healthy->IsDisabled());
    EXPECT_TRUE(healthy->CurrentNeeds.empty());

    // Healing by 200 from zero stops at the maximum of 100, enables the unit again and removes the
    // health need.
    unit->ChangeHealth(200.0f);
    EXPECT_FALSE(unit->IsDisabled());
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::Health], 100.0f);
    EXPECT_TRUE(unit->CurrentNeeds.empty());
}

// The same hit is refused until Battling is set. After that, 20 - 30 is held at zero and the unit
// is disabled.
TEST_F(UnitGrowthTest, DamageCountsOnlyInBattle) {
    auto unit = Trainee(nullptr, 1.0f, 0.0f);
    unit->Params[UnitParam::Health] = 20.0f;
    EXPECT_FALSE(unit->TakeDamage(-30.0f));
    unit->SetFlag(UnitFlag::Battling);
    int disabled = 0;
    // Connected after the refused hit, so the count covers the accepted one alone.
    const ScopedConnection watch = unit->Disabled.Connect([&] { ++disabled; });
    EXPECT_TRUE(unit->TakeDamage(-30.0f));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::Health], 0.0f);
    EXPECT_EQ(disabled, 1);
    EXPECT_TRUE(unit->IsDisabled());
}

// Adding experience this way fills the bar but does not raise the level. A true result doesn't
// mean that points were added: a unit waiting for its pickup also answers true and keeps its
// amount.
TEST_F(UnitGrowthTest, ExperienceGrowsToExactlyTheNextLevelAndWaitsForItsPickup) {
    auto unit = Trainee(Training(2), 1.0f, 0.0f);
    ASSERT_EQ(unit->CachedBalance.TrainingSkillExp, UnitParam::ExpFighterSkill);
    // Read from the unit's cached balance, so the test follows the balance; it must exceed 10, or
    // the first step below would already fill the bar.
    const float next = static_cast<float>(unit->CachedBalance.NextLevelExp);
    ASSERT_GT(next, 10.0f);
    EXPECT_TRUE(unit->TryIncreaseExperience(10.0f));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::ExpFighterSkill], 10.0f);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::WaitingForExpPickup));
    EXPECT_TRUE(unit->TryIncreaseExperience(next * 3));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::ExpFighterSkill], next);  // never past it
    EXPECT_TRUE(unit->HasFlag(UnitFlag::WaitingForExpPickup));
    EXPECT_TRUE(unit->TryIncreaseExperience(5.0f));  // waiting: nothing changes
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::ExpFighterSkill], next);
    EXPECT_EQ(unit->GetParamInt(UnitParam::FighterSkill), 1);  // the level comes with the pickup

    // The waiting flag is removed first, so that the refusal below comes from LevelCapReached.
    unit->ClearFlag(UnitFlag::WaitingForExpPickup);
    unit->SetFlag(UnitFlag::LevelCapReached);
    EXPECT_FALSE(unit->TryIncreaseExperience(1.0f));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::ExpFighterSkill], next);
}

TEST_F(UnitGrowthTest, AVideosSpeedUpLeavesItsShareOfTheTimeAndCollectsACycleItEnds) {
    auto unit = Trainee(Training(2), 1.0f, 0.0f);
    unit->SetFlag(UnitFlag::IsOnTrainingNode);
    ASSERT_FLOAT_EQ(unit->Params[UnitParam::LeftTrainingTime], 50.0f);
    EXPECT_TRUE(unit->SpeedUpTrainingByK(0.25f));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::LeftTrainingTime], 12.5f);
    EXPECT_EQ(unit->GetParamInt(UnitParam::FighterSkill), 1);
    EXPECT_TRUE(unit->SpeedUpTrainingByK(0.0f));  // nothing left: the cycle ends and is collected
    EXPECT_EQ(unit->GetParamInt(UnitParam::FighterSkill), 2);
    EXPECT_FALSE(unit->HasFlag(UnitFlag::WaitingForExpPickup));
    EXPECT_FLOAT_EQ(unit->Params[UnitParam::LeftTrainingTime], 50.0f);
    // With no time left there is nothing to shorten, so the call reports false.
    unit->Params[UnitParam::LeftTrainingTime] = 0.0f;
    EXPECT_FALSE(unit->SpeedUpTrainingByK(0.5f));
}

TEST_F(UnitGrowthTest, ASpeedUpThatCannotCollectCostsNothing) {
    root->Data().SetFlag(GameData::Flag::TutorialFinished);
    root->Data().GetCurrencyObj(CurrencyType::Hard).Add(100, CurrencySource::Earned);
    auto unit = Trainee(Training(2), 1.0f, 0.0f);
    // Long enough to have a price; with a free speed-up, the unchanged currency below would prove
    // nothing.
    unit->Params[UnitParam::LeftTrainingTime] = 300.0f;
    const int price = unit->GetTrainingSpeedUpInfo().Price;
    ASSERT_GT(price, 0);
    EXPECT_FALSE(unit->SpeedUpTraining());  // walked off its training place
    EXPECT_EQ(root->Data().GetCurrency(CurrencyType::Hard), 100);

    // On its training place the unit can collect, so the same call now charges the quoted price
    // and brings level 2.
    unit->SetFlag(UnitFlag::IsOnTrainingNode);
    EXPECT_TRUE(unit->SpeedUpTraining());
    EXPECT_EQ(root->Data().GetCurrency(CurrencyType::Hard), 100 - price);
    EXPECT_EQ(unit->GetParamInt(UnitParam::FighterSkill), 2);
}

TEST_F(UnitGrowthTest, WorkersFillTheirRoomUpToItsCap) {
    const auto mine = root->Building().BuildRoom(RoomType::GoldMine, 0, 2, RoomSize::Small, 1, false);
    auto unit = Trainee(nullptr, 1.0f, 0.0f);
    unit->Params[UnitParam::CollectorSkill] = 10.0f;  // 1 a second
    Models::Get<JobRooms>()->Assign(mine, unit, 0);
    root->Update(4.0f, true);
    EXPECT_FLOAT_EQ(mine->CustomValue(), 4.0f);
    // An hour would add 3600 at this rate, but the room stops at 50.
    root->Update(3600.0f, true);
    EXPECT_FLOAT_EQ(mine->CustomValue(), 50.0f);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// The limit is inclusive: at school level 2, 60 seconds left cost nothing and 61 have a price.
// Level 1 charges even for 30 seconds, and level 3 covers 100.
TEST_F(UnitGrowthTest, TheSchoolLevelsFreeTrainingTimeCostsNothing) {
    root->Data().SetFlag(GameData::Flag::TutorialFinished);
    auto unit = Trainee(Training(2), 1.0f, 0.0f);
    struct Case {
        uint8_t schoolLevel;  // free training time: level 1 none, level 2 60 s
        float left;
        bool free;
    };
    for (const Case& c : {Case{1, 30.0f, false}, Case{2, 60.0f, true}, Case{2, 61.0f, false}, Case{3, 100.0f, true}}) {
        root->Data().SchoolLevel = c.schoolLevel;
        unit->Params[UnitParam::LeftTrainingTime] = c.left;
        const auto info = unit->GetTrainingSpeedUpInfo();
        // The level is widened to int because a uint8_t would be streamed as a character.
        EXPECT_EQ(info.Price == 0, c.free) << int{c.schoolLevel} << " " << c.left;
        EXPECT_EQ(info.Skill, UnitParam::FighterSkill);
    }
}

}  // namespace
}  // namespace vh
