#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/launch/content_paths.h"
#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "core/framework/models.h"

namespace vh::bench {

/// How a benchmark starts the whole game.
struct GameStart {
    bool display = false;  ///< drawn offscreen; without it, frames run and nothing is drawn
    std::string dataDir;   ///< a folder of its own, holding the save to start on, if any
    uint64_t seed = 1;
    int settleFrames = 60;  ///< frames run once the loader has finished, so the school has settled
};

/// The game started with the tutorial skipped, run until its loader has finished and then `settleFrames` more;
/// nullptr (with the reason on standard error) when it does not start. Fault lines logged on the way are reported
/// on standard error, since a figure measured over them is not the game's.
inline std::unique_ptr<GameShell> StartGame(const GameStart& start) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const ContentPaths paths = ContentPaths::Locate(nullptr);
    std::string failure;
    auto shell = GameShell::Start({.assets = paths.content,
                                   .atlas = paths.atlas,
                                   .dataDir = start.dataDir,
                                   .display = start.display,
                                   .seed = start.seed,
                                   .switches = {{"SKIP_TUTORIAL", true}}},
                                  &failure);
    if (!shell) {
        std::fprintf(stderr, "the game did not start: %s\n", failure.c_str());
        return nullptr;
    }
    for (int frame = 0; frame < 1200 && Models::Get<LoaderModel>() != nullptr; ++frame) {
        shell->Frame();
    }
    for (int frame = 0; frame < start.settleFrames; ++frame) {
        shell->Frame();
    }
    if (const auto errors = shell->TakeErrors(); !errors.empty()) {
        std::fprintf(stderr, "the game reported %zu fault lines on its way in, the first: %s\n", errors.size(),
                     errors.front().c_str());
    }
    return shell;
}

}  // namespace vh::bench
