// The shell's screens shown by the driver program at a phone's and a desktop's size, in both languages: every
// shown text fits its box and nothing went wrong. VH_KEEP_SHOTS=dir keeps the pictures for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

// One row of the table below. `screen` serves twice: as the exact name expected among the open
// screens and as the fragment looked for in label paths. `script` must end with a newline, since
// the shot command is appended straight to it.
struct ShownScreen {
    const char* screen;
    const char* script;     // the commands before the picture
    const char* arguments;  // for the driver
};

TEST(ShellLooksDrive, TheLoadingScreenHudDialogTooltipAndBubbleFitTheirTextsAtEverySizeAndLanguage) {
    const ShownScreen shown[] = {
        {"LoadingUI", "step 2\n", ""},  // a fresh school's tutorial keeps the loading screen up
        {"MetaHUD", "step 2\n", "--switch SKIP_TUTORIAL"},  // the school in play, under its HUD
        {"DialogGUI", "step 2\nopen DialogGUI\nstep 0.5\n", "--switch SKIP_TUTORIAL --sample-screens"},
        {"PopupUI", "step 2\nopen PopupUI\nstep 0.5\n", "--switch SKIP_TUTORIAL --sample-screens"},
        {"NotificationBubbles", "step 2\nopen NotificationBubbles\nstep 0.3\n",
         "--switch SKIP_TUTORIAL --sample-screens"},
        {"DevSenderUI", "step 2\nopen DevSenderUI\nstep 0.5\n", "--sample-screens"},  // over the loading screen
    };
    // When the variable is unset, the pictures go to each run's own data folder, so the size check
    // at the end works either way.
    const char* keep = std::getenv("VH_KEEP_SHOTS");
    for (const char* size : {"1280x720", "2400x1080"}) {
        for (const char* language : {"en", "ru"}) {
            for (const ShownScreen& screen : shown) {
                // Size and language are part of the name, as in MetaHUD_1280x720_en, so that the
                // 24 combinations do not overwrite each other's picture in a shared folder.
                const std::string name = std::string(screen.screen) + "_" + size + "_" + language;
                SCOPED_TRACE(name);
                // A new folder for each combination: the LoadingUI row counts on a school whose
                // tutorial has not been played, and no row may inherit another's save.
                test::DriveFolder folder;
                const std::filesystem::path picture =
                    (keep ? std::filesystem::path(keep) : folder.Data()) / (name + ".png");
                // No step comes between the shot and the look, so the labels checked below belong
                // to the moment in the picture.
                const auto run = folder.Run(std::string(screen.script) + "shot " + picture.string() + "\nlook\n",
                                            std::string(screen.arguments) + " --size " + size + " --lang " + language);
                // A failed ASSERT leaves the whole test, so later combinations are not run; the
                // EXPECTs below let them go on.
                ASSERT_EQ(run.exitCode, 0) << run.err;
                // A refused command does not change the exit code, so a failed `open` or `shot`
                // shows only in its answer.
                for (const json& answer : run.Answers()) {
                    EXPECT_FALSE(answer.is_object() && answer.contains("error")) << answer;
                }
                const json look = run.LastLook();
                // The screen is shown: listed among the open screens, with its texts among the labels.
                const json& screens = look["screens"];
                EXPECT_NE(std::find(screens.begin(), screens.end(), screen.screen), screens.end()) << screens;
                EXPECT_TRUE(std::any_of(look["labels"].begin(), look["labels"].end(), [&](const json& label) {
                    return label["path"].get<std::string>().find(screen.screen) != std::string::npos;
                })) << look["labels"];
                EXPECT_EQ(look["errors"], json::array()) << look["errors"];
                ASSERT_TRUE(look["labels"].is_array());
                for (const json& label : look["labels"]) {
                    EXPECT_FALSE(label["overflow"].get<bool>()) << label;
                }
                // A missing picture fails as well, because file_size throws when there is no such
                // file.
                EXPECT_GT(std::filesystem::file_size(picture), 1000u);
            }
        }
    }
}

// Runs the same `open DialogGUI` as the table above but without --sample-screens; the run still
// ends with exit code 0.
TEST(ShellLooksDrive, TheSampleScreensAreOnlyReachableWhenAsked) {
    test::DriveFolder folder;
    const auto run = folder.Run("step 2\nopen DialogGUI\nlook\n", "--switch SKIP_TUTORIAL");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json look = run.LastLook();
    for (const json& label : look["labels"]) {
        EXPECT_EQ(label["path"].get<std::string>().find("DialogGUI"), std::string::npos) << label;
    }
    // The loop above passes on an empty label list, so this also asks that the driver answered at
    // all.
    EXPECT_FALSE(run.Answers().empty());
}

TEST(ShellLooksDrive, OpenReachesEveryWindowOfTheRegistryByNameAndListsThemOnAMiss) {
    test::DriveFolder folder;
    const auto run = folder.Run("step 2\nopen Nope\nopen OptionsUI\nopen DevSenderUI\nopen DialogGUI\nlook\n",
                                "--switch SKIP_TUTORIAL");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto answers = run.Answers();
    // One answer per command, in order: 0 is the step, 1 to 4 are the opens of Nope, OptionsUI,
    // DevSenderUI and DialogGUI, and 5 is the look. The indexes below rely on this.
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_FALSE(answers[1]["ok"].get<bool>());
    const std::string miss = answers[1]["error"].get<std::string>();
    for (const char* known : {"LoadingUI", "OptionsUI", "DevSenderUI"}) {
        EXPECT_NE(miss.find(known), std::string::npos) << miss;
    }
    EXPECT_EQ(miss.find("DialogGUI"), std::string::npos) << miss;  // it needs content: only with samples
    EXPECT_TRUE(answers[2]["ok"].get<bool>());
    EXPECT_TRUE(answers[3]["ok"].get<bool>());
    EXPECT_FALSE(answers[4]["ok"].get<bool>());
    const json look = run.LastLook();
    std::vector<std::string> screens = look["screens"].get<std::vector<std::string>>();
    // Both accepted windows must be listed together: opening the second leaves the first open.
    EXPECT_NE(std::ranges::find(screens, "OptionsUI"), screens.end());
    EXPECT_NE(std::ranges::find(screens, "DevSenderUI"), screens.end());
    // Two opens were refused in this run, yet a refusal is reported in its answer alone and must
    // not be logged as a fault.
    EXPECT_TRUE(look["errors"].empty()) << look["errors"];
}

}  // namespace
}  // namespace vh
