/*
 * Exercises equipment, ranks, drop locations and boxes against a small balance whose rows the
 * tests edit in place. The component reads those rows and the player's item list in GameData, and
 * the unit supplies its id, rank and skill. Equipping moves pieces between inventory and unit
 * within that one list, and raising a rank removes the worn ones. Most checks therefore look at
 * the list and its signals as well as at the returned value. The last two tests cover item values
 * and the old item format without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/serialization/serialization_error.h"
#include "core/tools/random.h"
#include "school_model/meta/dormant/items_loader_old.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/items_component_base.h"
#include "support/rules/equipment_balance.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

using State = UnitEquipItemState;

// The equipment rows and GameData are in place before items.Start(), and school is declared before
// items because the component is constructed from it. Skill 5 keeps the unit below the level 8
// that piece 3 needs, and id 7 is the owner number that marks a piece as worn by this unit.
class ItemsComponentTest : public test::SchoolTest {
protected:
    ItemsComponentTest() {
        test::AddEquipmentRows(balance);
        data = Models::Add<GameData>();
        items.Start();
        unit = std::make_shared<test::BattleUnit>(UnitType::Geek, UnitClass::Kid);
        unit->SetPrototypeName("ann");
        unit->Params[UnitParam::FighterSkill] = 5.0f;
        unit->SetId(7, false);
        unit->UpdateCachedData();
    }

    // Owner 0 means the piece lies in the inventory, and any other owner is the id of the unit
    // wearing it.
    ItemData Piece(int id, uint8_t owner = 0, uint8_t slot = 0, uint8_t count = 1) {
        ItemData item(ItemType::Equip, id);
        item.SetUnitOwner(owner, slot);
        item.Count = count;
        return item;
    }
    // Returns null when no entry matches both the id and the owner. The slot is not compared. The
    // checks call it again after each change, so no pointer is kept while the list is being
    // altered.
    [[nodiscard]] const ItemData* Stored(int id, uint8_t owner) const {
        return data->FindItem([&](const ItemData& item) { return item.Id == id && item.OwnerUnit == owner; });
    }

    std::shared_ptr<GameData> data;
    ModelBase school;
    ItemsComponentBase items{school};
    std::shared_ptr<test::BattleUnit> unit;
};

TEST_F(ItemsComponentTest, APieceInTheWrongSlotComesOffAndTheNextSlotShowsInventoryAndLevel) {
    data->AddItem(Piece(2, 7, 0), true);  // the set wants piece 1 in slot 0
    // This query also changes data. It takes piece 2 off the unit, turning owner 7 into owner 0,
    // before it judges slot 1, and that is why slot 1 can report the piece as available. Code that
    // only wants to look must expect the list to change.
    const auto states = items.GetCurrentUnitEquipStates(*unit);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_FALSE(states[0].Has(State::Equipped));
    EXPECT_EQ(states[0].Slot, 0);
    ASSERT_NE(Stored(2, 0), nullptr);
    EXPECT_EQ(Stored(2, 0)->OwnerUnitSlot, 0);
    // Piece 2, now off, waits in the inventory for slot 1.
    EXPECT_EQ(states[1].State, State::ExistsInInventory);
    EXPECT_EQ(states[1].Slot, 1);
    EXPECT_FALSE(items.CanIncreaseRank(*unit));

    // The next rank's set: piece 3 needs level 8, piece 4 is nowhere.
    unit->Params[UnitParam::RankIndex] = 1.0f;
    const auto next = items.GetCurrentUnitEquipStates(*unit);
    ASSERT_EQ(next.size(), 2u);
    // LevelNeeded stands alone here because piece 3 is not owned at all. Once it is in the
    // inventory the two flags are combined, as the next test shows. Info carries the level
    // required.
    EXPECT_EQ(next[0].State, State::LevelNeeded);
    EXPECT_EQ(next[0].Info, 8);
    EXPECT_EQ(next[1].State, State::None);
    EXPECT_EQ(next[0].ToString(), "piece LevelNeeded");
}

TEST_F(ItemsComponentTest, EquippingTakesOnePieceFromTheInventoryAndRaisesTheBonuses) {
    data->AddItem(Piece(1, 0, 0, 3), true);
    auto states = items.GetCurrentUnitEquipStates(*unit);
    ASSERT_TRUE(states[0].Has(State::ExistsInInventory));
    EXPECT_FALSE(items.EquipItem(nullptr, states[0]));
    EXPECT_FALSE(items.EquipItem(unit.get(), states[1]));  // piece 2 is not there

    int equipEvents = 0;
    ScopedConnection listen = data->EquipListUpdated.Connect([&] { ++equipEvents; });
    ASSERT_TRUE(items.EquipItem(unit.get(), states[0]));
    EXPECT_EQ(Stored(1, 0)->Count, 2);
    ASSERT_NE(Stored(1, 7), nullptr);
    EXPECT_EQ(Stored(1, 7)->Count, 1);
    // One equip touches two entries, the stack that drops from 3 to 2 and the new worn piece, yet
    // listeners hear of it once.
    EXPECT_EQ(equipEvents, 1);
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::MaxHP), 10.0f);
    EXPECT_FLOAT_EQ(unit->MaxHealth(), 115.0f);
    EXPECT_TRUE(items.GetCurrentUnitEquipStates(*unit)[0].Has(State::Equipped));

    // Equipping the same slot again finds it worn: nothing moves.
    EXPECT_FALSE(items.EquipItem(unit.get(), states[0]));
    EXPECT_EQ(Stored(1, 0)->Count, 2);

    // A piece the unit's level does not allow stays in the inventory.
    unit->Params[UnitParam::RankIndex] = 1.0f;
    data->AddItem(Piece(3), true);
    const auto next = items.GetCurrentUnitEquipStates(*unit);
    // Being in the inventory is not enough: the flags are combined, and EquipItem refuses as long
    // as LevelNeeded is among them.
    EXPECT_EQ(next[0].State, State::ExistsInInventory | State::LevelNeeded);
    EXPECT_FALSE(items.EquipItem(unit.get(), next[0]));
    EXPECT_EQ(Stored(3, 0)->Count, 1);
}

TEST_F(ItemsComponentTest, RanksRiseOnceTheSetIsWornAndTheLastRankIsMarked) {
    data->AddItem(Piece(1, 7, 0), true);
    ASSERT_FALSE(items.CanIncreaseRank(*unit));
    EXPECT_FALSE(items.IncreaseRank(*unit));
    data->AddItem(Piece(2, 7, 1), true);
    // The same id now exists twice, worn by unit 7 and spare under owner 0. Consuming the set must
    // match the owner too, or the spare would vanish with it.
    data->AddItem(Piece(2), true);
    ASSERT_TRUE(items.CanIncreaseRank(*unit));
    ASSERT_TRUE(items.IncreaseRank(*unit));
    EXPECT_EQ(unit->GetParamInt(UnitParam::RankIndex), 1);
    EXPECT_EQ(Stored(1, 7), nullptr);  // the worn set is consumed
    EXPECT_EQ(Stored(2, 7), nullptr);
    EXPECT_NE(Stored(2, 0), nullptr);                                          // the spare stays
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::MaxHP), 5.0f);  // set 21 reached

    // A rank whose set has no row needs nothing; the last rank consumes its set and is marked.
    balance.Balance()._items->Sets.erase(balance.Balance()._items->Sets.begin() + 1);  // set 22
    // With set 22 gone, rank 1 has no slots to fill, so the condition that the whole set is worn
    // holds for an empty list and the rank rises from 1 to 2.
    EXPECT_TRUE(items.GetCurrentUnitEquipStates(*unit).empty());
    ASSERT_TRUE(items.IncreaseRank(*unit));
    EXPECT_EQ(unit->GetParamInt(UnitParam::RankIndex), 2);
    unit->Params[UnitParam::FighterSkill] = 20.0f;
    data->AddItem(Piece(4, 7, 0), true);
    ASSERT_TRUE(items.IncreaseRank(*unit));
    // The last rank has no successor, so the index stays at 2 both before and after this step.
    // Only the MaxRankReached flag tells the two situations apart.
    EXPECT_EQ(unit->GetParamInt(UnitParam::RankIndex), 2);
    EXPECT_TRUE(unit->HasFlag(UnitFlag::MaxRankReached));
    EXPECT_EQ(Stored(4, 7), nullptr);
    const auto marked = items.GetCurrentUnitEquipStates(*unit);
    ASSERT_EQ(marked.size(), 1u);
    // The slot reads as Equipped although piece 4 has just been consumed, so for a marked unit
    // this state does not mean that an entry exists in the item list.
    EXPECT_EQ(marked[0].State, State::Equipped);
    EXPECT_FALSE(items.CanIncreaseRank(*unit));
}

TEST_F(ItemsComponentTest, TheBadgeCountIsKeptPerUnitAndRaisedOnlyWhenItChanges) {
    int changes = 0;
    ScopedConnection listen = items.EquipActionsCountChanged.Connect([&] { ++changes; });
    data->AddItem(Piece(1), true);
    data->AddItem(Piece(2), true);
    EXPECT_EQ(unit->GetPossibleEquipActionsCount(), 0);  // nothing counted yet
    items.UpdateEquipActionsCount(*unit, true);
    EXPECT_EQ(items.GetPossibleEquipActionsCount(*unit), 2);
    EXPECT_EQ(unit->GetPossibleEquipActionsCount(), 2);
    EXPECT_EQ(changes, 1);
    items.UpdateEquipActionsCount(*unit, true);
    // The recount gives 2 again, so no signal goes out. The same holds below for a unit that is
    // counted for the first time and comes to 0.
    EXPECT_EQ(changes, 1);

    auto other = std::make_shared<test::BattleUnit>(UnitType::Geek, UnitClass::Kid);
    other->SetPrototypeName("ann");
    other->SetId(9, false);
    other->Params[UnitParam::RankIndex] = 1.0f;  // pieces 3 and 4: neither in the inventory
    items.UpdateEquipActionsCount(*other, false);
    EXPECT_EQ(changes, 1);
    // A unit whose count is 0 is left out of both the number and the list of ids, even though it
    // has been counted.
    EXPECT_EQ(items.UnitsWithPossibleEquipActionsCount(), 1);
    EXPECT_EQ(items.UnitsWithPossibleEquipActions(), std::vector<int>({7}));

    // Both worn: nothing left to put on, but the rank can rise.
    auto states = items.GetCurrentUnitEquipStates(*unit);
    ASSERT_TRUE(items.EquipItem(unit.get(), states[0]));
    // The states are fetched again for slot 1, since the first equip has changed the list they
    // describe.
    ASSERT_TRUE(items.EquipItem(unit.get(), items.GetCurrentUnitEquipStates(*unit)[1]));
    EXPECT_EQ(items.CalculatePossibleEquipActionsCount(*unit), 1);

    ResetStaticState();
    // The unit object itself is untouched, so its count is read through static state and falls
    // back to 0 once that is reset.
    EXPECT_EQ(unit->GetPossibleEquipActionsCount(), 0);
}

TEST_F(ItemsComponentTest, ItemsAreFoundAtTheCampaignLevelsThatDropThemInLowerCase) {
    auto& battle = *balance.Balance()._battle;
    // Level 4 pays the piece only on its replays, once its first win is behind.
    battle.PveSubReward = {PveReward(), PveReward({Reward("item_equip_1")}), PveReward({Reward("ITEM_EQUIP_1")}),
                           PveReward(), PveReward({Reward("item_equip_1")})};
    battle.PveReward = {PveReward(), PveReward(),
                        PveReward(), PveReward({Reward("item_equip_1")}),
                        PveReward(), PveReward({Reward("item_equip_1")}),
                        PveReward(), PveReward({Reward("item_equip_1")})};  // level 7: past the campaign's end
    // These are running totals: levels 0 and 1 belong to location 0 and levels 2 to 5 to location
    // 1. Level 3 is therefore place 3 - 2 = 1 in location 1, and level 7 lies beyond the total of
    // 6 and is dropped.
    battle.LevelsInLocationsSum = {2, 6};
    data->PveLevel = 2;  // playing level 3
    const IItemConfig* piece = balance.Balance()._items->GetEquipConfig(1);
    const auto all = items.GetItemLocationsAndLevels(piece, false);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].Level, 1);
    EXPECT_TRUE(all[0].Unlocked);
    EXPECT_EQ(all[0].Location, 0);
    EXPECT_EQ(all[1].Level, 3);
    EXPECT_EQ(all[1].Location, 1);
    EXPECT_EQ(all[1].LevelInLocation, 1);
    EXPECT_TRUE(all[1].Unlocked);
    EXPECT_EQ(all[2].Level, 4);
    EXPECT_FALSE(all[2].Unlocked);
    EXPECT_EQ(all[3].Level, 5);
    EXPECT_FALSE(all[3].Unlocked);
    // Where the piece can be won now is still only the passed levels' replays and the current level's first win.
    EXPECT_EQ(items.GetItemLocationsAndLevels(ItemData(ItemType::Equip, 1), true).size(), 2u);

    // A player past the last authored level asks safely.
    data->PveLevel = 40;
    // The first wins at levels 3 and 5 are behind this player and can't be had again, so only
    // replay rewards remain.
    EXPECT_EQ(items.GetItemLocationsAndLevels(piece, true).size(), 2u);  // the replays of levels 1 and 4
    EXPECT_TRUE(items.GetItemLocationsAndLevels(nullptr, true).empty());
}

TEST_F(ItemsComponentTest, ABoxOpensIntoOneDrawPerGroup) {
    auto& catalogue = *balance.Balance()._items;
    const auto group = [](int id, int min, int max, std::vector<Reward> rewards) {
        DropGroup row;
        row.Id = id;
        row.Min = min;
        row.Max = max;
        row.Rewards = std::move(rewards);
        return row;
    };
    catalogue.DropGroup = {group(1, 1, 1, {Reward("unit_ann_1")}), group(2, 1, 3, {Reward("item_equip_2")}),
                           group(3, 0, 0, {}), group(4, 3, 1, {Reward("item_equip_1")})};
    BoxItemConfig box;
    box._id = 5;
    // Group 3 has no rewards and 99 has no row. Both are passed over without failing the box, so
    // four ids yield two rewards.
    box.Groups = {1, 2, 3, 99};
    BoxItemConfig empty;
    empty._id = 6;
    empty.Groups = {3};
    catalogue.Boxes = {box, empty};

    EXPECT_FALSE(items.OpenBox(ItemData(ItemType::Box, 5)).Success);  // not owned
    ASSERT_TRUE(data->AddItem(ItemType::Box, 5));
    ASSERT_TRUE(data->AddItem(ItemType::Box, 5));
    // This has to be a copy. Opening boxes shrinks the list, and a reference into it would not
    // survive both rounds and the failing third attempt.
    const ItemData owned = data->Items().back();
    EXPECT_EQ(owned.ValueInt(), 1);  // the school level it was got at
    EXPECT_EQ(owned.Count, 2);
    for (int round = 0; round < 2; ++round) {
        const OpenedBoxResult opened = items.OpenBox(owned);
        ASSERT_TRUE(opened.Success);
        ASSERT_TRUE(opened.OpenedBox);
        EXPECT_EQ(opened.OpenedBox->Id, 5);
        ASSERT_EQ(opened.Rewards.size(), 2u);
        EXPECT_EQ(opened.Rewards[0].Type, RewardType::Unit);
        EXPECT_EQ(opened.Rewards[0].Value, 1);
        EXPECT_EQ(opened.Rewards[1].StrValue, "item_equip_2");
    }
    EXPECT_FALSE(items.OpenBox(owned).Success);
    EXPECT_TRUE(data->Items().empty());

    std::vector<int> counts;
    for (int draw = 0; draw < 40; ++draw) {
        counts.push_back(items.GetDropGroupReward(catalogue.DropGroup[1], owned)->Value);
    }
    EXPECT_EQ(*std::ranges::min_element(counts), 1);
    // Max is exclusive: a group with bounds 1 and 3 draws 1 or 2. Equal bounds, as in group 1,
    // give that one value.
    EXPECT_EQ(*std::ranges::max_element(counts), 2);
    // Bounds authored the wrong way round give the minimum rather than failing an opened box.
    EXPECT_EQ(items.GetDropGroupReward(catalogue.DropGroup[3], owned)->Value, 3);

    // Currency comes by the school level the box was got at: base 10, spread 0.25 at level 2 gives 8 to 11.
    GlobalBalance& global = balance.Global();
    global.BoxResourceDeviationK = 0.25f;
    global.SchoolLevels.resize(3);
    // The amount comes from this row, chosen by the box's stored level 2, and not from the 0 in
    // the group's own soft_0. The vector is resized to 3 so that index 2 exists.
    global.SchoolLevels[2].BoxRewards = {Reward(CurrencyType::Soft, 10)};
    ItemData levelTwo(ItemType::Box, 5);
    levelTwo.SetValueInt(2);
    const DropGroup soft = group(7, 0, 0, {Reward("soft_0")});
    std::vector<int> amounts;
    for (int draw = 0; draw < 60; ++draw) {
        const auto reward = items.GetDropGroupReward(soft, levelTwo);
        EXPECT_EQ(reward->CurrencyType, CurrencyType::Soft);
        amounts.push_back(reward->Value);
    }
    EXPECT_EQ(*std::ranges::min_element(amounts), 8);
    // A quarter either side of 10 is 7.5 to 12.5, and the whole numbers drawn stay within 8 and
    // 11, so 12 does not occur.
    EXPECT_EQ(*std::ranges::max_element(amounts), 11);

    ASSERT_TRUE(data->AddItem(ItemType::Box, 6));
    const OpenedBoxResult nothing = items.OpenBox(data->Items().back());
    // Success tells that the box was opened, not that it held anything, so callers must cope with
    // an empty reward list.
    EXPECT_TRUE(nothing.Success);
    EXPECT_TRUE(nothing.Rewards.empty());
}

TEST_F(ItemsComponentTest, ThePlayersItemListMergesSortsAndRefuses) {
    int listEvents = 0;
    int equipEvents = 0;
    ScopedConnection a = data->ItemsListUpdated.Connect([&] { ++listEvents; });
    ScopedConnection b = data->EquipListUpdated.Connect([&] { ++equipEvents; });
    data->AddItem(Piece(2), false);  // rare
    data->AddItem(Piece(1), false);  // common goes before it
    data->AddItem(Piece(4), false);  // uncommon between
    data->AddItem(Piece(1), false);  // merges
    ASSERT_EQ(data->Items().size(), 3u);
    // The order follows rarity and not id or time of adding: common 1, uncommon 4, rare 2.
    EXPECT_EQ(data->Items()[0].Id, 1);
    EXPECT_EQ(data->Items()[0].Count, 2);
    EXPECT_EQ(data->Items()[1].Id, 4);
    EXPECT_EQ(data->Items()[2].Id, 2);
    EXPECT_EQ(listEvents, 4);
    EXPECT_EQ(equipEvents, 3);

    EXPECT_FALSE(data->AddItem(ItemType::Equip, 77));      // no row
    // The argument is a reference into the very list being changed. It is refused, where merging
    // it with itself would have raised the count from 2 to 4.
    EXPECT_FALSE(data->AddItem(data->Items()[0], false));  // an entry of the list itself
    EXPECT_EQ(data->Items()[0].Count, 2);

    // The result holds what is left of the stack, so 0 means the last piece has just gone, while
    // an empty result means there was nothing to remove. Passing true keeps ItemsListUpdated
    // silent, which is why listEvents is still 4.
    EXPECT_EQ(data->RemoveItem(Piece(1), true)->Count, 1);
    EXPECT_EQ(data->RemoveItem(Piece(1), true)->Count, 0);
    EXPECT_FALSE(data->RemoveItem(Piece(1), true));
    EXPECT_EQ(listEvents, 4);
    data->AddItem(Piece(4, 7, 0), true);
    // Piece 4 is held in two entries, one in the inventory and one worn by unit 7. Both match,
    // which leaves only piece 2.
    data->RemoveAllItems([](const ItemData& item) { return item.Id == 4; });
    EXPECT_EQ(equipEvents, 5);
    ASSERT_EQ(data->Items().size(), 1u);
    EXPECT_EQ(data->GetItems(ItemType::Equip).size(), 1u);
}

TEST(ItemValueTest, AValueNoIntHoldsReadsAsTheMostNegativeInt) {
    ItemData item;
    for (const auto& [value, expected] : std::vector<std::pair<float, int>>{
             {2.9f, 2},
             {-2.9f, -2},
             {2147483520.0f, 2147483520},
             {3.0e9f, std::numeric_limits<int>::min()},
             {-3.0e9f, std::numeric_limits<int>::min()},
             {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<int>::min()},
             {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()}}) {
        item.Value = value;
        EXPECT_EQ(item.ValueInt(), expected) << value;
    }
}

TEST(OldItemListTest, ReadsItsCountAndThreeBytesPerItemAndThrowsWhenCut) {
    const Bytes bytes = test::Hex({0x02, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x02, 0x04, 0x00, 0xAA});
    int position = 0;
    const auto old = ItemsLoaderOLD::Load(bytes, position);
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[0].ItemType, ItemType::Equip);
    EXPECT_EQ(old[0].RarityType, RarityType::Rare);
    EXPECT_EQ(static_cast<int>(old[0].ItemClass), 3);
    EXPECT_EQ(old[1].RarityType, RarityType::Legendary);
    // Four bytes of count and 2 * 3 bytes of items make 10. The extra byte at the end stays unread
    // for whoever continues from position.
    EXPECT_EQ(position, 10);
    // Eight bytes end one byte into the second item, so the count promises more than the data
    // holds.
    const Bytes cut(bytes.begin(), bytes.begin() + 8);
    position = 0;
    EXPECT_THROW(ItemsLoaderOLD::Load(cut, position), SerializationError);
}

}  // namespace
}  // namespace vh
