/*
 * Converts values to JSON and back, choosing a branch at compile time from the type. Write and
 * Read have matching branches and recurse through vectors, shared pointers and reflected fields. A
 * wrong kind at any depth makes Read return false up to the caller.
 */
#pragma once

// JSON of reflected objects. This header pulls in nlohmann/json: include it from .cpp files only.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "balance/import/entity_converter.h"
#include "base/reflection.h"

namespace vh::json {

/// Every reflected field under its own name; enumerations as their numbers.
template <typename T>
nlohmann::json Write(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Only the number is stored, so renumbering an enumeration changes the meaning of text
        // already saved.
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& item : value) {
            array.push_back(Write(item));
        }
        return array;
    } else if constexpr (IsSharedPtr<T>::value) {
        // An empty pointer becomes JSON null, which Read turns back into an empty pointer.
        return value ? Write(*value) : nlohmann::json(nullptr);
    } else if constexpr (Reflected<T>) {
        nlohmann::json object = nlohmann::json::object();
        // The cast only satisfies the member walk; the callback takes each member by const
        // reference and changes nothing.
        ForEachMember(const_cast<T&>(value),
                      [&](const auto& field, const auto& member) { object[std::string(field.name)] = Write(member); });
        return object;
    } else {
        return nullptr;
    }
}

/// Reads what Write wrote. False when a member is of the wrong kind; with `requireAll`, also when a field of the
/// top object is missing. Members the JSON lacks below the top keep their defaults.
template <typename T>
bool Read(const nlohmann::json& json, T& value, bool requireAll = false) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            return false;
        }
        value = json.get<std::string>();
        // This test has to precede the arithmetic one, because bool is an arithmetic type too and
        // would then be expected as a number.
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            return false;
        }
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!json.is_number()) {
            return false;
        }
        // Accepts whole and fractional numbers alike and converts to the member's type, so 2.7
        // read into an int gives 2.
        value = json.get<T>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        if (!json.is_number_integer()) {
            return false;
        }
        value = static_cast<T>(json.get<std::underlying_type_t<T>>());
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            return false;
        }
        // Filled aside and moved in at the end, so one bad item leaves the old list untouched.
        T list;
        for (const auto& item : json) {
            if (!Read(item, list.emplace_back())) {
                return false;
            }
        }
        value = std::move(list);
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (json.is_null()) {
            value.reset();
            return true;
        }
        auto object = std::make_shared<typename IsSharedPtr<T>::Element>();
        // The flag passes through a pointer to the object it holds, but not on to vector items or
        // fields.
        if (!Read(json, *object, requireAll)) {
            return false;
        }
        value = std::move(object);
        return true;
    } else if constexpr (Reflected<T>) {
        if (!json.is_object()) {
            return false;
        }
        bool ok = true;
        ForEachMember(value, [&](const auto& field, auto& member) {
            const auto it = json.find(std::string(field.name));
            if (it == json.end()) {
                ok = ok && !requireAll;
                return;
            }
            // After the first failure the remaining members are skipped, yet those already read
            // keep their new values. A caller that wants all or nothing reads into a fresh object,
            // as the GameBalance constructor does.
            ok = ok && Read(*it, member);
        });
        return ok;
    } else {
        return true;
    }
}

}  // namespace vh::json
