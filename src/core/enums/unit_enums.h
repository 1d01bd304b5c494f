/*
 * Defines the numbered vocabularies for units, their parameters and states, battle
 * characteristics, skills and speaking characters. Each enumeration is followed by a VH_ENUM line
 * that repeats its enumerators, and the two lists have to be changed together. The numbers are
 * written out because some have gaps, start at -1 or stand for single bits. What zero means
 * differs from type to type, so a zeroed value is not always None.
 */
#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

// None is -1 here, so a zeroed value reads as Bully, and the underlying type has to stay signed.
enum class UnitType : int8_t {
    None = -1,
    Bully = 0,
    Geek = 1,
    Nerd = 2,
    Bohema = 3,
    Muscles = 4,
    Boss = 5,
    MiniBoss = 6
};
VH_ENUM(UnitType, None, Bully, Geek, Nerd, Bohema, Muscles, Boss, MiniBoss);

// Unlike UnitType, None is 0. Boss is 5 in both enumerations, but they are separate types, and
// their other numbers do not correspond: 1 is Geek there and Kid here.
enum class UnitClass : int8_t {
    None = 0,
    Kid = 1,
    Teacher = 2,
    Assistant = 3,
    Secretary = 4,
    Boss = 5,
    Monster = 6,
    Torch = 7,
    Static = 8,
    Flora = 9,
    Glitch = 10,
    Lucky = 11,
    Archer = 12,
    Rick = 13,
    Laser = 14,
    Saurus = 15,
    Cyborg = 16,
    Gangster = 17,
    Punkgirl = 18,
    Scientist = 19,
    Wanderer = 20,
};
VH_ENUM(UnitClass, None, Kid, Teacher, Assistant, Secretary, Boss, Monster, Torch, Static, Flora, Glitch, Lucky, Archer,
        Rick, Laser, Saurus, Cyborg, Gangster, Punkgirl, Scientist, Wanderer);

enum class UnitGender : int8_t { None = 0, Girl = 1, Boy = 2, Special = 3 };
VH_ENUM(UnitGender, None, Girl, Boy, Special);

// The numbers do not rank the speeds: Slow is 3 and Fast is 2, so comparing them with less-than
// gives no order of pace.
enum class UnitSpeed : uint8_t { None = 0, Normal = 1, Fast = 2, Slow = 3 };
VH_ENUM(UnitSpeed, None, Normal, Fast, Slow);

enum class UnitTag : uint8_t { None = 0, Special = 1 };
VH_ENUM(UnitTag, None, Special);

// There is no None; a zeroed value is Common. The numbers rise with the rarity, so they can be
// compared.
enum class RarityType : uint8_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };
VH_ENUM(RarityType, Common, Uncommon, Rare, Epic, Legendary);

/// Keys of a unit's float parameters. The values have gaps; unit records store them as one byte.
enum class UnitParam : int32_t {
    None = -1,
    AbilityFlag = 2,
    CrafterSkill = 3,
    WorkerSkill = 4,
    CollectorSkill = 5,
    FighterSkill = 6,
    Health = 7,
    Food = 8,
    Energy = 9,
    Toilet = 10,
    // From here to ExpFighterSkill, and again at ExpCookSkill, an experience key is its skill's
    // key plus 10: CrafterSkill 3 gives 13, FighterSkill 6 gives 16, CookSkill 31 gives 41. The
    // step does not hold for other keys: Food 8 plus 10 lands on StarsLevel.
    ExpTempAbilitySkill = 12,
    ExpCrafterSkill = 13,
    ExpWorkerSkill = 14,
    ExpCollectorSkill = 15,
    ExpFighterSkill = 16,
    StarsLevel = 18,
    General = 19,
    Role = 20,
    LeftTrainingTime = 21,
    RankIndex = 22,
    Shards = 23,
    CookSkill = 31,
    PointsCollectorSkill = 32,
    ExpCookSkill = 41,
    BasicAbilityLevel = 61,
    StrongAbilityLevel = 62,
    PassiveAbilityLevel = 63,
    // The highest key; new ones must still fit the single byte of a unit record, and changing an
    // existing number would change what stored records mean.
    UltimateAbilityLevel = 64,
};
VH_ENUM(UnitParam, None, AbilityFlag, CrafterSkill, WorkerSkill, CollectorSkill, FighterSkill, Health, Food, Energy,
        Toilet, ExpTempAbilitySkill, ExpCrafterSkill, ExpWorkerSkill, ExpCollectorSkill, ExpFighterSkill, StarsLevel,
        General, Role, LeftTrainingTime, RankIndex, Shards, CookSkill, PointsCollectorSkill, ExpCookSkill,
        BasicAbilityLevel, StrongAbilityLevel, PassiveAbilityLevel, UltimateAbilityLevel);

// BattleSpecs has the same three names under other numbers (MaxHP 1 here and 10 there, Damage 2
// and 9, Power 3 and 11), so convert by name, not by casting.
enum class CalculatedUnitParam : int32_t { None = 0, MaxHP = 1, Damage = 2, Power = 3 };
VH_ENUM(CalculatedUnitParam, None, MaxHP, Damage, Power);

/// A unit's state bits.
enum class UnitFlag : int32_t {
    // No bit at all, so it cannot be tested with a mask; compare the whole set with 0 instead.
    None = 0,
    // Each flag below owns one bit, so several fit in one number: Moving (2) with Battling (16) is
    // 18, a sum that has no enumerator of its own.
    WaitingForDestiny = 1 << 0,
    Moving = 1 << 1,
    Dragging = 1 << 2,
    StayingInQueue = 1 << 3,
    Battling = 1 << 4,
    Disabled = 1 << 5,
    WaitingForExpPickup = 1 << 6,
    IsAi = 1 << 7,
    HasAbilities = 1 << 8,
    RestoringNeed = 1 << 9,
    PlayingTransitionAnim = 1 << 10,
    MaxRankReached = 1 << 11,
    DoingEnvironmentAction = 1 << 12,
    LevelCapReached = 1 << 13,
    IsVisible = 1 << 14,
    IsInRoom = 1 << 15,
    IsOnTrainingNode = 1 << 16,
    IsCopy = 1 << 17,
    RunningToDest = 1 << 18,
    MovingToNewEnvironment = 1 << 19,
    TryingRestoreNeed = 1 << 20,
    InPortal = 1 << 21,
    IsFree = 1 << 22,
    WaitingForRoomUpgrade = 1 << 23,
    InBarrack = 1 << 24,
    StayInRoom = 1 << 25,
    ShowingEmotion = 1 << 26,
    IsFreezed = 1 << 27,
    AssaultTeam = 1 << 28,
    OnMission = 1 << 29,
    // The last bit below the sign bit of int32_t; a further flag would need a wider type.
    Hidden = 1 << 30,
};
VH_ENUM(UnitFlag, None, WaitingForDestiny, Moving, Dragging, StayingInQueue, Battling, Disabled, WaitingForExpPickup,
        IsAi, HasAbilities, RestoringNeed, PlayingTransitionAnim, MaxRankReached, DoingEnvironmentAction,
        LevelCapReached, IsVisible, IsInRoom, IsOnTrainingNode, IsCopy, RunningToDest, MovingToNewEnvironment,
        TryingRestoreNeed, InPortal, IsFree, WaitingForRoomUpgrade, InBarrack, StayInRoom, ShowingEmotion, IsFreezed,
        AssaultTeam, OnMission, Hidden);

/// The battle characteristics that equipment, rarity and role modify.
enum class BattleSpecs : uint8_t {
    None = 0,
    Hit = 1,
    Avoid = 2,
    Cover = 3,
    Crit = 4,
    Double = 5,
    Reflect = 6,
    Initiative = 7,
    AttackSpeed = 8,
    Damage = 9,
    MaxHP = 10,
    Power = 11,
};
VH_ENUM(BattleSpecs, None, Hit, Avoid, Cover, Crit, Double, Reflect, Initiative, AttackSpeed, Damage, MaxHP, Power);

/// Skill kinds of the older battle design.
enum class SkillType : int8_t {
    // As in UnitType, None is -1 because 0 is a real value, Snatch.
    None = -1,
    Snatch = 0,
    GeekMadness = 1,
    IntellectSmash = 2,
    Pathos = 3,
    Patronage = 4,
    DoubleFrenzy = 5,
    Hivemind = 6,
    BrainOverdrive = 7,
    NerdRevenge = 8,
    CoolStory = 9,
    StunningWisdom = 10,
    CoreOfEnvy = 11,
    SecondBreath = 12,
    CopyPaste = 13,
    Menace = 14,
};
VH_ENUM(SkillType, None, Snatch, GeekMadness, IntellectSmash, Pathos, Patronage, DoubleFrenzy, Hivemind, BrainOverdrive,
        NerdRevenge, CoolStory, StunningWisdom, CoreOfEnvy, SecondBreath, CopyPaste, Menace);

/// The characters who speak to the player.
enum class Npc : int32_t {
    Lisa = 0,
    Pierce = 1,
    Dodge = 2,
    // A value apart from Dodge, so a test for Dodge does not match it.
    DodgeWithCat = 3,
    Smith = 4,
    Croc = 5,
    Pirate = 6,
    Clown = 7,
    Invisible = 8,
    Colossus = 9,
    MadMax = 10,
};
VH_ENUM(Npc, Lisa, Pierce, Dodge, DodgeWithCat, Smith, Croc, Pirate, Clown, Invisible, Colossus, MadMax);

}  // namespace vh
