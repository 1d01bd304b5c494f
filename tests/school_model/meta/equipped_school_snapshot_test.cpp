/*
 * Saves a school whose unit wears a piece of equipment, loads it into a new root model and checks
 * that items, owner and bonuses survive. A new root is started and then registered in Models; a
 * loaded one is deserialized before it is started. Static state is reset between the two, so the
 * loaded school cannot lean on what the first one left there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/tools/game_clock.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/units_container_model_base.h"
#include "support/rules/equipment_balance.h"

namespace vh {
namespace {

class EquippedSchoolSnapshotTest : public ::testing::Test {
protected:
    EquippedSchoolSnapshotTest() {
        ResetStaticState();
        test::AddEquipmentRows(balance);
        GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1));
        root = std::make_shared<MetaModelBase>();
        root->Start();
        Models::Add<MetaModelBase>(root);
    }
    ~EquippedSchoolSnapshotTest() override { ResetStaticState(); }

    // Declared before root and therefore destroyed after it.
    test::SchoolBalance balance;
    std::shared_ptr<MetaModelBase> root;
};

TEST_F(EquippedSchoolSnapshotTest, WornPiecesComeBackOnTheirUnitWithTheirBonuses) {
    root->Building().BuildRoom(RoomType::Entrance, 0, 0, RoomSize::Small, 1, false);
    auto unit = std::make_shared<MetaUnitModelBase>(UnitType::Geek, UnitClass::Kid);
    unit->SetId(7, false);
    unit->SetPrototypeName("ann");
    unit->Params[UnitParam::FighterSkill] = 10.0f;
    unit->Params[UnitParam::RankIndex] = 1.0f;
    unit->Callbacks = root->Callbacks();
    // The unit goes straight into the list, so its id, params and Callbacks are set by hand
    // beforehand.
    root->Units().Deserialized.push_back(unit);
    GameData& data = root->Data();
    ItemData worn(ItemType::Equip, 3);
    // 7 is the id given to the unit above and 0 is the slot; the ids must match for the piece to
    // count as worn.
    worn.SetUnitOwner(7, 0);
    ASSERT_TRUE(data.AddItem(worn, true));
    ItemData spare(ItemType::Equip, 4);
    spare.Count = 3;
    ASSERT_TRUE(data.AddItem(spare, true));
    ASSERT_TRUE(data.AddItem(ItemType::Box, 1) == std::nullopt);  // no box row: refused
    // The bonuses are cached, so they are recomputed once the piece has been added.
    unit->UpdateCachedData();
    ASSERT_FLOAT_EQ(unit->GetSpecModifierForEquip(BattleSpecs::Damage), 3.0f);

    const MetaByteSnapshot saved = root->Serialize();
    ResetStaticState();
    // Fixed to the same day as before, so no time passes between saving and loading.
    GameClock::SetFixed(DateTime::FromCivil(2019, 1, 1));
    auto loaded = std::make_shared<MetaModelBase>();
    loaded->Deserialize(saved);
    loaded->Start();
    Models::Add<MetaModelBase>(loaded);

    const auto& items = loaded->Data().Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Id, 3);  // the worn piece is stored where it was put
    EXPECT_EQ(items[0].OwnerUnit, 7);
    EXPECT_EQ(items[0].OwnerUnitSlot, 0);
    EXPECT_EQ(items[1].Id, 4);
    EXPECT_EQ(items[1].Count, 3);
    ASSERT_EQ(loaded->Units().All().size(), 1u);
    const auto& back = loaded->Units().All()[0];
    // Set as the float 1.0 and read back as the integer 1.
    EXPECT_EQ(back->GetParamInt(UnitParam::RankIndex), 1);
    // Set 21 is reached (MaxHP 5) and piece 3 is worn (Damage 3): the record read rebuilt both.
    EXPECT_FLOAT_EQ(back->GetSpecModifierForEquip(BattleSpecs::MaxHP), 5.0f);
    EXPECT_FLOAT_EQ(back->GetSpecModifierForEquip(BattleSpecs::Damage), 3.0f);
}

}  // namespace
}  // namespace vh
