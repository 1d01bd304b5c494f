// The developer sender reached through the driver program as a tester reaches it: three taps on the loading
// screen's hidden corner, then its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

bool Holds(const json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

/// The centre of the first reachable control whose path ends with `name`, as a "tap X Y" line.
std::optional<std::string> TapOn(const json& look, const std::string& name) {
    for (const json& button : look["buttons"]) {
        const std::string path = button["path"].get<std::string>();
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) {
            const json& rect = button["rect"];
            const int x = static_cast<int>(rect[0].get<float>() + rect[2].get<float>() / 2);
            const int y = static_cast<int>(rect[1].get<float>() + rect[3].get<float>() / 2);
            return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
        }
    }
    return std::nullopt;
}

TEST(DevSenderDrive, ThreeTapsOnTheHiddenCornerOpenTheSenderWhoseSaveButtonExportsTheSaveAndCloses) {
    test::DriveFolder folder;
    const auto start = folder.Run("step 1\nlook\n");
    ASSERT_EQ(start.exitCode, 0) << start.err;
    const auto hidden = TapOn(start.LastLook(), "HiddenSendLog");
    ASSERT_TRUE(hidden) << start.LastLook()["buttons"];

    // Two taps are not enough; the third opens the sender over the loading screen, and only its controls take taps.
    const auto opened = folder.Run("step 1\n" + *hidden + *hidden + "look\n" + *hidden + "step 0.5\nlook\n");
    ASSERT_EQ(opened.exitCode, 0) << opened.err;
    json twoTaps;
    for (const json& answer : opened.Answers()) {
        if (answer.is_object() && answer.contains("screens")) {
            twoTaps = answer;
            break;
        }
    }
    EXPECT_FALSE(Holds(twoTaps["screens"], "DevSenderUI")) << twoTaps["screens"];
    const json look = opened.LastLook();
    EXPECT_TRUE(Holds(look["screens"], "DevSenderUI")) << look["screens"];
    EXPECT_TRUE(Holds(look["screens"], "LoadingUI")) << look["screens"];
    EXPECT_FALSE(TapOn(look, "HiddenSendLog")) << look["buttons"];
    const auto sendSave = TapOn(look, "SendSave");
    ASSERT_TRUE(sendSave) << look["buttons"];
    EXPECT_TRUE(TapOn(look, "SendLog")) << look["buttons"];
    EXPECT_EQ(look["errors"], json::array()) << look["errors"];

    const auto sent =
        folder.Run("step 1\n" + *hidden + *hidden + *hidden + "step 0.5\n" + *sendSave + "step 0.5\nlook\n");
    ASSERT_EQ(sent.exitCode, 0) << sent.err;
    const json after = sent.LastLook();
    EXPECT_FALSE(Holds(after["screens"], "DevSenderUI")) << after["screens"];
    EXPECT_TRUE(Holds(after["screens"], "LoadingUI")) << after["screens"];
    EXPECT_EQ(after["errors"], json::array()) << after["errors"];
    std::ifstream exported(folder.Data() / "save.json");
    ASSERT_TRUE(exported);
    // The school's save as the store holds it (the quit that ends the run saves again, with a later date in the
    // player record, so the building and the units are compared whole and the player record by its length).
    const json save = json::parse(exported, nullptr, false);
    const json stored = json::parse(folder.Prefs()["meta"].get<std::string>(), nullptr, false);
    ASSERT_TRUE(save.is_object());
    for (const char* member : {"Building", "Units"}) {
        EXPECT_EQ(save[member], stored[member]) << member;
    }
    EXPECT_EQ(save["Data"].size(), stored["Data"].size());
}

}  // namespace
}  // namespace vh
