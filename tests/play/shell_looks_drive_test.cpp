// The shell's screens shown by the driver program at a phone's and a desktop's size, in both languages: every
// shown text fits its box and nothing went wrong. VH_KEEP_SHOTS=dir keeps the pictures for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

struct ShownScreen {
    const char* screen;
    const char* script;     // the commands before the picture
    const char* arguments;  // for the driver
};

TEST(ShellLooksDrive, TheLoadingScreenDialogTooltipAndBubbleFitTheirTextsAtEverySizeAndLanguage) {
    const ShownScreen shown[] = {
        {"LoadingUI", "step 2\n", ""},  // a fresh school's tutorial keeps the loading screen up
        {"DialogGUI", "step 2\nopen DialogGUI\nstep 0.5\n", "--switch SKIP_TUTORIAL --sample-screens"},
        {"PopupUI", "step 2\nopen PopupUI\nstep 0.5\n", "--switch SKIP_TUTORIAL --sample-screens"},
        {"NotificationBubbles", "step 2\nopen NotificationBubbles\nstep 0.3\n",
         "--switch SKIP_TUTORIAL --sample-screens"},
        {"DevSenderUI", "step 2\nopen DevSenderUI\nstep 0.5\n", "--sample-screens"},  // over the loading screen
    };
    const char* keep = std::getenv("VH_KEEP_SHOTS");
    for (const char* size : {"1280x720", "2400x1080"}) {
        for (const char* language : {"en", "ru"}) {
            for (const ShownScreen& screen : shown) {
                const std::string name = std::string(screen.screen) + "_" + size + "_" + language;
                SCOPED_TRACE(name);
                test::DriveFolder folder;
                const std::filesystem::path picture =
                    (keep ? std::filesystem::path(keep) : folder.Data()) / (name + ".png");
                const auto run = folder.Run(std::string(screen.script) + "shot " + picture.string() + "\nlook\n",
                                            std::string(screen.arguments) + " --size " + size + " --lang " + language);
                ASSERT_EQ(run.exitCode, 0) << run.err;
                for (const json& answer : run.Answers()) {
                    EXPECT_FALSE(answer.is_object() && answer.contains("error")) << answer;
                }
                const json look = run.LastLook();
                // The screen is shown: listed among the open screens, or, for a dialog (a copy the registry does
                // not list), its texts are among the labels.
                const json& screens = look["screens"];
                const bool listed = std::find(screens.begin(), screens.end(), screen.screen) != screens.end();
                const bool labelled = std::any_of(look["labels"].begin(), look["labels"].end(), [&](const json& label) {
                    return label["path"].get<std::string>().find(screen.screen) != std::string::npos;
                });
                EXPECT_TRUE(listed || labelled) << screens << look["labels"];
                EXPECT_EQ(look["errors"], json::array()) << look["errors"];
                ASSERT_TRUE(look["labels"].is_array());
                for (const json& label : look["labels"]) {
                    EXPECT_FALSE(label["overflow"].get<bool>()) << label;
                }
                EXPECT_GT(std::filesystem::file_size(picture), 1000u);
            }
        }
    }
}

TEST(ShellLooksDrive, TheSampleScreensAreOnlyReachableWhenAsked) {
    test::DriveFolder folder;
    const auto run = folder.Run("step 2\nopen DialogGUI\nlook\n", "--switch SKIP_TUTORIAL");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json look = run.LastLook();
    for (const json& label : look["labels"]) {
        EXPECT_EQ(label["path"].get<std::string>().find("DialogGUI"), std::string::npos) << label;
    }
    EXPECT_FALSE(run.Answers().empty());
}

}  // namespace
}  // namespace vh
