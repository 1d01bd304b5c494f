#include "presentation/catalogue/pool.h"

#include "base/static_reset.h"

namespace vh {

Pool::Entry* Pool::Find(std::type_index type, bool create, std::string_view name) {
    for (Entry& entry : _entries) {
        if (entry.type == type) {
            if (!entry.parent && _world) {
                entry.parent = Ref<Node>(_world->CreateRoot(std::string(name)));
            }
            return &entry;
        }
    }
    if (!create) {
        return nullptr;
    }
    Entry entry{type, {}, {}};
    if (_world) {
        entry.parent = Ref<Node>(_world->CreateRoot(std::string(name)));
    }
    _entries.push_back(std::move(entry));
    return &_entries.back();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Pool::Reset(); });

}  // namespace

}  // namespace vh
