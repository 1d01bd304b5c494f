// The window stack seen through the driver program: a dialog over another window is all a tap can reach, and the
// window below takes touches again once the dialog has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

std::vector<std::string> Paths(const json& look) {
    std::vector<std::string> paths;
    for (const json& button : look["buttons"]) {
        paths.push_back(button["path"].get<std::string>());
    }
    return paths;
}

bool Under(const std::string& path, const std::string& screen) {
    return path.find(screen) != std::string::npos;
}

/// The options window, and a dialog opened over it from the driver's sample screens.
constexpr const char* kDialogOverOptions = "step 2\nopen OptionsUI\nstep 0.5\nlook\nopen DialogGUI\nstep 0.5\nlook\n";
constexpr const char* kArguments = "--switch SKIP_TUTORIAL --sample-screens";

TEST(WindowStackDrive, ADialogOverAWindowIsAllATapReachesUntilItCloses) {
    test::DriveFolder folder;
    const auto run = folder.RunReopened(kDialogOverOptions, kArguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto looks = run.Looks();
    ASSERT_EQ(looks.size(), 2u) << run.out;

    const json& options = looks[0];
    EXPECT_EQ(options["screens"], json::array({"MetaHUD", "OptionsUI", "ScreenBubblesContainer"}));
    const auto optionsButtons = Paths(options);
    ASSERT_FALSE(optionsButtons.empty());
    for (const std::string& path : optionsButtons) {
        EXPECT_TRUE(Under(path, "OptionsUI")) << path;
    }

    const json& dialog = looks[1];
    EXPECT_EQ(dialog["screens"], json::array({"MetaHUD", "OptionsUI", "ScreenBubblesContainer", "DialogGUI"}));
    const auto dialogButtons = Paths(dialog);
    ASSERT_GE(dialogButtons.size(), 2u) << dialog["buttons"];  // at least its two options
    for (const std::string& path : dialogButtons) {
        EXPECT_TRUE(path.starts_with("Main UI/DialogGUI/")) << path;  // over every scene's screens
        EXPECT_FALSE(Under(path, "OptionsUI")) << path;
    }
    EXPECT_EQ(dialog["errors"], json::array());

    // An option closes and destroys the dialog: the options window is top again and takes touches as before.
    const auto option = std::find_if(dialog["buttons"].begin(), dialog["buttons"].end(), [](const json& button) {
        return button["path"].get<std::string>().find("Option") != std::string::npos;
    });
    ASSERT_NE(option, dialog["buttons"].end()) << dialog["buttons"];
    const json& rect = (*option)["rect"];
    const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
    const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
    test::DriveFolder again;  // the same start as the first run's
    const auto closed = again.RunReopened(
        std::string(kDialogOverOptions) + "tap " + std::to_string(x) + " " + std::to_string(y) + "\nstep 0.5\nlook\n",
        kArguments);
    ASSERT_EQ(closed.exitCode, 0) << closed.err;
    const auto after = closed.Looks();
    ASSERT_EQ(after.size(), 3u) << closed.out;
    EXPECT_EQ(after[2]["screens"], json::array({"MetaHUD", "OptionsUI", "ScreenBubblesContainer"}));
    EXPECT_EQ(Paths(after[2]), optionsButtons);
    EXPECT_EQ(after[2]["objects"], after[0]["objects"]) << "the dialog's copy is gone";
    EXPECT_EQ(after[2]["errors"], json::array());
}

}  // namespace
}  // namespace vh
