#pragma once

#include <functional>
#include <string>
#include <vector>

#include "balance/rewards/reward.h"

namespace vh {

/// Drops the rewards that give nothing, and unit rewards the school no longer wants.
class RewardsFilter final {
public:
    RewardsFilter() = delete;

    /// Set by the school client: true while the school's unit of that prototype can still gain stars.
    static std::function<bool(const std::string&)> UnitsFilter;

    /// A new list in the same order; the input is not changed.
    static std::vector<Reward> Filter(const std::vector<Reward>& rewards);
};

}  // namespace vh
