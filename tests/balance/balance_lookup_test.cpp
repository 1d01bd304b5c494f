/*
 * Checks the lookups over a loaded balance and the byte records of items and offers. Most cases
 * hold a FixtureBalance and read through GameBalance's static accessors, so the holder has to be
 * declared before the first lookup. Others build a row or record by hand where the exact numbers
 * matter. The expected values show what the passes after parsing derive, what a lookup answers
 * outside its range, and where a reader stops in a buffer.
 */
#include <gtest/gtest.h>

#include "balance/balance_fixture.h"
#include "balance/data/game_balance_extensions.h"
#include "balance/global/offer_status.h"
#include "core/serialization/game_serializer.h"
#include "core/tools/random.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

TEST(BuildingLookups, MaxValueReadsBackFromTheLevel) {
    // Level 3 holds 0 and level 9 is past the end, so both read back to the 2 at level 2. Level 0
    // also answers 2, the highest of the row, while a negative level gives 0.
    const RoomBalanceValues row{RoomType::Bank, {0, 1, 2, 0}};
    EXPECT_EQ(row.GetMaxValue(0), 2);
    EXPECT_EQ(row.GetMaxValue(3), 2);
    EXPECT_EQ(row.GetMaxValue(1), 1);
    EXPECT_EQ(row.GetMaxValue(9), 2);
    EXPECT_EQ(row.GetMaxValue(-1), 0);
    const std::vector<RoomBalanceValues> rows{row};
    // The two lookups differ past the end of the row: for level 4 this one answers 0, and the one
    // below falls back to 2.
    EXPECT_EQ(BuildingBalance::GetValue(rows, RoomType::Bank, 4), 0);
    EXPECT_EQ(BuildingBalanceTools::GetValue(rows, RoomType::Bank, 4), 2);
}

TEST(BuildingLookups, ThePassListsBuildableRoomsAndReversesTheStart) {
    test::FixtureBalance balance;
    const BuildingBalance& building = *GameBalance::Building();
    EXPECT_EQ(building.AllowedToBuildRooms, std::vector<RoomType>{RoomType::Bank});
    ASSERT_EQ(building.StartRooms.size(), 2u);  // the floor of only None rooms is dropped
    EXPECT_EQ(building.StartRooms[0].Floor, 1);
    EXPECT_EQ(GameBalanceExtensions::GetPrice(RoomType::Bank, 2), 200);
    EXPECT_EQ(GameBalanceExtensions::GetMaxLevel(RoomType::Bank), 3);
    EXPECT_TRUE(building.IsLocked(RoomType::Bank, 1, 2));
    EXPECT_EQ(building.GetNeededPrincipalRoomLevelForUnlock(RoomType::Bank, 2), 2);
}

TEST(CampaignLookups, LevelsMapToLocations) {
    BattleBalance battle;
    // Running totals: location 0 ends at level 9 and location 1 at level 19. Level 10 is therefore
    // 10 - 9 = 1 in location 1, and level 20 lies past the last location and gives -1 for both
    // parts.
    battle.LevelsInLocationsSum = {9, 19};
    // Each row pairs a level with its location and the level inside it. The 0 beside the level
    // only fills the pair and is not read.
    const std::pair<int, int> expected[][2] = {{{5, 0}, {0, 5}},   {{9, 0}, {0, 9}},    {{10, 0}, {1, 1}},
                                               {{19, 0}, {1, 10}}, {{20, 0}, {-1, -1}}, {{0, 0}, {0, 0}}};
    for (const auto& [level, answer] : expected) {
        EXPECT_EQ(battle.GetLocationAndRelativeLevelByAbsolute(level.first), answer) << level.first;
    }
    // The way back adds the total of the locations before: 9 + 1 = 10. Location 0 has none before
    // it, so 7 stays 7.
    EXPECT_EQ(battle.GetAbsoluteLevel(1, 1), 10);
    EXPECT_EQ(battle.GetAbsoluteLevel(0, 7), 7);
}

TEST(CampaignLookups, ThePassDropsEmptyLevelsAndCountsLocations) {
    test::FixtureBalance balance;
    const BattleBalance& battle = *GameBalance::Battle();
    // Level 0 plus three levels in each of two locations makes seven rows, so a row's index is its
    // absolute level.
    ASSERT_EQ(battle.PVE.size(), 7u);
    EXPECT_EQ(battle.LevelsInLocationsCount, (std::vector<int32_t>{3, 3}));  // level 0 does not count
    EXPECT_EQ(battle.LevelsInLocationsSum, (std::vector<int32_t>{3, 6}));
    EXPECT_EQ(battle.PVE[1].Units[1].Prototype, Prototype::BasicBully);
    ASSERT_EQ(battle.PveReward.size(), 7u);
    EXPECT_TRUE(battle.PveReward[0].Rewards().empty());
    // Level 1's own reward, then the skill points it grants as currency.
    ASSERT_EQ(battle.PveReward[1].Rewards().size(), 2u);
    EXPECT_EQ(battle.PveReward[1].Rewards()[1].CurrencyType, CurrencyType::SkillPoints);
    // The predicate decides which rewards count; here only level 3 grants a unit.
    const auto unitLevels = battle.GetRewardsLevels(
        1, [](const Reward& reward) { return reward.Type == RewardType::Unit; }, false);
    EXPECT_EQ(unitLevels, std::vector<int>{3});
    EXPECT_FLOAT_EQ(battle.CritChance, 0.25f);
    EXPECT_FLOAT_EQ(battle.ManaMax, 100.0f);  // the commented constants row is not read
    EXPECT_EQ(battle.PlayerLeaderName, "Boss_2");
}

TEST(BattleValue, FactorsMultiplyInTheirOrder) {
    test::FixtureBalance balance;
    const BattleBalance& battle = *GameBalance::Battle();
    // For Damage the factors give 3 x 1.5 = 4.5, then x 1.2 = 5.4, and the bonus of 3 is added
    // last for 8.4. The bonus itself is not scaled, which is why it is all that remains for Crit.
    BattleValueInputs geek{.stars = 2,
                           .level = 1,
                           .unitType = UnitType::Geek,
                           .role = BattleRole::Support,
                           .equipBonus = 3.0f,
                           .rarityFactor = 0.0f,
                           .dmgK = 1.2f};
    // level 3 x type 1.5 x star 1 x dmgK 1.2, rarity 0 counting as 1, then the flat bonus.
    EXPECT_FLOAT_EQ(battle.GetBattleValue(geek, BattleSpecs::Damage), 3.0f + 1.2f * (1.0f * (1.5f * 3.0f)));
    EXPECT_FLOAT_EQ(battle.GetBattleValue(geek, BattleSpecs::Crit), 3.0f);  // the type row lacks Crit
    EXPECT_EQ(battle.GetTargetType(UnitType::Geek), BattleTarget::Random);
    EXPECT_FLOAT_EQ(BattleBalance::ChanceFunction(2, 1), 1.2f);
}

TEST(UnitLookups, PrototypesAreNormalisedAndPriceTheirStars) {
    test::FixtureBalance balance;
    // The lookup ignores letter case, and the stored name is lower case whatever the sheet says.
    const UnitPrototype* geek = UnitPrototype::Get("Geek");
    ASSERT_NE(geek, nullptr);
    EXPECT_EQ(geek->Name, "geek");
    EXPECT_EQ(geek->FighterLvl, 1);
    EXPECT_EQ(geek->CrafterLvl, 3);
    EXPECT_EQ(geek->PointCollectorLvl, 0);
    EXPECT_EQ(geek->Abilities, std::vector<AbilityType>{AbilityType::Heal});
    EXPECT_EQ(geek->RankSets, (std::vector<int32_t>{1, 2}));
    // Five stars still have a price. Six stars and a negative count have no next star to pay for,
    // so they answer 0 rather than fail.
    EXPECT_EQ(geek->GetShardsForNextStar(5), 160);
    EXPECT_EQ(geek->GetShardsForNextStar(6), 0);
    EXPECT_EQ(geek->GetShardsForNextStar(-3), 0);
    EXPECT_EQ(geek->GetShardsProgress(7, -1).Needs, 20);  // from the prototype's own 2 stars
    EXPECT_FLOAT_EQ(GameBalance::Units()->GetSpeed(UnitSpeed::None), 2.0f);
    EXPECT_EQ(GameBalance::Units()->Prestige.size(), 1u);  // the empty row 0 only
}

TEST(GlobalLookups, ConversionsBoxesAndTheCalendar) {
    test::FixtureBalance balance;
    const GlobalBalance& global = *GameBalance::Global();
    // The rate is not one fixed ratio: 50 converts to 50 but 1 converts to 2. Nothing converts to
    // nothing.
    EXPECT_EQ(global.ConvertSoft(50), 50);
    EXPECT_EQ(global.ConvertSoft(1), 2);
    EXPECT_EQ(global.ConvertSoft(0), 0);
    EXPECT_EQ(global.SpeedUpForAdKStr(), "25%");
    EXPECT_EQ(global.MaxSchoolLevel(), 3);
    // Compared by address, since the lookup returns a pointer into the loaded list. Such a pointer
    // is good only while the balance lives.
    EXPECT_EQ(SchoolLevelConfig::GetNext(3), &global.SchoolLevels[3]);

    SchoolLevelConfig level;
    // A base of 10 spreads to 8 and 12, two either way. No loader made this row, so OnParsed is
    // called by hand before the range is read.
    level._softBox = 10;
    level.OnParsed();
    EXPECT_EQ(level.GetBoxResourcesRange(CurrencyType::Soft), (std::pair{8, 12}));

    EXPECT_EQ(global.GetDailyReward(2, 1)->Value, 20);
    // Day 5 is the month's first custom reward; the months past the listed two start the list again.
    EXPECT_EQ(global.GetDailyReward(5, 1)->Value, 5);
    EXPECT_EQ(global.GetDailyReward(5, 2)->Value, 50);
    EXPECT_EQ(global.GetDailyReward(5, 3)->Value, 5);
    // Days do not start again as the months do: a day past the list gives an empty optional.
    EXPECT_FALSE(global.GetDailyReward(40, 1).has_value());
    EXPECT_EQ(global.GetDailyReward(6, 1)->StrValue, "geek");

    test::LogCapture log;
    // A conversion that cannot be made answers 0 and logs one error instead of throwing, so
    // callers get a usable number.
    EXPECT_EQ(global.Convert(10, HardCurrencyConversion::Conversion::Prestige), 0);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
}

TEST(ItemLookups, RowsRecordsAndCounts) {
    test::FixtureBalance balance;
    const ItemsBalance& items = *GameBalance::Items();
    EXPECT_EQ(items.Equip.size(), 2u);  // the row without a name is dropped
    const EquipItemConfig* sword = items.GetEquipConfig(1);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->Token(), "item_equip_sword_rare");
    EXPECT_EQ(sword->TokenShort(), "sword_rare");
    EXPECT_EQ(sword->BackName(), "item_rarity_rare");
    EXPECT_FLOAT_EQ(sword->Modifiers.Get(BattleSpecs::Damage, 1), 2.0f);
    EXPECT_EQ(ItemData(ItemType::UnitShard, 5).ToString(), "(Item UnitShard 5)");
    EXPECT_EQ(items.Boxes[0].GroupConfigs().size(), 2u);

    ItemData piece(ItemType::Equip, 1);
    // Changes the id in place: the piece is made with id 1 and becomes id 2 for this prototype.
    piece.UpdateId(*UnitPrototype::Get("geek"), 1, 0);
    EXPECT_EQ(piece.Id, 2);

    test::LogCapture log;
    ItemData pile(ItemType::Equip, 2);
    // 250 + 10 would be 260, so the count stops at 255 and the cut is logged as a warning.
    pile.Count = 250;
    pile.IncreaseCount(10);
    EXPECT_EQ(pile.Count, 255);
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u);
    pile.Count = 0;
    // Taking from an empty pile reports false and leaves 0, with no wrap below zero. Taking the
    // last piece, as tried below, still counts as a success.
    EXPECT_FALSE(pile.DecreaseCount());
    EXPECT_EQ(pile.Count, 0);
    pile.Count = 1;
    EXPECT_TRUE(pile.DecreaseCount());
}

TEST(ItemRecord, BytesAndLengths) {
    ItemData item(ItemType::Equip, 7);
    item.SetUnitOwner(3, 1);
    Bytes bytes;
    item.Serialize(bytes);
    EXPECT_EQ(bytes, (Bytes{0x0C, 0x07, 0, 0, 0, 0x01, 0x03, 0x01, 0x00, 0x00, 0x80, 0xBF, 0x01}));

    // A record of 11 bytes has no count; one of 14 carries two bytes this version skips.
    Bytes records{0x0B, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0x80, 0x3F};
    const Bytes longer{0x0E, 6, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4, 0xAA, 0xBB};
    records.insert(records.end(), longer.begin(), longer.end());
    records.push_back(0x42);
    // Both records lie back to back and share this position. Each read must move it by the
    // record's own length, or the second record would start at the wrong byte. The last byte,
    // 0x42, belongs to neither and marks where reading must stop.
    int position = 0;
    const ItemData shortOne = ItemData().Deserialize(records, position, 3);
    // A record too short to hold a count stands for a single piece.
    EXPECT_EQ(shortOne.Count, 1);
    EXPECT_FLOAT_EQ(shortOne.Value, 1.0f);
    const ItemData longOne = ItemData().Deserialize(records, position, 3);
    EXPECT_EQ(longOne.Id, 6);
    EXPECT_EQ(longOne.Count, 4);
    EXPECT_EQ(records[static_cast<std::size_t>(position)], 0x42);

    int from = 0;
    // The length byte promises 12 bytes but only two follow, so the read throws instead of running
    // past the end.
    EXPECT_THROW(ItemData().Deserialize(Bytes{0x0C, 1, 0}, from, 3), SerializationError);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(CampaignRewards, RandomisedCopiesDrawOneItemAndOneUnitWithARow) {
    test::FixtureBalance balance;
    // A fixed seed makes the draws the same on each run.
    Random::Seed(7);
    PveReward plain({Reward("soft_5"), Reward("hard_1")});
    // With no item or unit among the rewards there is nothing to draw, and both currencies are
    // kept.
    EXPECT_EQ(plain.GetCopyWithRandomizedRewards()._rewards.size(), 2u);

    // The sword and the hat have rows; the ghost piece and the stranger have none and are never drawn.
    PveReward mixed({Reward("soft_5"), Reward("item_equip_1"), Reward("item_equip_77"), Reward("item_equip_2"),
                     Reward("unit_stranger_1")});
    // One draw could miss a wrong pick by luck, so the copy is made twenty times from the same
    // source.
    for (int i = 0; i < 20; ++i) {
        const PveReward copy = mixed.GetCopyWithRandomizedRewards();
        // The currency stays and one of the two known items joins it. The stranger has no
        // prototype, so no unit makes a third.
        ASSERT_EQ(copy._rewards.size(), 2u);
        EXPECT_EQ(copy._rewards[0].StrValue, "soft_5");
        EXPECT_NE(copy._rewards[1].StrValue, "item_equip_77");
    }
    EXPECT_EQ(mixed.GetRandomUnit(), std::nullopt);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(OfferRecord, BytesAndLengths) {
    OfferStatus status;
    status.Id = 3;
    status.RunCount = 1;
    status.State = OfferState::Active;
    status.StartTime = DateTime::FromCivil(2019, 1, 1);
    status.LeftTime = 12.0f;
    Bytes bytes;
    OfferStatus::Save(bytes, {status, status});
    // Four bytes come first, then 24 for each record: a length byte of 23, checked below, and the
    // 23 bytes it counts.
    ASSERT_EQ(bytes.size(), 4u + 2 * 24u);
    EXPECT_EQ(bytes[4], 23);
    EXPECT_EQ((Bytes(bytes.begin() + 12, bytes.begin() + 20)), (Bytes{0x00, 0x40, 0xB5, 0x12, 0x7C, 0x6F, 0xD6, 0x08}));
    int position = 0;
    const auto loaded = OfferStatus::Load(bytes, position, 3);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(loaded[1].IsActive());
    EXPECT_EQ(loaded[1].StartTime, status.StartTime);
    EXPECT_FLOAT_EQ(loaded[1].LeftTime, 0.0f);  // not saved
    // Loading ends exactly at the end of the buffer, so whatever is saved after the offers can be
    // read from here.
    EXPECT_EQ(position, static_cast<int>(bytes.size()));

    // A record from a later version, two bytes longer, is skipped to its end.
    Bytes longer;
    status.Serialize(longer);
    // The length goes from 23 to 25 to take in 0xAA and 0xBB. The 0x42 after them lies outside the
    // record, and the position must end on it.
    longer[0] = 25;
    longer.insert(longer.end(), {0xAA, 0xBB, 0x42});
    // The position still points to the end of the other buffer and has to start over.
    position = 0;
    OfferStatus().Deserialize(longer, position, 3);
    EXPECT_EQ(longer[static_cast<std::size_t>(position)], 0x42);
    Bytes empty;
    // An empty list writes nothing at all, not even the four leading bytes.
    OfferStatus::Save(empty, {});
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace vh
