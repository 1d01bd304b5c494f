#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The small icons of room and unit panels.
enum class SmallIcon : int32_t {
    None = 0,
    Soft = 1,
    SoftStorage = 2,
    Population = 3,
    BattleTickets = 4,
    Food = 5,
    FoodStorage = 6,
    FoodTraining = 7,
    Power = 8,
    Attack = 9,
    Health = 10,
    Time = 11,
    Exp = 12,
    Lvl = 13,
    SkillPoints = 14,
};
VH_ENUM(SmallIcon, None, Soft, SoftStorage, Population, BattleTickets, Food, FoodStorage, FoodTraining, Power, Attack,
        Health, Time, Exp, Lvl, SkillPoints);

/// The social networks the options screen links to.
enum class SocialNetwork : int32_t { None = 0, Vk = 1, Discord = 2 };
VH_ENUM(SocialNetwork, None, Vk, Discord);

/// Which decoration set the school scene shows.
enum class DecorationAssetSkin : int32_t { None = 0, Default = 1, Xmas = 2 };
VH_ENUM(DecorationAssetSkin, None, Default, Xmas);

}  // namespace vh
