#pragma once

#include <type_traits>
#include <vector>

namespace vh {

/// Whether a type is a std::vector; for one, Element names what it holds. Readers of authored fields and of sheet
/// cells take lists through it.
template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

}  // namespace vh
