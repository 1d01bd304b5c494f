/*
 * Checks that forcing a need empties that parameter for a student who is free to act and makes it
 * the current need, while students waiting at the door or already restoring it stay untouched.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/devtools/cheats.h"
#include "balance/units/unit_prototype.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"

namespace vh {
namespace {

class NeedCheat : public test::SchoolClientTest {
protected:
    void TearDown() override { Cheats::Reset(); }

    std::shared_ptr<MetaUnitModel> Spawn(const char* prototype) {
        // The cast gives null if the spawned unit is not a MetaUnitModel, so the test asserts all
        // three before using them.
        return std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*UnitPrototype::Get(prototype)));
    }
};

TEST_F(NeedCheat, EveryStudentInTheSchoolNeedsItAtOnceButNotOneAtTheDoorOrAlreadyRestoringIt) {
    Cheats::ForceNeed(UnitParam::Food);  // no school yet: nothing to change, and no fault
    StartSchool();
    const auto hungry = Spawn("dana");
    const auto waiting = Spawn("oskar");
    const auto eating = Spawn("milo");
    ASSERT_TRUE(hungry && waiting && eating);
    // One still waits at the door for its place in the school.
    for (const auto& unit : {hungry, eating}) {
        // The flag is cleared by hand so that these two count as already in the school.
        unit->ClearFlag(UnitFlag::WaitingForDestiny);
    }
    waiting->SetFlag(UnitFlag::WaitingForDestiny);
    // Starting values of 40 and 60 are well above zero, so a wrongly forced need would show.
    eating->Params[UnitParam::Food] = 40.0f;
    eating->CurrentNeeds = {UnitParam::Food};
    eating->SetFlag(UnitFlag::RestoringNeed);
    hungry->Params[UnitParam::Food] = 60.0f;
    waiting->Params[UnitParam::Food] = 60.0f;

    Cheats::ForceNeed(UnitParam::Food);
    EXPECT_EQ(hungry->Params[UnitParam::Food], 0.0f);
    EXPECT_EQ(hungry->CurrentNeed(), UnitParam::Food) << "and it sets off to restore it";
    EXPECT_EQ(waiting->Params[UnitParam::Food], 60.0f);
    EXPECT_TRUE(waiting->CurrentNeeds.empty());
    EXPECT_EQ(eating->Params[UnitParam::Food], 40.0f);
}

}  // namespace
}  // namespace vh
