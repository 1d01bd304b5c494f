/*
 * Turns a snapshot into JSON text and back. Reading is lenient about absence and strict about
 * content: a missing member comes out empty, while a wrong type or a number outside a byte throws.
 * The library's parse errors are rethrown as std::runtime_error, so a damaged text gives callers
 * one kind of exception.
 */
#include "app/save/school_snapshot.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vh {
namespace {

constexpr int kMaxDepth = 4;

nlohmann::ordered_json BytesToJson(const std::vector<uint8_t>& bytes) {
    auto array = nlohmann::ordered_json::array();
    for (const uint8_t byte : bytes) {
        array.push_back(static_cast<int>(byte));
    }
    return array;
}

std::vector<uint8_t> BytesFromJson(const nlohmann::json& json, const char* member) {
    const auto it = json.find(member);
    if (it == json.end()) {
        return {};
    }
    // Null is refused here, although TextFromJson reads a null as an empty text.
    if (!it->is_array()) {
        throw std::runtime_error(fmt::format("The save's {} is not a list of bytes", member));
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(it->size());
    for (const auto& value : *it) {
        // The type is tested first, since reading a text as a number would throw the library's own
        // exception. So 255 passes, while 256, -1 and 1.0 are refused.
        if (!value.is_number_integer() || value.get<int64_t>() < 0 || value.get<int64_t>() > 255) {
            throw std::runtime_error(fmt::format("The save's {} holds {}, which is not a byte", member, value.dump()));
        }
        bytes.push_back(static_cast<uint8_t>(value.get<int64_t>()));
    }
    return bytes;
}

std::string TextFromJson(const nlohmann::json& json, const char* member) {
    const auto it = json.find(member);
    if (it == json.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        throw std::runtime_error(fmt::format("The save's {} is not a text", member));
    }
    return it->get<std::string>();
}

}  // namespace

std::string SchoolSnapshot::ToJson() const {
    // The ordered type keeps the members as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json json;
    json["AdditionalInfo"] = AdditionalInfo;
    json["Building"] = BytesToJson(Building);
    json["Units"] = BytesToJson(Units);
    json["Data"] = BytesToJson(Data);
    json["DateTimeStr"] = DateTimeStr;
    return json.dump();
}

SchoolSnapshot SchoolSnapshot::FromJson(const std::string& text) {
    // A snapshot is two levels deep; a damaged text nested far deeper is refused before it is built up in
    // memory.
    const auto limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // The outer object is reported at depth 0, its members at 1 and the numbers in a byte list
        // at 2, so a proper save stays below the limit. This exception is not one of the
        // library's, so it passes the catch below with its own message.
        if (depth > kMaxDepth) {
            throw std::runtime_error(fmt::format("The save is nested deeper than {} levels", kMaxDepth));
        }
        return true;
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text, limitDepth);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("The save is not JSON: {}", error.what()));
    }
    if (!json.is_object()) {
        throw std::runtime_error("The save is not a JSON object");
    }
    SchoolSnapshot snapshot;
    snapshot.AdditionalInfo = TextFromJson(json, "AdditionalInfo");
    snapshot.Building = BytesFromJson(json, "Building");
    snapshot.Units = BytesFromJson(json, "Units");
    snapshot.Data = BytesFromJson(json, "Data");
    snapshot.DateTimeStr = TextFromJson(json, "DateTimeStr");
    return snapshot;
}

}  // namespace vh
