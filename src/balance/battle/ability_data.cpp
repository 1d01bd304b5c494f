/*
 * Turns an ability row's flat list of effect texts into typed effects and makes a reduced copy of
 * the row. OnParsed has to run after import and before Effects is read: it passes the texts to
 * EffectData::Parse, which moves a shared index along the list.
 */
#include "balance/battle/ability_data.h"

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "core/tools/numerics.h"

namespace vh {

namespace {
float ParseK(const std::string& text) {
    float value = 0.0f;
    FloatParser::TryParse(text, value);
    return value;
}
}  // namespace

void EffectData::Parse(const std::vector<std::string>& raw, int& index) {
    // A position outside the list reads as an empty text, so a short list does not fail here.
    const auto at = [&](int i) -> const std::string& {
        static const std::string kEmpty;
        return i >= 0 && i < static_cast<int>(raw.size()) ? raw[static_cast<std::size_t>(i)] : kEmpty;
    };
    Type = EnumParse<AbilityEffectType>(at(index), true).value_or(AbilityEffectType::None);
    Target = EnumParse<AbilityTarget>(at(index + 1), true).value_or(AbilityTarget::None);
    K1 = ParseK(at(index + 2));
    K2 = ParseK(at(index + 3));
    K3 = ParseK(at(index + 4));
    index += VALUES_COUNT;
}

std::string EffectData::ToString() const {
    return fmt::format("Effect '{}'", EnumText(Type));
}

void AbilityData::OnParsed() {
    while (_rawEffectsData.size() < static_cast<std::size_t>(EFFECTS_RAW_DATA)) {
        _rawEffectsData.emplace_back();
    }
    // Effects is rebuilt from scratch, so a second run leaves no duplicates. The index goes 0, 5,
    // 10 for effects 1, 2 and 3.
    Effects.assign(1, EffectData{});
    int index = 0;
    for (int i = 0; i < EFFECTS_COUNT; ++i) {
        Effects.emplace_back().Parse(_rawEffectsData, index);
    }
}

// The raw texts are not copied either, so OnParsed must not run on the copy: it would replace the
// copied effects with blank ones.
AbilityData AbilityData::GetCopy() const {
    AbilityData copy;
    copy.ID = ID;
    copy.AbilityType = AbilityType;
    copy.Group = Group;
    copy.UnitType = UnitType;
    copy.Stars = Stars;
    copy.ReqFighterSkill = ReqFighterSkill;
    copy.Trigger = Trigger;
    copy.ActivationChance = ActivationChance;
    copy.Cooldown = Cooldown;
    copy.Effects = Effects;
    return copy;
}

std::string AbilityData::ToString() const {
    return fmt::format("Ability '{}'", EnumText(AbilityType));
}

}  // namespace vh
