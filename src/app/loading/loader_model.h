#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/loading/loader_state.h"
#include "balance/localization/language.h"
#include "core/framework/model_base.h"
#include "presentation/gui/loading_screen.h"

namespace vh {

class ISchoolRoot;

/// The pieces of start-up the loader calls into, by fixed slot. The application fills them with the real
/// facilities; tests fill them with recorders. A slot left empty is a frame that does nothing.
struct LoaderServices {
    static constexpr std::size_t kComponentSlots = 11;

    std::function<ILoadingScreen*()> loadingScreen;
    std::function<IDevOverlay*()> devOverlay;
    /// The "loading" caption in a language, straight from the localization asset.
    std::function<std::string(Language)> loadingText;
    /// The eleven component actions in order: balance, template catalogue, resources, game settings, camera,
    /// input, projectiles pool, battle effects, command log, language, sound.
    std::array<std::function<void()>, kComponentSlots> components;
    /// The language action (the tenth), given the start-up language; it takes the slot's place when set.
    std::function<void(Language)> applyLanguage;
    std::function<void()> initRoots;
    std::function<void()> battleDataInit;
    std::function<void()> avatarsInit;
    /// Registers a new tutorial and starts it at step 0.
    std::function<void()> startTutorial;

    /// The services in use when a loader starts.
    static LoaderServices& Current();
};

/// Brings the game from loaded scenes to a school ready to play, one action per frame, so that the loading screen
/// redraws between them. Each state carries a fixed share of the progress bar, split evenly among its actions.
class LoaderModel final : public ModelBase {
public:
    LoaderModel();

    void Start() override;
    void Update(float deltaTime) override;

    /// Loads a given save text into the school and, when asked, saves it.
    void LoadSave(const std::string& json, bool overwrite);

    [[nodiscard]] LoaderState State() const { return _state; }
    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] const std::vector<LoaderState>& CompletedStates() const { return _completedStates; }
    [[nodiscard]] Language SystemLanguage() const { return _systemLanguage; }
    /// The failure that stopped loading; empty while none did.
    [[nodiscard]] const std::string& Error() const { return _error; }

private:
    void CompleteState();
    void BuildActions();
    void LoadSaveAction();
    void FinishLoading();
    void Halt(const std::string& error);
    [[nodiscard]] ILoadingScreen* LoadingUI() const;
    [[nodiscard]] IDevOverlay* MetaDevUI() const;

    std::map<LoaderState, float> _stateWeights;
    std::shared_ptr<ISchoolRoot> _meta;
    // The loading screen and the developer overlay, as the services find them: asked for at each use, since a
    // screen is never kept across frames.
    std::function<ILoadingScreen*()> _loadingUI;
    std::function<IDevOverlay*()> _metaDevUI;
    std::vector<std::function<void()>> _loadingActions;
    float _loadingActionWeight = 0.0f;
    std::vector<LoaderState> _completedStates;
    LoaderState _state = LoaderState::None;
    float _progress = 0.0f;
    Language _systemLanguage = Language::En;
    std::string _error;
    LoaderServices _services;
};

}  // namespace vh
