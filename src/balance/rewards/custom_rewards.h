#pragma once

#include <string>
#include <vector>

#include "balance/import/sheet_marks.h"
#include "balance/rewards/reward.h"

namespace vh {

/// One month of custom daily rewards; a Custom day of that month with value n takes the n-th listed reward.
struct CustomRewards final {
    int Month = 0;
    std::vector<std::string> StrValue;
    std::vector<Reward> Rewards;
    VH_FIELDS(CustomRewards, Month, StrValue, Rewards);
    VH_FIELD_MARKS(CustomRewards, sheet::Repeat("StrValue", 4), sheet::NoColumn("Rewards"));

    /// Parses the texts, then puts an empty reward first so that index n is the n-th listed reward.
    void OnParsed();
};

}  // namespace vh
