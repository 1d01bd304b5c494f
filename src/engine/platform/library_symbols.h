#pragma once

#include <dlfcn.h>

#include <string>

namespace vh {

/// Binds one function of a library opened at run time into its slot. The first name that is missing is kept, so
/// that a library lacking several functions is reported in one line.
template <typename Function>
bool BindSymbol(void* handle, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function && missing.empty()) {
        missing = name;
    }
    return function != nullptr;
}

}  // namespace vh
