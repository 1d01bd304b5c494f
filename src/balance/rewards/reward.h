#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "balance/data/balance_enums.h"
#include "balance/items/item_data.h"
#include "core/enums/currency_enums.h"

namespace vh {

/// A reward of any kind, parsed once from its short text ("soft_100", "unit_hero_2", "item_equip_12", "custom_3").
class Reward final {
public:
    static constexpr std::string_view UNIT = "unit";
    static constexpr std::string_view UNIT_PREFIX = "unit_";
    static constexpr std::string_view ITEM = "item";
    static constexpr char SPLITTER = '_';

    RewardType Type = RewardType::None;
    ::vh::CurrencyType CurrencyType = ::vh::CurrencyType::None;
    int Value = 0;
    std::string StrValue;
    VH_FIELDS(Reward, Type, CurrencyType, Value, StrValue);

    Reward() = default;
    Reward(::vh::CurrencyType currency, int value) : Type(RewardType::Currency), CurrencyType(currency), Value(value) {}
    Reward(RewardType type, std::string strValue) : Type(type), StrValue(std::move(strValue)) {}
    /// Parses a reward text; a text that matches no form gives an empty reward.
    explicit Reward(std::string_view text);
    static Reward FromStr(std::string_view text) { return Reward(text); }

    /// The item of an Item reward, built on first use; null for other kinds and for texts that build no item.
    [[nodiscard]] const ItemData* Item() const;
    /// Builds the item of "item_<ItemType>_<id>"; none for any other shape.
    [[nodiscard]] std::optional<ItemData> ToRewardItem() const;
    /// True for an item or unit reward whose id stands for nothing.
    [[nodiscard]] bool IsNothing() const;
    [[nodiscard]] Reward GetCopy() const;
    [[nodiscard]] std::string ToString() const;

private:
    mutable std::optional<ItemData> _rewardItem;
};

}  // namespace vh
