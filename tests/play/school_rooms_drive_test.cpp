// The rooms of the school scene as the driver sees them: every room of a new school on the screen, laid out on the
// grid, and the same rooms again after a relaunch on the same data.
#include <gtest/gtest.h>

#include <string>

#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

const json* Find(const json& rooms, const std::string& type) {
    for (const json& room : rooms) {
        if (room["type"] == type) {
            return &room;
        }
    }
    return nullptr;
}

TEST(SchoolRoomsDrive, ANewSchoolShowsItsRoomsOnTheGridAndTheSameOnesAfterARelaunch) {
    test::DriveFolder folder;
    const auto first = folder.Run("step 2\nlook\n", "--switch SKIP_TUTORIAL");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const json look = first.LastLook();
    EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    const json& rooms = look["rooms"];
    ASSERT_GE(rooms.size(), 3u) << rooms;

    const json* entrance = Find(rooms, "Entrance");
    const json* principal = Find(rooms, "PrincipalRoom");
    ASSERT_TRUE(entrance && principal) << rooms;
    const auto rect = [](const json& room, int i) { return room["rect"][i].get<float>(); };
    // A two-cell entrance is half as wide as the four-cell principal's room, and every storey is as high.
    EXPECT_NEAR(rect(*principal, 2), 2.0f * rect(*entrance, 2), 1.0f);
    EXPECT_NEAR(rect(*principal, 3), rect(*entrance, 3), 1.0f);
    for (const json& room : rooms) {
        EXPECT_GT(rect(room, 2), 0.0f) << room;
        EXPECT_NEAR(rect(room, 3), rect(*entrance, 3), 1.0f) << room;
    }

    const auto second = folder.Run("step 2\nlook\n", "--switch SKIP_TUTORIAL");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const json again = second.LastLook();
    EXPECT_EQ(again["errors"], json::array()) << again["errors"];
    ASSERT_EQ(again["rooms"].size(), rooms.size());
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        EXPECT_EQ(again["rooms"][i]["type"], rooms[i]["type"]);
        EXPECT_EQ(again["rooms"][i]["level"], rooms[i]["level"]);
    }
}

}  // namespace
}  // namespace vh
