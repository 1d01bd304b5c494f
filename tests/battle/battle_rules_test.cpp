/*
 * Plays small scripted fights and checks the rules of hits, turns, ultimates and endings against
 * exact numbers. The fight tests share one path: give the fighters their specs, hand both sides to
 * Start with the players first, step time, then read the fighters' health, the units' mana and the
 * events kept in Trace. Time runs at 60 frames a second, so durations are checked as frame
 * differences. Fights share the fixture and static settings such as BattleData::Config, so a test
 * that plays several calls TearDown and SetUp between them. Level and view settings go in before
 * Start.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/ability_component.h"
#include "battle/ai_controller.h"
#include "battle/battle_stars_result.h"
#include "battle/weighted_random.h"
#include "battle_fixture.h"

namespace vh::battle::test {
namespace {

TEST(WeightedRandomTest, DrawsFollowTheInsertionOrderAndItsRules) {
    Random::Seed(3);
    for (int i = 0; i < 50; ++i) {
        // All weights 0: the first key; negative weights that no draw reaches: the default.
        EXPECT_TRUE(WeightedRandom::GetElement<bool>({{true, 0.0f}, {false, 0.0f}}));
        EXPECT_FALSE(WeightedRandom::GetElement<bool>({{true, -5.0f}, {false, 10.0f}}));
        EXPECT_FALSE(WeightedRandom::GetElement<bool>({}));
        // Tolerates one draw that returns the zero-weight key and fails only when both draws of
        // the pair do.
        EXPECT_FALSE(WeightedRandom::GetElement<bool>({{true, 0.0f}, {false, 10.0f}}) &&
                     WeightedRandom::GetElement<bool>({{true, 0.0f}, {false, 10.0f}}));
    }
    int avoided = 0;
    for (int i = 0; i < 4000; ++i) {
        avoided += WeightedRandom::GetElement<bool>({{true, 25.0f}, {false, 75.0f}}) ? 1 : 0;
    }
    // With 4000 draws at a chance of 0.25 the standard deviation is about 0.007, so the margin of
    // 0.03 is over four deviations wide. The fixed seed makes the result repeatable.
    EXPECT_NEAR(avoided / 4000.0, 0.25, 0.03);
}

TEST(BattleStarsResultTest, StarsCountTheDeadAndTheTimeStandsApart) {
    struct Case {
        bool win;
        int dead;
        float elapsed;
        int stars;
        bool allAlive;
        bool inTime;
    };
    // On a win, 0 dead give 3 stars, 1 gives 2 and 3 give 1, while the time changes only InTime:
    // 42 s is inside the limit of 60, 70 s is not. The last case shows that a loss clears both
    // flags too, although nobody died and 20 s is under the limit.
    for (const Case& c : {Case{true, 0, 30.0f, 3, true, true}, Case{true, 1, 42.0f, 2, false, true},
                          Case{true, 3, 70.0f, 1, false, false}, Case{false, 0, 20.0f, 0, false, false}}) {
        const BattleStarsResult result(c.win, c.dead, c.elapsed, 60.0f);
        EXPECT_EQ(result.Stars, c.stars) << c.dead;
        EXPECT_EQ(result.IsWin, c.win);
        EXPECT_EQ(result.AllAlive, c.allAlive) << c.dead;
        EXPECT_EQ(result.InTime, c.inTime) << c.elapsed;
    }
}

using BattleHitTest = BattleTest;

// Each row lands one hit on a fresh pair and follows it to the health left, the event raised, the
// last thing the view showed and the mana gained. The avoid and hit specs are set to 0 or 100 so
// that no row depends on a random roll.
TEST_F(BattleHitTest, AHitMeetsAvoidanceTheShieldTheCapsAndHealth) {
    struct Case {
        const char* name;
        int level;
        // Decides which side the target joins. The two rows with a cap need a player unit on level
        // 3; the same critical hit of 60 on a level 7 enemy goes through whole.
        bool targetIsPlayer;
        float health;
        float shield;
        bool moving;
        float avoid;
        float sourceHit;
        Damage hit;
        float healthAfter;
        const char* event;
        const char* shown;
        // The mana the target holds after the hit: 5 for a normal hit that costs health, 8 for a
        // critical one, 7 for an avoided one, and 0 when a shield or the cap takes all of it.
        float manaAfter;
    };
    const Case cases[] = {
        {"critical", 7, false, 150, 0, false, 0, 100, {DamageType::Critical, 60}, 90, "TakeDamage", "damage:60", 8},
        {"easy cap", 3, true, 150, 0, false, 0, 100, {DamageType::Critical, 60}, 105, "TakeDamage", "damage:45", 8},
        {"capped to 0",
         3,
         true,
         3,
         0,
         false,
         0,
         100,
         {DamageType::Normal, 50},
         3,
         "AvoidAttack",
         "hint:battle_avoid",
         0},
        {"shield holds",
         7,
         false,
         150,
         50,
         false,
         0,
         100,
         {DamageType::Normal, 30},
         150,
         "ShieldAbsorb",
         "text:-30:blue",
         0},
        {"shield breaks",
         7,
         false,
         150,
         50,
         false,
         0,
         100,
         {DamageType::Normal, 70},
         130,
         "TakeDamage",
         "damage:20",
         5},
        {"moving", 7, false, 20, 0, true, 0, 100, {DamageType::Normal, 25}, 10, "TakeDamage", "damage:10", 5},
        {"avoided",
         7,
         false,
         150,
         0,
         false,
         100,
         0,
         {DamageType::Normal, 40},
         150,
         "AvoidAttack",
         "text:battle_avoid:green",
         7},
    };
    BattleData::Config.FightMode = FightMode::ATB;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one test body, so the fixture is rebuilt by hand for each; otherwise
        // mana, shields and health would carry over. The mode and the level are set after SetUp so
        // that they hold for this row's fight.
        TearDown();
        SetUp();
        BattleData::Config.FightMode = FightMode::ATB;
        SetLevel(c.level);
        auto target = Fighter("target", 3, c.health);
        target->Specs[BattleSpecs::MaxHP] = 150;
        target->HealthValue = c.health;
        target->Specs[BattleSpecs::Avoid] = c.avoid;
        auto source = Fighter("source", 3, 150, 40);
        source->Specs[BattleSpecs::Hit] = c.sourceHit;
        if (c.targetIsPlayer) {
            Start({target}, {source});
        } else {
            Start({source}, {target});
        }
        BattleUnitModel& hit = c.targetIsPlayer ? PlayerUnit(0) : EnemyUnit(0);
        BattleUnitModel& by = c.targetIsPlayer ? EnemyUnit(0) : PlayerUnit(0);
        // An enemy is healed when it joins the fight; the case's health is set after.
        target->HealthValue = c.health;
        if (c.shield > 0) {
            hit.Shield(c.shield, true);
        }
        // No time is stepped before the hit, so the move is still under way when it lands. That is
        // what the row needs: a hit of 25 on 20 health takes only 10 and leaves the unit alive.
        if (c.moving) {
            hit.View->MoveToFront([] {});
        }
        // Drops the events of the start and of the shield, so that what is found below comes from
        // this hit alone.
        Trace.clear();
        hit.TakeDamage(&by, c.hit);
        EXPECT_FLOAT_EQ(target->HealthValue, c.healthAfter);
        EXPECT_FALSE(Events(c.event).empty());
        EXPECT_EQ(ViewOf(hit).Shown.back(), c.shown);
        EXPECT_FLOAT_EQ(hit.Mana, c.manaAfter);
        // The extra checks are picked by the row's name, so renaming a row without changing the
        // text here skips them silently. In this row the shield of 50 takes the hit of 30 and
        // keeps 20.
        if (std::string_view(c.name) == "shield holds") {
            EXPECT_FLOAT_EQ(hit.ShieldValue(), 20.0f);
        }
        // The shield of 50 takes its part of the hit of 70 and is gone. The event carries only the
        // remaining 20, the same amount that health loses (150 to 130).
        if (std::string_view(c.name) == "shield breaks") {
            EXPECT_FALSE(hit.HaveShield());
            EXPECT_FLOAT_EQ(Events("TakeDamage").front().Amount, 20.0f);
        }
    }
}

TEST_F(BattleHitTest, APausedFightLetsOnlyUltimateHitsThroughAndDropsMana) {
    BattleData::Config.FightMode = FightMode::ATB;
    auto target = Fighter("target", 3, 150);
    Start({Fighter("source", 3, 150, 40)}, {target});
    ASSERT_TRUE(Battle->TogglePause(nullptr, false, false));
    EnemyUnit(0).TakeDamage(&PlayerUnit(0), Damage{DamageType::Normal, 40});
    EXPECT_FLOAT_EQ(target->HealthValue, 150.0f);
    EnemyUnit(0).TakeDamage(&PlayerUnit(0), Damage{DamageType::Ultimate, 40});
    EXPECT_FLOAT_EQ(target->HealthValue, 110.0f);
    // The ultimate hit did cost health, yet it brings no mana during the pause, where a landed
    // normal hit in a running fight brings 5.
    EXPECT_FLOAT_EQ(EnemyUnit(0).Mana, 0.0f);
}

TEST_F(BattleHitTest, ACriticalRollMultipliesTheDamageAndAnAttackPaysTheAttacker) {
    // A chance of 1 makes every roll critical, so the factor shows without luck: 40 becomes 60.
    Balance.CritChance = 1.0f;
    const auto attacker = Fighter("a", 3, 150, 40);
    const Damage damage = AIController::GetDamage(*attacker, true);
    EXPECT_EQ(damage.Type, DamageType::Critical);
    EXPECT_FLOAT_EQ(damage.Value, 60.0f);

    auto target = Fighter("t", 3, 1000, 0);
    // A delay of 1000 s keeps the target from attacking, so the mana on both sides comes from the
    // attacker's blow alone: 10 for the one who strikes and 8 for the one struck critically.
    target->Delay = 1000.0f;
    Start({Fighter("a", 3, 150, 40)}, {target});
    StepSeconds(2.0f);
    ASSERT_FALSE(Events("CriticalAttack").empty());
    EXPECT_EQ(ViewOf(PlayerUnit(0)).Shown.front(), "text:battle_critical:red");
    // Exactly one blow lands within the 2 s: 1000 - 60 = 940.
    EXPECT_FLOAT_EQ(target->HealthValue, 940.0f);
    EXPECT_FLOAT_EQ(PlayerUnit(0).Mana, 10.0f);
    EXPECT_FLOAT_EQ(EnemyUnit(0).Mana, 8.0f);
}

using BattleTurnTest = BattleTest;

TEST_F(BattleTurnTest, TurnsFollowTheDelayTheClipAndTheLandingAndAStunHoldsThem) {
    // Only the unit named "ranged" gets its own clip and hit delay; the rest keep the default
    // settings. The fighter's name below must therefore stay the same as the one compared here.
    Views = HeadlessBattleViews([](BattleUnitModel& unit) {
        HeadlessViewSettings settings;
        if (unit.MetaUnit->Name() == "ranged") {
            settings.AttackClip = 0.8f;
            settings.HitDelay = 0.7f;
        }
        return settings;
    });
    // Has enough health to outlast the whole test, deals no damage and waits 1000 s for its turn,
    // so only the ranged unit's rhythm shows in the trace.
    auto dummy = Fighter("dummy", 3, 1.0e6f, 0);
    dummy->Delay = 1000.0f;
    Start({Fighter("ranged", 3, 100, 10)}, {dummy});
    const int start = Events("BattleStageStarted").front().Frame;

    StepSeconds(4.0f);
    const auto hits = Events("HitEnemy");
    const auto taken = Events("TakeDamage");
    ASSERT_GE(hits.size(), 2u);
    // The first attack waits one full delay of 1.0 s, which is 60 frames, after the stage starts.
    EXPECT_EQ(hits[0].Frame, start + 60);
    // HitEnemy marks the moment of the attack and TakeDamage the landing. The hit delay of 0.7 s
    // puts 42 frames between them.
    EXPECT_NEAR(taken[0].Frame - hits[0].Frame, 42, 1);
    // Clip 0.8 s, the shot's end 2 to 5 frames after it, then the delay of 1.0 s.
    EXPECT_GE(hits[1].Frame - hits[0].Frame, 48 + 2 + 60 - 1);
    EXPECT_LE(hits[1].Frame - hits[0].Frame, 48 + 5 + 60 + 1);

    // A 2 s stun just after an attack: no attack while it holds, the next one its delay after it ends.
    Trace.clear();
    const int stunFrame = Frame;
    PlayerUnit(0).Stun(2.0f);
    StepSeconds(12.0f);
    const auto after = Events("HitEnemy");
    // 12 s are 720 frames. The first attack comes after about 180, and the next ones follow at
    // most 114 frames apart, so at least four must be there.
    ASSERT_GE(after.size(), 4u);
    // 120 frames of stun plus the full delay of 60: the delay starts over when the stun ends
    // instead of running out during it.
    EXPECT_NEAR(after[0].Frame - stunFrame, 180, 1);
    for (std::size_t i = 1; i < after.size(); ++i) {
        EXPECT_GE(after[i].Frame - after[i - 1].Frame, 48 + 2 + 60 - 1) << i;
    }
}

using BattleUltimateTest = BattleTest;

TEST_F(BattleUltimateTest, AnUltimatePausesTheOthersHitsAtItsEndAndEmptiesTheMana) {
    BattleData::Config.FightMode = FightMode::ATB;
    Views = HeadlessBattleViews([](BattleUnitModel&) {
        HeadlessViewSettings settings;
        settings.UltimateClip = 1.6f;
        settings.UltimatePosition = VFXPosition::Enemies;
        return settings;
    });
    const AbilityData row = UltimateRow(AbilityType::LightningStrike, 2.0f, 3.0f, 0.5f);
    auto caster = Fighter("caster", 3, 150, 40);
    caster->UnitTypeValue = ::vh::UnitType::Geek;
    caster->AbilityK = 1.2f;
    caster->AbilityRows = {&row};
    auto e1 = Fighter("e1", 3, 60, 0);
    auto e2 = Fighter("e2", 4, 200, 0);
    auto e3 = Fighter("e3", 2, 80, 0);
    Start({caster}, {e1, e2, e3});
    // Kills e3 before the cast, to show that the ultimate neither counts on it nor changes its
    // health.
    e3->TakeDamage(-80.0f);
    Battle->AddFullEnergy();
    ASSERT_FLOAT_EQ(PlayerUnit(0).Mana, 100.0f);
    const float clockBefore = Battle->Elapsed();

    PlayerUnit(0).UseActiveSkill(true);
    EXPECT_TRUE(Battle->Pause());
    PlayerUnit(0).UseActiveSkill(true);  // a second tap during the cast does nothing
    // Stops just past the clip's 1.6 s, before the hit is applied; the next step of 0.1 s brings
    // it.
    StepSeconds(1.65f);
    EXPECT_FLOAT_EQ(e1->HealthValue, 60.0f);  // the repeats at 1.0 and 1.5 s fall into the pause
    EXPECT_FLOAT_EQ(e2->HealthValue, 200.0f);
    EXPECT_GT(Battle->Elapsed(), clockBefore + 1.6f);  // the clock runs during the cast
    StepSeconds(0.1f);
    EXPECT_TRUE(e1->Disabled);
    // One application is worth 40 x 2 x 1.2 = 96, which leaves e2 with 104 and is more than the 60
    // health of e1.
    EXPECT_FLOAT_EQ(e2->HealthValue, 104.0f);
    EXPECT_FLOAT_EQ(e3->HealthValue, 0.0f);
    ExpectCastEnded(PlayerUnit(0));
    // A single event shows that the second tap did not start another cast.
    EXPECT_EQ(Events("EmptyMana").size(), 1u);
    StepSeconds(2.0f);
    // Nothing more arrives after the pause: the repeats that fell into it are lost, not put off.
    EXPECT_FLOAT_EQ(e2->HealthValue, 104.0f);
}

TEST_F(BattleUltimateTest, ACastShorterThanTheFadeStillResumesAndAHealReachesTheLivingAllies) {
    BattleData::Config.FightMode = FightMode::ATB;
    Views = HeadlessBattleViews([](BattleUnitModel&) {
        HeadlessViewSettings settings;
        settings.UltimateClip = 0.2f;
        return settings;
    });
    const AbilityData row = UltimateRow(AbilityType::Heal, 1.0f, 1.0f, 0.0f);
    auto healer = Fighter("healer", 3, 150, 30);
    healer->UnitTypeValue = ::vh::UnitType::Nerd;  // a type without an end delay
    healer->AbilityRows = {&row};
    auto wounded = Fighter("wounded", 4, 150, 0);
    // Set before Start and still in force afterwards: the player side keeps the health it brings,
    // while enemies are healed on joining.
    wounded->HealthValue = 50.0f;
    auto fallen = Fighter("fallen", 2, 150, 0);
    Start({healer, wounded, fallen}, {Fighter("enemy", 3, 100, 0)});
    fallen->TakeDamage(-150.0f);
    Battle->AddFullEnergy();
    PlayerUnit(0).UseActiveSkill(true);
    StepSeconds(0.3f);
    // The heal is the healer's damage of 30 times 1: 50 + 30 = 80. The fallen ally gets nothing
    // and stays at 0.
    EXPECT_FLOAT_EQ(wounded->HealthValue, 80.0f);
    EXPECT_FLOAT_EQ(fallen->HealthValue, 0.0f);
    StepSeconds(0.5f);
    ExpectCastEnded(PlayerUnit(0));
}

TEST_F(BattleUltimateTest, ADotHitsEachTargetOnceATickAndTheTutorialLevelUltimateIsHuge) {
    BattleData::Config.FightMode = FightMode::ATB;
    AbilityData row = UltimateRow(AbilityType::Incineration, 1.0f, 0.0f, 0.0f);
    // 0.25 is the share of the damage dealt per tick and 3 the number of ticks. The row's own
    // figures are 1, 0 and 0, so all damage comes from this effect.
    row.Effects.push_back(EffectData{AbilityEffectType::Dot, AbilityTarget::EnemyTeam, 0.25f, 3.0f, 0.0f});
    auto caster = Fighter("caster", 3, 150, 40);
    caster->AbilityRows = {&row};
    std::vector<std::shared_ptr<IBattleFighter>> enemies;
    std::vector<std::shared_ptr<TestFighter>> targets;
    for (int i = 0; i < 4; ++i) {
        targets.push_back(Fighter("e" + std::to_string(i), i, 500, 0));
        enemies.push_back(targets.back());
    }
    Start({caster}, enemies);
    Battle->AddFullEnergy();
    PlayerUnit(0).UseActiveSkill(true);
    StepSeconds(5.0f);
    // The actions are valued from the last hit's damage, which is none yet: a Dot of (1 × 0.25 × 0) × 3.
    for (const auto& target : targets) {
        EXPECT_FLOAT_EQ(target->HealthValue, 500.0f);
    }

    // A Dot valued from a landed hit of 40: 10 a tick, three ticks, once a tick per target.
    TearDown();
    SetUp();
    BattleData::Config.FightMode = FightMode::ATB;
    targets.clear();
    enemies.clear();
    for (int i = 0; i < 4; ++i) {
        targets.push_back(Fighter("e" + std::to_string(i), i, 500, 0));
        targets.back()->Specs[BattleSpecs::Hit] = 0;
        enemies.push_back(targets.back());
    }
    auto second = Fighter("caster", 3, 150, 40);
    second->AbilityRows = {&row};
    Start({second}, enemies);
    // Switches to Cooldown for a moment so that an ordinary attack gives the Dot a hit to be
    // valued from, then back to ATB, so that further attacks do not blur the Dot's own damage.
    BattleData::Config.FightMode = FightMode::Cooldown;
    PlayerUnit(0).CalcNewAction();
    StepSeconds(2.2f);
    BattleData::Config.FightMode = FightMode::ATB;
    // Which enemy the first attack picks is left open, so each one's health is noted here and the
    // Dot is measured as a difference.
    std::vector<float> before;
    for (const auto& target : targets) {
        before.push_back(target->HealthValue);
    }
    ASSERT_EQ(std::ranges::count(before, 460.0f), 1);  // the first attack landed on one of them
    Battle->AddFullEnergy();
    PlayerUnit(0).UseActiveSkill(true);
    StepSeconds(5.0f);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Each tick is 1 x 0.25 x 40 = 10, and three ticks take 30. A Dot applied once per target
        // for the whole team would take several times as much.
        EXPECT_FLOAT_EQ(targets[i]->HealthValue, before[i] - 30.0f) << i;
    }

    TearDown();
    SetUp();
    BattleData::Config.FightMode = FightMode::ATB;
    // Level 1 is what makes this ultimate huge: by the usual count it would be worth 1 x 1, far
    // from the 50000 health it has to take.
    SetLevel(1);
    const AbilityData strike = UltimateRow(AbilityType::LightningStrike, 1.0f, 1.0f, 0.0f);
    auto tutor = Fighter("tutor", 3, 150, 1);
    tutor->AbilityRows = {&strike};
    auto boss = Fighter("boss", 3, 50000, 0);
    Start({tutor}, {boss});
    Battle->AddFullEnergy();
    PlayerUnit(0).UseActiveSkill(true);
    StepSeconds(2.5f);
    EXPECT_TRUE(boss->Disabled);
}

TEST_F(BattleUltimateTest, AStrongAttackIsRolledForTheNextAttackAndRestsForItsCooldown) {
    AbilityData strong;
    strong.AbilityType = AbilityType::Uppercut;
    strong.Group = AbilityGroup::Strong;
    strong.ActivationChance = 1.0f;
    strong.Cooldown = 5.0f;
    // The damage effect stands in the second slot, behind a default one.
    strong.Effects = {EffectData{}, EffectData{AbilityEffectType::DMG, AbilityTarget::Enemy, 2.0f, 0.0f, 0.0f}};
    auto striker = Fighter("striker", 3, 100, 10);
    striker->Melee = true;  // its first turn is a run, during which the next attack is rolled
    striker->AbilityRows = {&strong};
    auto target = Fighter("target", 3, 10000);
    target->Melee = true;
    target->Delay = 1000.0f;
    Start({striker}, {target});
    StepSeconds(14.0f);
    const auto taken = Events("TakeDamage");
    ASSERT_GE(taken.size(), 5u);
    // The first attack is a normal one; the strong one deals its effect (1 x 2 x 10) and no direct damage.
    EXPECT_FLOAT_EQ(taken[0].Amount, 10.0f);
    EXPECT_FLOAT_EQ(taken[1].Amount, 20.0f);
    EXPECT_FLOAT_EQ(taken[2].Amount, 10.0f);
    int lastStrong = -1;
    for (const TraceLine& line : taken) {
        // Strong attacks are told apart by amount alone: 20 against 10 for a normal one. Changing
        // the striker's damage or the effect's factor means changing this number too.
        if (line.Amount == 20.0f) {
            if (lastStrong >= 0) {
                // The cooldown of 5 s is 300 frames, measured from one strong landing to the next.
                EXPECT_GE(line.Frame - lastStrong, 5 * 60);
            }
            lastStrong = line.Frame;
        }
    }
}

using BattleEndTest = BattleTest;

// Writes down the campaign calls in the order they come, so a test can check both their values and
// that none came twice. The battle gets a plain pointer to it, so it must live until the fight has
// ended.
class RecordingProgress final : public IBattleProgress {
public:
    void IncLevel(PlayerType winner) override { Winners.push_back(winner); }
    void SetLevelStars(int level, int stars) override { Stars.emplace_back(level, stars); }
    std::vector<PlayerType> Winners;
    std::vector<std::pair<int, int>> Stars;
};

TEST_F(BattleEndTest, AWipedOutSideDecidesTheWinnerAndTheEndEventsComeInOrder) {
    SetLevel(5);
    RecordingProgress progress;
    auto lost = Fighter("lost", 2, 10, 0);
    Start({Fighter("hero", 3, 500, 100), lost}, {Fighter("monster", 3, 150, 0)});
    Battle->SetProgress(&progress);
    // Takes the health from the fighter itself, not through its unit, so no attacker, shield or
    // avoidance has a part in it. It is the one death that lowers the stars from 3 to 2.
    lost->TakeDamage(-10.0f);
    RunToEnd();
    EXPECT_EQ(Battle->Winner(), PlayerType::Player);
    EXPECT_EQ(Battle->StarsResult.Stars, 2);
    EXPECT_TRUE(Battle->StarsResult.InTime);
    EXPECT_EQ(progress.Winners, std::vector<PlayerType>{PlayerType::Player});
    EXPECT_EQ(progress.Stars, (std::vector<std::pair<int, int>>{{5, 2}}));
    std::vector<std::string> order;
    for (const TraceLine& line : Trace) {
        if (line.Event == "BattleEnd" || line.Event == "TEST" || line.Event == "End" || line.Event == "PvEWin" ||
            line.Event == "UnitDie") {
            order.push_back(line.Event);
        }
    }
    // The death that decides the fight is reported last, after the end and the win, so a listener
    // must not expect UnitDie before End.
    EXPECT_EQ(order, (std::vector<std::string>{"BattleEnd", "TEST", "End", "PvEWin", "UnitDie"}));
    EXPECT_FALSE(BattleModelBase::IsRun);
}

TEST_F(BattleEndTest, ATimeOutLosesACampaignFightAndGivesNoWinnerElsewhere) {
    for (const BattleType type : {BattleType::Campaign, BattleType::PVP}) {
        SCOPED_TRACE(EnumName(type));
        TearDown();
        SetUp();
        RecordingProgress progress;
        // Neither side deals damage, so only the clock can end the fight: 90 s, or 5400 frames.
        Start({Fighter("idle", 3, 100, 0)}, {Fighter("idle too", 3, 100, 0)}, type);
        Battle->SetProgress(&progress);
        RunToEnd();
        ASSERT_TRUE(Battle->Finished());
        EXPECT_NEAR(RoundFrames(), 90 * 60, 2);
        EXPECT_EQ(Battle->Winner(), PlayerType::None);
        EXPECT_EQ(Battle->StarsResult.Stars, 0);
        EXPECT_TRUE(Events("PvEWin").empty());
        if (type == BattleType::Campaign) {
            // The battle itself names no winner in either type. Only the campaign is told of a
            // loss, through IncLevel with Enemy; a PVP fight makes no such call.
            EXPECT_EQ(progress.Winners, std::vector<PlayerType>{PlayerType::Enemy});
        } else {
            EXPECT_TRUE(progress.Winners.empty());
        }
    }
}

using BattleFightTest = BattleTest;

std::vector<std::shared_ptr<IBattleFighter>> Team(const std::string& prefix, const AbilityData& ultimate) {
    std::vector<std::shared_ptr<IBattleFighter>> team;
    for (int i = 0; i < 5; ++i) {
        auto fighter = std::make_shared<TestFighter>(prefix + std::to_string(i), i, 300.0f + 40.0f * i);
        fighter->Specs[BattleSpecs::Damage] = 25.0f + 5.0f * i;
        fighter->Specs[BattleSpecs::Avoid] = 20.0f;
        fighter->Melee = i >= 3;
        fighter->Delay = 0.9f + 0.15f * i;
        fighter->AbilityRows = {&ultimate};
        team.push_back(fighter);
    }
    return team;
}

TEST_F(BattleFightTest, AFiveAgainstFiveFightEndsAndASeedRepeatsItEventForEvent) {
    Balance.CritChance = 0.2f;
    Balance.AssaultPlayerAutocast = true;
    const AbilityData ultimate = UltimateRow(AbilityType::LightningStrike, 1.5f, 2.0f, 0.5f);
    auto fight = [&] {
        TearDown();
        SetUp();
        Balance.CritChance = 0.2f;
        // Seeded after SetUp, right before Start, so that both runs begin from the same random
        // state whatever was drawn earlier.
        Random::Seed(11);
        Start(Team("p", ultimate), Team("e", ultimate), BattleType::Assault);
        RunToEnd();
        EXPECT_TRUE(Battle->Finished());
        std::vector<float> healths;
        for (BattleUnitModel* unit : Battle->Units()) {
            healths.push_back(unit->MetaUnit->Health());
        }
        // Returns copies, since the next run clears the fixture that holds the trace and the
        // units.
        return std::make_pair(Trace, healths);
    };
    const auto first = fight();
    const auto second = fight();
    EXPECT_EQ(first.first, second.first);
    // Healths are compared exactly, not within a margin: the same seed must give the same floats.
    EXPECT_EQ(first.second, second.second);
    EXPECT_NE(Battle->Winner(), PlayerType::None);
    EXPECT_FALSE(Events("EmptyMana").empty());  // ultimates were cast on both sides' full mana
    // Ending before the 5400 frames of a full round means that a side was wiped out, not that time
    // ran out.
    EXPECT_LT(RoundFrames(), 90 * 60);
}

}  // namespace
}  // namespace vh::battle::test
