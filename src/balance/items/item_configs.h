#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/battle/battle_specs_modifiers.h"
#include "balance/data/balance_enums.h"
#include "balance/data/parsable.h"
#include "balance/import/sheet_marks.h"
#include "balance/items/item_data.h"
#include "balance/rewards/reward.h"
#include "core/enums/unit_enums.h"

namespace vh {

/// The balance row behind an item.
class IItemConfig {
public:
    virtual ~IItemConfig() = default;
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual std::string Token() const = 0;
    [[nodiscard]] virtual std::string TokenShort() const = 0;
    [[nodiscard]] virtual RarityType Rarity() const = 0;
    [[nodiscard]] virtual ItemType Type() const = 0;
    [[nodiscard]] virtual int Id() const = 0;
};

/// An item with a card background of its own.
class ICustomBack {
public:
    virtual ~ICustomBack() = default;
    [[nodiscard]] virtual std::string BackName() const = 0;
};

/// An equipment piece.
class EquipItemConfig final : public IItemConfig, public ICustomBack {
public:
    static constexpr std::string_view PREFIX = "item_equip_";
    static constexpr std::string_view RARITY_PREFIX = "item_rarity_";

    int32_t _id = 0;
    std::string _name;
    RarityType _rarity = RarityType::Common;
    int32_t MinLevel = 0;
    std::vector<float> _specsModifiers;
    float Value = 0.0f;
    int32_t _randomWeight = 0;
    BattleSpecsModifiers Modifiers;
    VH_FIELDS(EquipItemConfig, _id, _name, _rarity, MinLevel, _specsModifiers, Value, _randomWeight, Modifiers);
    VH_FIELD_MARKS(EquipItemConfig, sheet::Repeat("_specsModifiers", 7), sheet::NoColumn("Modifiers"));

    [[nodiscard]] std::string Name() const override { return _name; }
    [[nodiscard]] std::string Token() const override;
    [[nodiscard]] std::string TokenShort() const override;
    [[nodiscard]] RarityType Rarity() const override { return _rarity; }
    [[nodiscard]] ItemType Type() const override { return ItemType::Equip; }
    [[nodiscard]] int Id() const override { return _id; }
    [[nodiscard]] std::string BackName() const override;
    [[nodiscard]] float RandomWeight() const { return static_cast<float>(_randomWeight); }
    [[nodiscard]] bool IsNothing() const { return _id > 9999; }
    [[nodiscard]] ItemData ToItem() const { return ItemData(ItemType::Equip, _id); }
    void OnParsed() { Modifiers = BattleSpecsModifiers(_specsModifiers); }
};

/// The pieces a unit wears for one rank, and the bonus of the whole set.
struct EquipSetConfig final {
    int32_t Id = 0;
    std::vector<int32_t> Equips;
    std::vector<float> _specsModifiers;
    float MinLevel = 0.0f;
    BattleSpecsModifiers Modifiers;
    VH_FIELDS(EquipSetConfig, Id, Equips, _specsModifiers, MinLevel, Modifiers);
    VH_FIELD_MARKS(EquipSetConfig, sheet::Repeat("Equips", 4), sheet::Repeat("_specsModifiers", 7),
                   sheet::NoColumn("Modifiers"));
    void OnParsed() { Modifiers = BattleSpecsModifiers(_specsModifiers); }
};

/// A pool of rewards a box draws from.
class DropGroup final : public IParsable {
public:
    int32_t Id = 0;
    std::string Token;
    int32_t Min = 0;
    int32_t Max = 0;
    std::vector<Reward> Rewards;
    VH_FIELDS(DropGroup, Id, Token, Min, Max, Rewards);
    VH_FIELD_MARKS(DropGroup, sheet::Repeat("Rewards", 50));

    [[nodiscard]] ::vh::RewardType RewardType() const {
        return Rewards.empty() ? ::vh::RewardType::None : Rewards.front().Type;
    }
    /// The currency range of a box opened from this group, by the school level the box was obtained at.
    [[nodiscard]] std::pair<int, int> GetResourceRange(const ItemData& boxItem) const;
    void OnParsed() override {}
};

/// A box that opens into rewards of its drop groups.
class BoxItemConfig final : public IItemConfig, public ICustomBack, public IParsable {
public:
    static constexpr std::string_view PREFIX = "item_box_";

    int32_t _id = 0;
    std::string _name;
    std::string _token;
    RarityType _rarity = RarityType::Common;
    std::vector<int32_t> Groups;
    VH_FIELDS(BoxItemConfig, _id, _name, _token, _rarity, Groups);

    [[nodiscard]] std::string Name() const override { return _name; }
    [[nodiscard]] std::string Token() const override { return _token; }
    [[nodiscard]] std::string TokenShort() const override { return _token; }
    [[nodiscard]] RarityType Rarity() const override { return _rarity; }
    [[nodiscard]] ItemType Type() const override { return ItemType::Box; }
    [[nodiscard]] int Id() const override { return _id; }
    [[nodiscard]] std::string BackName() const override;
    /// The drop groups of the current balance, in the order of Groups; ids without a row are skipped.
    [[nodiscard]] std::vector<const DropGroup*> GroupConfigs() const;
    void OnParsed() override {}
};

}  // namespace vh
