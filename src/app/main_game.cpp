// The game: a window, the player's input, the school.
#include <cstdio>

#include "app/launch/launch_options.h"

int main(int argc, char** argv) {
    // TODO(DevFlags): pass the developer switches' names so --switch can check them.
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Game, argc, argv, {});
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // TODO(Application): open the window and run the game.
    return 0;
}
