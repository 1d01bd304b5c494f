#pragma once

#include <mutex>
#include <string>

#include "base/ref.h"
#include "base/reflection.h"
#include "base/logging/debug.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh {

/// Where scene singletons look for and make their objects; set by the application.
class SceneSingletonWorld final {
public:
    SceneSingletonWorld() = delete;
    static void Install(World* world) { _world = world; }
    [[nodiscard]] static World* Get() { return _world; }

private:
    static inline World* _world = nullptr;
};

/// A scene behaviour of which one exists, found or made on first use:
///
///     class BattleFX final : public ComponentOf<BattleFX, SceneSingleton<BattleFX>> { ... };
///
/// Once its object has been destroyed (and so after quitting) `Instance` answers null with a warning, so that
/// nothing remakes it while the game shuts down.
template <typename T>
class SceneSingleton : public Component {
public:
    /// The active T of the scene, or a new object "<T> (Singleton)" carrying one; null once shut down.
    [[nodiscard]] static T* Instance();
    /// Forgets the instance and the shut-down mark, for a new run.
    static void Reset() {
        _shuttingDown = false;
        _instance = Ref<T>();
    }

    void OnDestroy() override { _shuttingDown = true; }

private:
    static inline bool _shuttingDown = false;
    static inline std::mutex _lock;
    static inline Ref<T> _instance;
};

template <typename T>
T* SceneSingleton<T>::Instance() {
    std::string name;
    if constexpr (requires { T::kTypeName; }) {
        name = std::string(T::kTypeName);
    } else {
        name = std::string(TypeNameOf<T>());
    }
    if (_shuttingDown) {
        Debug::LogWarning("[Singleton] Instance '" + name + "' already destroyed. Returning null.");
        return nullptr;
    }
    const std::lock_guard guard(_lock);
    if (!_instance) {
        World* world = SceneSingletonWorld::Get();
        if (!world) {
            return nullptr;
        }
        if (T* found = world->FindObjectOfType<T>()) {
            _instance = Ref<T>(found);
        } else {
            // A root of its own, which no scene's unloading takes with it.
            Node& node = world->CreateRoot(name + " (Singleton)");
            _instance = Ref<T>(&node.AddComponent<T>());
        }
    }
    return _instance.Get();
}

}  // namespace vh
