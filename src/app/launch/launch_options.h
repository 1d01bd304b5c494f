#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vh {

/// What the command line asks of one run of the game or of the driver.
struct LaunchOptions {
    std::string dataDir;  ///< empty: the platform's preference folder
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool verbose = false;
    /// Show the engine's own test scene in place of the game.
    bool testScene = false;
    /// Developer switches in the order given, each with the value asked ("NAME" on, "NAME=off" off).
    std::vector<std::pair<std::string, bool>> switches;

    // The driver's own options.
    uint64_t seed = 1;
    std::string clock;  ///< "2027-01-31T12:00:00", local time at launch; empty: the machine's clock
    std::string language = "en";
    int dpi = 96;
    /// `open` also shows the dialog, the tooltip and a notification bubble with sample texts, for pictures of them.
    bool sampleScreens = false;
};

/// The outcome of reading a command line: run, or stop at once with an exit code and text for the terminal.
struct LaunchParse {
    std::optional<LaunchOptions> options;
    int exitCode = 0;
    std::string message;  ///< for standard output when exitCode is 0, for standard error otherwise
};

/// Which program reads the command line: the driver takes more options than the game.
enum class LaunchProgram : uint8_t { Game, Driver };

/// Reads the command line. `knownSwitches` are the developer switches a `--switch` may name.
LaunchParse ParseLaunchOptions(LaunchProgram program, std::span<const std::string> arguments,
                               std::span<const std::string_view> knownSwitches);

/// The same for argc/argv, skipping the program name.
LaunchParse ParseLaunchOptions(LaunchProgram program, int argc, const char* const* argv,
                               std::span<const std::string_view> knownSwitches);

/// "1.2.3", the version the build was made as.
std::string_view GameVersion();

}  // namespace vh
