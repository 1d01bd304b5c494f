#pragma once

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/ref.h"

namespace vh {

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};

template <typename T>
struct IsRefVector : std::false_type {};
template <typename T, typename A>
struct IsRefVector<std::vector<Ref<T>, A>> : std::true_type {};

/// From the objects of a copied subtree to their copies: a reference that pointed inside the original points at the
/// copy afterwards; one that pointed outside keeps its target.
class ReferenceMap final {
public:
    void Add(const Owned& original, Owned& copy) { _map[&original] = &copy; }

    /// The copy of an object, or nullptr when the object was not part of the copy.
    [[nodiscard]] Owned* Find(const Owned* original) const {
        auto it = original ? _map.find(original) : _map.end();
        return it == _map.end() ? nullptr : it->second;
    }

    template <typename T>
    void Remap(Ref<T>& ref) const {
        if (T* target = ref.Get()) {
            if (Owned* copy = Find(static_cast<const Owned*>(target))) {
                ref.Reset(dynamic_cast<T*>(copy));
            }
        }
    }

    /// Remaps a field if it holds references; other fields are left alone.
    template <typename Member>
    void RemapMember(Member& member) const {
        if constexpr (IsRef<Member>::value) {
            Remap(member);
        } else if constexpr (IsRefVector<Member>::value) {
            for (auto& ref : member) {
                Remap(ref);
            }
        }
    }

private:
    std::unordered_map<const Owned*, Owned*> _map;
};

}  // namespace vh
