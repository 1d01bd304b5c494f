#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh::battle {

/// The kind of fight.
enum class BattleType : int32_t { None = 0, Campaign = 1, PVP = 2, Assault = 3, Portal = 4 };
VH_ENUM(BattleType, None, Campaign, PVP, Assault, Portal);

/// A side of a fight, or no side (no winner).
enum class PlayerType : int32_t { None = 0, Player = 1, Enemy = 2 };
VH_ENUM(PlayerType, None, Player, Enemy);

/// How units act: only in Cooldown do they run their own action timers.
enum class FightMode : int32_t { ATB = 0, Cooldown = 1 };
VH_ENUM(FightMode, ATB, Cooldown);

enum class DamageType : int32_t { Normal = 0, Critical = 1, Ultimate = 2 };
VH_ENUM(DamageType, Normal, Critical, Ultimate);

/// Where an effect is placed; the view's answer for an ultimate decides whom it reaches.
enum class VFXPosition : int32_t {
    None = 0,
    Source = 1,
    Target = 2,
    Enemies = 3,
    Allies = 4,
    EnemiesCenter = 5,
    AlliesCenter = 6,
    MoveToTarget = 7,
};
VH_ENUM(VFXPosition, None, Source, Target, Enemies, Allies, EnemiesCenter, AlliesCenter, MoveToTarget);

/// The kind of a unit's next attack.
enum class UnitAnimationAttackType : int32_t { Default = 0, Strong = 1, Ultimate = 2 };
VH_ENUM(UnitAnimationAttackType, Default, Strong, Ultimate);

/// The screens the battle's flow controller opens.
enum class UIType : uint8_t { None = 0, Location = 1, Levels = 2, Team = 3, End = 4, PVP = 5, LevelUp = 6 };
VH_ENUM(UIType, None, Location, Levels, Team, End, PVP, LevelUp);

/// One hit: its kind and amount.
struct Damage final {
    DamageType Type = DamageType::Normal;
    float Value = 0.0f;
    friend bool operator==(const Damage&, const Damage&) = default;
};

/// A point on the field's plane.
struct FieldPoint final {
    float X = 0.0f;
    float Y = 0.0f;
};

}  // namespace vh::battle
