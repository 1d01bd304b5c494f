// The test driver: the whole game without a window, moved by commands on standard input.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/drive/drive_protocol.h"
#include "app/drive/engine_drive_host.h"
#include "app/launch/content_paths.h"
#include "app/launch/launch_options.h"
#include "app/test_scene/test_scene.h"
#include "core/devtools/dev_flags.h"

int main(int argc, char** argv) {
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Driver, argc, argv, vh::DevFlags::Names());
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    // The switches are set before anything loads.
    vh::DevFlags::Apply(parsed.options->switches);
    // Frames are drawn offscreen and nothing is heard, unless the caller asked for a real device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string failure;
    // TODO(Application): start the game's own scenes instead of the engine's test scene once the school exists.
    auto runtime = vh::TestScene::Start(*parsed.options, vh::ContentPaths::Locate(argv[0]), true, &failure);
    if (!runtime) {
        std::fprintf(stderr, "varnhold-drive: %s\n", failure.c_str());
        return 1;
    }
    std::ios::sync_with_stdio(false);
    vh::EngineDriveHost host(*runtime);
    vh::DriveProtocol protocol(host);
    protocol.Run(std::cin, std::cout);  // Ends as a player quits: the quit frame has run and the preferences are kept.
    std::cout.flush();
    // The system's GL driver is unloaded when SDL shuts down and takes its bookkeeping with it; leaving without
    // tearing the window down keeps the exit quick and the sanitizers' leak report about our own memory.
    std::_Exit(0);
}
