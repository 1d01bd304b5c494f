#pragma once

#include <string>
#include <vector>

#include "balance/rewards/reward.h"

namespace vh::battle_view {

/// A level's rewards as one line of icons and amounts: currencies by their icon, a unit by its name, an item by the
/// item icon. A reward the balance no longer knows is left out, with one error line.
// TODO(LevelRewards): the shared reward cells take this line's place once they exist.
[[nodiscard]] std::string RewardsText(const std::vector<Reward>& rewards);

}  // namespace vh::battle_view
