/*
 * Finds or creates the pool's entry for a component class, and registers the pool's clearing with
 * StaticReset.
 */
#include "presentation/catalogue/pool.h"

#include "base/static_reset.h"

namespace vh {

PoolEntry* Pool::GetPoolEntry(std::type_index type, bool createIfNotExists, std::string_view name) {
    for (const std::unique_ptr<PoolEntry>& entry : _entries) {
        if (entry->Type == type) {
            // Also gives a holder to an entry that was made before a world was installed.
            if (!entry->_parent && _world) {
                entry->_parent = Ref<Node>(&_world->CreateRoot(std::string(name)));  // its holder went
            }
            return entry.get();
        }
    }
    if (!createIfNotExists) {
        return nullptr;
    }
    Node* holder = _world ? &_world->CreateRoot(std::string(name)) : nullptr;
    // Entries sit behind unique_ptr, so the returned pointer survives growth of the list.
    return _entries.emplace_back(std::make_unique<PoolEntry>(type, holder)).get();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Pool::Reset(); });

}  // namespace

}  // namespace vh
