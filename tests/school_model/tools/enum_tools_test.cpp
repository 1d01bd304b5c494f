/*
 * Pins down the enumeration helpers: the order in which values are listed, the selection of values
 * by a bit mask, and the lookups from one school enumeration to another. Most checks need no
 * setup, since the mappings depend on the argument alone. The training room lookup is the
 * exception: it reads either a list passed in or the balance that is currently loaded, so its last
 * test depends on when the balance object is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school_model/tools/enum_tools.h"
#include "support/rules/school_balance.h"

namespace vh {
namespace {

// AB is a named combination of A and B, which lets the mask tests tell a composite value from
// single bits.
enum class Bits : int32_t { None = 0, A = 1, B = 2, AB = 3, C = 4 };
VH_ENUM(Bits, None, A, B, AB, C);

TEST(EnumTools, ValuesComeInUnsignedOrderAndNoneCanBeLeftOut) {
    EXPECT_EQ(EnumTools::GetAllValues<CurrencyType>(true),
              (std::vector{CurrencyType::Soft, CurrencyType::Hard, CurrencyType::AidKit, CurrencyType::Builder,
                           CurrencyType::Prestige, CurrencyType::BattleTickets, CurrencyType::Unique,
                           CurrencyType::SchoolExp, CurrencyType::Food, CurrencyType::SkillPoints}));
    EXPECT_EQ(EnumTools::GetAllValues<CurrencyType>(false).front(), CurrencyType::None);
    // UnitParam's None is -1: read unsigned it comes last.
    EXPECT_EQ(EnumExtensions::GetValues<UnitParam>().back(), UnitParam::None);
    EXPECT_EQ(EnumExtensions::GetValues<UnitParam>().front(), UnitParam::AbilityFlag);
    EXPECT_EQ(EnumTools::GetAllValues<RarityType>(true).size(), 5u);  // no none to leave out
    EXPECT_EQ(EnumExtensions::GetStrings<Bits>(), (std::vector<std::string>{"None", "A", "B", "AB", "C"}));
}

TEST(EnumTools, SelectedItemsHaveNoBitOutsideTheMask) {
    EXPECT_EQ(EnumExtensions::GetAllSelectedItems(Bits::AB), (std::vector{Bits::None, Bits::A, Bits::B, Bits::AB}));
    EXPECT_EQ(EnumExtensions::GetAllSelectedItems(Bits::None), std::vector{Bits::None});
    // Mask 5 is A | C. B (2) and AB (3) both carry bit 2, which lies outside it, while None has no
    // bits and so fits every mask.
    EXPECT_EQ(EnumExtensions::GetAllSelectedItems(static_cast<Bits>(5)), (std::vector{Bits::None, Bits::A, Bits::C}));
}

TEST(EnumTools, MappingsBetweenSchoolEnumerations) {
    EXPECT_EQ(EnumTools::ToExpParam(UnitParam::FighterSkill), UnitParam::ExpFighterSkill);
    EXPECT_EQ(EnumTools::ToExpParam(UnitParam::AbilityFlag), UnitParam::ExpTempAbilitySkill);
    EXPECT_EQ(EnumTools::ToExpParam(UnitParam::CookSkill), UnitParam::ExpCookSkill);
    // Health has no experience counterpart, and the answer is None rather than an error.
    EXPECT_EQ(EnumTools::ToExpParam(UnitParam::Health), UnitParam::None);
    EXPECT_EQ(EnumTools::ToUnitParam(AbilityGroup::Ultimate), UnitParam::UltimateAbilityLevel);
    EXPECT_EQ(EnumTools::ToUnitParam(AbilityGroup::None), UnitParam::None);
    EXPECT_EQ(EnumTools::ToAbilityGroup(UnitParam::StrongAbilityLevel), AbilityGroup::Strong);
    EXPECT_EQ(EnumTools::ToAbilityGroup(UnitParam::None), AbilityGroup::None);
    EXPECT_EQ(EnumTools::ToTargetCurrency(RoomType::PrincipalRoom), CurrencyType::BattleTickets);
    EXPECT_EQ(EnumTools::ToTargetCurrency(RoomType::FoodStorage), CurrencyType::Food);
    EXPECT_EQ(EnumTools::ToTargetCurrency(RoomType::Bank), CurrencyType::Soft);
    EXPECT_EQ(EnumTools::ToTargetCurrency(RoomType::Medical), CurrencyType::None);

    // A stand-alone row type works because the lookup accepts a list of any type with these member
    // names. The qualified vh::RoomType is needed as the member of the same name hides the
    // enumeration inside the struct.
    struct Purpose {
        vh::RoomType RoomType;
        UnitParam Trains;
    };
    const std::vector<Purpose> purposes{{RoomType::GoldMine, UnitParam::None},
                                        {RoomType::BattleTraining, UnitParam::FighterSkill},
                                        {RoomType::Rest, UnitParam::FighterSkill}};
    // Rest also lists FighterSkill, so the first matching row wins and the order of the list
    // matters.
    EXPECT_EQ(EnumTools::GetTrainingRoom(UnitParam::FighterSkill, purposes), RoomType::BattleTraining);
    EXPECT_EQ(EnumTools::GetTrainingRoom(UnitParam::CookSkill, purposes), RoomType::None);
}

TEST(EnumTools, TheTrainingRoomOfASkillIsReadFromTheLoadedBuildingBalance) {
    EXPECT_EQ(EnumTools::GetTrainingRoom(UnitParam::FighterSkill), RoomType::None) << "no balance loaded";
    // Created only after the unloaded case above, and held in a named local so that it outlives
    // the lookups below.
    const test::SchoolBalance shipped("assets/balance");
    EXPECT_EQ(EnumTools::GetTrainingRoom(UnitParam::FighterSkill), RoomType::BattleTraining);
    EXPECT_EQ(EnumTools::GetTrainingRoom(UnitParam::Health), RoomType::None) << "a need is restored, not trained";
}

}  // namespace
}  // namespace vh
