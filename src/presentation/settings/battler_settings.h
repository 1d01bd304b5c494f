#pragma once

#include <string_view>

#include "presentation/settings/base_settings_asset.h"

namespace vh {

/// The battle's older settings asset. It must exist for the game to start.
class BattlerSettings final : public BaseSettingsAsset {
public:
    static constexpr std::string_view kTypeName = "BattlerSettings";
    // TODO(BattleSettings): the fields the battle reads (the smallest team, the dormant grid's log switches).
};

}  // namespace vh
