/*
 * Brings in the start-up scenes as a chain: a load report records the scene, and the check after
 * it requests the next one still listed, until the list is empty and the application is told. The
 * lists, roots and engine pointer are static, so the static calls work without a component at
 * hand. Bind must come before Awake, which subscribes to nothing while the engine's scenes are
 * unset. The battle map is requested and reported by its own pair of methods.
 */
#include "app/managers/game_scenes_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/managers/application.h"
#include "app/save/school_root.h"
#include "base/static_reset.h"
#include "core/framework/models.h"
#include "core/framework/timer_manager.h"
#include "engine/assets/scene_manager.h"
#include "engine/scene/component_registry.h"
#include "presentation/gui/game_gui.h"

namespace vh {

VH_REGISTER_COMPONENT(GameScenesManager);

namespace {

bool Contains(const std::vector<SceneType>& list, SceneType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// With no school registered this is false, the same as a finished tutorial.
bool TutorialUnfinished() {
    const auto meta = Models::Get<ISchoolRoot>();
    return meta && !meta->TutorialIsFinished();
}

}  // namespace

void GameScenesManager::Bind(SceneManager* scenes) {
    _sceneManager = scenes;
}

SceneType GameScenesManager::SceneNameToType(std::string_view sceneName) {
    return vh::SceneNameToType(sceneName);
}

std::string GameScenesManager::SceneTypeToName(SceneType sceneType) {
    return vh::SceneTypeToName(sceneType);
}

Node* GameScenesManager::GetRoot(SceneType sceneType) {
    const auto it = _scenesRoots.find(sceneType);
    return it == _scenesRoots.end() ? nullptr : it->second.Get();
}

// The static flag lets one subscription stand per run; Reset clears it.
void GameScenesManager::Awake() {
    if (_isInitialized || !_sceneManager) {
        return;
    }
    // The start-up handler first, then the map's, so for one scene the count comes before the map.
    _loadedConnection = _sceneManager->Loaded.Connect(&GameScenesManager::OnSceneLoaded);
    _unloadedConnection = _sceneManager->Unloaded.Connect(&GameScenesManager::OnSceneUnloaded);
    _mapConnection = _sceneManager->Loaded.Connect(*this, [this](const std::string& name) { OnMapLoaded(name); });
    _isInitialized = true;
}

// Only the handler bound to this object goes here. The two static ones hold no object and stay
// connected until Reset.
void GameScenesManager::OnDestroy() {
    _mapConnection.Disconnect();
}

void GameScenesManager::RegisterRoot(SceneType type, Node& root) {
    if (GetRoot(type)) {
        return;
    }
    root.SetActive(false);
    _scenesRoots[type] = Ref<Node>(&root);
}

// A scene already counted is ignored, so a repeated report neither raises the signal nor moves the
// chain on. The root and the entry in the loaded list are set before SceneLoaded is raised, so its
// listeners can look up both.
void GameScenesManager::OnSceneLoaded(const std::string& name) {
    const SceneType type = SceneNameToType(name);
    if (type == SceneType::None || Contains(_currentLoaded, type)) {
        return;
    }
    if (!GetRoot(type) && _sceneManager) {
        const auto roots = _sceneManager->Roots(name);
        if (!roots.empty()) {
            RegisterRoot(type, *roots.front());
        }
    }
    _currentLoaded.push_back(type);
    SceneLoaded(type);
    CheckLoadedScenes();
}

// Strikes off what has loaded, then requests the first scene left. With Main just loaded, {Main,
// Meta, Battle} shrinks to {Meta, Battle} and Meta is requested. The application hears of the end
// before the AllScenesLoaded listeners do.
void GameScenesManager::CheckLoadedScenes() {
    std::erase_if(_scenesToLoad, [](SceneType type) { return Contains(_currentLoaded, type); });
    if (!_scenesToLoad.empty()) {
        Load(_scenesToLoad.front());
        return;
    }
    if (MainApp* app = MainApp::Me()) {
        app->OnScenesLoaded();
    }
    AllScenesLoaded();
}

void GameScenesManager::OnSceneUnloaded(const std::string& name) {
    const SceneType type = SceneNameToType(name);
    if (type == SceneType::None || !Contains(_currentLoaded, type)) {
        return;
    }
    std::erase(_currentLoaded, type);
    SceneUnloaded(type);
}

void GameScenesManager::Load(SceneType sceneType) {
    if (!_sceneManager) {
        return;
    }
    const std::string name = SceneTypeToName(sceneType);
    // A scene that is already there brings no new report, so it is counted by hand; otherwise the
    // chain would stop at it.
    if (_sceneManager->IsLoaded(name)) {
        OnSceneLoaded(name);
        return;
    }
    if (_sceneManager->IsPending(name)) {
        return;
    }
    // Listed before the request, so a report arriving during the synchronous load finds the entry
    // and can strike it off.
    if (!Contains(_scenesToLoad, sceneType)) {
        _scenesToLoad.push_back(sceneType);
    }
    _sceneManager->Load(name, LoadMode::Sync);
}

void GameScenesManager::Unload(SceneType sceneType) {
    if (!_sceneManager) {
        return;
    }
    const std::string name = SceneTypeToName(sceneType);
    if (!_sceneManager->IsLoaded(name)) {
        return;
    }
    // The school's view and the scene's windows are closed while the scene is still loaded. The
    // loaded list changes later, when the engine reports the unload.
    if (sceneType == SceneType::Meta) {
        if (const auto meta = Models::Get<ISchoolRoot>()) {
            meta->DestroyView();
        }
    }
    if (GameGUI* root = GameGUI::GetSceneRoot(sceneType)) {
        root->CloseAllWindows();
    }
    _sceneManager->Unload(name);
}

void GameScenesManager::LoadBattleMap() {
    if (GetRoot(SceneType::Map)) {
        return;
    }
    if (TutorialUnfinished()) {
        // TODO(TutorialOverlay): hide the school scene's tutorial overlay while the map loads.
    }
    // TODO(LoadingScreen): open the school scene's loading panel.
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
        [] {
            // Checked again because Reset may clear the pointer between the request and the
            // delayed call.
            if (_sceneManager) {
                _sceneManager->Load(kBattleMapScene, LoadMode::Async);
            }
        },
        1));
}

void GameScenesManager::OnMapLoaded(const std::string& name) {
    if (name != kBattleMapScene || !_sceneManager) {
        return;
    }
    if (GetRoot(SceneType::Map)) {
        // The engine keeps one copy of a scene by name, so a second request never lands a second map; a report
        // while one is registered must not replace its root.
        return;
    }
    if (TutorialUnfinished()) {
        // TODO(TutorialOverlay): show the tutorial overlay again.
    }
    // Stored without RegisterRoot, so this step does not deactivate the map's root. MapSceneLoaded
    // is raised even when the scene has no root object.
    const auto roots = _sceneManager->Roots(name);
    if (!roots.empty()) {
        _scenesRoots[SceneType::Map] = Ref<Node>(roots.front());
    }
    MapSceneLoaded();
}

void GameScenesManager::UnloadBattleMap() {
    // Forgetting the root lets the next LoadBattleMap pass its guard.
    _scenesRoots.erase(SceneType::Map);
    if (_sceneManager) {
        _sceneManager->Unload(kBattleMapScene);
    }
}

void GameScenesManager::Reset() {
    _loadedConnection.Disconnect();
    _unloadedConnection.Disconnect();
    _sceneManager = nullptr;
    // The header's initialiser runs once per process, so a later run takes its list from here;
    // keep the two alike, in the same order.
    _scenesToLoad = {SceneType::Main, SceneType::Meta, SceneType::Battle};
    _currentLoaded.clear();
    _scenesRoots.clear();
    _isInitialized = false;
    MapSceneLoaded.DisconnectAll();
    SceneLoaded.DisconnectAll();
    SceneUnloaded.DisconnectAll();
    AllScenesLoaded.DisconnectAll();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameScenesManager::Reset(); });

}  // namespace

}  // namespace vh
