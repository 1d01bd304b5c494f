/*
 * Runs whole fights under GoogleTest with no drawn screen and a hand-driven clock. Fighters whose
 * values a test can set freely go into a battle model, and each step then updates the timers and
 * the fight by one fixed frame. Events raised on the way arrive through one subscription and pile
 * up in a trace, which the wait for the round's start, the event queries and the frame counts all
 * read. Balance, timers, events and the running flag are static, so they are reset around a fight,
 * by the fixture or by the two free functions for tests that bring their own balance.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "battle/battle_data.h"
#include "battle/battle_fighter.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "battle/headless_views.h"
#include "core/events/app_events_provider.h"
#include "core/framework/timer_manager.h"
#include "core/tools/random.h"
#include "school_model/meta/game_data.h"

namespace vh::battle::test {

/// A fighter with fixed battle values and health.
class TestFighter final : public IBattleFighter {
public:
    // The fighter starts at full health, with MaxHP and the current health set from the same
    // number. Specs not filled in here or by the test read as 0.
    TestFighter(std::string name, int fieldPos, float health) : _name(std::move(name)), _fieldPos(fieldPos) {
        Specs[BattleSpecs::MaxHP] = health;
        Specs[BattleSpecs::Hit] = 100.0f;
        HealthValue = health;
    }

    [[nodiscard]] float GetBattleValue(BattleSpecs spec, bool useDmgK) const override {
        (void)useDmgK;
        // Looks the spec up with find because operator[] would insert a missing key and cannot be
        // called in a const method.
        const auto found = Specs.find(spec);
        return found != Specs.end() ? found->second : 0.0f;
    }
    [[nodiscard]] float Health() const override { return HealthValue; }
    [[nodiscard]] float MaxHealth() const override { return GetBattleValue(BattleSpecs::MaxHP, true); }
    [[nodiscard]] bool IsDisabled() const override { return Disabled; }
    // The delta is added, so damage comes in negative: at 100 health, -30 leaves 70, while -150 is
    // floored to 0 and disables the fighter.
    void TakeDamage(float delta) override {
        HealthValue += delta;
        if (HealthValue <= 0.0f) {
            HealthValue = 0.0f;
            Disabled = true;
        }
    }
    // Healing stops at MaxHealth and brings a disabled fighter back once health is above zero:
    // from 0 of 100, +30 gives 30 and +500 gives 100. Disabling is left to TakeDamage.
    void ChangeHealth(float delta) override {
        HealthValue = std::min(HealthValue + delta, MaxHealth());
        if (HealthValue > 0.0f) {
            Disabled = false;
        }
    }
    void FullHeal() override {
        HealthValue = MaxHealth();
        Disabled = false;
    }
    void SetBattling(bool value) override { Battling = value; }
    [[nodiscard]] std::string Name() const override { return _name; }
    [[nodiscard]] ::vh::UnitType Type() const override { return UnitTypeValue; }
    [[nodiscard]] ::vh::UnitClass Class() const override { return ::vh::UnitClass::Kid; }
    [[nodiscard]] int FieldPos() const override { return _fieldPos; }
    [[nodiscard]] bool IsMelee() const override { return Melee; }
    [[nodiscard]] float AttackDelay() const override { return Delay; }
    [[nodiscard]] BattleRole Role() const override { return RoleValue; }
    [[nodiscard]] int Stars() const override { return StarsValue; }
    [[nodiscard]] int FighterSkill() const override { return Skill; }
    [[nodiscard]] float GetAbilityK(AbilityGroup group) const override {
        (void)group;
        return AbilityK;
    }
    [[nodiscard]] std::vector<const AbilityData*> Abilities() const override { return AbilityRows; }

    // Open to tests, which may change a value after construction. A new MaxHP moves the healing
    // cap at once but leaves HealthValue as it was.
    std::map<BattleSpecs, float> Specs;
    float HealthValue = 0.0f;
    bool Disabled = false;
    bool Battling = false;
    bool Melee = false;
    float Delay = 1.0f;
    ::vh::UnitType UnitTypeValue = ::vh::UnitType::Bully;
    BattleRole RoleValue = BattleRole::Common;
    int StarsValue = 1;
    int Skill = 1;
    float AbilityK = 1.0f;
    std::vector<const AbilityData*> AbilityRows;

private:
    std::string _name;
    int _fieldPos;
};

/// An ultimate's row on the built-in path: effect 1 of type None with its value, count and interval.
inline AbilityData UltimateRow(AbilityType type, float k1, float k2, float k3) {
    AbilityData row;
    row.AbilityType = type;
    row.Group = AbilityGroup::Ultimate;
    // The blank entry at index 0 is what puts the three values at index 1; without it they would
    // become effect 0.
    row.Effects = {EffectData{}, EffectData{AbilityEffectType::None, AbilityTarget::None, k1, k2, k3}};
    return row;
}

/// Clears the fight's static state (its data, timers, events and running flag) and sets the shipped settings'
/// fight values, for a test that fights on a balance of its own.
inline void ResetFightState() {
    BattleData::Reset();
    TimerManager::Reset();
    AppEventsProvider::Reset();
    BattleModelBase::IsRun = false;
    // Written after BattleData::Reset, so these values stand whatever the reset does to Config.
    BattleData::Config.FightMode = FightMode::Cooldown;
    BattleData::Config.MOVE_TO_FRONT_DURATION = 0.6f;
    BattleData::Config.MOVE_TO_ENEMY_DURATION_PER_UNIT = 8.0f;
}

/// Clears what a fight on a balance of its own leaves behind, the balance included.
inline void ClearFightState() {
    TimerManager::Reset();
    AppEventsProvider::Reset();
    BattleData::Reset();
    BattleModelBase::IsRun = false;
    GameBalance::ClearCurrent();
}

/// One line of the fight's trace: the frame, the event and its numbers.
struct TraceLine {
    int Frame = 0;
    std::string Event;
    // Each name is followed by a space, so two fighters read as "hero dummy " with the trailing
    // space; a comparison must include it.
    std::string Units;
    float Amount = 0.0f;
    // Compares all four fields, the amount exactly, so the traces of two runs can be checked
    // against each other with ==.
    friend bool operator==(const TraceLine&, const TraceLine&) = default;
};

/// A fight on a fixed seed and 1/60 s frames, with the balance's fight constants and a trace of its events.
class BattleTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The launch tests call TearDown and SetUp again within one test, so this has to restore every
    // value a case may have changed, the trace and frame counter included.
    void SetUp() override {
        TimerManager::Reset();
        AppEventsProvider::Reset();
        BattleData::Reset();
        BattleModelBase::IsRun = false;
        Trace.clear();
        Frame = 0;
        Random::Seed(7);
        Balance.RoundTime = 90.0f;
        Balance.StartDelay = 0.0f;
        Balance.CritChance = 0.0f;
        Balance.CritMultiplier = 1.5f;
        Balance.EZModeK = 0.3f;
        Balance.ManaMax = 100.0f;
        Balance.ManaOnDamageDeal = 10.0f;
        Balance.ManaOnDamageReceived = 5.0f;
        Balance.ManaOnCriticalReceived = 8.0f;
        Balance.ManaOnAvoid = 7.0f;
        Balance.ManaOnAllyHit = 3.0f;
        Balance.BattleTimeForStar = 60.0f;
        Balance.TimeBetweenAttack = 1.5f;
        // The launch tests change Balance.StartDelay after this call and expect the longer wait,
        // so the fight has to keep reading this very member.
        BattleData::SetBalance(&Balance);
        BattleData::Config.FightMode = FightMode::Cooldown;
        BattleData::Config.MOVE_TO_ENEMY_DURATION_PER_UNIT = 8.0f;
        BattleData::Config.MOVE_TO_FRONT_DURATION = 0.6f;
        Data = std::make_shared<GameData>();
        BattleData::SetSchool(Data);
        SetLevel(7);
        // Connected after AppEventsProvider::Reset, so that the reset cannot touch this
        // subscription, and last, so nothing from the setup itself lands in the trace.
        _trace = AppEventsProvider::Action().Connect(
            [this](const EventValue& type, const EventArgs& arguments) { Record(type, arguments); });
    }

    void TearDown() override {
        // The fight goes first, while the timers, events and battle data it was built on are still
        // in place.
        Battle.reset();
        TimerManager::Reset();
        AppEventsProvider::Reset();
        BattleData::Reset();
        BattleModelBase::IsRun = false;
    }

    /// The campaign level fought next: the levels before it passed.
    void SetLevel(int level) { Data->PveLevel = static_cast<uint8_t>(level - 1); }

    std::shared_ptr<TestFighter> Fighter(const std::string& name, int fieldPos, float health, float damage = 0.0f) {
        auto fighter = std::make_shared<TestFighter>(name, fieldPos, health);
        fighter->Specs[BattleSpecs::Damage] = damage;
        return fighter;
    }

    /// Builds the fight and runs frames until its round has begun.
    void Start(const std::vector<std::shared_ptr<IBattleFighter>>& team,
               const std::vector<std::shared_ptr<IBattleFighter>>& enemies, BattleType type = BattleType::Campaign) {
        Battle = std::make_unique<BattleModel>();
        // Views are set before Play because Play already asks for them: the staging test sees the
        // location and the leader as soon as it returns.
        Battle->SetViews(&Views);
        Battle->Play(type, team, enemies);
        // There is no frame limit here, so the wait relies on the trace being connected and the
        // round's start being announced.
        while (!Started()) {
            Step(1);
        }
    }

    // Reads the trace, not the model, so clearing Trace in mid-fight makes this false again.
    [[nodiscard]] bool Started() const {
        for (const TraceLine& line : Trace) {
            if (line.Event == "BattleStageStarted") {
                return true;
            }
        }
        return false;
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the updates, so events raised by Play carry the frame before the
            // first step, and those of the first step carry 1.
            ++Frame;
            // Timers run before the fight, so what a timer sets off in this frame is already in
            // place when the fight updates. With no fight built, the timers still advance.
            TimerManager::Update(kFrame);
            if (Battle) {
                Battle->Update(kFrame);
            }
        }
    }

    // Rounds to the nearest frame, so 0.2 seconds is 12 frames; plain truncation could lose one
    // when the product falls just short of a whole number.
    void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.0f))); }

    /// Runs until the fight has ended, or the frame limit.
    void RunToEnd(int limit = 60 * 200) {
        // The default limit is 12000 frames, or 200 seconds, well past the 90-second RoundTime.
        // Reaching it is not reported, so callers check Finished() afterwards.
        for (int i = 0; i < limit && !Battle->Finished(); ++i) {
            Step(1);
        }
    }

    BattleUnitModel& PlayerUnit(std::size_t index) const { return *Battle->Player()->Units.at(index); }
    /// A cast over: the fight runs again, the caster no longer waits and its mana is spent.
    void ExpectCastEnded(const BattleUnitModel& caster) const {
        // Call this before the caster can gain mana again, as the last check wants it at zero. The
        // checks are EXPECTs, so one failure does not hide the others.
        EXPECT_FALSE(Battle->Pause());
        EXPECT_FALSE(caster.WaitFotUltimateUsage());
        EXPECT_FLOAT_EQ(caster.Mana, 0.0f);
    }
    BattleUnitModel& EnemyUnit(std::size_t index) const { return *Battle->Enemy()->Units.at(index); }
    // The cast throws std::bad_cast if the unit's view is not a headless one.
    static HeadlessUnitView& ViewOf(BattleUnitModel& unit) { return dynamic_cast<HeadlessUnitView&>(*unit.View); }

    /// Frames from the round's start to the fight's end.
    [[nodiscard]] int RoundFrames() const {
        // Both events must already be in the trace, as front() needs a non-empty list; run the
        // fight to its end first. A start at frame 2 and an end at 302 give 300 frames, or 5
        // seconds.
        return Events("End").front().Frame - Events("BattleStageStarted").front().Frame;
    }

    // Returns copies in the order the events were raised, so the result stays valid while the
    // trace grows.
    [[nodiscard]] std::vector<TraceLine> Events(std::string_view name) const {
        std::vector<TraceLine> lines;
        for (const TraceLine& line : Trace) {
            if (line.Event == name) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    BattleBalance Balance;
    std::shared_ptr<GameData> Data;
    HeadlessBattleViews Views;
    // Declared after Balance, Data and Views, so it is destroyed before them.
    std::unique_ptr<BattleModel> Battle;
    std::vector<TraceLine> Trace;
    int Frame = 0;

private:
    // Flattens an event's arguments by type: units add their names, and a float or a Damage sets
    // the amount, the last one winning. Units a and b with a Damage of 50 give "a b " and 50.
    // Other argument types are skipped, and an event without arguments still gets its line.
    void Record(const EventValue& type, const EventArgs& arguments) {
        TraceLine line{Frame, std::string(type.Name()), {}, 0.0f};
        for (const EventArg& argument : arguments) {
            if (auto* unit = argument.Object<BattleUnitModel>()) {
                line.Units += unit->MetaUnit->Name() + " ";
            } else if (const float* value = argument.If<float>()) {
                line.Amount = *value;
            } else if (const Damage* damage = argument.RecordAs<Damage>()) {
                line.Amount = damage->Value;
            }
        }
        Trace.push_back(line);
    }

    // Replaced each time SetUp runs. The subscribed callback holds a pointer to the fixture, so it
    // must not be called once the fixture is gone; TearDown resets the event provider before that.
    Connection _trace;
};

}  // namespace vh::battle::test
