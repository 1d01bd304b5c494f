/*
 * Gathers the balance numbers for one room into a plain value, picking the source by room type.
 * Missing balance data is no error: the fields that depend on it keep zero, null or None. The
 * result is a snapshot, so it has to be taken again after a level or balance change.
 */
#include "school_model/building/cached_room_balance.h"

#include "balance/data/game_balance.h"
#include "school_model/building/room_model_base.h"

namespace vh {

CachedRoomBalance CachedRoomBalance::Of(const RoomModelBase& room) {
    CachedRoomBalance cache;
    const BuildingBalance* building = GameBalance::Building();
    const GlobalBalance* global = GameBalance::Global();
    const RoomType type = room.Type();
    const uint8_t level = room.Level();
    switch (type) {
        // These two types take their cap from the global balance, whatever the room's level; the
        // others look it up by type and level.
        case RoomType::Barracks: cache.MaxCustomValue = global != nullptr ? global->BarracksMaxSkillpoints : 0; break;
        case RoomType::PrincipalRoom:
            cache.MaxCustomValue = global != nullptr ? global->BattleTicketsGeneratedCap : 0;
            break;
        default: cache.MaxCustomValue = building != nullptr ? building->GetCustomValue(type, level) : 0; break;
    }
    cache.Purpose = building != nullptr ? building->GetPurpose(type) : nullptr;
    if (cache.Purpose != nullptr) {
        cache.PurposeType = cache.Purpose->PurposeType();
        cache.PurposeParam = cache.Purpose->PurposeParam();
    }
    // Room types not named here keep a CustomValueTime of 0.
    if (global != nullptr) {
        if (type == RoomType::PrincipalRoom) {
            cache.CustomValueTime = static_cast<float>(global->BattleTicketsGenerationTime);
        } else if (type == RoomType::DiningRoom || type == RoomType::GoldMine || type == RoomType::Barracks) {
            cache.CustomValueTime = static_cast<float>(global->ResourcePickupDelay);
        }
    }
    // Relies on PurposeType having been filled in above; before that it is None and the training
    // numbers would stay 0.
    if (cache.PurposeType == RoomPurposeType::Trains && building != nullptr) {
        cache.TrainingDuration = BuildingBalance::GetValue(building->TrainingDuration, type, level);
        cache.TrainingExp = BuildingBalance::GetValue(building->TrainingExp, type, level);
    }
    return cache;
}

}  // namespace vh
