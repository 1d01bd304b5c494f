/*
 * Keeps the lists of merge and removal offers, looked up by floor and cell, and works out the
 * upgrade offer for one room. A list holds at most one option per floor and cell as long as it is
 * filled through Add, and Get hands out a copy that does not follow later changes. The upgrade
 * offer is settled once, in its constructor; only the hard price is worked out on each call.
 */
#include "school_model/building/building_options.h"

#include <algorithm>

#include "balance/data/game_balance.h"
#include "school_model/building/room_model_base.h"

namespace vh {

bool AllCombiningOptions::Add(int8_t floor, uint8_t cell) {
    if (Contains(floor, cell)) {
        return false;
    }
    All.push_back(CombiningOption{floor, cell});
    return true;
}

bool AllCombiningOptions::Contains(int8_t floor, uint8_t cell) const {
    return std::ranges::any_of(All, [&](const CombiningOption& o) { return o.Floor == floor && o.Cell == cell; });
}

// A miss gives floor 0, cell 0, which a real option may also have, so only Contains tells the two
// apart.
CombiningOption AllCombiningOptions::Get(int8_t floor, uint8_t cell) const {
    const auto found =
        std::ranges::find_if(All, [&](const CombiningOption& o) { return o.Floor == floor && o.Cell == cell; });
    return found != All.end() ? *found : CombiningOption{};
}

bool AllDestructionOptions::Add(int8_t floor, uint8_t cell, DestructionType type) {
    // The first type added for a place wins: after Destroy at floor 1, cell 4, adding Replace
    // there returns false and Destroy stays.
    if (Contains(floor, cell)) {
        return false;
    }
    All.push_back(DestructionOption{floor, cell, type});
    return true;
}

bool AllDestructionOptions::Contains(int8_t floor, uint8_t cell) const {
    return std::ranges::any_of(All, [&](const DestructionOption& o) { return o.Floor == floor && o.Cell == cell; });
}

DestructionOption AllDestructionOptions::Get(int8_t floor, uint8_t cell) const {
    const auto found =
        std::ranges::find_if(All, [&](const DestructionOption& o) { return o.Floor == floor && o.Cell == cell; });
    return found != All.end() ? *found : DestructionOption{};
}

PossibleRoomUpgrade::PossibleRoomUpgrade(std::shared_ptr<RoomModelBase> room, uint8_t principalRoomLevel)
    : Room(std::move(room)) {
    const BuildingBalance* building = GameBalance::Building();
    // Leaves Allowed false with Reason None, so Reason None alone does not mean that the upgrade
    // is allowed.
    if (Room == nullptr || building == nullptr) {
        return;
    }
    const int level = Room->Level();
    const RoomType type = Room->Type();
    if (!Room->CanBeUpgradedAtAll()) {
        Reason = DeniedReason::NoUpgrades;
        return;
    }
    if (level == building->GetMaxLevel(type)) {
        Reason = DeniedReason::MaxLevelReached;
        return;
    }
    const auto next = static_cast<uint8_t>(level + 1);
    // The principal room is not gated by its own level: at level 9, next is 10 and 10 < 10 is
    // false, so it passes.
    const int unlocked =
        type == RoomType::PrincipalRoom ? 10 : building->GetMaxUnlockedLevel(type, principalRoomLevel);
    // Set before the unlock test, so an offer denied for the principal room's level still carries
    // its price, while Duration stays 0.
    SoftPrice = building->GetPrice(type, next);
    if (unlocked < next) {
        Reason = DeniedReason::NeedsPrincipalRoomUpgrade;
        NeededPrincipalRoomLevel = building->GetNeededPrincipalRoomLevelForUnlock(type, next);
        return;
    }
    Allowed = true;
    Duration = building->GetDuration(type, next);
}

int32_t PossibleRoomUpgrade::HardPrice() const {
    const GlobalBalance* global = GameBalance::Global();
    return global != nullptr ? global->ConvertSoft(static_cast<float>(SoftPrice)) : 0;
}

}  // namespace vh
