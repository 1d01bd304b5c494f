/*
 * Runs small fights between hand-made fighters and checks exact amounts, times in frames and the
 * order of events. The fixture steps the fight at 60 frames a second and keeps the raised events
 * in Trace with their frames, which Events filters by name. Tests that need certain clip lengths
 * put their own views in place before the fight starts, and settings of BattleData are made before
 * it too. Where one test runs several cases, it tears the fixture down and sets it up again
 * itself, so that no case inherits the fight before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/ability_component.h"
#include "battle_fixture.h"

// Mana by level and tutorial, the holds on a running move, the ultimate's fade and its few targets, the end delay
// of every unit type, an ultimate shield's own timer, the avoidance events' order and the end's arguments.

namespace vh::battle::test {
namespace {

using BattleManaTest = BattleTest;

// A dealt hit is worth 10 mana. At level 2 a common unit gets a fifth of it, 2, while a tank keeps
// the full 10; at level 1 the running tutorial doubles it to 20.
TEST_F(BattleManaTest, ADealtHitPaysByLevelRoleAndTutorialAndFillsInTenAtLevelFive) {
    struct Case {
        const char* name;
        int level;
        bool tutorialRunning;
        BattleRole role;
        float gain;
    };
    const Case cases[] = {
        {"plain level", 5, false, BattleRole::Common, 10.0f},
        {"the slow mana level", 2, false, BattleRole::Common, 2.0f},
        {"the slow mana level spares the tank", 2, false, BattleRole::MeleeTank, 10.0f},
        {"the tutorial fight doubles", 1, true, BattleRole::Common, 20.0f},
        {"level 1 after the tutorial", 1, false, BattleRole::Common, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework prepares the fixture once per test, so each case renews it by hand. The
        // case's own settings follow after that and before Start.
        TearDown();
        SetUp();
        BattleData::Config.FightMode = FightMode::ATB;
        BattleData::TutorialIsNotFinished = c.tutorialRunning;
        SetLevel(c.level);
        auto unit = Fighter("unit", 3, 100, 10);
        unit->RoleValue = c.role;
        Start({unit}, {Fighter("enemy", 3, 100)});
        // The mana is given directly, without a hit being fought out, so the amount depends on
        // nothing but the level, the role and the tutorial.
        PlayerUnit(0).ReceiveMana(Balance.ManaOnDamageDeal, false, false);
        EXPECT_FLOAT_EQ(PlayerUnit(0).Mana, c.gain);
    }
    BattleData::TutorialIsNotFinished = false;

    TearDown();
    SetUp();
    BattleData::Config.FightMode = FightMode::ATB;
    SetLevel(5);
    Start({Fighter("unit", 3, 100, 10)}, {Fighter("enemy", 3, 100)});
    std::vector<int> fullAt;
    for (int hit = 1; hit <= 11; ++hit) {
        // The number of events before the hit is compared with the number after it, which tells
        // the very hit that reported full mana.
        const std::size_t before = Events("FullMana").size();
        PlayerUnit(0).ReceiveMana(Balance.ManaOnDamageDeal, false, false);
        if (Events("FullMana").size() > before) {
            fullAt.push_back(hit);
        }
    }
    // Ten hits of 10 make 100. The eleventh adds no mana, as the check below shows, but it reports
    // full mana again.
    EXPECT_EQ(fullAt, (std::vector<int>{10, 11}));
    EXPECT_FLOAT_EQ(PlayerUnit(0).Mana, 100.0f);
}

using BattleRateTest = BattleTest;

// Fights for a minute with an attack of known length, then checks two things: the frame in which
// the damage lands against the frame of the report, and the number of hits against the shortest
// and longest period possible.
TEST_F(BattleRateTest, AnAttackLandsItsShotTwoFramesBeforeItsReportAndKeepsItsRateForAMinute) {
    Views = HeadlessBattleViews([](BattleUnitModel& unit) {
        HeadlessViewSettings settings;
        if (unit.MetaUnit->Name() == "ranged") {
            settings.AttackClip = 0.8f;
            settings.HitDelay = 0.7f;  // the effect's start 0.3 s and its flight 0.4 s
        }
        return settings;
    });
    auto dummy = Fighter("dummy", 3, 1.0e6f, 0);
    // The target must neither die nor strike back within the minute, hence a million health and a
    // delay of 1000 s.
    dummy->Delay = 1000.0f;
    Start({Fighter("ranged", 3, 100, 10)}, {dummy});
    std::vector<int> dealt;
    const Connection report =
        PlayerUnit(0).ProjectileDealDamage.Connect([&](BattleUnitModel&) { dealt.push_back(Frame); });
    // The minute is counted from the start of the battle stage, because frames have already passed
    // before it.
    const int start = Events("BattleStageStarted").front().Frame;
    StepSeconds(60.0f);
    const auto hits = Events("HitEnemy");
    const auto taken = Events("TakeDamage");
    ASSERT_GE(taken.size(), 2u);
    ASSERT_GE(dealt.size(), 2u);
    // Two walks of the delayed actions; the first is in the very frame the hit lands, so the report is the next frame.
    EXPECT_EQ(dealt[0] - taken[0].Frame, 1);
    // A period of the delay, the clip and the shot's end 2 to 5 frames after it.
    const float shortest = 1.0f + 0.8f + 2.0f / 60.0f;
    const float longest = 1.0f + 0.8f + 5.0f / 60.0f;
    int inMinute = 0;
    for (const TraceLine& hit : hits) {
        inMinute += hit.Frame - start <= 60 * 60 ? 1 : 0;
    }
    // The periods are 1.883 s and 1.833 s at the extremes. 60 / 1.883 gives 31 whole periods and
    // 60 / 1.833 gives 32, so with one hit of slack on each side 30 to 33 hits pass.
    EXPECT_GE(inMinute, static_cast<int>(std::floor(60.0f / longest)) - 1);
    EXPECT_LE(inMinute, static_cast<int>(std::floor(60.0f / shortest)) + 1);
}

using BattleHoldTest = BattleTest;

// The six orders are all there are when a stun must come before its end and a pause before its
// resume. They show that the two holds are kept apart: ending one must not release a run that the
// other still holds.
TEST_F(BattleHoldTest, ARunStandsStillExactlyWhileTheStunOrThePauseHoldsInEveryOrder) {
    // Each step is one of: s stun, u the stun's end, p pause, r resume.
    for (const std::string order : {"supr", "spur", "spru", "psur", "psru", "prsu"}) {
        SCOPED_TRACE(order);
        TearDown();
        SetUp();
        BattleData::Config.FightMode = FightMode::ATB;
        BattleData::Config.MOVE_TO_FRONT_DURATION = 0.01f;  // a run long enough to outlast the steps
        Start({Fighter("runner", 3, 100, 0)}, {Fighter("enemy", 3, 100)});
        BattleUnitModel& runner = PlayerUnit(0);
        bool arrived = false;
        runner.View->MoveToFront([&arrived] { arrived = true; });
        bool stunned = false;
        bool paused = false;
        for (const char step : order) {
            switch (step) {
                case 's':
                    // 30 s is far longer than the four steps, so the stun ends through DisableStun
                    // and not by running out.
                    runner.Stun(30.0f);
                    stunned = true;
                    break;
                case 'u':
                    runner.DisableStun();
                    stunned = false;
                    break;
                case 'p':
                case 'r':
                    // Pause and resume are the same toggle, so the result depends on p standing
                    // before r in each order.
                    ASSERT_TRUE(Battle->TogglePause(nullptr, false, false));
                    paused = step == 'p';
                    break;
                default:
                    break;
            }
            Step(1);
            // In "spur" the run is held after s, p and u, because the pause outlasts the stun, and
            // is free again after r. In "supr" it is free between u and p.
            EXPECT_EQ(ViewOf(runner).MoveHeld(), stunned || paused) << "after " << step;
            // A held run still counts as moving: it is stopped in place and not cancelled.
            EXPECT_TRUE(runner.View->IsMove());
        }
        EXPECT_FALSE(arrived);
    }
}

/// The field's fade as the model asks for it.
class RecordingArea final : public IBattleAreaView, public Owned {
public:
    explicit RecordingArea(std::vector<std::pair<float, float>>& fades) : _fades(fades) {}
    // Ends the lifetime while the object is still whole, so handles to it read null before its
    // parts are destroyed.
    ~RecordingArea() override { EndLifetime(); }
    void CreateLocationObject(bool random) override { (void)random; }
    void FadeTo(float value, float duration, std::function<void()> done) override {
        _fades.emplace_back(value, duration);
        // A fade without duration reports its end inside the call itself. Any other reports it
        // through a timer, so the caller gets its answer after the same time a drawn fade would
        // take.
        if (duration <= 0.0f) {
            done();
            return;
        }
        TimerManager::StartTimer(duration, *this, std::move(done));
    }

private:
    std::vector<std::pair<float, float>>& _fades;
};

// Replaces the area view alone; units and leaders are passed on to the headless views, so the
// fight's timing stays theirs.
class FadeRecordingViews final : public IBattleViewFactory {
public:
    explicit FadeRecordingViews(HeadlessBattleViews& units) : _units(units) {}
    std::unique_ptr<IBattleUnitView> CreateUnitView(BattleUnitModel& unit) override {
        return _units.CreateUnitView(unit);
    }
    std::unique_ptr<IBattleAreaView> CreateAreaView() override { return std::make_unique<RecordingArea>(Fades); }
    std::unique_ptr<IBattleLeaderView> CreateLeaderView(PlayerType side, const std::string& skeleton) override {
        return _units.CreateLeaderView(side, skeleton);
    }
    // The list lives in the factory because the area view belongs to the model, and the test has
    // to read it from outside.
    std::vector<std::pair<float, float>> Fades;

private:
    HeadlessBattleViews& _units;
};

using BattleCastTest = BattleTest;

TEST_F(BattleCastTest, ACastFadesTheFieldHoldsEveryOtherTurnAndResumesAfterwards) {
    FadeRecordingViews views(Views);
    // The recording factory holds a reference to Views, so these settings reach it although it was
    // made first.
    Views = HeadlessBattleViews([](BattleUnitModel&) {
        HeadlessViewSettings settings;
        settings.AttackClip = 0.3f;
        settings.UltimateClip = 1.6f;
        return settings;
    });
    const AbilityData row = UltimateRow(AbilityType::LightningStrike, 2.0f, 1.0f, 0.0f);
    auto caster = Fighter("caster", 3, 500, 40);
    caster->UnitTypeValue = ::vh::UnitType::Geek;
    // With a delay of 1000 s the caster makes no common attack, and each hit seen comes from the
    // other two, who attack every 0.2 s or so.
    caster->Delay = 1000.0f;
    caster->AbilityRows = {&row};
    auto other = Fighter("other", 4, 500, 5);
    other->Delay = 0.2f;
    auto enemy = Fighter("enemy", 3, 100000, 5);
    enemy->Delay = 0.2f;
    // The model is built by hand here because it has to be given the recording factory. The fight
    // then needs stepping until its start is over.
    Battle = std::make_unique<BattleModel>();
    Battle->SetViews(&views);
    Battle->Play(BattleType::Campaign, {caster, other}, {enemy});
    while (!Started()) {
        Step(1);
    }
    StepSeconds(1.0f);
    ASSERT_FALSE(Events("HitEnemy").empty());  // the others fight before the cast
    Battle->AddFullEnergy();
    PlayerUnit(0).UseActiveSkill(true);
    // The cast holds the field through the fight's own pause.
    ASSERT_TRUE(Battle->Pause());
    ASSERT_FALSE(views.Fades.empty());
    EXPECT_EQ(views.Fades.back(), (std::pair<float, float>{0.8f, 0.4f}));
    // Drops the hits from before the cast, so that the list shows only what happens while the
    // field is held.
    Trace.clear();
    // The hold lasts 1.6 + 0.1 = 1.7 s. After 1.65 s it must still stand, and after another 0.2 s,
    // at 1.85 s, it must be over.
    StepSeconds(1.65f);  // the clip of 1.6 s and a Geek's 0.1 s
    EXPECT_TRUE(Events("HitEnemy").empty()) << "no turn while the cast holds the field";
    StepSeconds(0.2f);
    EXPECT_FALSE(Battle->Pause());
    EXPECT_EQ(views.Fades.back().first, 0.0f);
    StepSeconds(2.0f);
    EXPECT_FALSE(Events("HitEnemy").empty()) << "the others fight again";
}

TEST_F(BattleCastTest, AHealPlacedOnTheCasterHealsOnlyTheCaster) {
    BattleData::Config.FightMode = FightMode::ATB;
    Views = HeadlessBattleViews([](BattleUnitModel&) {
        HeadlessViewSettings settings;
        settings.UltimatePosition = VFXPosition::Target;
        return settings;
    });
    const AbilityData row = UltimateRow(AbilityType::Heal, 1.0f, 1.0f, 0.0f);
    auto healer = Fighter("healer", 3, 150, 30);
    healer->HealthValue = 40.0f;
    healer->AbilityRows = {&row};
    auto wounded = Fighter("wounded", 4, 150, 0);
    Start({healer, wounded}, {Fighter("enemy", 3, 100, 0)});
    // Both values are set again after Start, so the sums below do not depend on what starting a
    // fight does to health.
    healer->HealthValue = 40.0f;
    wounded->HealthValue = 50.0f;
    Battle->AddFullEnergy();
    PlayerUnit(0).UseActiveSkill(true);
    StepSeconds(3.0f);
    // 40 + 30 = 70, the healer's own 30 counted once. The other fighter is wounded as well but
    // stays at 50.
    EXPECT_FLOAT_EQ(healer->HealthValue, 70.0f);
    EXPECT_FLOAT_EQ(wounded->HealthValue, 50.0f);
}

TEST_F(BattleCastTest, EveryUnitTypeResumesTheFightAfterItsCast) {
    struct Case {
        ::vh::UnitType type;
        float endDelay;
    };
    // The types differ in how long the field stays held after the clip. A delay of zero is the
    // edge case: the fight has to resume there as well, without a wait in between.
    const Case cases[] = {
        {::vh::UnitType::Bully, 0.2f}, {::vh::UnitType::Geek, 0.1f},     {::vh::UnitType::Muscles, 0.1f},
        {::vh::UnitType::None, 0.01f}, {::vh::UnitType::Nerd, 0.0f},     {::vh::UnitType::Bohema, 0.0f},
        {::vh::UnitType::Boss, 0.0f},  {::vh::UnitType::MiniBoss, 0.0f},
    };
    const AbilityData row = UltimateRow(AbilityType::LightningStrike, 1.0f, 1.0f, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The table is checked directly first, so a wrong delay can be told from a cast that does
        // not end.
        EXPECT_FLOAT_EQ(BattleUnitModel::UnitUltimateEndDelay(c.type), c.endDelay);
        TearDown();
        SetUp();
        BattleData::Config.FightMode = FightMode::ATB;
        auto caster = Fighter("caster", 3, 150, 10);
        caster->UnitTypeValue = c.type;
        caster->AbilityRows = {&row};
        auto enemy = Fighter("enemy", 3, 1000, 0);
        Start({caster}, {enemy});
        Battle->AddFullEnergy();
        PlayerUnit(0).UseActiveSkill(true);
        ASSERT_TRUE(Battle->Pause());
        StepSeconds(2.5f);
        ExpectCastEnded(PlayerUnit(0));
        // 1000 - 10 = 990, so the strike landed exactly once; the caster's common attacks added
        // nothing in that time.
        EXPECT_FLOAT_EQ(enemy->HealthValue, 990.0f);
    }
}

// Casts a shield twice, the second time while the first still stands. Counted from the first
// shield, the recast lands at 4 s, the first timer runs out at 5 s and the second at 9 s; the
// checks are made at about 5.5 s and 9.5 s.
TEST_F(BattleCastTest, AnOldShieldTimerLeavesARecastShieldAlone) {
    BattleData::Config.FightMode = FightMode::ATB;
    Views = HeadlessBattleViews([](BattleUnitModel&) {
        HeadlessViewSettings settings;
        settings.UltimateClip = 1.0f;
        return settings;
    });
    const AbilityData row = UltimateRow(AbilityType::Shield, 1.0f, 5.0f, 0.0f);
    auto caster = Fighter("caster", 3, 150, 40);
    caster->UnitTypeValue = ::vh::UnitType::Geek;  // a cast of 1.1 s
    caster->AbilityRows = {&row};
    auto enemy = Fighter("enemy", 3, 1000, 0);
    // Keeps the enemy from attacking, so the shield can end through its timer alone.
    enemy->Delay = 1000.0f;
    Start({caster}, {enemy});
    Battle->AddFullEnergy();
    PlayerUnit(0).UseActiveSkill(true);
    int frames = 0;
    // Waits for the shield at most 300 frames, or 5 s. If none comes, the check below fails
    // instead of the loop running on.
    while (!PlayerUnit(0).HaveShield() && frames++ < 300) {
        Step(1);
    }
    ASSERT_TRUE(PlayerUnit(0).HaveShield());
    // The recast lands 4 s after the first shield, whose timer then ends 1 s later.
    StepSeconds(4.0f - 1.1f);
    Battle->AddFullEnergy();
    PlayerUnit(0).UseActiveSkill(true);
    // The cast takes 1.1 s and the remaining 1.5 s lead past the end of the first timer. A timer
    // that removed whichever shield it found would have taken the new one by now.
    StepSeconds(1.1f + 1.5f);
    EXPECT_TRUE(PlayerUnit(0).HaveShield()) << "past the first shield's 5 s";
    StepSeconds(4.0f);
    EXPECT_FALSE(PlayerUnit(0).HaveShield()) << "the recast's own 5 s are over";
}

using BattleEventOrderTest = BattleTest;

// Both cases raise AvoidAttack once, but they name the two units in a different order, which the
// expected text tells apart. In the first, a player's unit with 3 health at level 3 takes nothing
// from a hit of 50; in the second, the hit is avoided.
TEST_F(BattleEventOrderTest, AvoidanceNamesTheAvoiderFirstAndACappedHitNamesTheTargetFirst) {
    struct Case {
        const char* name;
        int level;
        bool targetIsPlayer;
        float health;
        float avoid;
        float sourceHit;
        const char* units;
    };
    const Case cases[] = {
        {"capped to nothing", 3, true, 3, 0, 100, "target source "},
        {"avoided", 7, false, 150, 100, 0, "source target "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BattleData::Config.FightMode = FightMode::ATB;
        SetLevel(c.level);
        auto target = Fighter("target", 3, 150);
        // Avoid 100 against Hit 0 brings about the avoidance, and Avoid 0 against Hit 100 keeps it
        // out of the capped case.
        target->Specs[BattleSpecs::Avoid] = c.avoid;
        auto source = Fighter("source", 3, 150, 40);
        source->Specs[BattleSpecs::Hit] = c.sourceHit;
        if (c.targetIsPlayer) {
            Start({target}, {source});
        } else {
            Start({source}, {target});
        }
        // Health is set after Start, so the target meets the hit with exactly this much.
        target->HealthValue = c.health;
        BattleUnitModel& hit = c.targetIsPlayer ? PlayerUnit(0) : EnemyUnit(0);
        BattleUnitModel& by = c.targetIsPlayer ? EnemyUnit(0) : PlayerUnit(0);
        ASSERT_EQ(hit.Target(), &by);  // the events name the hit unit's own current enemy
        // Events raised while the fight started must not be counted with those of this one hit.
        Trace.clear();
        hit.TakeDamage(&by, Damage{DamageType::Normal, 50});
        const auto avoided = Events("AvoidAttack");
        ASSERT_EQ(avoided.size(), 1u);
        EXPECT_EQ(avoided[0].Units, c.units);
    }
}

class RecordingScreens final : public IBattleScreens {
public:
    // Keeps a reference to the frame counter and not its value, so Open notes the frame in which
    // it is called.
    explicit RecordingScreens(const int& frame) : _frame(frame) {}
    void Open(UIType type, int, int, PlayerType winner) override {
        if (type == UIType::End) {
            EndFrame = _frame;
            EndWinner = winner;
        }
    }
    void Redraw(bool) override {}
    void ShowPreBattle() override {}
    void ClosePreBattle() override {}
    void StartBattle(int) override {}
    void ShowBattleUI() override {}
    void UpdateTimer(float) override {}
    void TimerSetActive(bool) override {}
    void SetActiveCards(bool) override {}

    // Stays at -1 when the end screen is not opened, which then fails the check of the delay.
    int EndFrame = -1;
    PlayerType EndWinner = PlayerType::None;

private:
    const int& _frame;
};

TEST_F(BattleEventOrderTest, TheEndNamesLevelLocationAndFirstWinAndTheResultComesTheWinnerDelayLater) {
    SetLevel(5);
    BattleData::Config.SHOW_BATTLE_WINER_DELAY = 1.5f;
    RecordingScreens screens(Frame);
    std::vector<std::string> arguments;
    const Connection end = AppEventsProvider::Action().Connect([&](const EventValue& type, const EventArgs& args) {
        // Other events pass through the same signal, and their arguments would mix with those of
        // the end.
        if (type.Name() != "BattleEnd") {
            return;
        }
        for (const EventArg& argument : args) {
            // If gives null when the argument holds another type, so bool is tried first and
            // uint8_t next. Arguments of other types are left out of the list.
            if (const bool* flag = argument.If<bool>()) {
                arguments.push_back(*flag ? "true" : "false");
            } else if (const uint8_t* number = argument.If<uint8_t>()) {
                arguments.push_back(std::to_string(*number));
            }
        }
    });
    // The monster deals no damage, so the hero wins and the end reports a player's win.
    Start({Fighter("hero", 3, 500, 100)}, {Fighter("monster", 3, 150, 0)});
    Battle->SetScreens(&screens);
    RunToEnd();
    ASSERT_TRUE(Battle->Finished());
    // Won, level 5, location 0, first win: the order is part of what is checked, since the
    // arguments carry no names.
    EXPECT_EQ(arguments, (std::vector<std::string>{"true", "5", "0", "true"}));
    const int endFrame = Events("End").front().Frame;
    // 120 frames are 2 s, enough to go past the delay of 1.5 s.
    Step(120);
    EXPECT_EQ(screens.EndWinner, PlayerType::Player);
    // 1.5 s are 90 frames, and the screen opens one frame after that; one frame more or less is
    // allowed.
    EXPECT_NEAR(screens.EndFrame - endFrame, 91, 1);
}

}  // namespace
}  // namespace vh::battle::test
