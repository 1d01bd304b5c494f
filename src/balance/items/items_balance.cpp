/*
 * Builds the text tokens of item rows and resolves ids to rows of the items balance. The lookups
 * scan the lists in order, so the first row with an id wins, and they return pointers into the
 * vectors, which stay valid only while those vectors are unchanged. OnParsed erases rows and so
 * has to run before such pointers are handed out.
 */
#include "balance/items/items_balance.h"

#include <algorithm>

#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"

namespace vh {

namespace {
std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return detail::AsciiLower(c); });
    return text;
}
std::string RemoveAll(std::string text, std::string_view what) {
    // The search resumes at the same position because the erase has moved the following text
    // there. The pattern must not be empty, or the loop would never end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
        text.erase(at, what.size());
    }
    return text;
}
}  // namespace

std::string EquipItemConfig::Token() const {
    return AsciiLower(_name + "_" + EnumText(_rarity));
}

std::string EquipItemConfig::TokenShort() const {
    // The prefix is removed before lowercasing, so it matches only in its exact lowercase
    // spelling: item_equip_Sword with the rarity text Common gives sword_common.
    return AsciiLower(RemoveAll(_name, PREFIX) + "_" + EnumText(_rarity));
}

std::string EquipItemConfig::BackName() const {
    return AsciiLower(std::string(RARITY_PREFIX) + EnumText(_rarity));
}

std::string BoxItemConfig::BackName() const {
    return AsciiLower(std::string(EquipItemConfig::RARITY_PREFIX) + EnumText(_rarity));
}

std::vector<const DropGroup*> BoxItemConfig::GroupConfigs() const {
    std::vector<const DropGroup*> groups;
    const ItemsBalance* items = GameBalance::Items();
    if (items == nullptr) {
        return groups;
    }
    // An id listed twice in Groups gives its group twice.
    for (const int id : Groups) {
        const auto it = std::find_if(items->DropGroup.begin(), items->DropGroup.end(),
                                     [id](const DropGroup& group) { return group.Id == id; });
        if (it != items->DropGroup.end()) {
            groups.push_back(&*it);
        }
    }
    return groups;
}

std::pair<int, int> DropGroup::GetResourceRange(const ItemData& boxItem) const {
    // The first reward alone decides for the whole group; an empty group reads as type None and
    // leaves here, before front() is used.
    if (RewardType() != ::vh::RewardType::Currency || Rewards.front().CurrencyType == CurrencyType::None) {
        return {0, 0};
    }
    const SchoolLevelConfig* level = SchoolLevelConfig::GetCurrent(boxItem.ValueInt());
    return level != nullptr ? level->GetBoxResourcesRange(Rewards.front().CurrencyType) : std::pair{0, 0};
}

const EquipItemConfig* ItemsBalance::GetEquipConfig(int id) const {
    for (const auto& row : Equip) {
        if (row._id == id) {
            return &row;
        }
    }
    return nullptr;
}

const IItemConfig* ItemsBalance::GetConfig(ItemType type, int id) const {
    if (type == ItemType::Box) {
        for (const auto& row : Boxes) {
            if (row._id == id) {
                return &row;
            }
        }
        return nullptr;
    }
    return type == ItemType::Equip ? GetEquipConfig(id) : nullptr;
}

void ItemsBalance::OnParsed() {
    // Nameless rows go first, so modifiers are built only for the rows that stay.
    std::erase_if(Equip, [](const EquipItemConfig& row) { return row._name.empty(); });
    for (auto& row : Equip) {
        row.OnParsed();
    }
    std::erase_if(Sets, [](const EquipSetConfig& row) { return row.Equips.empty(); });
    for (auto& row : Sets) {
        row.OnParsed();
    }
}

}  // namespace vh
