// The game: a window, the player's input, the school.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "app/launch/content_paths.h"
#include "app/launch/launch_options.h"
#include "app/shell/game_shell.h"
#include "app/test_scene/test_scene.h"
#include "core/devtools/dev_flags.h"

namespace {

/// The player's language as the system reports it: Russian when that comes first, English otherwise.
std::string SystemLanguage() {
    // This default stands when SDL returns no list or the first entry is another language. Only
    // the first entry is read, so fr followed by ru gives en.
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The pointer is tested first because building a std::string from null is undefined.
        if (locales[0].language && std::string(locales[0].language) == "ru") {
            language = "ru";
        }
        // The list belongs to the caller and is released in one call, its strings included, so
        // nothing may point into it afterwards.
        SDL_free(locales);
    }
    return language;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = vh::ParseLaunchOptions(vh::LaunchProgram::Game, argc, argv, vh::DevFlags::Names());
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const vh::LaunchOptions& launch = *parsed.options;
    const vh::ContentPaths paths = vh::ContentPaths::Locate(argv[0]);
    std::string failure;
    if (launch.testScene) {
        // This path does not go through GameShell, which sets the switches for the game, so they
        // are applied here before the scene starts.
        vh::DevFlags::Apply(launch.switches);
        // The parsed options are const, so the language is set on a copy.
        vh::LaunchOptions scene = launch;
        scene.language = SystemLanguage();  // the scene opens on the player's own tab
        auto runtime = vh::TestScene::Start(scene, paths, false, &failure);
        if (!runtime) {
            std::fprintf(stderr, "varnhold: %s\n", failure.c_str());
            return 1;
        }
        return runtime->RunWindowed();
    }
    // The switches are set by the shell before anything loads.
    auto shell = vh::GameShell::Start({.assets = paths.content,
                                       .atlas = paths.atlas,
                                       .dataDir = launch.dataDir,
                                       .systemLanguage = SystemLanguage(),
                                       .dpi = std::nullopt,
                                       .width = launch.width,
                                       .height = launch.height,
                                       .fullscreen = launch.fullscreen,
                                       .driven = false,
                                       .display = true,
                                       .echoErrors = true,
                                       .switches = launch.switches},
                                      &failure);
    // No shell means start-up failed; the reason is in the text it filled in.
    if (!shell) {
        std::fprintf(stderr, "varnhold: %s\n", failure.c_str());
        return 1;
    }
    // The shell stays alive in main until the loop returns, and the loop's result becomes the exit
    // code.
    return shell->Runtime().RunWindowed();
}
