#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/ref.h"
#include "base/logging/debug.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/catalogue/prefabs.h"

namespace vh {

/// Idle copies of templates kept for reuse, one list per exact component class, so that widgets that come and go
/// often are parked instead of destroyed. Taking and parking work at the end of the list.
class Pool final {
public:
    Pool() = delete;

    /// The world whose top level holds the pools' holder objects; set by the application.
    static void Install(World* world) { _world = world; }

    /// Pre-fills T's pool with `count` copies of its template; each is made active and at once inactive.
    template <typename T>
    static void Spawn(int count);
    /// The last parked T, or a new copy of the template (not recorded by the pool), under `parent`.
    template <typename T>
    static T* Pop(Node* parent, bool activate = true, const std::function<bool(const T&)>& predicate = {});
    /// Parks an item. Parking one that is already parked is refused: two owners of one widget corrupt screens.
    template <typename T>
    static void PushToPool(T* item);

    template <typename T>
    [[nodiscard]] static std::size_t IdleCount() {
        Entry* entry = Find(typeid(T), false, "");
        return entry ? entry->items.size() : 0;
    }

    static void Reset() {
        _entries.clear();
        _world = nullptr;
    }

private:
    struct Entry {
        std::type_index type;
        std::vector<Ref<Component>> items;
        Ref<Node> parent;
    };

    static Entry* Find(std::type_index type, bool create, std::string_view name);

    static inline std::vector<Entry> _entries;
    static inline World* _world = nullptr;
};

template <typename T>
void Pool::Spawn(int count) {
    Entry* entry = Find(typeid(T), true, Prefabs::ComponentNameOf<T>());
    if (!Prefabs::Has(Prefabs::ComponentNameOf<T>())) {
        Debug::LogError("There is no prefab of type " + std::string(Prefabs::ComponentNameOf<T>()));
        return;
    }
    for (int i = 0; i < count; ++i) {
        T* copy = Prefabs::CopyPrefab<T>(entry->parent.Get(), true);
        if (!copy) {
            return;
        }
        copy->GetNode().SetActive(false);
        entry->items.emplace_back(copy);
    }
}

template <typename T>
T* Pool::Pop(Node* parent, bool activate, const std::function<bool(const T&)>& predicate) {
    Entry* entry = Find(typeid(T), true, Prefabs::ComponentNameOf<T>());
    std::erase_if(entry->items, [](const Ref<Component>& item) { return !item; });
    for (auto it = entry->items.rbegin(); it != entry->items.rend(); ++it) {
        auto* item = dynamic_cast<T*>(it->Get());
        if (!item || (predicate && !predicate(*item))) {
            continue;
        }
        entry->items.erase(std::next(it).base());
        Node& node = item->GetNode();
        node.SetParent(parent, false);
        node.SetLocalPosition(glm::vec3(0.0f));
        node.SetLocalScale(glm::vec3(1.0f));
        if (activate) {
            node.SetActive(true);
        }
        return item;
    }
    return Prefabs::CopyPrefab<T>(parent, activate);
}

template <typename T>
void Pool::PushToPool(T* item) {
    if (!item) {
        Debug::LogError("Trying to push null obj");
        return;
    }
    Entry* entry = Find(typeid(T), true, Prefabs::ComponentNameOf<T>());
    for (const Ref<Component>& parked : entry->items) {
        if (parked.Get() == item) {
            Debug::LogError("Trying to push an object that is already in the pool: " + item->GetNode().Name());
            return;
        }
    }
    item->GetNode().SetParent(entry->parent.Get(), false);
    item->GetNode().SetActive(false);
    entry->items.emplace_back(item);
}

}  // namespace vh
