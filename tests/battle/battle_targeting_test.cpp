/*
 * Puts fighters on a line in a running battle and checks whom a unit targets and when a melee
 * attacker has to run. Fighters are made first, Start turns them into units, and only then are the
 * units' views placed, so distances come from the views and not from the slots given to the
 * fighters. Loops over cases build a whole new battle for each row, because a living target is
 * kept and would carry over into the next row.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace vh::battle::test {
namespace {

using BattleTargetingTest = BattleTest;

struct Placed {
    float x;
    bool melee;
    bool dead;
};

TEST_F(BattleTargetingTest, TheNearestLivingMeleeEnemyIsTakenFirstAndTiesGoToTheLaterOne) {
    struct Case {
        const char* name;
        std::vector<Placed> enemies;
        std::size_t chosen;
    };
    // In the second row the melee enemy at 7.07 is measured against the melee one at 10, not
    // against the ranged one at 1, which it could never beat. In the last row the dead melee enemy
    // at 5 is passed over and the nearer ranged one, at 4, is taken.
    const Case cases[] = {
        {"melee over a nearer ranged", {{1, false, false}, {10, true, false}}, 1},
        {"the first melee sets the distance", {{1, false, false}, {10, true, false}, {7.0710678f, true, false}}, 2},
        {"tied melee", {{5, true, false}, {-5, true, false}}, 1},
        {"no melee alive", {{5, true, true}, {4, false, false}, {9, false, false}}, 1},
    };
    BattleData::Config.FightMode = FightMode::ATB;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once, so the first TearDown closes that battle,
        // and the last SetUp is closed by the framework's own TearDown.
        TearDown();
        SetUp();
        BattleData::Config.FightMode = FightMode::ATB;
        std::vector<std::shared_ptr<IBattleFighter>> enemies;
        std::vector<std::shared_ptr<TestFighter>> fighters;
        for (std::size_t i = 0; i < c.enemies.size(); ++i) {
            fighters.push_back(Fighter("e" + std::to_string(i), static_cast<int>(i), 100));
            fighters.back()->Melee = c.enemies[i].melee;
            enemies.push_back(fighters.back());
        }
        Start({Fighter("hunter", 3, 100, 10)}, enemies);
        ViewOf(PlayerUnit(0)).PlaceAt({0, 0});
        for (std::size_t i = 0; i < c.enemies.size(); ++i) {
            ViewOf(EnemyUnit(i)).PlaceAt({c.enemies[i].x, 0});
            if (c.enemies[i].dead) {
                // Damage is passed as a negative amount; 100 is what the fighter was made with, so
                // one blow kills it.
                fighters[i]->TakeDamage(-100.0f);
            }
        }
        EXPECT_EQ(PlayerUnit(0).Target(), &EnemyUnit(c.chosen));
    }
}

TEST_F(BattleTargetingTest, ALivingTargetIsKeptWhenANearerMeleeEnemyComes) {
    BattleData::Config.FightMode = FightMode::ATB;
    auto far = Fighter("far", 0, 100);
    auto near = Fighter("near", 1, 100);
    far->Melee = true;
    near->Melee = true;
    Start({Fighter("hunter", 3, 100, 10)}, {far, near});
    ViewOf(PlayerUnit(0)).PlaceAt({0, 0});
    ViewOf(EnemyUnit(0)).PlaceAt({3, 0});
    ViewOf(EnemyUnit(1)).PlaceAt({8, 0});
    ASSERT_EQ(PlayerUnit(0).Target(), &EnemyUnit(0));
    ViewOf(EnemyUnit(1)).PlaceAt({1, 0});
    EXPECT_EQ(PlayerUnit(0).Target(), &EnemyUnit(0));
    // Only the death of the held target frees the hunter to take the nearer enemy at 1.
    far->TakeDamage(-100.0f);
    EXPECT_EQ(PlayerUnit(0).Target(), &EnemyUnit(1));
}

TEST_F(BattleTargetingTest, AMeleeAttackerRunsOnlyBeyondTheOffsetDoubledAgainstMelee) {
    struct Case {
        bool targetMelee;
        float distance;
        bool runs;
    };
    // The pairs close in on the limit from both sides: it lies between 2.0 and 2.02 against a
    // melee target and between 1.0 and 1.02 against a ranged one. Standing exactly at 2.0 or 1.0
    // still counts as in reach.
    for (const Case& c :
         {Case{true, 2.0f, false}, Case{true, 2.02f, true}, Case{false, 1.0f, false}, Case{false, 1.02f, true}}) {
        SCOPED_TRACE(testing::Message() << c.targetMelee << " " << c.distance);
        TearDown();
        SetUp();
        auto striker = Fighter("striker", 3, 100, 10);
        striker->Melee = true;
        striker->Delay = 1000.0f;
        auto target = Fighter("target", 3, 100);
        target->Melee = c.targetMelee;
        target->Delay = 1000.0f;
        Start({striker}, {target});
        ViewOf(PlayerUnit(0)).PlaceAt({0, 0});
        ViewOf(EnemyUnit(0)).PlaceAt({c.distance, 0});
        ASSERT_TRUE(PlayerUnit(0).DoAction());
        EXPECT_EQ(PlayerUnit(0).View->IsMove(), c.runs);
    }
}

}  // namespace
}  // namespace vh::battle::test
