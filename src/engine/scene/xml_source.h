#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/field_text.h"
#include "engine/scene/load_context.h"

namespace vh {

/// A parsed XML file that knows the line of every element and attribute, for messages that name file and line.
class XmlSource final {
public:
    /// Reads and parses a file. A missing or damaged file is one error in `context` and gives an empty source.
    static XmlSource Load(const std::string& path, LoadContext& context);
    /// Parses text; `context` names it in messages.
    static XmlSource Parse(std::string text, LoadContext& context);

    [[nodiscard]] bool Ok() const { return _ok; }
    [[nodiscard]] const pugi::xml_document& Document() const { return *_document; }
    [[nodiscard]] pugi::xml_node Root() const { return _document->document_element(); }

    [[nodiscard]] int LineOf(const pugi::xml_node& node) const;
    [[nodiscard]] int LineOf(const pugi::xml_attribute& attribute) const;

    /// The attributes of an element with their lines, leaving out those named in `skip`.
    [[nodiscard]] std::vector<XmlAttribute> Attributes(const pugi::xml_node& node,
                                                       std::initializer_list<std::string_view> skip = {}) const;

private:
    XmlSource();
    [[nodiscard]] int LineAtOffset(std::ptrdiff_t offset) const;

    std::unique_ptr<std::string> _text;  // pugixml parses in place: names and values point into this buffer
    std::unique_ptr<pugi::xml_document> _document;
    std::vector<std::size_t> _lineStarts;
    bool _ok = false;
};

}  // namespace vh
