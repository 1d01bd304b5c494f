#pragma once

#include <map>

namespace vh {

class MetaUnitModelBase;
class RoomModelBase;

/// For one large offline step: how much of the step was left when each room's build or upgrade finished inside it.
/// The units in such a room are advanced only up to that moment.
class OfflineCalculationData final {
public:
    /// Each room is registered at most once per step; a second registration keeps the first.
    void RegisterRoom(const RoomModelBase& room, float roomUpgradeLeftTime) {
        _delaysAfterFinishedUpgrades.emplace(&room, roomUpgradeLeftTime);
    }
    /// The hold-back of the unit's current room; 0 when it has none or the unit is in no room.
    [[nodiscard]] float GetDelay(const MetaUnitModelBase& unit) const;

private:
    std::map<const RoomModelBase*, float> _delaysAfterFinishedUpgrades;
};

}  // namespace vh
