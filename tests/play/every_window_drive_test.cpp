// A whole session as a tester walks it: the game starts, a room is built in the school, and every window the game
// can open is opened in turn, the sample screens among them. Nothing along the way may write an error.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/game/drive_run.h"
#include "support/game/drive_session.h"

namespace vh {
namespace {

using nlohmann::json;
using test::ButtonEndingWith;

constexpr const char* kArguments = "--switch SKIP_TUTORIAL --sample-screens --size 1280x720";

/// The names `open` knows, read from its answer to a name it does not.
std::vector<std::string> OpenableWindows(test::DriveSession& session) {
    const json answer = session.Send("open NoWindowOfThisName");
    const std::string error = answer.value("error", "");
    const std::string marker = "the screens are: ";
    const std::size_t at = error.find(marker);
    if (at == std::string::npos) {
        return {};
    }
    std::vector<std::string> names;
    std::istringstream list(error.substr(at + marker.size()));
    for (std::string name; std::getline(list, name, ',');) {
        const std::size_t first = name.find_first_not_of(' ');
        names.push_back(name.substr(first == std::string::npos ? name.size() : first));
    }
    return names;
}

/// Taps the first control of the window whose path names a way out of it, if it has one.
void CloseIfItCan(test::DriveSession& session, const json& look, const std::string& window) {
    for (const json& button : look["buttons"]) {
        const std::string path = button["path"].get<std::string>();
        if (path.find(window) != std::string::npos && path.find("Close") != std::string::npos) {
            session.Send(test::TapCommand(button["rect"]));
            session.Send("step 0.5");
            return;
        }
    }
}

TEST(EveryWindowDrive, StartingBuildingARoomAndOpeningEveryWindowWriteNoError) {
    test::DriveFolder folder;
    // The first run serves the new students' notices; the session opens on the bare school.
    ASSERT_EQ(folder.Run("step 1\n", kArguments).exitCode, 0);
    test::DriveSession session(folder, kArguments);
    ASSERT_TRUE(session.Running());
    session.Send("step 2");
    json look = session.Look();
    ASSERT_TRUE(look.is_object());
    EXPECT_EQ(look["errors"], json::array()) << "start-up";

    // A room, built as a player builds it: the build button, a card, a free cell.
    const json* build = ButtonEndingWith(look, "MetaHUD/HudArea/BuildButton");
    ASSERT_NE(build, nullptr) << look["buttons"];
    session.Send(test::TapCommand((*build)["rect"]));
    session.Send("step 1");
    look = session.Look();
    const json* card = ButtonEndingWith(look, "Cards/BattleTraining");
    ASSERT_NE(card, nullptr) << look["buttons"];
    session.Send(test::TapCommand((*card)["rect"]));
    session.Send("step 1");
    look = session.Look();
    const json* cell = ButtonEndingWith(look, "CellsGUI/BuildCell");
    ASSERT_NE(cell, nullptr) << look["buttons"];
    session.Send(test::TapCommand((*cell)["rect"]));
    session.Send("step 2");
    look = session.Look();
    EXPECT_EQ(look["errors"], json::array()) << "building a room";
    const auto training = [](const json& seen) -> const json* {
        for (const json& room : seen["rooms"]) {
            if (room["type"] == "BattleTraining") {
                return &room;
            }
        }
        return nullptr;
    };
    ASSERT_NE(training(look), nullptr) << look["rooms"];
    // The room's construction runs to its end; a job room registers for its work on the way.
    session.Send("step 30");
    look = session.Look();
    ASSERT_NE(training(look), nullptr) << look["rooms"];
    EXPECT_EQ((*training(look))["state"], "Ready");
    EXPECT_EQ(look["errors"], json::array()) << "the room's construction";

    const std::vector<std::string> windows = OpenableWindows(session);
    ASSERT_GE(windows.size(), 10u) << "the driver lists the windows it can open";
    for (const std::string& window : windows) {
        const json opened = session.Send("open " + window);
        EXPECT_EQ(opened["ok"], true) << window << ": " << opened;
        session.Send("step 1");
        look = session.Look();
        ASSERT_TRUE(look.is_object()) << window << " ended the program";
        EXPECT_EQ(look["errors"], json::array()) << window;
        CloseIfItCan(session, look, window);
    }
    look = session.Look();
    EXPECT_EQ(look["errors"], json::array()) << "closing the windows";
    EXPECT_EQ(session.Finish(), 0);
}

}  // namespace
}  // namespace vh
