/*
 * Copies the rewards worth giving into a new list.
 */
#include "balance/rewards/rewards_filter.h"

namespace vh {

std::function<bool(const std::string&)> RewardsFilter::UnitsFilter;

std::vector<Reward> RewardsFilter::Filter(const std::vector<Reward>& rewards) {
    std::vector<Reward> kept;
    for (const Reward& reward : rewards) {
        if (reward.IsNothing()) {
            continue;
        }
        // Calling an unset std::function throws, hence the test first; with no UnitsFilter set,
        // unit rewards pass.
        if (reward.Type == RewardType::Unit && UnitsFilter && !UnitsFilter(reward.StrValue)) {
            continue;
        }
        kept.push_back(reward);
    }
    return kept;
}

}  // namespace vh
