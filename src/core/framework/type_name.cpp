/*
 * Turns a type's ABI name into readable text, falling back to the raw name when demangling fails.
 */
#include "core/framework/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vh {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace vh
