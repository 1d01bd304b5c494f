/*
 * Turns the listed texts into rewards counted from 1, leaving index 0 empty.
 */
#include "balance/rewards/custom_rewards.h"

namespace vh {

void CustomRewards::OnParsed() {
    for (const std::string& text : StrValue) {
        Rewards.emplace_back(std::string_view(text));
    }
    Rewards.insert(Rewards.begin(), Reward());
}

}  // namespace vh
