#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/reflection.h"
#include "core/enums/unit_enums.h"

namespace vh {

/// One spec factor.
struct BattleSpecsModifier final {
    BattleSpecs Spec = BattleSpecs::None;
    float K = 0.0f;
    VH_FIELDS(BattleSpecsModifier, Spec, K);

    BattleSpecsModifier() = default;
    BattleSpecsModifier(BattleSpecs spec, float k) : Spec(spec), K(k) {}
    [[nodiscard]] std::string ToString() const;
};

/// A small set of spec factors: built once from a row's seven sheet values, added up for a unit's equipment.
class BattleSpecsModifiers final {
public:
    static constexpr int COUNT = 7;
    static constexpr int CAPACITY = 15;
    /// The spec of each of the seven sheet values, by position.
    static constexpr BattleSpecs SpecsOrder[COUNT] = {BattleSpecs::Hit,        BattleSpecs::Avoid, BattleSpecs::Crit,
                                                      BattleSpecs::Initiative, BattleSpecs::MaxHP, BattleSpecs::Damage,
                                                      BattleSpecs::Power};

    BattleSpecsModifiers() { _modifiers.reserve(CAPACITY); }
    /// From sheet values: the first seven, skipping those within the tolerance of 0.
    explicit BattleSpecsModifiers(const std::vector<float>& sourceValues);
    BattleSpecsModifiers(std::initializer_list<std::pair<BattleSpecs, float>> modifiers);
    explicit BattleSpecsModifiers(const std::vector<BattleSpecsModifier>& modifiers);

    [[nodiscard]] const std::vector<BattleSpecsModifier>& Modifiers() const { return _modifiers; }
    [[nodiscard]] bool Exists() const { return !_modifiers.empty(); }

    /// Merges into the first entry of the spec when its K is above 0 (the merged entry moves to the end); otherwise
    /// appends beside it.
    void Add(BattleSpecs spec, float k);
    void Add(const BattleSpecsModifier& modifier) { Add(modifier.Spec, modifier.K); }
    void Add(const BattleSpecsModifiers& modifiers);

    /// K of the spec's first entry; 0 when the set lacks the spec. `defaultValue` stands only for a set that has
    /// no entry list at all, which a constructed set never is.
    [[nodiscard]] float Get(BattleSpecs spec, float defaultValue) const;
    float operator()(BattleSpecs spec, float defaultValue) const { return Get(spec, defaultValue); }

    [[nodiscard]] BattleSpecsModifiers Copy() const { return BattleSpecsModifiers(_modifiers); }
    friend BattleSpecsModifiers operator+(const BattleSpecsModifiers& a, const BattleSpecsModifiers& b);
    friend BattleSpecsModifiers operator-(const BattleSpecsModifiers& a, const BattleSpecsModifiers& b);
    [[nodiscard]] std::string ToString() const;

private:
    std::vector<BattleSpecsModifier> _modifiers;

public:
    VH_FIELDS(BattleSpecsModifiers, _modifiers);
};

}  // namespace vh
