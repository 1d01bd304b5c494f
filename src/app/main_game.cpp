// The game: a window, the player's input, the school.
#include <cstdio>

#include "app/launch/content_paths.h"
#include "app/launch/launch_options.h"
#include "app/test_scene/test_scene.h"
#include "core/devtools/dev_flags.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Game, argc, argv, vh::DevFlags::Names());
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // The switches are set before anything loads.
    vh::DevFlags::Apply(parsed.options->switches);
    std::string failure;
    // TODO(Application): start the game's own scenes instead of the engine's test scene once the school exists.
    auto runtime = vh::TestScene::Start(*parsed.options, vh::ContentPaths::Locate(argv[0]), false, &failure);
    if (!runtime) {
        std::fprintf(stderr, "varnhold: %s\n", failure.c_str());
        return 1;
    }
    return runtime->RunWindowed();
}
