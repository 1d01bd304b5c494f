// The school's HUD seen through the driver program: its counters, captions and badges in both languages, and its
// buttons reached by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

using test::FindEndingWith;
using test::TapAt;

/// The tutorial skipped; each test reopens its school, so that no welcome covers the HUD.
constexpr const char* kArguments = "--switch SKIP_TUTORIAL";

TEST(HudDrive, TheHudShowsItsCountersCaptionsAndButtonsInBothLanguages) {
    struct Language {
        const char* code;
        const char* quests;
        const char* battle;
    };
    // Only the two captions depend on the language; the checks on counters, badges and buttons
    // repeat unchanged for both.
    for (const Language& language : {Language{"en", "Quests", "Battle"}, Language{"ru", "Задания", "В бой"}}) {
        SCOPED_TRACE(language.code);
        test::DriveFolder folder;
        // The arguments become, for instance, "--switch SKIP_TUTORIAL --lang ru". The constant is
        // a plain C string, so it is wrapped in std::string before + can join the parts.
        const auto run = folder.RunReopened("step 2\nlook\n", std::string(kArguments) + " --lang " + language.code);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json look = run.LastLook();
        EXPECT_EQ(look["screens"], json::array({"MetaHUD", "ScreenBubblesContainer"}))
            << "the HUD is the school's bottom window, under the always open bubbles' layer";
        EXPECT_EQ(look["errors"], json::array());

        const auto quests = FindEndingWith(look["labels"], "QuestsButton/Caption");
        // Stops the test here when no label matches, because the next line dereferences the
        // result.
        ASSERT_TRUE(quests) << look["labels"];
        EXPECT_EQ((*quests)["text"], language.quests);
        const auto battle = FindEndingWith(look["labels"], "BattleButton/Caption");
        ASSERT_TRUE(battle);
        EXPECT_EQ((*battle)["text"], language.battle);

        // A new school: every builder free, no badge shown (nothing counts yet), food still locked.
        const auto builders = FindEndingWith(look["labels"], "BuildersValue");
        ASSERT_TRUE(builders) << "the currency row is shown";
        const std::string text = (*builders)["text"].get<std::string>();
        const auto slash = text.find(" / ");
        ASSERT_NE(slash, std::string::npos) << text;
        // Free and total builders are compared as text, so the test does not fix how many a new
        // school has. For "2 / 2" the separator is found at 1, and substr(0, 1) and substr(4) both
        // give "2".
        EXPECT_EQ(text.substr(0, slash), text.substr(slash + 3)) << text;
        // Looks for "Badge/" anywhere in the path, so a label at any depth inside a badge fails
        // the test, whichever button the badge belongs to.
        for (const json& label : look["labels"]) {
            EXPECT_EQ(label["path"].get<std::string>().find("Badge/"), std::string::npos) << label;
        }
        EXPECT_FALSE(FindEndingWith(look["labels"], "FoodValue"));

        for (const char* button :
             {"OptionsButton", "BuildButton", "BattleButton", "InventoryButton", "UnitsButton", "QuestsButton",
              "HallsButton", "ShopButton", "DailyRewardButton", "SoftShop", "HardShop", "BuildersShop", "ExpShop"}) {
            EXPECT_TRUE(FindEndingWith(look["buttons"], button)) << button << " can be tapped";
        }
    }
}

// Takes two runs: the first only finds where the button is, the second taps there. Reading the
// rectangle from the game keeps the test working when the HUD's layout moves.
TEST(HudDrive, TheOptionsButtonOpensTheOptionsOverTheHud) {
    test::DriveFolder folder;
    const auto first = folder.RunReopened("step 2\nlook\n", kArguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto options = FindEndingWith(first.LastLook()["buttons"], "OptionsButton");
    ASSERT_TRUE(options);

    // A second new folder with the same arguments starts from the same state as the first run, so
    // the rectangle found there still fits.
    test::DriveFolder again;
    const auto run = again.RunReopened("step 2\n" + TapAt((*options)["rect"]) + "step 0.5\nlook\n", kArguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json look = run.LastLook();
    // The comparison covers order as well as names: the options stand after the HUD and before the
    // bubbles' layer.
    EXPECT_EQ(look["screens"], json::array({"MetaHUD", "OptionsUI", "ScreenBubblesContainer"}));
    for (const json& button : look["buttons"]) {
        EXPECT_EQ(button["path"].get<std::string>().find("MetaHUD"), std::string::npos)
            << "the HUD takes no touch under a window: " << button;
    }
    EXPECT_EQ(look["errors"], json::array());
}

}  // namespace
}  // namespace vh
