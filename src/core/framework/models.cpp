#include "core/framework/models.h"

namespace vh {

std::vector<std::optional<Models::Entry>>& Models::Slots() {
    static std::vector<std::optional<Entry>> slots;
    return slots;
}

std::vector<std::size_t>& Models::FreeSlots() {
    static std::vector<std::size_t> freeSlots;
    return freeSlots;
}

std::optional<std::size_t> Models::Find(std::type_index key) {
    const auto& slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] && slots[i]->key == key) {
            return i;
        }
    }
    return std::nullopt;
}

void Models::Insert(std::type_index key, std::shared_ptr<ModelBase> model) {
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    if (!freeSlots.empty()) {
        const std::size_t slot = freeSlots.back();  // the most recently freed
        freeSlots.pop_back();
        slots[slot] = Entry{key, std::move(model)};
        return;
    }
    slots.push_back(Entry{key, std::move(model)});
}

void Models::Erase(std::size_t slot) {
    Slots()[slot].reset();
    FreeSlots().push_back(slot);
}

std::vector<std::shared_ptr<ModelBase>> Models::All() {
    std::vector<std::shared_ptr<ModelBase>> all;
    for (const auto& entry : Slots()) {
        if (entry) {
            all.push_back(entry->model);
        }
    }
    return all;
}

void Models::Clear() {
    Slots().clear();
    FreeSlots().clear();
}

}  // namespace vh
