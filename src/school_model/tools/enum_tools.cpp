/*
 * Translates between enumerations, partly by fixed numeric offsets and partly by explicit cases,
 * and answers two lookups from the loaded balance and player data. The offset conversions rely on
 * the enumerations' numbering, so renumbering either side changes their results.
 */
#include "school_model/tools/enum_tools.h"

#include "balance/building/building_balance.h"
#include "balance/data/game_balance.h"
#include "core/framework/models.h"
#include "school_model/meta/game_data.h"

namespace vh {

UnitParam EnumTools::ToExpParam(UnitParam param) {
    switch (param) {
        case UnitParam::AbilityFlag:
        case UnitParam::CrafterSkill:
        case UnitParam::WorkerSkill:
        case UnitParam::CollectorSkill:
        case UnitParam::FighterSkill:
        case UnitParam::CookSkill:
            // Each parameter listed above needs its experience counterpart exactly `EXP_OFFSET`
            // higher; a new skill must keep that distance and be added to the cases.
            return static_cast<UnitParam>(ToUnderlying(param) + EXP_OFFSET);
        default:
            return UnitParam::None;
    }
}

UnitParam EnumTools::ToUnitParam(AbilityGroup group) {
    if (group == AbilityGroup::None) {
        return UnitParam::None;
    }
    // A group with value 2 becomes parameter 62, and `ToAbilityGroup` turns 62 back into 2. None
    // is handled first because shifting it would no longer give None.
    return static_cast<UnitParam>(static_cast<int32_t>(ToUnderlying(group)) + ABILITY_OFFSET);
}

AbilityGroup EnumTools::ToAbilityGroup(UnitParam param) {
    if (param == UnitParam::None) {
        return AbilityGroup::None;
    }
    // The narrowing to a byte wraps values below the offset: 59 would give 255, not an error.
    return static_cast<AbilityGroup>(static_cast<uint8_t>(ToUnderlying(param) - ABILITY_OFFSET));
}

// Several room types share a currency, so the mapping cannot be reversed.
CurrencyType EnumTools::ToTargetCurrency(RoomType roomType) {
    switch (roomType) {
        case RoomType::GoldMineTraining:
        case RoomType::GoldMine:
        case RoomType::Bank:
            return CurrencyType::Soft;
        case RoomType::DiningRoom:
        case RoomType::FoodTraining:
        case RoomType::FoodStorage:
            return CurrencyType::Food;
        case RoomType::PrincipalRoom:
            return CurrencyType::BattleTickets;
        default:
            return CurrencyType::None;
    }
}

bool EnumTools::IsUnlocked(CurrencyType currencyType) {
    const auto data = Models::Get<GameData>();
    return data != nullptr && data->IsUnlockedCurrency(currencyType);
}

RoomType EnumTools::GetTrainingRoom(UnitParam param) {
    // Fetched on each call, so the answer follows whichever balance is current.
    const BuildingBalance* building = GameBalance::Building();
    return building != nullptr ? GetTrainingRoom(param, building->Purposes) : RoomType::None;
}

}  // namespace vh
