#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/scenes/scene_type.h"

namespace vh {

class SceneManager;

/// Loads the start-up scenes one after another, keeps the first root object of each as that scene's root (which
/// starts deactivated: the part that shows a scene activates it) and tells the application once all are there.
/// A battle map scene may be added while the battle screens are open.
class GameScenesManager final : public ComponentOf<GameScenesManager, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "GameScenesManager";
    static constexpr std::string_view kBattleMapScene = vh::kBattleMapScene;

    static inline Signal<> MapSceneLoaded;
    static inline Signal<SceneType> SceneLoaded;
    static inline Signal<SceneType> SceneUnloaded;
    static inline Signal<> AllScenesLoaded;

    /// The engine's scenes that this manager loads and hears from; set by the application before the first
    /// scene loads.
    static void Bind(SceneManager* scenes);

    [[nodiscard]] static SceneType SceneNameToType(std::string_view sceneName);
    [[nodiscard]] static std::string SceneTypeToName(SceneType sceneType);
    [[nodiscard]] static Node* GetRoot(SceneType sceneType);
    static void Load(SceneType sceneType);
    static void Unload(SceneType sceneType);
    static void LoadBattleMap();
    static void UnloadBattleMap();

    [[nodiscard]] static const std::vector<SceneType>& CurrentLoaded() { return _currentLoaded; }

    /// Forgets every scene and subscription, for a new run.
    static void Reset();

    void Awake() override;
    void OnDestroy() override;

private:
    static void OnSceneLoaded(const std::string& name);
    static void OnSceneUnloaded(const std::string& name);
    void OnMapLoaded(const std::string& name);
    static void RegisterRoot(SceneType type, Node& root);
    static void CheckLoadedScenes();

    static inline SceneManager* _sceneManager = nullptr;
    static inline std::vector<SceneType> _scenesToLoad{SceneType::Main, SceneType::Meta, SceneType::Battle};
    static inline std::vector<SceneType> _currentLoaded;
    static inline std::map<SceneType, Ref<Node>> _scenesRoots;
    static inline bool _isInitialized = false;
    static inline Connection _loadedConnection;
    static inline Connection _unloadedConnection;

    Connection _mapConnection;
};

}  // namespace vh
