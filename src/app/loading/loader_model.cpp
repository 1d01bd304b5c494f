/*
 * Runs start-up as a state machine spread over frames. Start opens the loading screen and enters
 * the first state with work; after that each Update runs one queued action and adds its share to
 * the progress. An Update that finds the queue empty completes the state instead, which queues the
 * next state's actions or, at the end, finishes loading. The states share the school in _meta, so
 * the save has to be loaded before the offline calculation. A standard exception from an action
 * stops the loader for good. LoadSave works outside these states and does all its work in one
 * call.
 */
#include "app/loading/loader_model.h"

#include <chrono>

#include <fmt/format.h>

#include "app/save/game_save.h"
#include "app/save/school_root.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "presentation/settings/player_settings.h"

namespace vh {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Counted from zero, so this is the tenth slot; it has to move if the order of
// LoaderServices::components changes.
constexpr std::size_t kLanguageSlot = 9;

/// Runs a slot that may be empty: an empty one still takes its frame.
std::function<void()> Slot(const std::function<void()>& action) {
    return action ? action : [] {};
}

}  // namespace

LoaderServices& LoaderServices::Current() {
    static LoaderServices services;
    return services;
}

LoaderModel::LoaderModel()
    : _stateWeights{{LoaderState::Started, 0.05f},
                    {LoaderState::InitializingComponents, 0.15f},
                    {LoaderState::InitializingGameServices, 0.1f},
                    {LoaderState::LoadingSave, 0.2f},
                    {LoaderState::Calculating, 0.25f},
                    {LoaderState::CreatingAvatars, 0.22f},
                    {LoaderState::Finishing, 0.03f}},
      _services(LoaderServices::Current()) {
    // The services were copied just above, so a later change to LoaderServices::Current() does not
    // reach a loader that already exists.
    _loadingUI = _services.loadingScreen;
    _metaDevUI = _services.devOverlay;
}

ILoadingScreen* LoaderModel::LoadingUI() const {
    return _loadingUI ? _loadingUI() : nullptr;
}

IDevOverlay* LoaderModel::MetaDevUI() const {
    return _metaDevUI ? _metaDevUI() : nullptr;
}

void LoaderModel::Start() {
    // The Started share is credited at once, so the bar opens at 0.05.
    _progress = _stateWeights[LoaderState::Started];
    Debug::Log(fmt::format("PROGRESS &&&&&&&&&&&&&& {}", _progress));

    // The English flag wins when both are set; the player's own setting counts only when neither
    // is.
    _systemLanguage = DevFlags::FORCE_EN_LOCALIZATION   ? Language::En
                      : DevFlags::FORCE_RU_LOCALIZATION ? Language::Ru
                                                        : PlayerSettings::Instance().Language();

    if (ILoadingScreen* loading = LoadingUI()) {
        loading->Open(_progress);
        loading->SetText(_services.loadingText ? _services.loadingText(_systemLanguage) : std::string());
        if (IDevOverlay* overlay = MetaDevUI(); overlay && DevFlags::DEV_BUILD) {
            overlay->UpdateParent(*loading);
        }
    }

    // Started has no work of its own. Completing it here records it and queues the component
    // actions, the first of which waits for an Update.
    _state = LoaderState::Started;
    CompleteState();
}

void LoaderModel::CompleteState() {
    _completedStates.push_back(_state);
    // The next state is the next number, so the values of LoaderState must stay consecutive and in
    // running order.
    _state = static_cast<LoaderState>(static_cast<int32_t>(_state) + 1);
    if (IDevOverlay* overlay = MetaDevUI()) {
        overlay->SetInfoText(std::string(EnumName(_state)));
    }
    if (_state == LoaderState::InitializingGameServices) {
        // It has no actions, and its share is never added: the progress shown ends at 0.9.
        CompleteState();
        return;
    }
    if (_state == LoaderState::Finished) {
        FinishLoading();
        return;
    }
    BuildActions();
    const auto weight = _stateWeights.find(_state);
    const float share = weight == _stateWeights.end() ? 0.0f : weight->second;
    // Calculating, for example, has 0.25 for two actions, so each adds 0.125.
    _loadingActionWeight = _loadingActions.empty() ? share : share / static_cast<float>(_loadingActions.size());
}

void LoaderModel::BuildActions() {
    _loadingActions.clear();
    switch (_state) {
        case LoaderState::InitializingComponents:
            for (std::size_t slot = 0; slot < _services.components.size(); ++slot) {
                if (slot == kLanguageSlot && _services.applyLanguage) {
                    // With applyLanguage set, the function in components[9] is not run at all. The
                    // count of actions stays the same, and so does each one's share.
                    _loadingActions.push_back([this] { _services.applyLanguage(_systemLanguage); });
                } else {
                    _loadingActions.push_back(Slot(_services.components[slot]));
                }
            }
            break;
        case LoaderState::LoadingSave:
            _loadingActions.push_back([this] { LoadSaveAction(); });
            _loadingActions.push_back(Slot(_services.initRoots));
            break;
        case LoaderState::Calculating:
            _loadingActions.push_back([this] {
                // A first session has no earlier play to catch up on, so both actions then pass
                // without effect but still take their frames.
                if (!GameSave::IsFirstSession() && _meta) {
                    _meta->CalculateOffline();
                }
            });
            _loadingActions.push_back([this] {
                if (!GameSave::IsFirstSession() && _meta) {
                    _meta->UpdateAnimationStates();
                }
            });
            break;
        case LoaderState::CreatingAvatars:
            _loadingActions.push_back(Slot(_services.battleDataInit));
            _loadingActions.push_back([] {});  // one more drawn frame
            _loadingActions.push_back(Slot(_services.avatarsInit));
            break;
        case LoaderState::Finishing:
            // The save is written only after the actions of all earlier states have run, so a
            // halted load never gets this far.
            _loadingActions.push_back([] { GameSave::Save(); });
            _loadingActions.push_back([] {});  // one more drawn frame
            break;
        default:
            break;
    }
}

void LoaderModel::Update(float /*deltaTime*/) {
    if (_state == LoaderState::None || _state == LoaderState::InitializingGameServices ||
        _state == LoaderState::Finished || !_error.empty()) {
        return;
    }
    // Completing a state takes an Update of its own: LoadingSave, with two actions, needs three.
    if (_loadingActions.empty()) {
        Debug::Log("dfsdfsgffsdgsdfgdfs");
        CompleteState();
        return;
    }
    Debug::Log("ssssssssssssssssssssss");
    try {
        _loadingActions.front()();
    } catch (const std::exception& error) {
        Halt(error.what());
        return;
    }
    // The action leaves the list only once it has run.
    _loadingActions.erase(_loadingActions.begin());
    _progress += _loadingActionWeight;
    if (ILoadingScreen* loading = LoadingUI()) {
        loading->UpdateProgress(_progress);
    }
}

void LoaderModel::Halt(const std::string& error) {
    // Going on would start a half-loaded school, and a save from it would overwrite the player's.
    _error = error.empty() ? std::string("Loading failed") : error;
    GameSave::HaltSaving();
    Debug::LogError(fmt::format("Loading stopped in {}: {}", EnumName(_state), _error));
    if (ILoadingScreen* loading = LoadingUI()) {
        loading->ShowError(_error);
    }
}

void LoaderModel::LoadSaveAction() {
    _meta = SchoolKind::RegisteredOrNew();
    const auto loadStart = std::chrono::steady_clock::now();
    // Either flag starts a new school even when a save exists.
    if (!GameSave::Exists() || DevFlags::TEST_TUTORIAL || DevFlags::RESET_SAVE) {
        GameSave::ClearFirstSessionFlag();
        _meta->Reset();
    } else {
        if (DevFlags::RESTORE_BACKUP) {
            GameSave::RestoreBackup(false, false);
        }
        GameSave::ReadSaveTo(*_meta, std::string());
    }
    _meta->SetLoadingFlag();
    const double loadTime = MillisecondsSince(loadStart);
    const auto finishStart = std::chrono::steady_clock::now();
    _meta->FinishLoading();
    const double finishTime = MillisecondsSince(finishStart);
    // The load time covers the reset or the read, and the finish time covers FinishLoading alone;
    // Start is in neither.
    Debug::Log(fmt::format("Load time: {} ms, finish time: {} ms", loadTime, finishTime));
    _meta->Start();
}

// Reuses the registered school if there is one, so its old view is taken down before the new text
// is read into it. Nothing is caught here: a failure passes to the caller and does not go through
// Halt. Without overwrite, this call leaves the stored save as it was.
void LoaderModel::LoadSave(const std::string& json, bool overwrite) {
    _meta = SchoolKind::RegisteredOrNew();
    _meta->DestroyView();
    GameSave::ReadSaveTo(*_meta, json);
    _meta->FinishLoading();
    _meta->Start();
    if (overwrite) {
        GameSave::Save();
    }
}

void LoaderModel::FinishLoading() {
    // Asked afresh at each use, because starting the tutorial and OnLoaded both run between the
    // two tests.
    const auto tutorialUnfinished = [this] { return _meta && !_meta->TutorialIsFinished(); };
    if (tutorialUnfinished() && _services.startTutorial) {
        _services.startTutorial();
    }
    if (_meta) {
        _meta->OnLoaded();
    }
    if (IDevOverlay* overlay = MetaDevUI()) {
        overlay->SetInfoText(std::string());
    }
    // With either flag set, the loading screen is closed below even though the tutorial is
    // unfinished.
    if (tutorialUnfinished() && !DevFlags::SKIP_TUTORIAL && !DevFlags::CUSTOM_TEST) {
        return;  // one of the tutorial's actions closes the loading screen
    }
    if (ILoadingScreen* loading = LoadingUI()) {
        loading->Close();
    }
}

namespace {

// The variable exists only so that its initialiser registers the reset, which replaces the shared
// services with empty ones.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { LoaderServices::Current() = {}; });

}  // namespace

}  // namespace vh
