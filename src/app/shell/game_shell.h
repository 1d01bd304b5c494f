#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/scene_manager.h"
#include "engine/assets/template_library.h"
#include "engine/platform/preferences.h"
#include "engine/scene/world.h"

namespace vh {

class Audio;

/// The game without its window: the world with the game's scenes, the preferences of a data folder, and every
/// start-up piece wired into the loader. The game program and the test driver both run it, frame by frame.
class GameShell final {
public:
    struct Setup {
        std::string assets;   ///< the content folder (scenes, templates, settings)
        std::string dataDir;  ///< the preferences' folder
        std::string systemLanguage = "en";
        float dpi = 96.0f;
        int width = 1280;
        int height = 720;
        /// Developer switches as the command line gave them, set before anything loads.
        std::vector<std::pair<std::string, bool>> switches;
        /// The mixer the game's sounds play through; none runs the game without sound.
        Audio* audio = nullptr;
    };

    /// Resets the game-wide state, opens the preferences and asks for the first scene. Null, with the reason in
    /// `error`, when the data folder is held by another running copy or a switch is unknown.
    static std::unique_ptr<GameShell> Start(const Setup& setup, std::string* error);
    ~GameShell();
    GameShell(const GameShell&) = delete;
    GameShell& operator=(const GameShell&) = delete;

    /// Runs one frame of `seconds`.
    void Frame(double seconds = 1.0 / 60.0);
    /// Quits as a player does: the game is saved.
    void Quit();

    [[nodiscard]] World& GetWorld() { return _world; }
    [[nodiscard]] Preferences& Prefs() { return *_prefs; }
    /// Opens a screen by its class name through the screen registry (the driver's `open`); false when the game has
    /// no such screen to open from outside.
    static bool OpenScreen(std::string_view name);
    /// The class names of the open screens, in registration order.
    [[nodiscard]] static std::vector<std::string> OpenScreens();

private:
    explicit GameShell(const Setup& setup);
    void WireLoader();

    Setup _setup;
    World _world;
    TemplateLibrary _templates;
    SceneManager _scenes;
    std::unique_ptr<Preferences> _prefs;
    bool _quit = false;
};

}  // namespace vh
