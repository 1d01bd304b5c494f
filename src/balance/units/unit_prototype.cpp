/*
 * Finds unit prototypes by name in the units balance and works out what their stars cost in
 * shards. OnParsed must run before Get, which compares a lowered key with the stored Name by plain
 * equality. GetShardsProgress builds on GetShardsForNextStar.
 */
#include "balance/units/unit_prototype.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"
#include "base/logging/debug.h"

namespace vh {

namespace {
std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return detail::AsciiLower(c); });
    return text;
}
}  // namespace

const UnitPrototype* UnitPrototype::Get(std::string_view name) {
    std::string key(name);
    for (auto at = key.find("unit_"); at != std::string::npos; at = key.find("unit_", at)) {
        key.erase(at, 5);
    }
    key = AsciiLower(std::move(key));
    const UnitsBalance* units = GameBalance::Units();
    if (units == nullptr) {
        return nullptr;
    }
    for (const UnitPrototype& prototype : units->Prototypes) {
        if (prototype.Name == key) {
            return &prototype;
        }
    }
    return nullptr;
}

int UnitPrototype::GetShardsForNextStar(int star) const {
    const UnitsBalance* units = GameBalance::Units();
    const StarPrice* row = nullptr;
    if (units != nullptr) {
        for (const StarPrice& price : units->Shards) {
            if (price.RarityType == Rarity) {
                row = &price;
                break;
            }
        }
    }
    // Checked before the row, so star 0 or below logs no error even for a rarity without prices.
    if (star <= 0) {
        return 0;
    }
    if (row == nullptr) {
        Debug::LogError(fmt::format("no shard prices for the rarity {} of {}", EnumText(Rarity), ToString()));
        return 0;
    }
    // The index is the star itself: with six entries, star 5 is the last priced and star 6 gives
    // 0.
    if (star >= static_cast<int>(row->Prices.size())) {
        return 0;
    }
    return row->Prices[static_cast<std::size_t>(star)];
}

ShardsProgressResult UnitPrototype::GetShardsProgress(int current, int currentStar) const {
    // A negative currentStar selects the prototype's own: Stars 3 makes it 2, so Prices[3] is
    // looked up. A price of 0 gives a ratio of 1.
    if (currentStar < 0) {
        currentStar = Stars - 1;
    }
    return ShardsProgressResult(current, GetShardsForNextStar(currentStar + 1));
}

void UnitPrototype::OnParsed() {
    // The loop holds pointers so that the members themselves change, not copies.
    for (int32_t* level : {&FighterLvl, &CollectorLvl, &CrafterLvl, &CookLvl}) {
        if (*level == 0) {
            *level = 1;
        }
    }
    Name = AsciiLower(std::move(Name));
    std::erase(Abilities, AbilityType::None);
}

}  // namespace vh
