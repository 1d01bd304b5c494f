#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "core/framework/model_base.h"
#include "core/framework/model_slots.h"

namespace vh {

/// The registry of the models that must be found from anywhere, one per type. It never starts, updates or ends a
/// model: whoever creates one starts it, the main loop updates the registered ones and owners end them.
///
/// Entries are keyed by the type named at the call, and kept in slots: a new entry takes the slot freed most
/// recently, so the order Get and All walk is not simply the order of registration.
class Models final {
public:
    Models() = delete;

    /// Registers the model under T. An entry under T already there is kept and an error logged, and null comes
    /// back, unless overwriteExisting drops that entry first (without any call on it).
    template <typename T>
    static std::shared_ptr<T> Add(std::shared_ptr<T> model, bool overwriteExisting = false);

    /// Constructs a T and registers it as above; the T is constructed also when the registration is refused.
    template <typename T>
    static std::shared_ptr<T> Add(bool overwriteExisting = false) {
        return Add<T>(std::make_shared<T>(), overwriteExisting);
    }

    template <typename T>
    static std::shared_ptr<T> AddIfNotExists() {
        return Has<T>() ? Get<T>() : Add<T>(false);
    }
    template <typename T>
    static std::shared_ptr<T> AddIfNotExists(std::shared_ptr<T> model) {
        return Has<T>() ? Get<T>() : Add<T>(std::move(model), false);
    }

    /// Whether an entry is registered under exactly T.
    template <typename T>
    [[nodiscard]] static bool Has() {
        return Slots().Find(typeid(T)).has_value();
    }

    /// The first registered model, in slot order, that is a T or derives from one; it does not look at the keys.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> Get();

    /// Removes the entry under T and returns the argument (whether or not it is the registered instance); null when
    /// nothing is registered under T.
    template <typename T>
    static std::shared_ptr<T> Remove(std::shared_ptr<T> model);

    /// The registered models in slot order.
    [[nodiscard]] static std::vector<std::shared_ptr<ModelBase>> All();

    /// Forgets every entry and every slot.
    static void Clear();

private:
    static ModelSlots<ModelBase>& Slots();
};

template <typename T>
std::shared_ptr<T> Models::Add(std::shared_ptr<T> model, bool overwriteExisting) {
    if (const auto slot = Slots().Find(typeid(T))) {
        if (!overwriteExisting) {
            Debug::LogError(fmt::format("Model of type {} is already added to Models", ReadableTypeName<T>()));
            return nullptr;
        }
        Slots().Erase(*slot);
    }
    Slots().Insert(typeid(T), model);
    return model;
}

template <typename T>
std::shared_ptr<T> Models::Get() {
    return Slots().FirstOf<T>();
}

template <typename T>
std::shared_ptr<T> Models::Remove(std::shared_ptr<T> model) {
    const auto slot = Slots().Find(typeid(T));
    if (!slot) {
        return nullptr;
    }
    Slots().Erase(*slot);
    return model;
}

}  // namespace vh
