// The game: a window, the player's input, the school.
#include <cstdio>

#include "app/launch/content_paths.h"
#include "app/launch/launch_options.h"
#include "app/test_scene/test_scene.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    // TODO(DevFlags): pass the developer switches' names so --switch can check them.
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Game, argc, argv, {});
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    std::string failure;
    // TODO(Application): start the game's own scenes instead of the engine's test scene once the school exists.
    auto runtime = vh::TestScene::Start(*parsed.options, vh::ContentPaths::Locate(argv[0]), false, &failure);
    if (!runtime) {
        std::fprintf(stderr, "varnhold: %s\n", failure.c_str());
        return 1;
    }
    return runtime->RunWindowed();
}
