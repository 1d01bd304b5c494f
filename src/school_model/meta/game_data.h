#pragma once

#include <cstdint>

#include "base/reflection.h"
#include "base/signal.h"
#include "core/framework/model_base.h"

namespace vh {

class RoomModelBase;

/// Everything the player owns and has reached that is not a room or a unit.
// TODO(PlayerData): currencies, missions, items, the daily calendar, counters and the player data record.
class GameData : public ModelBase {
public:
    /// The player's bit set.
    enum class Flag : int32_t {
        None = 0,
        TutorialFinished = 2,
        UnitEnergyUnlocked = 4,
        UnitFoodUnlocked = 8,
        IsNewDay = 16,
        AssaultModeUnlocked = 32,
        InAppWasBought = 64,
    };
    VH_ENUM_MEMBER(Flag, None, TutorialFinished, UnitEnergyUnlocked, UnitFoodUnlocked, IsNewDay, AssaultModeUnlocked,
                   InAppWasBought);

    Signal<Flag, bool> FlagChanged;

    [[nodiscard]] bool HasFlag(Flag flag) const {
        return (static_cast<int32_t>(Flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
    }
    void SetFlag(Flag flag);
    void ClearFlag(Flag flag);
    [[nodiscard]] bool TutorialIsFinished() const { return HasFlag(Flag::TutorialFinished); }
    [[nodiscard]] bool TutorialIsNotFinished() const { return !TutorialIsFinished(); }

    /// A room was built; nothing here, a hook for the client.
    virtual void OnRoomBuilt(RoomModelBase& room) { (void)room; }

    Flag Flags = Flag::None;
};

}  // namespace vh
