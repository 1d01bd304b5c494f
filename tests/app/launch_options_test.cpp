/*
 * Checks how command-line arguments become launch options for the two programs, the game and the
 * driver. Parse calls the real parser with a fixed list of known switches. A good command line
 * yields options; otherwise the options are empty, and an exit code and a message tell the caller
 * how to stop.
 */
#include "app/launch/launch_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vh::LaunchProgram;

// A --switch name has to be in this list, which is why NOT_A_SWITCH is refused below.
constexpr std::string_view kSwitches[] = {"SKIP_TUTORIAL", "DEV_BUILD"};

vh::LaunchParse Parse(LaunchProgram program, std::vector<std::string> args) {
    return vh::ParseLaunchOptions(program, args, kSwitches);
}

TEST(LaunchOptions, ReadsEveryOptionOfTheGameAndTheDriver) {
    auto game = Parse(LaunchProgram::Game, {"--data-dir", "/tmp/x", "--size", "2400x1080", "--fullscreen",
                                            "--switch", "SKIP_TUTORIAL", "--switch", "DEV_BUILD=off", "--verbose",
                                            "--test-scene"});
    // The options are optional, so the test must stop here on failure before reading through them.
    ASSERT_TRUE(game.options) << game.message;
    EXPECT_EQ(game.options->dataDir, "/tmp/x");
    EXPECT_EQ(game.options->width, 2400);
    EXPECT_EQ(game.options->height, 1080);
    EXPECT_TRUE(game.options->fullscreen);
    EXPECT_TRUE(game.options->verbose);
    EXPECT_TRUE(game.options->testScene);
    ASSERT_EQ(game.options->switches.size(), 2u);
    // Repeated switches keep their order: the second one given is at index 1, and "=off" makes it
    // false.
    EXPECT_EQ(game.options->switches[1], (std::pair<std::string, bool>{"DEV_BUILD", false}));

    auto drive = Parse(LaunchProgram::Driver,
                       {"--seed", "42", "--clock", "2027-01-31T12:00:00", "--lang", "ru", "--dpi", "160"});
    ASSERT_TRUE(drive.options) << drive.message;
    EXPECT_EQ(drive.options->seed, 42u);
    EXPECT_EQ(drive.options->clock, "2027-01-31T12:00:00");
    EXPECT_EQ(drive.options->language, "ru");
    EXPECT_EQ(drive.options->dpi, 160);
    EXPECT_EQ(drive.options->width, 1280);  // the default size
    EXPECT_FALSE(drive.options->testScene);  // the game, unless asked
}

TEST(LaunchOptions, HelpAndVersionStopWithSuccess) {
    for (const char* flag : {"--help", "--version"}) {
        auto parsed = Parse(LaunchProgram::Game, {flag});
        EXPECT_FALSE(parsed.options);
        // Empty options come with exit code 0 here, so a caller must look at the options, not the
        // code, to know whether to start.
        EXPECT_EQ(parsed.exitCode, 0);
        EXPECT_FALSE(parsed.message.empty());
    }
}

TEST(LaunchOptions, BadInputStopsWithAShortUsage) {
    // "0x720" has the right form but a zero width, and "DEV_BUILD=maybe" names a known switch with
    // a value that is neither on nor off.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--switch", "NOT_A_SWITCH"}, {"--switch", "DEV_BUILD=maybe"},
        {"--size", "1280"},   {"--size", "0x720"},          {"--seed", "1"},  // the game has no seed option
        {"stray-argument"},
    };
    for (const auto& args : bad) {
        auto parsed = Parse(LaunchProgram::Game, args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_NE(parsed.exitCode, 0) << args[0];
        EXPECT_NE(parsed.message.find("--data-dir"), std::string::npos) << "usage is shown";
    }
    // The driver knows both of these options, so it is the values that fail: a date in another
    // order, and a language it does not accept.
    auto clock = Parse(LaunchProgram::Driver, {"--clock", "31/01/2027"});
    EXPECT_NE(clock.exitCode, 0);
    auto lang = Parse(LaunchProgram::Driver, {"--lang", "de"});
    EXPECT_NE(lang.exitCode, 0);
}

}  // namespace
