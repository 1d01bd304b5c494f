#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/outside_calls.h"
#include "engine/platform/wall_clock.h"

namespace vh {

class Audio;
class Display;
class ErrorSink;
class HttpClient;
class InputCollector;
class LocalLinkOpener;
class LocalRewardedVideo;
class LocalShareSheet;
class LocalStore;
class Preferences;
class SceneManager;
class TemplateLibrary;
class UiSystem;
class World;

/// What a program asks of the platform when it starts.
struct RuntimeOptions {
    /// Fixed 1/60 s frames moved only by injected input (the driver and tests); otherwise the wall clock and SDL.
    bool driven = false;
    /// Open a display. A driven runtime's window is hidden; without one, frames run and nothing is drawn.
    bool display = true;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::optional<float> dpi;  ///< injected; else the display's own
    std::string contentRoot;   ///< the content folder: templates/, scenes/, figures/, effects/, settings/
    std::string templatesRoot;  ///< where templates are, when not under the content folder
    std::string scenesRoot;     ///< where scene files are, when not under the content folder
    std::string atlasRoot;     ///< the baked atlas pages
    /// Atlas pages whose pictures are decoded while the platform starts, not when a frame first draws from them:
    /// the pages of the program's first screen.
    std::vector<std::string> prefetchPages;
    /// The program's own start-up work, run on a thread of its own beside the GL driver's start (work begun while
    /// the GL library itself loads would slow that down); Create waits for it. It must not throw.
    std::function<void()> besideDisplayStart;
    std::string dataDir;       ///< preferences and saves; empty: the platform's preference folder
    std::string clock;         ///< an injected local wall clock at launch ("2027-01-31T12:00:00"); empty: the system's
    std::string appName = "app";  ///< names the platform's preference folder and the window
    uint64_t seed = 1;            ///< for effects' random streams
    bool echoErrors = true;    ///< write error lines to standard error as well as collecting them
};

/// The platform a program runs on: the world and its frame, the window, input, sound, content, preferences and the
/// services of the outside world, wired together in the order the frame needs.
///
/// It knows nothing of any game: a program builds it, loads its scenes through it, and runs frames.
class EngineRuntime final {
public:
    /// Starts the platform; nullptr with the reason in `failure` when it cannot (the data folder is in use by a
    /// second copy, or unreadable).
    static std::unique_ptr<EngineRuntime> Create(const RuntimeOptions& options, std::string* failure);
    ~EngineRuntime();
    EngineRuntime(const EngineRuntime&) = delete;
    EngineRuntime& operator=(const EngineRuntime&) = delete;

    [[nodiscard]] World& GetWorld();
    [[nodiscard]] InputCollector& Input();
    /// The display, or nullptr when the runtime has none.
    [[nodiscard]] Display* GetDisplay();
    [[nodiscard]] Audio& GetAudio();
    [[nodiscard]] TemplateLibrary& Templates();
    [[nodiscard]] SceneManager& Scenes();
    [[nodiscard]] ErrorSink& Errors();
    [[nodiscard]] Preferences& Prefs();
    [[nodiscard]] HttpClient& Http();
    [[nodiscard]] LocalStore& Store();
    [[nodiscard]] LocalRewardedVideo& Video();
    [[nodiscard]] LocalShareSheet& Share();
    [[nodiscard]] LocalLinkOpener& Links();
    /// Every call made to the outside since the last Take.
    [[nodiscard]] OutsideCalls& Calls();
    [[nodiscard]] WallClock& Clock();
    [[nodiscard]] const RuntimeOptions& Options() const;

    /// The screen in pixels, the window's when there is one.
    [[nodiscard]] glm::ivec2 ScreenSize() const;
    [[nodiscard]] float Dpi() const;
    void Resize(glm::ivec2 size);
    /// The safe area in pixels from the bottom left.
    void SetSafeArea(glm::vec2 origin, glm::vec2 size);

    /// Runs frames at the fixed step (a driven runtime), stopping early once a quit was delivered.
    void RunFrames(uint64_t frames);
    /// Loses focus for a frame, moves the wall clock on, and regains it.
    void Away(double seconds);
    /// Something outside the platform that changes the picture on its own (the game's timers): seconds until it
    /// is due, nothing while it waits for nothing. A resting window loop wakes for the first one due.
    void AddDueSource(std::function<std::optional<double>()> secondsUntilDue);
    /// Plays: SDL events and the wall clock until the player quits. Returns the exit status.
    int RunWindowed();
    /// Asks the frame loop to end after the next frame, as closing the window does.
    void Quit();

    /// Points every UI system in the world at this runtime's screen; call after loading a scene that has one.
    void BindUi();

private:
    struct Impl;
    explicit EngineRuntime(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace vh
