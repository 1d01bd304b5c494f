#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "base/reflection.h"
#include "core/enums/currency_enums.h"
#include "core/enums/room_enums.h"
#include "core/enums/unit_enums.h"

namespace vh {

/// The values of reflected enumerations, in ascending order of their bits read unsigned, so a -1 comes last.
class EnumExtensions final {
public:
    EnumExtensions() = delete;

    template <ReflectedEnum T>
    static std::vector<T> GetValues() {
        const auto declared = EnumValues<T>();
        std::vector<T> values(declared.begin(), declared.end());
        std::ranges::stable_sort(values, [](T a, T b) { return AsUnsigned(a) < AsUnsigned(b); });
        return values;
    }

    template <ReflectedEnum T>
    static std::vector<std::string> GetStrings() {
        std::vector<std::string> names;
        for (const T value : GetValues<T>()) {
            names.emplace_back(EnumName(value));
        }
        return names;
    }

    template <ReflectedEnum T>
    static std::vector<T> GetAllItems() {
        return GetValues<T>();
    }
    /// The argument only names the enumeration.
    template <ReflectedEnum T>
    static std::vector<T> GetAllItems(T) {
        return GetValues<T>();
    }

    /// The values with no bit outside the mask; a value 0 is always among them.
    template <ReflectedEnum T>
    static std::vector<T> GetAllSelectedItems(T mask) {
        const auto bits = static_cast<uint32_t>(static_cast<int32_t>(ToUnderlying(mask)));
        std::vector<T> selected;
        for (const T value : GetValues<T>()) {
            if ((static_cast<uint32_t>(static_cast<int32_t>(ToUnderlying(value))) & ~bits) == 0) {
                selected.push_back(value);
            }
        }
        return selected;
    }

    template <ReflectedEnum T>
    static auto AsUnsigned(T value) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(ToUnderlying(value));
    }
};

/// Value lists and the mappings between the school's parameter, room, currency and ability enumerations.
class EnumTools final {
public:
    EnumTools() = delete;

    /// From a skill parameter to its experience parameter.
    static constexpr int32_t EXP_OFFSET = 10;
    /// From an ability group to its ability level parameter.
    static constexpr int32_t ABILITY_OFFSET = 60;

    /// Every value in value order; excludeNone leaves out the values named "none" in any case.
    template <ReflectedEnum T>
    static std::vector<T> GetAllValues(bool excludeNone) {
        std::vector<T> values = EnumExtensions::GetValues<T>();
        if (excludeNone) {
            std::erase_if(values, [](T value) { return detail::EqualsIgnoringAsciiCase(EnumName(value), "none"); });
        }
        return values;
    }

    /// The experience parameter of a trained skill; None for every other parameter.
    static UnitParam ToExpParam(UnitParam param);
    static UnitParam ToUnitParam(AbilityGroup group);
    /// Meaningful only for the four ability level parameters.
    static AbilityGroup ToAbilityGroup(UnitParam param);
    /// The currency a room of the type produces; None for rooms that produce none.
    static CurrencyType ToTargetCurrency(RoomType roomType);

    /// The room type of the first purpose row that trains the parameter; None when no room trains it. Rows need the
    /// members RoomType and Trains.
    template <typename PurposeRows>
    static RoomType GetTrainingRoom(UnitParam param, const PurposeRows& purposes) {
        for (const auto& purpose : purposes) {
            if (purpose.Trains == param) {
                return purpose.RoomType;
            }
        }
        return RoomType::None;
    }

    /// The same over the building balance's purposes; None while no balance is loaded.
    static RoomType GetTrainingRoom(UnitParam param);

    /// Whether the registered player data reports the currency as unlocked; false without player data.
    static bool IsUnlocked(CurrencyType currencyType);
};

}  // namespace vh
