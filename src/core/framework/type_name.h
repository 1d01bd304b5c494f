#pragma once

#include <string>
#include <typeinfo>

namespace vh {

/// The full, readable name of a type, for log lines.
std::string ReadableTypeName(const std::type_info& type);

template <typename T>
std::string ReadableTypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace vh
