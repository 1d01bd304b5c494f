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

/// The idle copies of one exact component class, parked inactive under a holder object named after the class.
/// Taking and parking work at the end of the list.
class PoolEntry final {
public:
    PoolEntry(std::type_index type, Node* parent) : Type(type), _parent(parent) {}

    /// Pre-fills the entry with `count` copies of T's template (the first that satisfies `predicate`); each is
    /// made active and at once inactive, so that its set-up runs now.
    template <typename T>
    void Spawn(int count, const std::function<bool(const T&)>& predicate = {});
    /// The last parked T (the last that satisfies `predicate`), or a new copy of the template (not recorded by the
    /// pool), under `parent`.
    template <typename T>
    T* Pop(Node* parent, bool activate = true, const std::function<bool(const T&)>& predicate = {});
    /// Parks an item. Parking one that is already parked is refused: two owners of one widget corrupt screens.
    template <typename T>
    void Push(T* item);

    [[nodiscard]] std::size_t IdleCount() const { return _items.size(); }
    [[nodiscard]] Node* Parent() const { return _parent.Get(); }

    const std::type_index Type;

private:
    friend class Pool;
    std::vector<Ref<Component>> _items;
    Ref<Node> _parent;
};

/// Idle copies of templates kept for reuse, one entry per exact component class, so that widgets that come and go
/// often are parked instead of destroyed.
class Pool final {
public:
    Pool() = delete;

    /// The world whose top level holds the entries' holder objects; set by the application.
    static void Install(World* world) { _world = world; }

    template <typename T>
    static void Spawn(int count, const std::function<bool(const T&)>& predicate = {}) {
        GetPoolEntry<T>(true)->template Spawn<T>(count, predicate);
    }
    template <typename T>
    static T* Pop(Node* parent, bool activate = true, const std::function<bool(const T&)>& predicate = {}) {
        return GetPoolEntry<T>(true)->template Pop<T>(parent, activate, predicate);
    }
    template <typename T>
    static void PushToPool(T* item) {
        GetPoolEntry<T>(true)->Push(item);
    }
    /// The entry of exactly T; made (with its holder object) when there is none and `createIfNotExists` is set.
    template <typename T>
    static PoolEntry* GetPoolEntry(bool createIfNotExists) {
        return GetPoolEntry(typeid(T), createIfNotExists, Prefabs::ComponentNameOf<T>());
    }

    template <typename T>
    [[nodiscard]] static std::size_t IdleCount() {
        const PoolEntry* entry = GetPoolEntry<T>(false);
        return entry ? entry->IdleCount() : 0;
    }

    static void Reset() {
        _entries.clear();
        _world = nullptr;
    }

private:
    static PoolEntry* GetPoolEntry(std::type_index type, bool createIfNotExists, std::string_view name);

    static inline std::vector<std::unique_ptr<PoolEntry>> _entries;
    static inline World* _world = nullptr;
};

template <typename T>
void PoolEntry::Spawn(int count, const std::function<bool(const T&)>& predicate) {
    if (!Prefabs::LoadPrefab<T>(predicate)) {
        Debug::LogError("There is no prefab of type " + std::string(Prefabs::ComponentNameOf<T>()));
        return;
    }
    for (int i = 0; i < count; ++i) {
        T* copy = Prefabs::CopyPrefab<T>(predicate, _parent.Get(), "", true);
        if (!copy) {
            return;
        }
        copy->GetNode().SetActive(false);
        _items.emplace_back(copy);
    }
}

template <typename T>
T* PoolEntry::Pop(Node* parent, bool activate, const std::function<bool(const T&)>& predicate) {
    std::erase_if(_items, [](const Ref<Component>& item) { return !item; });
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        auto* item = dynamic_cast<T*>(it->Get());
        if (!item || (predicate && !predicate(*item))) {
            continue;
        }
        _items.erase(std::next(it).base());
        Node& node = item->GetNode();
        node.SetParent(parent, false);
        node.SetLocalPosition(glm::vec3(0.0f));
        node.SetLocalScale(glm::vec3(1.0f));
        if (activate) {
            node.SetActive(true);
        }
        return item;
    }
    return Prefabs::CopyPrefab<T>(predicate, parent, "", activate);
}

template <typename T>
void PoolEntry::Push(T* item) {
    if (!item) {
        Debug::LogError("Trying to push null obj");
        return;
    }
    for (const Ref<Component>& parked : _items) {
        if (parked.Get() == item) {
            Debug::LogError("Trying to push an object that is already in the pool: " + item->GetNode().Name());
            return;
        }
    }
    item->GetNode().SetParent(_parent.Get(), false);
    item->GetNode().SetActive(false);
    _items.emplace_back(item);
}

}  // namespace vh
