#pragma once

#include <memory>
#include <string>
#include <vector>

#include "balance/rewards/reward.h"

namespace vh {
class MetaUnitModelBase;
}

namespace vh::battle {

/// A generated opponent: the team that attacks the school (or stands behind a portal), its power and what beating
/// it pays.
struct PVPPlayerData final {
    int ID = 0;
    std::string Nickname;
    /// The team in field order, each unit's `FieldPos` set.
    std::vector<std::shared_ptr<MetaUnitModelBase>> Units;
    /// The rounded sum of the units' power.
    int Power = 0;
    /// Never left unset for an assault or portal opponent: no matching reward row gives an empty list.
    std::vector<Reward> Rewards;
};

}  // namespace vh::battle
