// Building a room by input alone, as a player does: the HUD's build button, a card of the build menu, a cell of the
// building, and the new room standing in the school with the coins and a builder spent.
#include <gtest/gtest.h>

#include <string>

#include "support/game/drive_run.h"
#include "support/game/drive_session.h"

namespace vh {
namespace {

using nlohmann::json;
using test::ButtonEndingWith;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL --size 1280x720";

int CountRooms(const json& look, const std::string& type) {
    int count = 0;
    for (const json& room : look["rooms"]) {
        count += room["type"] == type ? 1 : 0;
    }
    return count;
}

TEST(SchoolBuildDrive, TheBuildButtonACardAndACellPutANewRoomIntoTheSchool) {
    test::DriveFolder folder;
    // The first run serves the new students' notices; the second opens on the bare school.
    const auto start = folder.RunReopened("step 2\nlook\n", kArguments);
    ASSERT_EQ(start.exitCode, 0) << start.err;
    json look = start.LastLook();
    ASSERT_EQ(look["errors"], json::array()) << look["errors"];
    const json* build = ButtonEndingWith(look, "MetaHUD/HudArea/BuildButton");
    ASSERT_NE(build, nullptr) << look["buttons"];
    EXPECT_EQ(CountRooms(look, "BattleTraining"), 0);

    std::string script = "step 1\n" + test::TapAt((*build)["rect"]) + "step 1\nlook\n";
    auto run = folder.Run(script, kArguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    look = run.LastLook();
    const json* card = ButtonEndingWith(look, "Cards/BattleTraining");
    ASSERT_NE(card, nullptr) << look["buttons"];

    script += test::TapAt((*card)["rect"]) + "step 1\nlook\n";
    run = folder.Run(script, kArguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    look = run.LastLook();
    const json* cell = ButtonEndingWith(look, "CellsGUI/BuildCell");
    ASSERT_NE(cell, nullptr) << look["buttons"];

    script += test::TapAt((*cell)["rect"]) + "step 2\nlook\n";
    run = folder.Run(script, kArguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    look = run.LastLook();
    EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    EXPECT_EQ(CountRooms(look, "BattleTraining"), 1) << look["rooms"];
    bool builderBusy = false;
    for (const json& label : look["labels"]) {
        builderBusy = builderBusy || label["text"] == "1 / 2";
    }
    EXPECT_TRUE(builderBusy) << "one of the two builders is at work";
}

}  // namespace
}  // namespace vh
