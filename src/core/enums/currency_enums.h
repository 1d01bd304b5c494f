#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The currencies of the player's data, of rewards and of prices.
enum class CurrencyType : int8_t {
    None = 0,
    Soft = 1,
    Hard = 2,
    AidKit = 3,
    Builder = 4,
    Prestige = 5,
    BattleTickets = 6,
    Unique = 7,
    SchoolExp = 8,
    Food = 9,
    SkillPoints = 10,
};
VH_ENUM(CurrencyType, None, Soft, Hard, AidKit, Builder, Prestige, BattleTickets, Unique, SchoolExp, Food, SkillPoints);

enum class CurrencySource : int8_t { Earned = 0, Bought = 1 };
VH_ENUM(CurrencySource, Earned, Bought);

/// Whether the player can pay an amount.
enum class NeededCurrencyResult : int32_t { None = 0, Enough = 1, CanPayWithHard = 2, EvenNoHard = 3, NotEnough = 4 };
VH_ENUM(NeededCurrencyResult, None, Enough, CanPayWithHard, EvenNoHard, NotEnough);

}  // namespace vh
