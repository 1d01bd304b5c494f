/*
 * Parses XML text into a pugixml document and reads attributes from its nodes as typed values.
 * Loading from disk goes through the same path as loading from memory. The text is kept beside the
 * document, because line numbers in complaints are found by counting newlines in it up to a node's
 * offset. Unreadable values don't stop the reading: each one is logged and counted, and the
 * caller's fallback is returned. The count runs on across loads, so it covers the object's whole
 * life.
 */
#include "engine/animation/data_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "base/logging/log.h"

namespace vh {
namespace {

// std::from_chars takes neither leading spaces nor a plus sign, so both are stripped first. The
// whole rest must then be consumed: "+1.5" gives 1.5, while "1.5px" stops at the "p" and fails.
bool ParseFloat(std::string_view text, float& value) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

bool DataFile::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        _name = path;
        ++_errors;
        Log::Error("{}: cannot be read", path);
        return false;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    return LoadText(buffer.str(), path);
}

bool DataFile::LoadText(std::string_view text, std::string name) {
    _name = std::move(name);
    // load_buffer parses a copy of its own, so this text stays unmodified and node offsets can be
    // matched to its newlines.
    _text.assign(text);
    const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
    if (!result) {
        ++_errors;
        const auto line =
            1 + std::count(_text.begin(), _text.begin() + std::min<std::ptrdiff_t>(result.offset, _text.size()), '\n');
        Log::Error("{}:{}: {}", _name, line, result.description());
        return false;
    }
    return true;
}

int DataFile::LineOf(const pugi::xml_node& node) const {
    const std::ptrdiff_t offset = std::clamp<std::ptrdiff_t>(node.offset_debug(), 0, _text.size());
    return 1 + static_cast<int>(std::count(_text.begin(), _text.begin() + offset, '\n'));
}

std::string DataFile::Where(const pugi::xml_node& node) const {
    return fmt::format("{}:{}", _name, LineOf(node));
}

void DataFile::Error(const pugi::xml_node& node, std::string_view message) {
    ++_errors;
    Log::Error("{}: {}", Where(node), message);
}

void DataFile::CheckKeys(const pugi::xml_node& node, std::initializer_list<std::string_view> known) {
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // The string_view makes this compare characters rather than pointers.
        if (std::find(known.begin(), known.end(), std::string_view(attribute.name())) == known.end()) {
            Errorf(node, "unknown key '{}' on <{}>", attribute.name(), node.name());
        }
    }
}

void DataFile::CheckChildren(const pugi::xml_node& node, std::initializer_list<std::string_view> known) {
    for (const pugi::xml_node& child : node.children()) {
        // Text and comments are children too, so only elements are checked.
        if (child.type() == pugi::node_element &&
            std::find(known.begin(), known.end(), std::string_view(child.name())) == known.end()) {
            Errorf(child, "unknown element <{}> in <{}>", child.name(), node.name());
        }
    }
}

std::optional<std::string> DataFile::Required(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        Errorf(node, "<{}> is missing '{}'", node.name(), name);
        return std::nullopt;
    }
    // An attribute that is present but empty gives an empty string, not nullopt.
    return std::string(attribute.value());
}

float DataFile::Float(const pugi::xml_node& node, const char* name, float fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return fallback;
    }
    float value = 0.0f;
    if (!ParseFloat(attribute.value(), value)) {
        Errorf(node, "'{}' is not a number: '{}'", name, attribute.value());
        return fallback;
    }
    return value;
}

int DataFile::Int(const pugi::xml_node& node, const char* name, int fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return fallback;
    }
    const std::string_view text = attribute.value();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of int's range fails by its error code; "3.5" fails because parsing stops at
    // the dot.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        Errorf(node, "'{}' is not a whole number: '{}'", name, attribute.value());
        return fallback;
    }
    return value;
}

bool DataFile::Bool(const pugi::xml_node& node, const char* name, bool fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return fallback;
    }
    const std::string_view text = attribute.value();
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
        return false;
    }
    Errorf(node, "'{}' is not true or false: '{}'", name, attribute.value());
    return fallback;
}

// Starts from the fallback and overwrites components from the left. With fallback (0, 0, 0, 1),
// "1, 2" gives (1, 2, 0, 1).
glm::vec4 DataFile::Vector(const pugi::xml_node& node, const char* name, glm::vec4 fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return fallback;
    }
    std::string_view text = attribute.value();
    glm::vec4 value = fallback;
    int index = 0;
    while (!text.empty()) {
        const auto cut = text.find_first_of(" ,");
        const std::string_view part = text.substr(0, cut);
        text = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
        // A comma followed by a space leaves an empty part between them, which is not a number to
        // count.
        if (part.empty()) {
            continue;
        }
        float number = 0.0f;
        // The index is tested first, so a fifth number is refused before it could be written past
        // the vector. The fallback is returned whole, never half overwritten.
        if (index >= 4 || !ParseFloat(part, number)) {
            Errorf(node, "'{}' is not a list of up to four numbers: '{}'", name, attribute.value());
            return fallback;
        }
        value[index++] = number;
    }
    return value;
}

glm::vec4 DataFile::Color(const pugi::xml_node& node, const char* name, glm::vec4 fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
        return fallback;
    }
    const std::string_view text = attribute.value();
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // The length is checked as well, since shorter hex such as "#FFF" parses without error.
        if (ec != std::errc{} || end != hex.data() + hex.size() || (hex.size() != 6 && hex.size() != 8)) {
            Errorf(node, "'{}' is not a colour: '{}'", name, text);
            return fallback;
        }
        if (hex.size() == 6) {
            // Six digits get an opaque alpha in the low byte: "#FF8000" becomes 0xFF8000FF, which
            // unpacks to about (1, 0.5, 0, 1).
            value = (value << 8) | 0xFFu;
        }
        return glm::vec4((value >> 24) & 0xFFu, (value >> 16) & 0xFFu, (value >> 8) & 0xFFu, value & 0xFFu) / 255.0f;
    }
    return Vector(node, name, fallback);
}

}  // namespace vh
