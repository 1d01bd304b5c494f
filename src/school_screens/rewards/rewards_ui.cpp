/*
 * Refills a fixed row of cells from the current battle reward each time the component is enabled.
 */
#include "school_screens/rewards/rewards_ui.h"

#include <algorithm>

#include "balance/battle/campaign_rows.h"
#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "school_screens/rewards/reward_container.h"

namespace vh {

VH_REGISTER_COMPONENT(RewardsUI);

void RewardsUI::OnEnable() {
    const PveReward* current = battle::BattleData::CurrentReward();
    const std::vector<Reward> rewards = current != nullptr ? current->Rewards() : std::vector<Reward>{};
    // With 2 rewards and 4 cells the last two cells are switched off; with 6 rewards the last two
    // rewards are not drawn. No current reward hides the whole row.
    const std::size_t shown = std::min(rewards.size(), _rewards.size());
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        RewardContainer* cell = _rewards[i].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->GetNode().SetActive(i < shown);
        if (i < shown) {
            cell->Init(rewards[i]);
        }
    }
}

}  // namespace vh
