// The game: a window, the player's input, the school.
#include <cstdio>

#include "app/launch/launch_options.h"
#include "core/devtools/dev_flags.h"

int main(int argc, char** argv) {
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Game, argc, argv, vh::DevFlags::Names());
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // The switches are set before anything loads.
    vh::DevFlags::Apply(parsed.options->switches);
    // TODO(Application): open the window and run the game.
    return 0;
}
