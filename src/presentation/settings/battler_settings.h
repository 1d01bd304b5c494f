#pragma once

#include <cstdint>
#include <string_view>

#include "base/reflection.h"

#include "presentation/settings/base_settings_asset.h"

namespace vh {

/// The battle's older settings asset. It must exist for the game to start.
class BattlerSettings final : public BaseSettingsAsset {
public:
    static constexpr std::string_view kTypeName = "BattlerSettings";
    // TODO(BattleSettings): the dormant grid's fields and log switches.

    /// The fewest units of the battle team for a fight to start.
    [[nodiscard]] uint8_t MinUnitsOnArea() const { return _minUnitsOnArea; }

    uint8_t _minUnitsOnArea = 0;
    VH_FIELDS(BattlerSettings, _minUnitsOnArea);
};

}  // namespace vh
