/*
 * Works out which pieces a unit still has to wear to climb a rank, and carries out the steps that
 * change the inventory: putting a piece on, consuming a full set and opening a box. The items live
 * in GameData, while the balance supplies the sets, level limits and drops. The list of per-piece
 * states is the centre: equipping, the rank check and the badge counts are derived from it, and
 * building it can itself take a misplaced piece off. The counts are cached per unit and change
 * when UpdateEquipActionsCount runs. Start has to run first, since it fetches the player data and
 * the balance and gives units the hook that reads the cache.
 */
#include "school_model/meta/items_component_base.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/items/item_configs.h"
#include "balance/units/unit_prototype.h"
#include "core/framework/models.h"
#include "base/logging/debug.h"
#include "core/tools/random.h"
#include "core/tools/text_case.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

// Joins the names of the set bits after the piece's name. State 6, for example, holds
// ExistsInInventory (2) and LevelNeeded (4), so both names appear with a comma between them. None
// is skipped in the loop because its value is 0 and Has would report it for any state.
std::string UnitEquipStateInfo::ToString() const {
    std::string state;
    for (const auto& entry : EnumEntries<UnitEquipItemState>()) {
        if (entry.value != UnitEquipItemState::None && Has(entry.value)) {
            state += fmt::format("{}{}", state.empty() ? "" : ", ", entry.name);
        }
    }
    return fmt::format("{} {}", Config != nullptr ? Config->Name() : std::string(), state.empty() ? "None" : state);
}

// The current level itself counts as unlocked: with currentLevel 5, level 5 is unlocked and level
// 6 is not. Without a battle balance, Location and LevelInLocation keep their 0.
ItemLocationInfo::ItemLocationInfo(int level, int currentLevel) : Level(level), Unlocked(currentLevel >= level) {
    if (const BattleBalance* battle = GameBalance::Battle()) {
        std::tie(Location, LevelInLocation) = battle->GetLocationAndRelativeLevelByAbsolute(level);
    }
}

ItemsComponentBase::~ItemsComponentBase() = default;

void ItemsComponentBase::Start() {
    Data = Models::Get<GameData>();
    if (Data != nullptr) {
        _equipListUpdated = Data->EquipListUpdated.Connect([this] { OnEquipListUpdated(); });
        _itemsListUpdated = Data->ItemsListUpdated.Connect([this] { OnItemsListUpdated(); });
    }
    _balance = GameBalance::Items();
    // The units may outlive this component; once it is gone they count 0, as without a counter.
    _installed = std::make_shared<bool>(true);
    // The hook is one slot shared by the units, so the component started last answers for them.
    // The lambda holds a bare this, which is why the weak pointer has to be tested before any
    // member is touched.
    MetaUnitModelBase::GetEquipActionsCount() =
        [this, alive = std::weak_ptr<bool>(_installed)](const MetaUnitModelBase& unit) {
            return alive.expired() ? 0 : GetPossibleEquipActionsCount(unit);
        };
}

// RankIndex picks the set directly: index 0 asks for the set in RankSets[0]. An empty optional
// means there is no set to collect, which differs from a set whose individual rows are absent.
std::optional<std::vector<const EquipItemConfig*>> ItemsComponentBase::GetEquipNeededForNextUnitRank(
    const MetaUnitModelBase& unit) const {
    const UnitPrototype* prototype = unit.Prototype();
    const int rank = unit.GetParamInt(UnitParam::RankIndex);
    if (prototype == nullptr || _balance == nullptr || prototype->RankSets.empty() || rank < 0 ||
        rank >= static_cast<int>(prototype->RankSets.size())) {
        return std::nullopt;
    }
    const int32_t setId = prototype->RankSets[static_cast<std::size_t>(rank)];
    const auto set = std::ranges::find(_balance->Sets, setId, &EquipSetConfig::Id);
    if (set == _balance->Sets.end()) {
        return std::nullopt;
    }
    std::vector<const EquipItemConfig*> pieces;
    for (const int32_t id : set->Equips) {
        // A null result is pushed as well, because the position in this list is the slot number
        // the piece is worn in.
        pieces.push_back(_balance->GetEquipConfig(id));
    }
    return pieces;
}

// The entries are copies, so changing one leaves the stored item as it was. Callers that want to
// alter the inventory must find the stored entry through Data.
std::vector<ItemData> ItemsComponentBase::GetCurrentUnitEquip(const MetaUnitModelBase& unit) const {
    std::vector<ItemData> worn;
    if (Data != nullptr) {
        for (const ItemData& item : Data->Items()) {
            if (item.Type == ItemType::Equip && item.OwnerUnit == unit.Id) {
                worn.push_back(item);
            }
        }
    }
    return worn;
}

std::vector<UnitEquipStateInfo> ItemsComponentBase::GetCurrentUnitEquipStates(const MetaUnitModelBase& unit) {
    std::vector<UnitEquipStateInfo> states;
    const auto needed = GetEquipNeededForNextUnitRank(unit);
    if (!needed) {
        return states;
    }
    // One working copy serves all slots: each call below removes or releases the piece it has
    // dealt with. Slots must be visited in ascending order, because a released piece is given slot
    // 0 and would be picked up again if slot 0 were examined later.
    std::vector<ItemData> worn = GetCurrentUnitEquip(unit);
    for (std::size_t slot = 0; slot < needed->size(); ++slot) {
        // A set id without an equipment row has no entry; the pieces after it keep their slots.
        if (const EquipItemConfig* piece = (*needed)[slot]) {
            states.push_back(GetCurrentUnitEquipState(piece, worn, unit, static_cast<uint8_t>(slot)));
        }
    }
    return states;
}

// Settles one slot in a fixed order: a finished unit, then the piece worn there, then a spare in
// the inventory, then what hinders or helps getting it. An Equipped result returns early and so
// never carries another bit; the remaining bits can combine.
UnitEquipStateInfo ItemsComponentBase::GetCurrentUnitEquipState(const EquipItemConfig* config,
                                                                std::vector<ItemData>& currentItems,
                                                                const MetaUnitModelBase& unit, uint8_t slot) {
    UnitEquipStateInfo info;
    info.Config = config;
    info.Slot = slot;
    // A unit past its last rank has had its final set consumed, so its pieces are reported as worn
    // without looking at the items.
    if (unit.HasFlag(UnitFlag::MaxRankReached)) {
        info.State = UnitEquipItemState::Equipped;
        return info;
    }
    const auto inSlot = std::ranges::find(currentItems, slot, &ItemData::OwnerUnitSlot);
    if (inSlot != currentItems.end()) {
        if (inSlot->Id == config->Id()) {
            currentItems.erase(inSlot);
            info.State = info.State | UnitEquipItemState::Equipped;
            return info;
        }
        // A piece worn where the set wants another comes off and stays in the list as it is, unmerged.
        if (Data != nullptr) {
            // inSlot points into the caller's copied list, so the stored item has to be found and
            // released separately. The search comes before the copy is released, while the copy
            // still describes the item as it is stored.
            if (ItemData* stored = Data->FindItem([&](const ItemData& item) { return item.Equals(&*inSlot); })) {
                stored->SetUnitOwner(0, 0);
            }
        }
        inSlot->SetUnitOwner(0, 0);
    }
    if (Data != nullptr) {
        // Owner 0 stands for "worn by nobody", so a piece on another unit is not offered as a
        // spare.
        if (const ItemData* spare = Data->FindItem([&](const ItemData& item) {
                return item.Type == ItemType::Equip && item.Id == config->Id() && item.OwnerUnit == 0;
            })) {
            info.InventoryItem = *spare;
            info.State = info.State | UnitEquipItemState::ExistsInInventory;
        }
    }
    // Too low a level hides the question of where to find the piece, so LevelNeeded and CanFind
    // exclude each other. With MinLevel 10, a unit at level 7 and a spare in stock, State becomes
    // 2 | 4 = 6 and Info is 10.
    if (unit.Level() < config->MinLevel) {
        info.State = info.State | UnitEquipItemState::LevelNeeded;
        info.Info = config->MinLevel;
    } else if (!GetItemLocationsAndLevels(config, true).empty()) {
        info.State = info.State | UnitEquipItemState::CanFind;
    }
    return info;
}

// The caller's entry serves only to name the piece and the slot; the states are computed afresh,
// so an outdated entry cannot equip an item that has since gone. Even a false result may have
// taken off a misplaced piece, because that happens while the states are built.
bool ItemsComponentBase::EquipItem(MetaUnitModelBase* unit, const UnitEquipStateInfo& stateInfo) {
    if (unit == nullptr || !stateInfo.InventoryItem || stateInfo.InventoryItem->Type != ItemType::Equip ||
        Data == nullptr) {
        return false;
    }
    const ItemData& item = *stateInfo.InventoryItem;
    const uint8_t slot = stateInfo.Slot;
    std::vector<UnitEquipStateInfo> states = GetCurrentUnitEquipStates(*unit);
    // Both id and slot must match, since a set may ask for the same piece in two slots.
    const auto entry = std::ranges::find_if(states, [&](const UnitEquipStateInfo& state) {
        return state.Config != nullptr && state.Config->Id() == item.Id && state.Slot == slot;
    });
    if (entry == states.end() || !entry->Has(UnitEquipItemState::ExistsInInventory) ||
        entry->Has(UnitEquipItemState::LevelNeeded)) {
        return false;
    }
    // The worn version is prepared as a separate copy because removal has to be given the item as
    // it is stored, still without an owner. The spare leaves the inventory before its worn version
    // enters it.
    ItemData worn = entry->InventoryItem->GetCopy();
    worn.SetUnitOwner(unit->Id, slot);
    Data->RemoveItem(*entry->InventoryItem, true);
    Data->AddItem(worn, false);
    entry->State = UnitEquipItemState::Equipped;
    unit->OnItemsEquipped(item);
    return true;
}

// Not const, because building the states may take a misplaced piece off the unit.
bool ItemsComponentBase::CanIncreaseRank(const MetaUnitModelBase& unit) {
    // Only a unit marked past its last rank is done: at its last rank index it still wears that rank's set, and
    // raising the rank then consumes the set and marks the unit.
    if (unit.HasFlag(UnitFlag::MaxRankReached)) {
        return false;
    }
    return std::ranges::all_of(GetCurrentUnitEquipStates(unit),
                               [](const UnitEquipStateInfo& state) { return state.Has(UnitEquipItemState::Equipped); });
}

// Compares with the last valid index: with three sets, index 2 is the last rank and already gives
// true. Being on that rank is not the end yet, as its set can still be consumed; the flag alone
// marks that. A unit without a prototype or sets compares against -1.
bool ItemsComponentBase::MaxRankReached(const MetaUnitModelBase& unit) {
    if (unit.HasFlag(UnitFlag::MaxRankReached)) {
        return true;
    }
    const UnitPrototype* prototype = unit.Prototype();
    const int sets = prototype != nullptr ? static_cast<int>(prototype->RankSets.size()) : 0;
    return unit.GetParamInt(UnitParam::RankIndex) >= sets - 1;
}

// With three sets the index goes 0, 1, 2, and the fourth successful call sets the flag while the
// index stays 2. The set is checked before anything is removed, so a refused call consumes
// nothing.
bool ItemsComponentBase::IncreaseRank(MetaUnitModelBase& unit) {
    if (!CanIncreaseRank(unit)) {
        return false;
    }
    if (Data != nullptr) {
        const uint8_t id = unit.Id;
        Data->RemoveAllItems(
            [id](const ItemData& item) { return item.Type == ItemType::Equip && item.OwnerUnit == id; });
    }
    // Tested before the index moves; testing afterwards would mark the unit on arriving at its
    // last rank, and that rank's set could never be consumed.
    if (MaxRankReached(unit)) {
        unit.SetFlag(UnitFlag::MaxRankReached);
    } else {
        unit.Params[UnitParam::RankIndex] += 1.0f;
    }
    // Called last, so the unit reacts with its new rank or flag in place and the old set gone.
    unit.OnRankUpgraded();
    return true;
}

std::vector<ItemLocationInfo> ItemsComponentBase::GetItemLocationsAndLevels(const IItemConfig* config,
                                                                            bool availableLevelOnly) const {
    std::vector<ItemLocationInfo> locations;
    const BattleBalance* battle = GameBalance::Battle();
    if (config == nullptr || battle == nullptr || Data == nullptr) {
        return locations;
    }
    // PveLevel counts the levels passed, so the one being played is the next: 4 passed gives 5.
    const int currentLevel = Data->PveLevel + 1;
    // Builds the text that item rewards carry: an Equip item with id 12 becomes item_equip_12.
    const std::string token = TextCase::ToLower(fmt::format("item_{}_{}", EnumName(config->Type()), config->Id()));
    // Reward texts are matched exactly: only lower-case item rewards are found.
    const auto drops = [&](const Reward& reward) {
        return reward.Type == RewardType::Item && reward.StrValue == token;
    };
    std::vector<int> levels = battle->GetRewardsLevels(currentLevel, drops, availableLevelOnly);
    if (!availableLevelOnly) {
        // A level ahead whose replays pay the item is a place to win it too, once its first win is behind: without
        // it a new player saw nowhere at all for the pieces only replays pay.
        const int replayed = static_cast<int>(battle->PveSubReward.size());
        // Asking as if the player stood at the end of the replay table makes every level before it
        // count as passed, so its replay rewards are searched. With 30 rows and current level 5,
        // levels 5 to 29 are kept: lower ones are in the list already, and level 30 would be
        // matched by its first win instead.
        for (const int level : battle->GetRewardsLevels(replayed, drops, true)) {
            if (level >= currentLevel && level < replayed) {
                levels.push_back(level);
            }
        }
        std::sort(levels.begin(), levels.end());
        // A level that pays the item both on its first win and on replays was added twice. unique
        // drops only neighbouring duplicates, hence the sort before it: 3, 8, 8, 12 becomes 3, 8,
        // 12.
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    }
    for (const int level : levels) {
        ItemLocationInfo info(level, currentLevel);
        if (info.Location >= 0) {  // a reward row past the campaign's last level names nowhere to go
            locations.push_back(info);
        }
    }
    return locations;
}

std::vector<ItemLocationInfo> ItemsComponentBase::GetItemLocationsAndLevels(const ItemData& item,
                                                                            bool availableLevelOnly) const {
    return GetItemLocationsAndLevels(item.Config(), availableLevelOnly);
}

// Counts what the player could do now: each spare piece the unit may wear, plus one when the rank
// can be raised. Two wearable spares give 2; a fully worn set gives 0 + 1 = 1, since worn pieces
// carry no ExistsInInventory. A unit past its last rank gives 0.
int ItemsComponentBase::CalculatePossibleEquipActionsCount(const MetaUnitModelBase& unit) {
    const auto states = GetCurrentUnitEquipStates(unit);
    const auto count = std::ranges::count_if(states, [](const UnitEquipStateInfo& state) {
        return state.Has(UnitEquipItemState::ExistsInInventory) && !state.Has(UnitEquipItemState::LevelNeeded);
    });
    return static_cast<int>(count) + (CanIncreaseRank(unit) ? 1 : 0);
}

void ItemsComponentBase::UpdateEquipActionsCount(const MetaUnitModelBase& unit, bool throwEvent) {
    const int count = CalculatePossibleEquipActionsCount(unit);
    const auto entry =
        std::ranges::find(_possibleEquipActionsCount, static_cast<int>(unit.Id), &std::pair<int, int>::first);
    if (entry != _possibleEquipActionsCount.end()) {
        // An unchanged count returns without a signal, so repeated updates do not wake the
        // listeners.
        if (entry->second == count) {
            return;
        }
        entry->second = count;
    } else {
        // A unit counted for the first time raises the signal even when its count is 0.
        _possibleEquipActionsCount.emplace_back(unit.Id, count);
    }
    if (throwEvent) {
        // Sent after the entry is stored, so a listener that asks for the count gets the new one.
        EquipActionsCountChanged();
    }
}

// A unit that was never counted gives 0, the same as one with nothing to do.
int ItemsComponentBase::GetPossibleEquipActionsCount(const MetaUnitModelBase& unit) const {
    const auto entry =
        std::ranges::find(_possibleEquipActionsCount, static_cast<int>(unit.Id), &std::pair<int, int>::first);
    return entry != _possibleEquipActionsCount.end() ? entry->second : 0;
}

// Entries stay in the cache when their count falls to 0, so its size is not the answer and the
// positive ones have to be counted.
int ItemsComponentBase::UnitsWithPossibleEquipActionsCount() const {
    return static_cast<int>(std::ranges::count_if(_possibleEquipActionsCount,
                                                  [](const std::pair<int, int>& entry) { return entry.second > 0; }));
}

std::vector<int> ItemsComponentBase::UnitsWithPossibleEquipActions() const {
    std::vector<int> ids;
    for (const auto& [id, count] : _possibleEquipActionsCount) {
        if (count > 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The box is taken out of the inventory before anything is drawn, so a box that is not stored
// yields no rewards and Success stays false. The caller receives the rewards and has to grant
// them.
OpenedBoxResult ItemsComponentBase::OpenBox(const ItemData& boxItem) {
    OpenedBoxResult result;
    std::optional<ItemData> stored = Data != nullptr ? Data->RemoveItem(boxItem, false) : std::nullopt;
    if (!stored) {
        return result;
    }
    result.Success = true;
    result.Rewards = GetBoxRewards(*stored);
    // Moved only after the draw, which still reads the stored box.
    result.OpenedBox = std::move(stored);
    return result;
}

// Each drop group of the box contributes at most one reward, and a group without rewards
// contributes none. The balance is fetched here directly, so this does not depend on Start.
std::vector<Reward> ItemsComponentBase::GetBoxRewards(const ItemData& boxItem) const {
    std::vector<Reward> rewards;
    const ItemsBalance* items = GameBalance::Items();
    if (items == nullptr) {
        return rewards;
    }
    const auto config = std::ranges::find(items->Boxes, boxItem.Id, &BoxItemConfig::_id);
    if (config == items->Boxes.end()) {
        return rewards;
    }
    for (const DropGroup* group : config->GroupConfigs()) {
        if (auto reward = GetDropGroupReward(*group, boxItem)) {
            rewards.push_back(std::move(*reward));
        }
    }
    return rewards;
}

namespace {
// An int in [min, max); a group authored with its bounds reversed gives its minimum instead of failing the
// opening of a box that is already used up.
int DrawCount(int min, int max, int groupId) {
    if (min > max) {
        Debug::LogError(fmt::format("Drop group {} has its minimum {} above its maximum {}", groupId, min, max));
        return min;
    }
    return Random::Range(min, max);
}
}  // namespace

// Two steps: a random entry of the group decides what is won, then the group's own type decides
// how the amount is drawn. For units and items the entry's own Value is overwritten; types without
// a case keep the entry exactly as authored.
std::optional<Reward> ItemsComponentBase::GetDropGroupReward(const DropGroup& group, const ItemData& boxItem) const {
    if (group.Rewards.empty()) {
        return std::nullopt;
    }
    const Reward picked = Random::RandomValue(group.Rewards);
    switch (group.RewardType()) {
        case RewardType::Currency: {
            // Currency bounds are asked for with the box at hand, whereas units and items use the
            // group's fixed Min and Max.
            const auto [min, max] = group.GetResourceRange(boxItem);
            return Reward(picked.CurrencyType, DrawCount(min, max, group.Id));
        }
        case RewardType::Unit:
        case RewardType::Item: {
            Reward copy = picked.GetCopy();
            copy.Value = DrawCount(group.Min, group.Max, group.Id);
            return copy;
        }
        default:
            return picked;
    }
}

}  // namespace vh
