#pragma once

// Reading the engine's XML data files (animators, figures, effects) with file and line in every complaint.
// For loaders' own .cpp files: it brings pugixml in.

#include <fmt/format.h>
#include <pugixml.hpp>

#include <glm/glm.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class DataFile final {
public:
    /// Reads a file; false (with one error logged) when it cannot be read or parsed.
    bool LoadFile(const std::string& path);
    /// Parses text that came from somewhere called name.
    bool LoadText(std::string_view text, std::string name);

    [[nodiscard]] pugi::xml_node Root() const { return _document.document_element(); }
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] int LineOf(const pugi::xml_node& node) const;
    /// "file:line" of a node.
    [[nodiscard]] std::string Where(const pugi::xml_node& node) const;

    /// Logs an error at a node and counts it.
    void Error(const pugi::xml_node& node, std::string_view message);
    template <typename... Args>
    void Errorf(const pugi::xml_node& node, fmt::format_string<Args...> format, Args&&... args) {
        Error(node, fmt::format(format, std::forward<Args>(args)...));
    }
    [[nodiscard]] int ErrorCount() const { return _errors; }

    /// Reports every attribute of node not in known, and every child element not in children when given.
    void CheckKeys(const pugi::xml_node& node, std::initializer_list<std::string_view> known);
    void CheckChildren(const pugi::xml_node& node, std::initializer_list<std::string_view> known);

    /// An attribute that must be present; an error when missing.
    std::optional<std::string> Required(const pugi::xml_node& node, const char* name);
    /// Numbers and flags: the fallback when absent, an error (and the fallback) when not readable.
    float Float(const pugi::xml_node& node, const char* name, float fallback);
    int Int(const pugi::xml_node& node, const char* name, int fallback);
    bool Bool(const pugi::xml_node& node, const char* name, bool fallback);
    /// Up to four numbers separated by spaces or commas; missing trailing ones take the fallback's.
    glm::vec4 Vector(const pugi::xml_node& node, const char* name, glm::vec4 fallback);
    /// A colour as #RRGGBB or #RRGGBBAA, or as numbers 0..1.
    glm::vec4 Color(const pugi::xml_node& node, const char* name, glm::vec4 fallback);

private:
    pugi::xml_document _document;
    std::string _name;
    std::string _text;
    int _errors = 0;
};

}  // namespace vh
