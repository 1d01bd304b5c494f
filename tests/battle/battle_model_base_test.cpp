/*
 * Checks that ResetStaticState clears the static run flag a fight leaves set, and that boss
 * visuals match only in full and in exact case: Boss_1 to Boss_3 pass, while boss_1, Boss_4 and
 * the bare prefix fail.
 */
#include <gtest/gtest.h>

#include "battle/battle_data.h"
#include "battle/battle_model_base.h"
#include "core/framework/static_state.h"

namespace vh {
namespace {

TEST(BattleModelBaseTest, AFightLeftRunningIsNotRunningAfterTheReset) {
    BattleModelBase::IsRun = true;
    ResetStaticState();
    EXPECT_FALSE(BattleModelBase::IsRun);
}

TEST(BattleDataTest, OnlyTheThreeBossVisualsInExactCaseAreBosses) {
    for (const char* visual : {"Boss_1", "Boss_2", "Boss_3"}) {
        EXPECT_TRUE(battle::BattleData::IsBossVisual(visual)) << visual;
    }
    for (const char* visual : {"boss_1", "Boss_4", "Boss_", "", "Geek"}) {
        EXPECT_FALSE(battle::BattleData::IsBossVisual(visual)) << visual;
    }
}

}  // namespace
}  // namespace vh
