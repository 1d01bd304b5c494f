// The game started through the driver program: the loading screen, the school saved, the switches read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/devtools/dev_flags.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

// Compares whole names, so a screen whose name merely contains the wanted one does not count; an
// empty list gives false.
bool Holds(const json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(GameStartDrive, AFreshStartShowsTheLoadingScreenAndSavesTheSchoolWithoutAFirstSession) {
    test::DriveFolder folder;
    const auto run = folder.Run("step 2\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json look = run.LastLook();
    EXPECT_TRUE(Holds(look["screens"], "LoadingUI")) << look["screens"];  // the tutorial is not finished
    EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    EXPECT_LT(look["camera"]["z"].get<float>(), -1.0f);  // the school camera, looking at the school
    EXPECT_FLOAT_EQ(look["camera"]["fov"].get<float>(), 60.0f);
    const json prefs = folder.Prefs();
    EXPECT_TRUE(prefs.contains("meta")) << prefs.dump();
    EXPECT_FALSE(prefs.contains("HAS_FIRST_SESSION"));
}

// Runs the same commands as the fresh start above with only the switch added, so a missing
// LoadingUI can be put down to the switch.
TEST(GameStartDrive, SkippingTheTutorialClosesTheLoadingScreen) {
    test::DriveFolder folder;
    const auto run = folder.Run("step 2\nlook\n", "--switch SKIP_TUTORIAL");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json look = run.LastLook();
    EXPECT_FALSE(Holds(look["screens"], "LoadingUI")) << look["screens"];
    EXPECT_EQ(look["errors"], json::array()) << look["errors"];
}

TEST(GameStartDrive, AnUnknownOrConstantSwitchExitsNonZeroNamingEveryChangeableSwitch) {
    // The loop over the names below would pass without checking anything if this list were empty.
    // The exact count also means that adding or removing a switch has to be matched here.
    ASSERT_EQ(DevFlags::Names().size(), 20u);
    // NOPE is no switch at all, while PVP_TEST is one that cannot be changed; both have to be
    // refused in the same way.
    for (const char* name : {"NOPE", "PVP_TEST"}) {
        test::DriveFolder folder;
        const auto run = folder.Run("look\n", std::string("--switch ") + name);
        EXPECT_NE(run.exitCode, 0) << name;
        EXPECT_TRUE(run.out.empty()) << name;  // nothing ran
        for (const std::string_view known : DevFlags::Names()) {
            EXPECT_NE(run.err.find(known), std::string::npos) << name << " does not list " << known;
        }
        // No saved file means the refusal came before the school was written. The folder is new
        // for each name, so one run cannot leave a file for the other.
        EXPECT_FALSE(std::filesystem::exists(folder.PrefsFile())) << name;
    }
}

}  // namespace
}  // namespace vh
