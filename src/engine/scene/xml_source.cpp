#include "engine/scene/xml_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace vh {

// Both sit on the heap so that moving an XmlSource leaves their addresses alone; a short string
// held directly would take its characters along and leave pugixml's pointers dangling.
XmlSource::XmlSource() : _text(std::make_unique<std::string>()), _document(std::make_unique<pugi::xml_document>()) {}

XmlSource XmlSource::Load(const std::string& path, LoadContext& context) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        context.Error(0, "cannot read the file");
        return XmlSource();
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(std::move(text).str(), context);
}

XmlSource XmlSource::Parse(std::string text, LoadContext& context) {
    XmlSource source;
    *source._text = std::move(text);
    source._lineStarts.push_back(0);
    for (std::size_t i = 0; i < source._text->size(); ++i) {
        if ((*source._text)[i] == '\n') {
            source._lineStarts.push_back(i + 1);
        }
    }
    // The parse rewrites the buffer in place, which keeps every offset where it was.
    const pugi::xml_parse_result result =
        source._document->load_buffer_inplace(source._text->data(), source._text->size(), pugi::parse_default);
    if (!result) {
        context.Error(source.LineAtOffset(result.offset), fmt::format("damaged XML: {}", result.description()));
        // Drops whatever was built before the error, so Root gives an empty node.
        source._document->reset();
        return source;
    }
    if (!source._document->document_element()) {
        context.Error(1, "no root element");
        return source;
    }
    source._ok = true;
    return source;
}

int XmlSource::LineAtOffset(std::ptrdiff_t offset) const {
    if (offset < 0 || _lineStarts.empty()) {
        return 0;
    }
    // The number of starts at or below the offset is the 1-based line: with starts 0 and 2, offset
    // 1 gives 1 and offset 2 gives 2.
    const auto it = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(it - _lineStarts.begin());
}

int XmlSource::LineOf(const pugi::xml_node& node) const {
    return LineAtOffset(node.offset_debug());
}

int XmlSource::LineOf(const pugi::xml_attribute& attribute) const {
    const char* name = attribute.name();
    const char* begin = _text->data();
    // An empty attribute's name lies outside the buffer, as do names pugixml had to convert from
    // another encoding.
    if (name < begin || name >= begin + _text->size()) {
        return 0;
    }
    return LineAtOffset(name - begin);
}

std::vector<XmlAttribute> XmlSource::Attributes(const pugi::xml_node& node,
                                                std::initializer_list<std::string_view> skip) const {
    std::vector<XmlAttribute> attributes;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (std::find(skip.begin(), skip.end(), name) != skip.end()) {
            continue;
        }
        attributes.push_back({name, attribute.value(), LineOf(attribute)});
    }
    return attributes;
}

}  // namespace vh
