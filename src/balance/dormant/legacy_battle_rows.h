/*
 * Declares the enumerations and row structs of the older battle design. The macro beside each type
 * repeats its values or fields for reflection, so a new one has to be entered in both places.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/import/sheet_marks.h"
#include "core/enums/unit_enums.h"

// Rows of an older battle design. The battle section still declares their tables, so an old sheet would import,
// but play never reads them and no sheet of ours fills them.

namespace vh {

// The explicit numbers here and below matter because json::Write stores an enumeration as its
// number: Area is written as 3, and reordering must not change that.
enum class SkillArea : uint8_t { None = 0, Single = 1, Neighbours = 2, Area = 3 };
VH_ENUM(SkillArea, None, Single, Neighbours, Area);
enum class BattleImpactType : uint8_t { None = 0, Positive = 1, Negative = 2 };
VH_ENUM(BattleImpactType, None, Positive, Negative);
enum class SkillEffectTarget : uint8_t { None = 0, Self = 1, Ally = 2, Enemy = 3 };
VH_ENUM(SkillEffectTarget, None, Self, Ally, Enemy);
enum class SkillEffectType : uint8_t { None = 0, Damage = 1, Heal = 2, Stun = 3 };
VH_ENUM(SkillEffectType, None, Damage, Heal, Stun);
// With None as its sole value, SkillConfig::EffectCondition carries no information yet still needs
// a type to be reflected.
enum class SkillEffectCondition : uint8_t { None = 0 };
VH_ENUM(SkillEffectCondition, None);
enum class ItemActivationType : uint8_t { None = 0, Instant = 1, Timed = 2 };
VH_ENUM(ItemActivationType, None, Instant, Timed);
enum class SkillDirection : uint8_t { None = 0, Ally = 1, Enemy = 2 };
VH_ENUM(SkillDirection, None, Ally, Enemy);
enum class SkillActivation : uint8_t { None = 0, Passive = 1, Active = 2 };
VH_ENUM(SkillActivation, None, Passive, Active);
// Numbered independently of ConsumableItemTypeOLD: 1 is StinkBomb here and BoostDMG there, so a
// bare number means nothing without its type.
enum class ItemTypeOLD : uint8_t { None = 0, StinkBomb = 1, ChatteryTeeth = 2, Sandwich = 3 };
VH_ENUM(ItemTypeOLD, None, StinkBomb, ChatteryTeeth, Sandwich);
enum class ConsumableItemTypeOLD : uint8_t { None = 0, BoostDMG = 1, BoostSpeed = 2, HitChanceBoost = 3 };
VH_ENUM(ConsumableItemTypeOLD, None, BoostDMG, BoostSpeed, HitChanceBoost);
// ItemDataOLD holds one of these as a single byte of its three, so the uint8_t base has to stay.
enum class ItemClassOLD : uint8_t { None = 0, Item = 1, Consumable = 2, Personal = 3, Weapon = 4, Blueprint = 5 };
VH_ENUM(ItemClassOLD, None, Item, Consumable, Personal, Weapon, Blueprint);
// This enumeration and the two after it have no None: 0 is already a real value, so a default
// BattleSkillConfig reads as Provocation rather than as unset.
enum class BattleSkillClass : uint8_t { Provocation = 0, CourseInterception = 1, Regeneration = 2 };
VH_ENUM(BattleSkillClass, Provocation, CourseInterception, Regeneration);
enum class BattleSkillType : uint8_t { Passive_Class = 0 };
VH_ENUM(BattleSkillType, Passive_Class);
enum class BattleSkillHZ : uint8_t { Cover = 0 };
VH_ENUM(BattleSkillHZ, Cover);

// The values in Specs have no names of their own; their position decides which parameter they
// belong to, and GetSpec does that mapping.
struct UnitSpecsConfig final {
    int32_t Level = 0;
    std::vector<float> Specs;
    VH_FIELDS(UnitSpecsConfig, Level, Specs);
    // The count of 5 matches the five parameters listed in GetSpec; change the two together.
    VH_FIELD_MARKS(UnitSpecsConfig, sheet::Repeat("Specs", 5));

    [[nodiscard]] float GetSpec(UnitParam param) const;
};

// The percentage fields of the old rows are kept as plain floats: nothing reads them.
struct SkillConfig final {
    SkillType Type = SkillType::None;
    UnitType Unit = UnitType::None;
    SkillArea Area = SkillArea::None;
    BattleImpactType battleImpact = BattleImpactType::None;
    SkillEffectTarget EffectTarget = SkillEffectTarget::None;
    SkillEffectType EffectType = SkillEffectType::None;
    SkillEffectCondition EffectCondition = SkillEffectCondition::None;
    int32_t MinLevel = 0;
    float ConstBuffFactor = 0.0f;
    float CriticalChancePerAnswer = 0.0f;
    bool AddBonusAnswer = false;
    float EffectForce = 0.0f;
    uint8_t StressPoints = 0;
    UnitType MultiplyByUnit = UnitType::None;
    float TriggerEverySecond = 0.0f;
    VH_FIELDS(SkillConfig, Type, Unit, Area, battleImpact, EffectTarget, EffectType, EffectCondition, MinLevel,
              ConstBuffFactor, CriticalChancePerAnswer, AddBonusAnswer, EffectForce, StressPoints, MultiplyByUnit,
              TriggerEverySecond);
    // The sheet has no column for this field, so it keeps its default.
    VH_FIELD_MARKS(SkillConfig, sheet::NoColumn("EffectCondition"));

    // Shared by all rows and keyed by unit type. The map is const, so look up with find or at; a
    // type without an entry, such as None, is not added on access.
    static const std::map<UnitType, std::vector<SkillType>> UnitSkills;
};

// UnitType names both a field and its type. The leading ::vh:: keeps the enumeration reachable
// where the member name hides it; the same holds for the structs below that do this.
struct BattleSkillConfig final {
    ::vh::UnitType UnitType = ::vh::UnitType::None;
    BattleSkillClass Class = BattleSkillClass::Provocation;
    BattleSkillType Type = BattleSkillType::Passive_Class;
    BattleSkillHZ HZ = BattleSkillHZ::Cover;
    int32_t Stars = 0;
    VH_FIELDS(BattleSkillConfig, UnitType, Class, Type, HZ, Stars);
};

struct ItemConfigOLD final {
    ItemTypeOLD Type = ItemTypeOLD::None;
    int32_t Price = 0;
    ::vh::SkillArea SkillArea = ::vh::SkillArea::None;
    BattleImpactType ImpactType = BattleImpactType::None;
    float DurationTime = 0.0f;
    SkillEffectType EffectType = SkillEffectType::None;
    ItemActivationType ActivationType = ItemActivationType::None;
    // The field name is also the JSON key, so the lower-case start has to stay: under a new name
    // an old value would no longer be found.
    float effectValue = 0.0f;
    float effectValuePerSec = 0.0f;
    int32_t stealAnswers = 0;
    VH_FIELDS(ItemConfigOLD, Type, Price, SkillArea, ImpactType, DurationTime, EffectType, ActivationType, effectValue,
              effectValuePerSec, stealAnswers);

    // The area kinds are fixed here and not taken from a row's SkillArea, so the two can differ.
    // Sandwich and None give false.
    static bool IsAOE(ItemTypeOLD type) { return type == ItemTypeOLD::StinkBomb || type == ItemTypeOLD::ChatteryTeeth; }
};

// Consumable keeps a bare pointer to one of these rows, so the row must outlive it.
struct ConsumableItemData final {
    int32_t ID = 0;
    ConsumableItemTypeOLD Type = ConsumableItemTypeOLD::None;
    BattleSpecs Stat = BattleSpecs::None;
    float K = 0.0f;
    float TooltipStat = 0.0f;
    // Defaults to Common, not to an unset value, so a row without a rarity counts as Common.
    RarityType Rarity = RarityType::Common;
    std::string Name;
    std::string Description;
    VH_FIELDS(ConsumableItemData, ID, Type, Stat, K, TooltipStat, Rarity, Name, Description);
};

// A default row pairs None with 0, so it matches no real unit type.
struct UnitInitiative final {
    ::vh::UnitType UnitType = ::vh::UnitType::None;
    float Initiative = 0.0f;
    VH_FIELDS(UnitInitiative, UnitType, Initiative);
};

}  // namespace vh
