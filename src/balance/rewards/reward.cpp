/*
 * Parses a reward text into the typed fields of Reward and answers questions about the result. The
 * constructor picks Type from the first part of the text and keeps the text, trimmed for units, in
 * StrValue. Item and IsNothing read StrValue only when asked, and Item caches what it parsed, so
 * StrValue must not change after the first successful Item call.
 */
#include "balance/rewards/reward.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/units/unit_prototype.h"

namespace vh {

namespace {

// Empty parts are kept: "a__b" cut at '_' gives "a", "" and "b". There is at least one part even
// for an empty text, so parts[0] and back() are valid. The parts are views, so the text must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char splitter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto cut = text.find(splitter, start);
        parts.push_back(text.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos) {
            return parts;
        }
        start = cut + 1;
    }
}

std::string RemoveAll(std::string text, std::string_view what) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
    return text;
}

std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return detail::AsciiLower(c); });
    return text;
}

}  // namespace

Reward::Reward(std::string_view text) {
    if (text.empty()) {
        return;
    }
    const auto parts = Split(text, SPLITTER);
    // Currencies are tried first, so a name that is also a RewardType is read as a currency.
    if (const auto currency = ParseEnumText<::vh::CurrencyType>(parts[0])) {
        Type = RewardType::Currency;
        CurrencyType = *currency;
        StrValue = std::string(text);
        // A missing or unreadable amount gives 0, and the reward keeps its type.
        Value = parts.size() >= 2 ? ParseDecimalInt(parts[1]).value_or(0) : 0;
        return;
    }
    if (parts[0] == UNIT) {
        Type = RewardType::Unit;
        StrValue = RemoveAll(std::string(text), UNIT_PREFIX);
        const std::string_view last = parts.back();
        // A number in the last part is the count: a remaining "Knight_3" gives Value 3 and
        // StrValue "knight".
        if (const auto count = last.empty() ? std::nullopt : ParseDecimalInt(last)) {
            Value = *count;
            StrValue = AsciiLower(RemoveAll(StrValue, fmt::format("_{}", *count)));
        }
        return;
    }
    if (parts[0] == ITEM) {
        Type = RewardType::Item;
        // The item's type and id are not checked here; a malformed text shows up later as a null
        // Item().
        StrValue = std::string(text);
        return;
    }
    // An unknown first part leaves the reward as default-constructed, with no error.
    if (const auto type = ParseEnumText<RewardType>(parts[0])) {
        Type = *type;
        StrValue = std::string(text);
        Value = parts.size() >= 2 ? ParseDecimalInt(parts[1]).value_or(0) : 0;
    }
}

std::optional<ItemData> Reward::ToRewardItem() const {
    const auto parts = Split(StrValue, SPLITTER);
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto type = ParseEnumText<ItemType>(parts[1]);
    const auto id = ParseDecimalInt(parts[2]);
    if (!type || !id) {
        return std::nullopt;
    }
    return ItemData(*type, *id);
}

const ItemData* Reward::Item() const {
    if (Type != RewardType::Item) {
        return nullptr;
    }
    // Only a successful parse is cached; a bad text is parsed again on each call. This const
    // method writes the cache, so first calls from several threads must not overlap.
    if (!_rewardItem) {
        _rewardItem = ToRewardItem();
    }
    return _rewardItem ? &*_rewardItem : nullptr;
}

bool Reward::IsNothing() const {
    if (Type == RewardType::Item) {
        const ItemData* item = Item();
        // An item that cannot be parsed, like an unknown unit below, does not count as nothing.
        return item != nullptr && item->IsNothing();
    }
    if (Type == RewardType::Unit) {
        const UnitPrototype* prototype = UnitPrototype::Get(StrValue);
        return prototype != nullptr && prototype->ID > 9999;
    }
    return false;
}

// The cached item is left out, so the copy parses its own when first asked.
Reward Reward::GetCopy() const {
    Reward copy;
    copy.Type = Type;
    copy.CurrencyType = CurrencyType;
    copy.Value = Value;
    copy.StrValue = StrValue;
    return copy;
}

std::string Reward::ToString() const {
    return fmt::format("{} reward({})", EnumText(Type), StrValue);
}

}  // namespace vh
