/*
 * Exercises what a unit gains from ranks, worn items, rarity, stars and ability levels, and what
 * each upgrade costs. The fixture adds equipment rows to the loaded balance and registers
 * GameData, which holds the items, the currencies and the tutorial flag. Units look up their
 * prototype by name and keep computed modifiers, so tests that change parameters or items call an
 * update before reading them. Expected numbers come from those rows, and several tests change the
 * rows or the unit halfway, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/models.h"
#include "school_model/meta/game_data.h"
#include "support/rules/equipment_balance.h"
#include "support/rules/log_capture.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

class UnitEquipmentTest : public test::SchoolTest {
protected:
    UnitEquipmentTest() {
        // The rows go in before any unit is built, because units resolve their prototype and
        // bonuses against them.
        test::AddEquipmentRows(balance);
        data = Models::Add<GameData>();
    }

    // The level is the fighter skill. The cache is refreshed last, once prototype, skill and id
    // are set, as the values it holds depend on them. The default id 7 is the owner used for worn
    // items below.
    std::shared_ptr<test::BattleUnit> Ann(int level, uint8_t id = 7) {
        auto unit = std::make_shared<test::BattleUnit>(UnitType::Geek, UnitClass::Kid);
        unit->SetPrototypeName("Ann");
        unit->Params[UnitParam::FighterSkill] = static_cast<float>(level);
        unit->SetId(id, false);
        unit->UpdateCachedData();
        return unit;
    }
    ItemData Worn(int id, uint8_t owner, uint8_t slot) {
        ItemData item(ItemType::Equip, id);
        item.SetUnitOwner(owner, slot);
        return item;
    }

    std::shared_ptr<GameData> data;
};

TEST_F(UnitEquipmentTest, TheHighestRankTheLevelAllowsBringsTheBonusesOfTheSetsBelowIt) {
    struct Case {
        int level;
        int rank;
        bool maxRank;
        float maxHp;   // set 21
        float damage;  // set 22
        float hit;     // set 23
    };
    // Level 15 stands at rank 2 with sets 21 and 22 behind it. Level 25 completes set 23 as well:
    // there is no further index, so the rank stays 2, the flag marks the top and the bonus of set
    // 23 is added.
    for (const Case& c : {Case{15, 2, false, 5, 1, 0}, Case{25, 2, true, 5, 1, 1}, Case{0, 0, false, 0, 0, 0}}) {
        SCOPED_TRACE(c.level);
        auto unit = Ann(c.level);
        unit->SetMaxPossibleRank();
        EXPECT_EQ(unit->GetParamInt(UnitParam::RankIndex), c.rank);
        EXPECT_EQ(unit->HasFlag(UnitFlag::MaxRankReached), c.maxRank);
        EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::MaxHP), c.maxHp);
        EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::Damage), c.damage);
        EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::Hit), c.hit);
    }

    auto plain = Ann(5);
    // Ann's row is the last prototype. With no sets left there is nothing to climb, so the unit
    // counts as being at the top, with index -1.
    balance.Balance()._units->Prototypes.back().RankSets.clear();
    plain->SetMaxPossibleRank();
    EXPECT_TRUE(plain->HasFlag(UnitFlag::MaxRankReached));
    EXPECT_EQ(plain->GetParamInt(UnitParam::RankIndex), -1);

    test::LogCapture log;
    auto nobody = std::make_shared<test::BattleUnit>(UnitType::Geek, UnitClass::Kid);
    // No row has this name, so the prototype is null; the call logs that and leaves the rank at 0.
    nobody->SetPrototypeName("zed");
    nobody->SetMaxPossibleRank();
    EXPECT_TRUE(std::ranges::any_of(log.Lines(), [](const std::string& line) {
        return line.find("Cant set max possible rank for null prototype") != std::string::npos;
    }));
    EXPECT_EQ(nobody->GetParamInt(UnitParam::RankIndex), 0);
}

TEST_F(UnitEquipmentTest, WornPiecesAddTheirBonusesUntilAPieceWithoutARow) {
    auto unit = Ann(10);
    unit->Params[UnitParam::RankIndex] = 1.0f;  // set 21 reached
    data->AddItem(Worn(1, 7, 0), true);
    data->AddItem(Worn(2, 7, 1), true);
    data->AddItem(Worn(4, 8, 0), true);  // another unit's
    // The items were added after Ann's cache was built. The refresh gives 5 maximum health from
    // set 21 and 10 from item 1, 15 in all, while the 2 points of hit come from item 2.
    unit->UpdateCachedData();
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::MaxHP), 15.0f);
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::Hit), 2.0f);
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::Avoid), 0.0f);
    // The maximum health reads the bonuses, so the cache built after them holds them.
    EXPECT_FLOAT_EQ(unit->CachedBalance.MaxNeedsValues.at(UnitParam::Health), 15.0f + 110.0f);

    ItemData x(ItemType::Equip, 1);
    ItemData y(ItemType::Equip, 99);
    ItemData z(ItemType::Equip, 2);
    // Item 99 has no row and stands in the middle, so item 1 counts and item 2 behind it does not.
    // With rank 0 the 5 from set 21 is gone too, which shows that the modifiers are rebuilt, not
    // added to the old ones.
    const std::vector<const ItemData*> equip = {&x, &y, &z};
    unit->Params[UnitParam::RankIndex] = 0.0f;
    unit->UpdateSpecsModifiers(&equip);
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::MaxHP), 10.0f);
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::Hit), 0.0f);

    // A unit without an id keeps what it has: its pieces are not known yet.
    auto copy = std::make_shared<test::BattleUnit>(UnitType::Geek, UnitClass::Kid);
    copy->CopyInfoFrom(*unit);
    // These are shared pointers, so equality means that the copy and the original refer to the
    // same modifiers object.
    EXPECT_EQ(copy->EquipSpecsModifiers, unit->EquipSpecsModifiers);
    EXPECT_EQ(copy->Prototype(), unit->Prototype());
    copy->UpdateCachedData();
    EXPECT_EQ(copy->EquipSpecsModifiers, unit->EquipSpecsModifiers);
}

TEST_F(UnitEquipmentTest, BattleValuesReadLevelRoleRarityEquipmentAndTheDamageFactor) {
    auto unit = Ann(3);
    EXPECT_EQ(unit->Abilities().size(), 2u);
    EXPECT_EQ(unit->GetAbility(AbilityGroup::Ultimate)->AbilityType, AbilityType::Retaliation);
    EXPECT_EQ(unit->GetAbility(AbilityType::Provoke)->Group, AbilityGroup::Basic);
    ASSERT_NE(unit->RaritySpecsModifiers(), nullptr);

    const BattleBalance& battle = *GameBalance::Battle();
    // The last argument switches the damage factor on: 10 becomes 20. An equipment bonus of 3 then
    // gives 10 * 2 + 3 = 23.
    EXPECT_FLOAT_EQ(battle.GetBattleValue(*unit, BattleSpecs::Damage, true), 20.0f);
    EXPECT_FLOAT_EQ(battle.GetBattleValue(*unit, BattleSpecs::Damage, false), 10.0f);
    unit->EquipSpecsModifiers = std::make_shared<BattleSpecsModifiers>(test::Specs{{BattleSpecs::Damage, 3.0f}});
    EXPECT_FLOAT_EQ(battle.GetBattleValue(*unit, BattleSpecs::Damage, true), 23.0f);  // added after the product

    // A rarity factor of 0 counts as 1; a unit without a prototype never applies the damage factor.
    balance.Balance()._units->RarityStats[0].Modifiers = BattleSpecsModifiers(test::Specs{{BattleSpecs::Hit, 2.0f}});
    // Setting the name again makes the unit read the changed rarity row. The lower-case spelling
    // still finds Ann, or the factor would be lost and the value below would be 13.
    unit->SetPrototypeName("ann");
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForRarity(BattleSpecs::Hit), 2.0f);
    EXPECT_FLOAT_EQ(unit->GetSpecModifierForRarity(BattleSpecs::Damage), 0.0f);
    EXPECT_FLOAT_EQ(battle.GetBattleValue(*unit, BattleSpecs::Damage, true), 23.0f);
    unit->SetPrototypeName("zed");
    EXPECT_TRUE(unit->Abilities().empty());
    EXPECT_EQ(unit->RaritySpecsModifiers(), nullptr);
    // Without a prototype the factor is left out, but the equipment bonus stays: 10 + 3 = 13.
    EXPECT_FLOAT_EQ(battle.GetBattleValue(*unit, BattleSpecs::Damage, true), 13.0f);

    // A new unit starts at the health of its level.
    const auto fresh = std::make_shared<test::BattleUnit>(UnitType::Geek, UnitClass::Kid);
    EXPECT_FLOAT_EQ(fresh->Health(), 101.0f);
}

TEST_F(UnitEquipmentTest, AStarCostsItsShardsAndKeepsTheMissingHealth) {
    auto unit = Ann(3);
    unit->Params[UnitParam::StarsLevel] = 4.0f;
    unit->Params[UnitParam::Shards] = 49.0f;  // the fifth star of a common unit costs 50
    unit->UpdateCachedData();
    EXPECT_FALSE(unit->CanUpgradeStars());
    EXPECT_FALSE(unit->UpgradeStars());
    // 49 + 3 = 52 shards pay the 50 and leave 2.
    unit->AddShards(3);
    unit->Params[UnitParam::Health] = unit->MaxHealth() - 30.0f;
    EXPECT_EQ(unit->GetPossibleActionsCount(), 1);  // the star; no room, so no ability
    ASSERT_TRUE(unit->UpgradeStars());
    EXPECT_EQ(unit->Stars(), 5);
    EXPECT_EQ(unit->GetParamInt(UnitParam::Shards), 2);
    // The star raises the maximum health, and current health rises with it, so a wounded unit
    // stays 30 short instead of being healed or hurt.
    EXPECT_FLOAT_EQ(unit->MaxHealth() - unit->Health(), 30.0f);
    unit->AddShards(500);
    // Five stars is the limit, so even 500 more shards buy nothing.
    EXPECT_FALSE(unit->UpgradeStars());
    EXPECT_EQ(unit->Stars(), 5);
}

TEST_F(UnitEquipmentTest, AbilityUpgradesAnswerTheFirstReasonThatStopsThem) {
    using Error = MetaUnitModelBase::AbilityUpgradeError;
    auto unit = Ann(5);
    const AbilityData* basic = unit->GetAbility(AbilityGroup::Basic);
    const AbilityData* ultimate = unit->GetAbility(AbilityGroup::Ultimate);
    EXPECT_EQ(unit->GetAbilityUpgradeInfo(basic, 100, 1).Error, Error::Error);  // in no room
    EXPECT_EQ(unit->GetAbilityUpgradeInfo(nullptr, 100, 1).Error, Error::Error);
    // From here on the unit stands in a room; without one, every request would end in the general
    // error checked above.
    unit->SetCurrentRoom(Place(RoomType::Rest, 0, 2, RoomSize::Small));

    struct Case {
        const AbilityData* data;
        int stars;
        int points;
        int step;
        bool tutorialDone;
        Error error;
    };
    // The step looks ahead: step n judges the upgrade from level n. Step 5 meets the cap set by
    // Ann's fighter skill of 5, while step 100 lies past the level limit itself. The first upgrade
    // costs 20, so 19 points fail and 20 pass. The unfinished tutorial holds back the basic
    // ability but not the ultimate one.
    for (const Case& c : {Case{ultimate, 2, 100, 1, true, Error::LockedByStar},
                          Case{basic, 1, 10000, 100, true, Error::MaxLevelReached},
                          Case{basic, 1, 100, 5, true, Error::FighterSkillCap},
                          Case{basic, 1, 19, 1, true, Error::NotEnoughSkillPoints},
                          Case{basic, 1, 20, 1, false, Error::LockedInTutorial},
                          Case{ultimate, 3, 20, 1, false, Error::None}, Case{basic, 1, 20, 1, true, Error::None}}) {
        unit->Params[UnitParam::StarsLevel] = static_cast<float>(c.stars);
        c.tutorialDone ? data->SetFlag(GameData::Flag::TutorialFinished)
                       : data->ClearFlag(GameData::Flag::TutorialFinished);
        const auto info = unit->GetAbilityUpgradeInfo(c.data, c.points, c.step);
        EXPECT_EQ(info.Error, c.error) << c.points << " points, step " << c.step;
        EXPECT_EQ(info.CurrentLevel, c.step);  // levels start at 1
        EXPECT_EQ(info.MaxLevel, 5);
        EXPECT_EQ(info.NotEnoughSkillPoints, c.points < info.Cost);
    }

    data->GetCurrencyObj(CurrencyType::SkillPoints).Add(25, CurrencySource::Earned);
    unit->Params[UnitParam::StarsLevel] = 3.0f;
    // Both abilities count although 25 points pay for only one at 20: each is judged alone against
    // the full balance. The basic one is open because the last case of the loop left the tutorial
    // finished.
    EXPECT_EQ(unit->GetPossibleAbilitiesUpgradesCount(), 2);
    ASSERT_TRUE(unit->UpgradeAbility(AbilityGroup::Basic));
    EXPECT_EQ(unit->GetParamInt(UnitParam::BasicAbilityLevel), 2);
    EXPECT_EQ(data->GetCurrency(CurrencyType::SkillPoints), 5);
    EXPECT_FLOAT_EQ(unit->GetAbilityK(AbilityGroup::Basic), 1.2f);
    EXPECT_FLOAT_EQ(unit->GetAbilityK(AbilityType::Provoke), 1.2f);
    EXPECT_FALSE(unit->UpgradeAbility(AbilityGroup::Basic));  // 30 needed
    EXPECT_EQ(unit->GetParamInt(UnitParam::BasicAbilityLevel), 2);
    EXPECT_EQ(unit->GetPossibleAbilitiesUpgradesCount(), 0);

    unit->Params[UnitParam::StarsLevel] = 1.0f;
    // Raises levels without spending: only 5 points are left, yet the basic ability goes to 5, the
    // cap given by the fighter skill.
    unit->SetMaxPossibleAbilitiesLevels();
    EXPECT_EQ(unit->GetParamInt(UnitParam::BasicAbilityLevel), 5);
    EXPECT_EQ(unit->GetParamInt(UnitParam::UltimateAbilityLevel), 1);  // needs 3 stars
}

}  // namespace
}  // namespace vh
