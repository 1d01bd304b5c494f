/*
 * Keeps a small list of spec factors and combines such lists. The constructors and both operators
 * put every entry through Add, so its merge rule shapes each set, and Get then reads the first
 * entry of a spec. The order of entries therefore matters.
 */
#include "balance/battle/battle_specs_modifiers.h"

#include <cmath>

#include <fmt/format.h>

#include "balance/data/enum_text.h"

namespace vh {

namespace {
// Sheet values closer to 0 than this leave no entry, so a row of zeros yields a set for which
// Exists is false. Negative factors such as -0.5 are kept.
constexpr float kPrecision = 1e-6f;
}

std::string BattleSpecsModifier::ToString() const {
    return fmt::format("({} +{})", EnumText(Spec), K);
}

BattleSpecsModifiers::BattleSpecsModifiers(const std::vector<float>& sourceValues) : BattleSpecsModifiers() {
    for (std::size_t i = 0; i < static_cast<std::size_t>(COUNT) && i < sourceValues.size(); ++i) {
        if (!(std::fabs(sourceValues[i]) < kPrecision)) {
            Add(SpecsOrder[i], sourceValues[i]);
        }
    }
}

BattleSpecsModifiers::BattleSpecsModifiers(std::initializer_list<std::pair<BattleSpecs, float>> modifiers)
    : BattleSpecsModifiers() {
    for (const auto& [spec, k] : modifiers) {
        Add(spec, k);
    }
}

BattleSpecsModifiers::BattleSpecsModifiers(const std::vector<BattleSpecsModifier>& modifiers) : BattleSpecsModifiers() {
    for (const auto& modifier : modifiers) {
        Add(modifier);
    }
}

// Looks at the first entry of the spec alone. Adding Hit 0.25 to {Hit 0.5, Crit 0.1} gives {Crit
// 0.1, Hit 0.75}; adding it to {Hit -0.5} gives {Hit -0.5, Hit 0.25}, for which Get returns -0.5.
void BattleSpecsModifiers::Add(BattleSpecs spec, float k) {
    for (auto it = _modifiers.begin(); it != _modifiers.end(); ++it) {
        if (it->Spec == spec) {
            if (it->K > 0.0f) {
                k = it->K + k;
                _modifiers.erase(it);
            }
            // The loop has to end here, since erase has invalidated the iterator.
            break;
        }
    }
    _modifiers.emplace_back(spec, k);
}

// The argument must be a different set, because Add changes the list that the loop would be
// walking.
void BattleSpecsModifiers::Add(const BattleSpecsModifiers& modifiers) {
    for (const auto& modifier : modifiers._modifiers) {
        Add(modifier);
    }
}

float BattleSpecsModifiers::Get(BattleSpecs spec, float /*defaultValue*/) const {
    for (const auto& modifier : _modifiers) {
        if (modifier.Spec == spec) {
            return modifier.K;
        }
    }
    return 0.0f;
}

BattleSpecsModifiers operator+(const BattleSpecsModifiers& a, const BattleSpecsModifiers& b) {
    BattleSpecsModifiers sum = a.Copy();
    for (const auto& modifier : b._modifiers) {
        sum.Add(modifier.Spec, modifier.K);
    }
    return sum;
}

// Adds the negated factors: Hit 0.75 minus Hit 0.25 leaves 0.5. A spec found only in b ends up as
// a negative entry, and equal factors leave an entry of 0 rather than none.
BattleSpecsModifiers operator-(const BattleSpecsModifiers& a, const BattleSpecsModifiers& b) {
    BattleSpecsModifiers difference = a.Copy();
    for (const auto& modifier : b._modifiers) {
        difference.Add(modifier.Spec, -modifier.K);
    }
    return difference;
}

std::string BattleSpecsModifiers::ToString() const {
    std::string text = "BattleSpecsModifier[" + std::to_string(_modifiers.size()) + "]: {";
    for (std::size_t i = 0; i < _modifiers.size(); ++i) {
        text += (i == 0 ? "" : ", ") + _modifiers[i].ToString();
    }
    return text + "}";
}

}  // namespace vh
