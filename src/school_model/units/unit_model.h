#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "balance/battle/battle_specs_modifiers.h"
#include "base/event.h"
#include "core/framework/model_base.h"
#include "core/serialization/serializable_data.h"
#include "core/enums/unit_enums.h"

namespace vh {

class AbilityData;
class ItemData;
class UnitPrototype;

/// A unit's float parameters in the order they were first added; that order is the order they are saved in.
class UnitParams final {
public:
    [[nodiscard]] bool Contains(UnitParam param) const { return Find(param) != nullptr; }
    [[nodiscard]] const float* Find(UnitParam param) const;
    float* Find(UnitParam param);
    /// The value, adding the parameter with 0 first when it is missing.
    float& operator[](UnitParam param);
    void Clear() { _entries.clear(); }
    [[nodiscard]] std::size_t Size() const { return _entries.size(); }
    [[nodiscard]] const std::vector<std::pair<UnitParam, float>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<UnitParam, float>> _entries;
};

/// The base of every unit: identity, state bits, float parameters and the link to its balance prototype.
class UnitModel : public ModelBase {
public:
    /// The shape of a flag-change handler: the bits that changed and whether they are now set.
    using ChangedFlagCallback = void(UnitFlag flag, bool active);
    /// Raised after a flag really changes, never by writing `Flags` directly.
    Event<ChangedFlagCallback> FlagChanged;

    /// Every flag value but None, in ascending value order.
    [[nodiscard]] static const std::vector<UnitFlag>& AllFlags();

    UnitModel(::vh::UnitType unitType, ::vh::UnitClass unitClass);

    [[nodiscard]] virtual bool IsMelee() const;
    [[nodiscard]] virtual std::string Name() const;
    virtual void OnIdChanged(bool updateEquip) { (void)updateEquip; }
    /// The equipment's flat bonus for a spec; 0 without one.
    [[nodiscard]] virtual float GetSpecModifierForEquip(BattleSpecs spec) const {
        return EquipSpecsModifiers->Get(spec, 0.0f);
    }
    /// The role's factor for a spec; nothing in the school fills the role set.
    [[nodiscard]] virtual float GetSpecModifierForRole(BattleSpecs spec) const {
        return RoleSpecsModifiers.Get(spec, 1.0f);
    }
    /// The rarity's factor for a spec; 1 without a rarity row.
    [[nodiscard]] virtual float GetSpecModifierForRarity(BattleSpecs spec) const {
        return _raritySpecsModifiers != nullptr ? _raritySpecsModifiers->Get(spec, 1.0f) : 1.0f;
    }
    virtual void OnFlagChanged(UnitFlag flag, bool active) {
        (void)flag;
        (void)active;
    }
    virtual void ChangeParam(UnitParam param, float delta) { Params[param] += delta; }
    /// "Unit "name"".
    [[nodiscard]] std::string ToString() const override;

    [[nodiscard]] uint8_t Level() const { return GetParamByte(UnitParam::FighterSkill); }
    [[nodiscard]] uint8_t Stars() const { return GetParamByte(UnitParam::StarsLevel); }
    [[nodiscard]] float Health() { return Params[UnitParam::Health]; }
    [[nodiscard]] bool InSchool() const { return !HasFlag(UnitFlag::WaitingForDestiny); }
    [[nodiscard]] RarityType Rarity() const;

    /// The value rounded to the nearest integer, halves to even; a missing parameter reads as 0.
    [[nodiscard]] int32_t GetParamInt(UnitParam param) const;
    [[nodiscard]] uint8_t GetParamByte(UnitParam param) const { return static_cast<uint8_t>(GetParamInt(param)); }
    void CreateNewParam(UnitParam param, float value, bool logWarning);
    void CreateNewParams(const std::vector<std::pair<UnitParam, float>>& params);
    void CreateNewParams(const std::vector<UnitParam>& params);
    /// Every ability group gets level 1 when it has none.
    void CheckNeededParams();

    [[nodiscard]] bool HasFlag(UnitFlag mask) const {
        return (ToUnderlying(Flags) & ToUnderlying(mask)) == ToUnderlying(mask);
    }
    [[nodiscard]] bool DoesntHaveFlag(UnitFlag mask) const { return !HasFlag(mask); }
    [[nodiscard]] bool HasAnyFlag(UnitFlag mask) const { return (ToUnderlying(Flags) & ToUnderlying(mask)) != 0; }
    void SetFlag(UnitFlag flag);
    void ClearFlag(UnitFlag flag);
    void UpdateFlag(UnitFlag flag, bool active) { active ? SetFlag(flag) : ClearFlag(flag); }
    /// Clears each set bit of the mask on its own, in ascending order.
    void ClearFlags(UnitFlag mask);

    void SetId(uint8_t id, bool updateEquip);
    UnitModel& SetType(::vh::UnitType type) {
        UnitType = type;
        return *this;
    }
    UnitModel& SetClass(::vh::UnitClass unitClass) {
        UnitClass = unitClass;
        return *this;
    }
    UnitModel& SetGender(::vh::UnitGender gender) {
        UnitGender = gender;
        return *this;
    }
    UnitModel& SetSkinHash(int32_t hash) {
        UnitSkinHash = hash;
        return *this;
    }
    /// Stores the name in lower case and links the prototype of that name (none when no prototype has it).
    void SetPrototypeName(std::string_view name);
    /// The chainable form of SetPrototypeName.
    UnitModel& SetPrototype(std::string_view name) {
        SetPrototypeName(name);
        return *this;
    }
    [[nodiscard]] const std::string& PrototypeName() const { return _prototypeName; }
    [[nodiscard]] const UnitPrototype* Prototype() const { return _prototype; }
    /// Takes the prototype's kind, look and starting levels.
    UnitModel& CopyInfoFrom(const UnitPrototype& prototype);
    /// Takes another unit's kind, parameters and prototype, and shares its equipment bonuses.
    void CopyInfoFrom(const UnitModel& unit);

    /// The abilities of the prototype, one per ability type in its order; empty without a prototype.
    [[nodiscard]] const std::vector<const AbilityData*>& Abilities() const { return _abilities; }
    [[nodiscard]] const AbilityData* GetAbility(AbilityGroup group) const;
    [[nodiscard]] const AbilityData* GetAbility(AbilityType type) const;
    /// The skills of the unit's type open at its level, in the battle balance's order.
    [[nodiscard]] std::vector<SkillType> GetPossibleSkills() const;
    /// The specs-table value of the row the parameter's level names.
    [[nodiscard]] float GetSpec(UnitParam param) const;
    /// The rarity row's factors of the prototype; null without a prototype or a matching row.
    [[nodiscard]] const BattleSpecsModifiers* RaritySpecsModifiers() const { return _raritySpecsModifiers; }

    /// Rebuilds the equipment bonuses: the sets of every reached rank, then each worn piece in order (the first
    /// piece without a row ends the walk).
    void UpdateSpecsModifiers(const std::vector<const ItemData*>* currentEquip);
    /// The highest rank whose set the unit's level allows, with the bonuses of the sets below it.
    void SetMaxPossibleRank();
    /// Every ability the unit's stars allow rises to the unit's level.
    void SetMaxPossibleAbilitiesLevels();

    /// The parameters as 5-byte entries keyed by the low byte of each parameter; a second parameter on one key
    /// byte is left out with a warning.
    [[nodiscard]] Bytes SerializeParams() const;
    /// Replaces the parameters by a block of 5-byte entries; a block of another length empties them.
    void DeserializeParams(ByteView bytes);

    ::vh::UnitType UnitType = ::vh::UnitType::None;
    UnitFlag Flags = UnitFlag::None;  // written directly only when a record is read
    UnitTag Tag = UnitTag::None;
    ::vh::UnitGender UnitGender = ::vh::UnitGender::None;
    ::vh::UnitClass UnitClass = ::vh::UnitClass::None;
    int32_t UnitSkinHash = -1;
    uint8_t Id = 0;
    UnitParams Params;
    std::string CustomInfo;
    uint8_t FieldPos = 0;
    /// Shared with a display copy of the unit, so both show the same bonuses.
    std::shared_ptr<BattleSpecsModifiers> EquipSpecsModifiers = std::make_shared<BattleSpecsModifiers>();
    BattleSpecsModifiers RoleSpecsModifiers;

private:
    void RefreshPrototypeData();

    std::string _prototypeName;
    const UnitPrototype* _prototype = nullptr;
    std::vector<const AbilityData*> _abilities;
    const BattleSpecsModifiers* _raritySpecsModifiers = nullptr;
};

}  // namespace vh
