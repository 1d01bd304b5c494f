#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

namespace vh {

/// The storage of a model registry: entries keyed by a type identity, kept in slots. A new entry takes the slot
/// freed most recently, else a new one after all others; walks visit the occupied slots in slot order.
template <typename Model>
class ModelSlots final {
public:
    struct Entry {
        std::type_index key;
        std::shared_ptr<Model> model;
    };

    [[nodiscard]] std::optional<std::size_t> Find(std::type_index key) const {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i] && _slots[i]->key == key) {
                return i;
            }
        }
        return std::nullopt;
    }

    void Insert(std::type_index key, std::shared_ptr<Model> model) {
        if (!_free.empty()) {
            const std::size_t slot = _free.back();
            _free.pop_back();
            _slots[slot] = Entry{key, std::move(model)};
            return;
        }
        _slots.push_back(Entry{key, std::move(model)});
    }

    void Erase(std::size_t slot) {
        _slots[slot].reset();
        _free.push_back(slot);
    }

    /// The first model, in slot order, that is a T or derives from one.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> FirstOf() const {
        for (const auto& entry : _slots) {
            if (!entry) {
                continue;
            }
            if (auto typed = std::dynamic_pointer_cast<T>(entry->model)) {
                return typed;
            }
        }
        return nullptr;
    }

    [[nodiscard]] std::vector<std::shared_ptr<Model>> All() const {
        std::vector<std::shared_ptr<Model>> all;
        for (const auto& entry : _slots) {
            if (entry) {
                all.push_back(entry->model);
            }
        }
        return all;
    }

    void Clear() {
        _slots.clear();
        _free.clear();
    }

private:
    std::vector<std::optional<Entry>> _slots;
    std::vector<std::size_t> _free;
};

}  // namespace vh
