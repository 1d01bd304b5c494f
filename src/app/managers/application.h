#pragma once

#include <memory>
#include <string_view>

#include "core/framework/models.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace vh {

/// The one behaviour of the first scene that drives the whole game: it turns the engine's frame, focus and quit
/// into the game's fixed order. Models, timers, screens and the command queue advance only through it. Once every
/// start-up scene is loaded it starts the developer tools and the loader, and from then on runs the main loop.
class MainApp final : public ComponentOf<MainApp> {
public:
    static constexpr std::string_view kTypeName = "MainApp";

    MainApp() = default;
    MainApp(const MainApp& other);
    ~MainApp() override;

    /// The application of the running game, or null before its scene is there.
    [[nodiscard]] static MainApp* Me() { return _instance; }

    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> Get() {
        return Models::Get<T>();
    }
    template <typename T>
    static std::shared_ptr<T> AddModel(std::shared_ptr<T> model) {
        return Models::Add<T>(std::move(model), true);
    }
    template <typename T>
    static std::shared_ptr<T> RemoveModel(std::shared_ptr<T> model) {
        return Models::Remove<T>(std::move(model));
    }

    /// Called by the scene manager once the last start-up scene has loaded.
    void OnScenesLoaded();

    [[nodiscard]] bool Started() const { return _started; }
    /// Nothing in the game reads or writes it.
    static inline bool Paused = false;

    void Awake() override;
    void OnDestroy() override;

    /// The main loop's frame and late frame, and the platform's focus and quit.
    void UpdateMe(const FrameTime& time);
    void LateUpdateMe();
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

private:
    /// Gives the world this object's place in the frame.
    class Hooks final : public ApplicationHooks {
    public:
        explicit Hooks(MainApp& app) : _app(app) {}
        void Update(const FrameTime& time) override { _app.UpdateMe(time); }
        void LateUpdate(const FrameTime&) override { _app.LateUpdateMe(); }
        void OnFocusChanged(bool focused) override { _app.OnApplicationFocus(focused); }
        void OnQuitRequested() override { _app.OnApplicationQuit(); }

    private:
        MainApp& _app;
    };

    static inline MainApp* _instance = nullptr;
    bool _started = false;
    std::unique_ptr<Hooks> _hooks;
};

}  // namespace vh
