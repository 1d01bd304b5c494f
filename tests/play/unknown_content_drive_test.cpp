// A saved school that holds what the balance no longer knows: a student of a prototype that was removed, a room of a
// type without sizes or a look. The school loads with one error line for each, and plays on without another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "core/framework/static_state.h"
#include "school_model/building/building_model_base.h"
#include "school_model/building/room_model_base.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/units_container_model_base.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL";

/// The save text changed by `change`, read and written by the rules' own reader under the shipped balance.
std::string Changed(const std::string& save, const std::function<void(MetaModelBase&)>& change) {
    ResetStaticState();
    const auto balance = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance");
    balance->SetAsCurrent();
    auto school = std::make_shared<MetaModelBase>();
    school->Deserialize(MetaByteSnapshot::FromJson(save));
    change(*school);
    const std::string changed = school->Serialize().ToJson();
    GameBalance::ClearCurrent();
    ResetStaticState();
    return changed;
}

TEST(UnknownContentDrive, AStudentOfARemovedPrototypeCostsOneErrorLineAtEachLoadAndTheSchoolPlaysOn) {
    test::DriveFolder folder;
    ASSERT_EQ(folder.RunReopened("step 1\n", kArguments).exitCode, 0);
    json prefs = folder.Prefs();
    prefs["meta"] = Changed(prefs.value("meta", ""), [](MetaModelBase& school) {
        ASSERT_FALSE(school.Units().All().empty());
        school.Units().All().front()->SetPrototypeName("retired_prodigy");
    });
    folder.WritePrefs(prefs);

    // Taps on rooms, a carry, time away and a while of play, then one more look.
    const std::string play =
        "tap 200 530\nstep 1\ntap 640 530\nstep 1\ntap 1000 360\nstep 1\naway 3600\nstep 3\ntap 300 360\nstep 1\n"
        "down 110 550\nstep 0.3\nmove 640 530\nstep 0.2\nup\nstep 2\nlook\n";
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        const auto run = folder.Run("step 2\nlook\n" + play, kArguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto looks = run.Looks();
        ASSERT_EQ(looks.size(), 2u);
        const json& loaded = looks[0]["errors"];
        ASSERT_EQ(loaded.size(), 1u) << loaded;
        EXPECT_NE(loaded[0].get<std::string>().find("retired_prodigy"), std::string::npos) << loaded;
        EXPECT_EQ(looks[1]["errors"], json::array());
        EXPECT_EQ(looks[1]["units"].size(), looks[0]["units"].size()) << "the student stays in the school";
    }
}

TEST(UnknownContentDrive, ARoomOfAnUnknownTypeLoadsAsEmptyRoomsWithOneErrorLineAndTheSchoolPlaysOn) {
    test::DriveFolder folder;
    ASSERT_EQ(folder.RunReopened("step 1\n", kArguments).exitCode, 0);
    json prefs = folder.Prefs();
    prefs["meta"] = Changed(prefs.value("meta", ""), [](MetaModelBase& school) {
        // A rest room, which the balance does not list, on the cells of the first empty room.
        BuildingModelBase& building = school.Building();
        const auto& rooms = building.Rooms();
        const auto empty = std::ranges::find_if(rooms, [](const auto& room) { return room->Type() == RoomType::Empty; });
        ASSERT_NE(empty, rooms.end());
        const auto spot = *empty;
        building.DestroyRoom(spot);
        building.AddRoom(RoomType::Rest, spot->Floor(), spot->FirstCell(), spot->SizeType(), 1, true);
    });
    folder.WritePrefs(prefs);

    const std::string play = "tap 200 530\nstep 1\ntap 640 530\nstep 1\naway 3600\nstep 5\nlook\n";
    const auto first = folder.Run("step 2\nlook\n" + play, kArguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto looks = first.Looks();
    ASSERT_EQ(looks.size(), 2u);
    const json& loaded = looks[0]["errors"];
    ASSERT_EQ(loaded.size(), 1u) << loaded;
    EXPECT_NE(loaded[0].get<std::string>().find("Rest"), std::string::npos) << loaded;
    EXPECT_EQ(looks[1]["errors"], json::array()) << "the students walk on";
    for (const json& room : looks[1]["rooms"]) {
        EXPECT_NE(room["type"], "Rest");
    }
    // The school saved with empty rooms in its place loads clean.
    const auto second = folder.Run("step 2\nlook\n" + play, kArguments);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    looks = second.Looks();
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0]["errors"], json::array());
    EXPECT_EQ(looks[1]["errors"], json::array());
    EXPECT_EQ(looks[1]["rooms"].size(), looks[0]["rooms"].size());
}

}  // namespace
}  // namespace vh
