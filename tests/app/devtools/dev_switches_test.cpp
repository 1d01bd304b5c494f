/*
 * Covers the ways a developer changes a run: named switches, console commands and cheats. Switches
 * named on the command line are first parsed into launch options and take effect only through
 * DevFlags::Apply. Cheats work on the World and the key reader given to Cheats::Bind, either by a
 * direct call or when Cheats::Update finds a key down. Much of this state is static, so the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/devtools/cheats.h"
#include "app/devtools/console_commands_runner.h"
#include "app/devtools/test_commands.h"
#include "app/launch/launch_options.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/static_state.h"
#include "engine/scene/world.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class DevSwitches : public ::testing::Test {
protected:
    void SetUp() override { ResetStaticState(); }
    void TearDown() override {
        ResetStaticState();
        Cheats::Reset();
    }
    test::LogCapture log;
};

// Passes the real list of switch names to the parser, so what is accepted or refused here follows
// DevFlags itself.
LaunchParse Parse(std::vector<std::string> arguments) {
    return ParseLaunchOptions(LaunchProgram::Driver, arguments, DevFlags::Names());
}

TEST_F(DevSwitches, TwentyChangeableSwitchesStartOffButOne) {
    const auto names = DevFlags::Names();
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names.front(), "RESET_SAVE");
    EXPECT_EQ(names.back(), "INFINITE_REPLAY_ATTEMPTS");
    for (const std::string_view name : names) {
        // The right side is true for a single name, so this expects that switch to start on and
        // the others off.
        EXPECT_EQ(*DevFlags::Get(name), name == "SKIP_BATTLE_MODE_SELECTION") << name;
    }
    // A name outside the changeable list gives an empty value when read and false when set.
    EXPECT_FALSE(DevFlags::Get("PVP_TEST").has_value());
    EXPECT_FALSE(DevFlags::Set("PVP_TEST", true));
    // Only constants show, and all of them are off.
    EXPECT_EQ(DevFlags::FlagsStr(), "Empty vector of string");
}

TEST_F(DevSwitches, TheCommandLineTurnsSwitchesOnAndOffAndRefusesOtherNames) {
    // A bare name turns a switch on and "=off" turns it off. The second switch starts on, so both
    // values really change.
    const LaunchParse parsed = Parse({"--switch", "SKIP_TUTORIAL", "--switch", "SKIP_BATTLE_MODE_SELECTION=off"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(DevFlags::Apply(parsed.options->switches));
    EXPECT_TRUE(DevFlags::SKIP_TUTORIAL);
    EXPECT_FALSE(DevFlags::SKIP_BATTLE_MODE_SELECTION);

    // An unknown name, one that cannot be changed and one in the wrong case are all refused, and
    // the message must list every accepted name.
    for (const std::string name : {"NOPE", "PVP_TEST", "skip_tutorial"}) {
        const LaunchParse refused = Parse({"--switch", name});
        EXPECT_FALSE(refused.options) << name;
        EXPECT_NE(refused.exitCode, 0);
        for (const std::string_view known : DevFlags::Names()) {
            EXPECT_NE(refused.message.find(std::string(known)), std::string::npos) << known;
        }
    }
}

TEST_F(DevSwitches, ConsoleCommandsAreFoundIgnoringCase) {
    EXPECT_EQ(ConsoleCommandsRunner::Names(), (std::vector<std::string>{"StartAssault"}));
    int started = 0;
    auto connection = TestCommands::AssaultRequested.Connect([&] { ++started; });
    ConsoleCommandsRunner::Run("STARTASSAULT");
    EXPECT_EQ(started, 1);
    // The name is put in lower case before the lookup, which is why the message says "nothing".
    ConsoleCommandsRunner::Run("Nothing");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"There is no \"nothing\" registered"}));
    // The signal is static and the handler refers to a local counter, so the connection must not
    // outlast the test.
    connection.Disconnect();
}

TEST_F(DevSwitches, TimeCheatsToggleTheTimeScale) {
    World world;
    Cheats::Bind(&world, nullptr);
    Cheats::SetTimeScale("F10");
    EXPECT_EQ(world.TimeScale(), 6.0f);
    // The overlay text exists only while the scale differs from 1; after F12 there is none.
    ASSERT_TRUE(Cheats::OnGUI());
    EXPECT_EQ(Cheats::OnGUI()->text, "TimeScale: 6");
    Cheats::SetTimeScale("F12");
    EXPECT_EQ(world.TimeScale(), 1.0f);
    EXPECT_FALSE(Cheats::OnGUI());
    Cheats::SetTimeScale("F9");
    EXPECT_EQ(world.TimeScale(), 100.0f);
    Cheats::Pause();
    EXPECT_EQ(world.TimeScale(), 0.0f);
    // A second pause returns to 1, not to the 100 that was set before the first.
    Cheats::Pause();
    EXPECT_EQ(world.TimeScale(), 1.0f);
    Cheats::AddAllItems();
    EXPECT_EQ(log.Lines().back(), "[Cheat] AddAllItems");
}

TEST_F(DevSwitches, KeyCheatsActOnTheFrameTheirKeyGoesDownUnlessShortcutsAreSuppressed) {
    World world;
    std::string down;
    Cheats::Bind(&world, [&](std::string_view key) { return key == down; });
    down = "F10";
    Cheats::Update();
    EXPECT_EQ(world.TimeScale(), 6.0f);
    down = "F12";
    Cheats::Update();
    EXPECT_EQ(world.TimeScale(), 1.0f);
    down = "P";
    // P stays down throughout, so the suppressed update and the one after it differ only in Skip.
    Cheats::Skip = true;  // the options screen's name field has the keys
    Cheats::Update();
    EXPECT_EQ(world.TimeScale(), 1.0f);
    Cheats::Skip = false;
    Cheats::Update();
    EXPECT_EQ(world.TimeScale(), 0.0f);
    down = "F11";
    Cheats::Update();
    EXPECT_EQ(log.Lines().back(), "[Cheat] AddAllItems");
}

}  // namespace
}  // namespace vh
