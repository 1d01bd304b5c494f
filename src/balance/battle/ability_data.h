#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "balance/import/sheet_marks.h"
#include "core/enums/unit_enums.h"

namespace vh {

/// One effect of an ability: what it does, to whom, and three coefficients.
struct EffectData final {
    static constexpr int VALUES_COUNT = 5;
    AbilityEffectType Type = AbilityEffectType::None;
    AbilityTarget Target = AbilityTarget::None;
    float K1 = 0.0f;
    float K2 = 0.0f;
    float K3 = 0.0f;
    VH_FIELDS(EffectData, Type, Target, K1, K2, K3);

    /// Reads five texts from `index` on and moves it past them; names ignore case, numbers take either decimal mark.
    void Parse(const std::vector<std::string>& raw, int& index);
    [[nodiscard]] std::string ToString() const;
};

/// An ability row with its three effects.
class AbilityData final {
public:
    static constexpr int EFFECTS_COUNT = 3;
    static constexpr int EFFECTS_RAW_DATA = 15;

    int32_t ID = 0;
    ::vh::AbilityType AbilityType = ::vh::AbilityType::None;
    AbilityGroup Group = AbilityGroup::None;
    ::vh::UnitType UnitType = ::vh::UnitType::None;
    int32_t Stars = 0;
    int32_t ReqFighterSkill = 0;
    AbilityTrigger Trigger = AbilityTrigger::None;
    std::vector<std::string> _rawEffectsData;
    float ActivationChance = 0.0f;
    float Cooldown = 0.0f;
    FXPerUnit TargetVisual = FXPerUnit::None;
    bool CameraShake = true;
    /// Entry 0 is an empty effect; effects 1 to 3 follow.
    std::vector<EffectData> Effects;
    VH_FIELDS(AbilityData, ID, AbilityType, Group, UnitType, Stars, ReqFighterSkill, Trigger, _rawEffectsData,
              ActivationChance, Cooldown, TargetVisual, CameraShake, Effects);
    VH_FIELD_MARKS(AbilityData, sheet::Repeat("_rawEffectsData", 15));

    void OnParsed();
    /// A copy for a fight. The target visual and camera shake go back to a new row's defaults.
    [[nodiscard]] AbilityData GetCopy() const;
    [[nodiscard]] std::string ToString() const;
};

}  // namespace vh
