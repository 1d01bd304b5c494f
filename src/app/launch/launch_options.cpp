/*
 * Turns the words of a command line into either a filled set of options or a message with an exit
 * code. CLI11 handles the syntax, the number types and the limits registered with it; the size,
 * the clock and the developer switches arrive as plain text and are checked here after the parse.
 * The options are moved into the result in the last step only, so their presence alone tells a
 * caller to run. The argc/argv form just builds a list and hands it to the span form.
 */
#include "app/launch/launch_options.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>

namespace vh {
namespace {

constexpr std::string_view kVersion = "0.1.0";

// Splits at the first x: 1280x720 gives 1280 and 720, while 1280x720x2 fails because the second
// part is not all digits. The width may already be written when the height fails, which does no
// harm as the caller then drops the options.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    auto number = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        // from_chars is content with a leading number, so the end must be compared too; otherwise
        // 720p would pass as 720. A value too large for int comes back as an error.
        return error == std::errc{} && end == part.data() + part.size() && out > 0 && out <= 16384;
    };
    return number(std::string_view(text).substr(0, x), width) && number(std::string_view(text).substr(x + 1), height);
}

// Checks the form and not the calendar: the month, day and time may hold whatever digits are
// given.
bool ParseClock(const std::string& text) {
    // 2027-01-31T12:00:00: digits and separators in fixed places.
    if (text.size() != 19) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        const char expected = i == 10 ? 'T' : (i == 13 || i == 16) ? ':' : '-';
        if (separator ? c != expected : (c < '0' || c > '9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view GameVersion() {
    return kVersion;
}

LaunchParse ParseLaunchOptions(LaunchProgram program, std::span<const std::string> arguments,
                               std::span<const std::string_view> knownSwitches) {
    const bool driver = program == LaunchProgram::Driver;
    CLI::App cli(driver ? "Runs the game without a window, moved by commands on standard input."
                        : "Varnhold: build a school, train its students, lead them into battle.",
                 driver ? "varnhold-drive" : "varnhold");
    LaunchOptions options;
    std::string size;
    std::vector<std::string> switches;
    bool version = false;
    cli.add_option("--data-dir", options.dataDir, "Folder for preferences and saves");
    cli.add_option("--size", size, "Window size, WxH");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    cli.add_option("--switch", switches, "Turn a developer switch on (NAME) or off (NAME=off)");
    cli.add_flag("--verbose", options.verbose, "Write information lines to the terminal");
    cli.add_flag("--version", version, "Print the version and exit");
    cli.add_flag("--test-scene", options.testScene, "Show the engine's test scene in place of the game");
    std::string clock;
    // The game does not register these, so it refuses --seed as an unknown argument and its
    // options keep their defaults.
    if (driver) {
        cli.add_option("--seed", options.seed, "Random seed");
        cli.add_option("--clock", clock, "Local wall clock at launch, 2027-01-31T12:00:00");
        cli.add_option("--lang", options.language, "System language")->check(CLI::IsMember({"en", "ru"}));
        cli.add_option("--dpi", options.dpi, "Screen dots per inch")->check(CLI::Range(24, 1200));
        cli.add_flag("--sample-screens", options.sampleScreens,
                     "Let 'open' show DialogGUI, PopupUI, NotificationBubbles and the congratulations with sample "
                     "contents (for pictures)");
    }

    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());  // CLI11 takes them back to front
    LaunchParse result;
    // CallForHelp is itself a kind of ParseError, so its handler has to come first; in second
    // place, --help would end with exit code 2.
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& error) {
        result.exitCode = 2;
        result.message = fmt::format("{}\n{}", error.what(), cli.help());
        return result;
    }
    // Tested after the parse but before the checks below: --version with an unknown option is
    // still an error, while --version with a malformed --size prints the version.
    if (version) {
        result.message = fmt::format("{} {}\n", cli.get_name(), kVersion);
        return result;
    }
    auto fail = [&](std::string text) {
        result.exitCode = 2;
        result.message = fmt::format("{}\n{}", text, cli.help());
        return result;
    };
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        return fail(fmt::format("--size: '{}' is not WxH", size));
    }
    if (!clock.empty() && !ParseClock(clock)) {
        return fail(fmt::format("--clock: '{}' is not YYYY-MM-DDTHH:MM:SS", clock));
    }
    options.clock = clock;
    for (const std::string& entry : switches) {
        std::string name = entry;
        bool on = true;
        // NAME=off becomes the name NAME with false, and a bare NAME keeps true. NAME= has an
        // empty value and is refused.
        if (const auto eq = entry.find('='); eq != std::string::npos) {
            name = entry.substr(0, eq);
            const std::string value = entry.substr(eq + 1);
            if (value != "off" && value != "on") {
                return fail(fmt::format("--switch {}: the value must be on or off", entry));
            }
            on = value == "on";
        }
        if (std::find(knownSwitches.begin(), knownSwitches.end(), name) == knownSwitches.end()) {
            return fail(fmt::format("--switch: unknown developer switch '{}'; the switches are: {}", name,
                                    fmt::join(knownSwitches, ", ")));
        }
        // Repeated names are kept as separate entries in the order given, not merged.
        options.switches.emplace_back(name, on);
    }
    result.options = std::move(options);
    return result;
}

LaunchParse ParseLaunchOptions(LaunchProgram program, int argc, const char* const* argv,
                               std::span<const std::string_view> knownSwitches) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return ParseLaunchOptions(program, arguments, knownSwitches);
}

}  // namespace vh
