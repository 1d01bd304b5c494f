#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/engine_runtime.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace vh {

class ErrorSink;

/// The game on the engine's platform: the world with the game's scenes, the preferences of a data folder, and
/// every start-up piece wired into the loader. The game program, the test driver and tests all run it.
class GameShell final {
public:
    struct Setup {
        std::string assets{};   ///< the content folder (scenes, templates, settings)
        std::string atlas{};    ///< the baked atlas pages; empty: no pictures are loaded
        std::string dataDir{};  ///< the preferences' folder; empty: the platform's own
        std::string systemLanguage = "en";
        std::optional<float> dpi = 96.0f;  ///< injected; empty: the display's own
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Fixed 1/60 s frames moved by injected input (the driver, tests); otherwise the wall clock and SDL.
        bool driven = true;
        /// Open a display (hidden when driven). Without one, frames run and nothing is drawn.
        bool display = false;
        std::string clock{};  ///< an injected local wall clock at launch; empty: the system's
        uint64_t seed = 1;
        /// Write error and warning lines to standard error as well (the windowed game).
        bool echoErrors = false;
        /// Developer switches as the command line gave them, set before anything loads.
        std::vector<std::pair<std::string, bool>> switches{};
    };

    /// Resets the game-wide state, starts the platform and asks for the first scene. Null, with the reason in
    /// `error`, when the data folder is held by another running copy or a switch is unknown.
    static std::unique_ptr<GameShell> Start(const Setup& setup, std::string* error);
    ~GameShell();
    GameShell(const GameShell&) = delete;
    GameShell& operator=(const GameShell&) = delete;

    /// Runs one frame of `seconds`.
    void Frame(double seconds = 1.0 / 60.0);
    /// Quits as a player does, in the next frame: the game is saved and the preferences written.
    void Quit();

    [[nodiscard]] EngineRuntime& Runtime() { return *_runtime; }
    [[nodiscard]] World& GetWorld() { return _runtime->GetWorld(); }
    [[nodiscard]] Preferences& Prefs() { return _runtime->Prefs(); }
    /// The error and warning lines the game wrote since the last call (lines written on a normal path left out).
    [[nodiscard]] std::vector<std::string> TakeErrors();
    /// Opens a screen by its class name through the screen registry (the driver's `open`); false when the game has
    /// no such screen to open from outside.
    static bool OpenScreen(std::string_view name);
    /// The class names `OpenScreen` knows.
    [[nodiscard]] static std::vector<std::string> OpenableScreens();
    /// The class names of the open screens: the registered ones in registration order, then the open dialogs.
    [[nodiscard]] static std::vector<std::string> OpenScreens();

private:
    GameShell() = default;
    void WireLoader();

    std::unique_ptr<ErrorSink> _errors;  // outlives the runtime, whose teardown may still log
    std::unique_ptr<EngineRuntime> _runtime;
    std::string _assets;
    bool _quit = false;
};

}  // namespace vh
