/*
 * Extends a school fixture balance in place with a small, hand-checkable set of equipment, battle
 * and prototype data. The items and battle tables are built fresh and replace the ones the balance
 * held, while the prototype and the ability levels are appended to its units table, which must
 * therefore exist beforehand. The rows refer to each other by number and type: sets list piece
 * ids, the prototype lists set ids and ability types. Units of the class here look their battle
 * values up through the static battle balance.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "school_model/units/meta_unit_model_base.h"
#include "support/rules/school_balance.h"

namespace vh::test {

using Specs = std::initializer_list<std::pair<BattleSpecs, float>>;

/// A school unit whose battle values come from the battle balance, as the client's unit's do.
class BattleUnit final : public MetaUnitModelBase {
public:
    using MetaUnitModelBase::MetaUnitModelBase;
    [[nodiscard]] float GetBattleValue(BattleSpecs spec, bool useDmgK) const override {
        // The unit passes itself along and holds no battle numbers of its own, so a change to the
        // battle balance shows at the next call.
        return GameBalance::Battle()->GetBattleValue(*this, spec, useDmgK);
    }
};

/// Adds to the school fixture balance the rows the equipment rules read: pieces 1-4, sets 21 (1, 2; from level
/// 1), 22 (3, 4; from level 10) and 23 (4; from level 20), a level table whose MaxHP is 100 + level, the
/// prototype "ann" that wears the three sets, and two abilities of the Geek.
inline void AddEquipmentRows(SchoolBalance& balance) {
    GameBalance& all = balance.Balance();
    auto items = std::make_shared<ItemsBalance>();
    const auto piece = [](int id, RarityType rarity, int minLevel, Specs specs) {
        EquipItemConfig row;
        row._id = id;
        row._name = "piece";
        row._rarity = rarity;
        row.MinLevel = minLevel;
        row.Modifiers = BattleSpecsModifiers(specs);
        return row;
    };
    // Piece 3 asks for level 8 while its set 22 asks for 10, so the two limits can be told apart.
    // Piece 4 belongs to both set 22 and set 23.
    items->Equip = {piece(1, RarityType::Common, 1, {{BattleSpecs::MaxHP, 10.0f}}),
                    piece(2, RarityType::Rare, 1, {{BattleSpecs::Hit, 2.0f}}),
                    piece(3, RarityType::Common, 8, {{BattleSpecs::Damage, 3.0f}}),
                    piece(4, RarityType::Uncommon, 1, {{BattleSpecs::Avoid, 1.0f}})};
    const auto set = [](int id, std::vector<int32_t> pieces, float minLevel, Specs specs) {
        EquipSetConfig row;
        row.Id = id;
        row.Equips = std::move(pieces);
        row.MinLevel = minLevel;
        row.Modifiers = BattleSpecsModifiers(specs);
        return row;
    };
    items->Sets = {set(21, {1, 2}, 1.0f, {{BattleSpecs::MaxHP, 5.0f}}),
                   set(22, {3, 4}, 10.0f, {{BattleSpecs::Damage, 1.0f}}),
                   set(23, {4}, 20.0f, {{BattleSpecs::Hit, 1.0f}})};
    all._items = items;

    auto battle = std::make_shared<BattleBalance>();
    // Rows are pushed from level 0 up so that a row's index is its level: index 50 holds MaxHP
    // 150. Damage stays 10 throughout.
    for (int level = 0; level <= 100; ++level) {
        BattleUnitSpecs row;
        row.Modifiers = BattleSpecsModifiers(
            {{BattleSpecs::MaxHP, 100.0f + static_cast<float>(level)}, {BattleSpecs::Damage, 10.0f}});
        battle->LevelBasedSpecs.push_back(row);
    }
    AbilityData basic;
    basic.AbilityType = AbilityType::Provoke;
    basic.Group = AbilityGroup::Basic;
    basic.UnitType = UnitType::Geek;
    AbilityData ultimate;
    ultimate.AbilityType = AbilityType::Retaliation;
    ultimate.Group = AbilityGroup::Ultimate;
    ultimate.UnitType = UnitType::Geek;
    // Only the ultimate sets a star count; the basic ability keeps the default.
    ultimate.Stars = 3;
    battle->Abilities = {basic, ultimate};
    all._battle = battle;

    UnitPrototype ann;
    ann.ID = 4;
    ann.Name = "ann";
    ann.Type = UnitType::Geek;
    ann.Rarity = RarityType::Common;
    ann.DMGK = 2.0f;
    ann.RankSets = {21, 22, 23};
    ann.Abilities = {AbilityType::Provoke, AbilityType::Retaliation};
    // Appended, not replaced: a second call on the same balance would add another "ann" and
    // another run of ability levels.
    all._units->Prototypes.push_back(ann);
    for (int level = 0; level <= 100; ++level) {
        AbilityLevelConfig row;
        // Level 10, for instance, costs 100 and has a K of 2.0. Index and level agree only if the
        // table was empty before.
        row.Cost = 10 * level;
        row.K = 1.0f + 0.1f * static_cast<float>(level);
        all._units->AbilityLevels.push_back(row);
    }
}

}  // namespace vh::test
