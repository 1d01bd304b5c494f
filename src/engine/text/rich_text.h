#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// The style in force at one character of a rich text.
struct RichStyle {
    uint32_t color = 0xFFFFFFFF;  ///< RRGGBBAA; white means "the label's own colour"
    bool colorSet = false;        ///< false: the label's colour applies
    float sizeScale = 1.0f;       ///< from <size=150%>
    float voffsetEm = 0.0f;       ///< from <voffset=-0.14em>, in units of the font size, up is positive
    bool bold = false;
    float monospaceEm = 0.0f;  ///< from <mspace=0.6em>: every character advances this much; 0 = proportional
};

/// One visible element of a rich text: a character or an inline sprite.
struct RichElement {
    char32_t codepoint = 0;  ///< 0 for a sprite
    std::string sprite;      ///< lower-case sprite name of <sprite name=x>
    RichStyle style;
};

/// A rich text with its tags taken out: the elements in order. Line breaks stay as '\n' elements and count as
/// characters, as a typing effect shows them one by one too.
struct RichText {
    std::vector<RichElement> elements;

    /// The visible characters: letters, spaces, line breaks and sprites, never tags.
    [[nodiscard]] std::size_t CharacterCount() const { return elements.size(); }
};

/// Parses the tags <color=#RRGGBB[AA]>, <size=N%>, <voffset=Nem>, <b>, <mspace=Nem>, their closing tags, and
/// <sprite name=x>. Text that is not a known tag stays as it is written. Invalid UTF-8 becomes U+FFFD.
RichText ParseRichText(std::string_view text);

/// The text with every known tag removed, for searching and for the driver's labels.
std::string StripRichTags(std::string_view text);

}  // namespace vh
