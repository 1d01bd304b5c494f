#include "school_model/meta/game_data.h"

namespace vh {

void GameData::SetFlag(Flag flag) {
    if (HasFlag(flag)) {
        return;
    }
    Flags = static_cast<Flag>(static_cast<int32_t>(Flags) | static_cast<int32_t>(flag));
    // TODO(PlayerData): finishing the tutorial schedules the first login reward.
    FlagChanged(flag, true);
}

void GameData::ClearFlag(Flag flag) {
    if (!HasFlag(flag)) {
        return;
    }
    Flags = static_cast<Flag>(static_cast<int32_t>(Flags) & ~static_cast<int32_t>(flag));
    FlagChanged(flag, false);
}

}  // namespace vh
