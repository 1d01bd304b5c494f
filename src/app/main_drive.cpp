// The test driver: the whole game without a window, moved by commands on standard input.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/drive/drive_protocol.h"
#include "app/drive/engine_drive_host.h"
#include "app/drive/game_drive_host.h"
#include "app/launch/content_paths.h"
#include "app/launch/launch_options.h"
#include "app/shell/game_shell.h"
#include "app/test_scene/test_scene.h"
#include "core/devtools/dev_flags.h"

int main(int argc, char** argv) {
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Driver, argc, argv, vh::DevFlags::Names());
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const vh::LaunchOptions& launch = *parsed.options;
    // Frames are drawn offscreen and nothing is heard, unless the caller asked for a real device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const vh::ContentPaths paths = vh::ContentPaths::Locate(argv[0]);
    std::string failure;
    std::unique_ptr<vh::EngineRuntime> testScene;
    std::unique_ptr<vh::GameShell> shell;
    std::unique_ptr<vh::DriveHost> host;
    if (launch.testScene) {
        vh::DevFlags::Apply(launch.switches);
        testScene = vh::TestScene::Start(launch, paths, true, &failure);
        if (testScene) {
            host = std::make_unique<vh::EngineDriveHost>(*testScene);
        }
    } else {
        // The switches are set by the shell before anything loads.
        shell = vh::GameShell::Start({.assets = paths.content,
                                      .atlas = paths.atlas,
                                      .dataDir = launch.dataDir,
                                      .systemLanguage = launch.language,
                                      .dpi = static_cast<float>(launch.dpi),
                                      .width = launch.width,
                                      .height = launch.height,
                                      .driven = true,
                                      .display = true,
                                      .clock = launch.clock,
                                      .seed = launch.seed,
                                      .switches = launch.switches},
                                     &failure);
        if (shell) {
            host = std::make_unique<vh::GameDriveHost>(*shell, launch.sampleScreens);
        }
    }
    if (!host) {
        std::fprintf(stderr, "varnhold-drive: %s\n", failure.c_str());
        return 1;
    }
    std::ios::sync_with_stdio(false);
    vh::DriveProtocol protocol(*host);
    protocol.Run(std::cin, std::cout);  // Ends as a player quits: the quit frame has run and the preferences are kept.
    std::cout.flush();
    // The system's GL driver is unloaded when SDL shuts down and takes its bookkeeping with it; leaving without
    // tearing the window down keeps the exit quick and the sanitizers' leak report about our own memory.
    std::_Exit(0);
}
