/*
 * Turns marked-up text into a flat list of elements, each carrying its own copy of the style in
 * force there. ParseRichText looks for '<' and '>' pairs, sends the text before a pair through
 * AppendText, and passes the pair to ReadTag and then Apply. Apply changes the shared style stack,
 * adds a sprite or refuses the tag, which then stays in the text. The stack's bottom entry is a
 * default style that is never popped, so back() is valid throughout.
 */
#include "engine/text/rich_text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace vh {
namespace {

struct Tag {
    std::string_view name;   ///< lower-case, without '/'
    std::string_view value;  ///< after '=' (or the name=... attribute of sprite)
    bool closing = false;
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    });
    return out;
}

// The name ends at the first '=' or space, so "color=#FF0000" splits into "color" and "#FF0000",
// and "sprite name=x" first yields the value "name=x".
std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const auto eq = body.find('=');
    const auto space = body.find(' ');
    // npos is the largest size_t, so min picks whichever separator exists; with neither, the whole
    // body is the name and the value stays empty.
    const auto nameEnd = std::min(eq, space);
    tag.name = body.substr(0, nameEnd);
    if (nameEnd != std::string_view::npos) {
        tag.value = body.substr(nameEnd + 1);
        if (tag.name == "sprite") {
            // <sprite name=x> or <sprite=x>
            if (tag.value.starts_with("name=")) {
                tag.value.remove_prefix(5);
            }
        }
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front()) {
            tag.value = tag.value.substr(1, tag.value.size() - 2);
        }
    }
    return tag;
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "1.5x"; empty text already fails with an error.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// "150%" -> 1.5; "0.6em" -> 0.6 em; a plain number is taken as em.
std::optional<float> ParseEm(std::string_view text) {
    if (text.ends_with("em")) {
        text.remove_suffix(2);
    }
    return ParseFloat(text);
}

std::optional<float> ParsePercent(std::string_view text) {
    if (!text.ends_with('%')) {
        return std::nullopt;
    }
    text.remove_suffix(1);
    auto value = ParseFloat(text);
    return value ? std::optional<float>(*value / 100.0f) : std::nullopt;
}

std::optional<uint32_t> ParseColor(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // Six digits get an opaque alpha: "#FF8000" reads as 0xFF8000 and becomes 0xFF8000FF. Eight
    // digits already end in their alpha.
    return text.size() == 7 ? (value << 8) | 0xFF : value;
}

/// Applies a tag to the style stack; false when the tag is not one we know, so it stays as text.
bool Apply(const Tag& tag, std::vector<RichStyle>& stack, RichText& out) {
    // An opening tag starts from a copy of the current style and changes one property, so the
    // others are inherited. Sizes replace each other rather than multiply: 50% inside 150% gives
    // 0.5.
    RichStyle style = stack.back();
    if (tag.name == "sprite" && !tag.closing) {
        if (tag.value.empty()) {
            return false;
        }
        RichElement element;
        element.sprite = Lower(tag.value);
        element.style = style;
        out.elements.push_back(std::move(element));
        return true;
    }
    const bool known = tag.name == "color" || tag.name == "size" || tag.name == "voffset" || tag.name == "b" ||
                       tag.name == "mspace";
    if (!known) {
        return false;
    }
    if (tag.closing) {
        // Closing tags end the newest style of their kind; styles of other kinds opened later stay.
        if (stack.size() > 1) {
            RichStyle restored = stack.back();
            const RichStyle& before = stack[stack.size() - 2];
            if (tag.name == "color") {
                restored.color = before.color;
                restored.colorSet = before.colorSet;
            } else if (tag.name == "size") {
                restored.sizeScale = before.sizeScale;
            } else if (tag.name == "voffset") {
                restored.voffsetEm = before.voffsetEm;
            } else if (tag.name == "b") {
                restored.bold = before.bold;
            } else {
                restored.monospaceEm = before.monospaceEm;
            }
            stack.pop_back();
            stack.back() = restored;
        }
        // A closing tag with only the base style left changes nothing but still counts as handled,
        // so it vanishes from the text.
        return true;
    }
    if (tag.name == "b") {
        style.bold = true;
    } else if (tag.name == "color") {
        auto color = ParseColor(tag.value);
        if (!color) {
            return false;
        }
        style.color = *color;
        style.colorSet = true;
    } else if (tag.name == "size") {
        auto scale = ParsePercent(tag.value);
        if (!scale || *scale <= 0) {
            return false;
        }
        style.sizeScale = *scale;
    } else if (tag.name == "voffset") {
        auto em = ParseEm(tag.value);
        if (!em) {
            return false;
        }
        style.voffsetEm = *em;
    } else {
        auto em = ParseEm(tag.value);
        if (!em || *em < 0) {
            return false;
        }
        style.monospaceEm = *em;
    }
    // Reached only once the value has parsed, so a refused tag leaves the stack untouched.
    stack.push_back(style);
    return true;
}

void AppendText(std::string_view text, const RichStyle& style, RichText& out) {
    std::string valid;
    // utf8::next throws on malformed input, so the bytes are repaired before the loop decodes
    // them.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), 0xFFFD);
    auto it = valid.begin();
    while (it != valid.end()) {
        RichElement element;
        element.codepoint = static_cast<char32_t>(utf8::next(it, valid.end()));
        element.style = style;
        // Dropping '\r' makes "\r\n" one line break and one counted character.
        if (element.codepoint == '\r') {
            continue;
        }
        out.elements.push_back(std::move(element));
    }
}

}  // namespace

RichText ParseRichText(std::string_view text) {
    RichText out;
    std::vector<RichStyle> stack{RichStyle{}};
    std::size_t i = 0;
    // Everything before plainStart is already in the elements or was consumed as a tag; i runs
    // ahead of it looking for the next tag.
    std::size_t plainStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const auto close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            break;
        }
        const auto tag = ReadTag(text.substr(i + 1, close - i - 1));
        if (!tag) {
            ++i;
            continue;
        }
        // Flush the plain text before the tag with the style in force.
        const std::size_t before = out.elements.size();
        // This must precede Apply, which may append a sprite that belongs after this text, or push
        // a style that must not reach back to it.
        AppendText(text.substr(plainStart, i - plainStart), stack.back(), out);
        if (Apply(*tag, stack, out)) {
            plainStart = close + 1;
            i = close + 1;
        } else {
            // Not a tag we know: it stays as text. Undo the flush so the text is appended in one piece.
            out.elements.resize(before);
            // Only the '<' is stepped over, so a tag inside the refused span is still found. In "a
            // < b <b>c" the first span is " b <b", which is refused; the scan then meets "<b>" and
            // sets c in bold.
            ++i;
        }
    }
    AppendText(text.substr(plainStart), stack.back(), out);
    return out;
}

// Going through the parser means the result also has '\r' removed and invalid bytes replaced,
// while refused tags remain as text.
std::string StripRichTags(std::string_view text) {
    const RichText rich = ParseRichText(text);
    std::string out;
    for (const auto& element : rich.elements) {
        if (element.codepoint == 0) {
            continue;  // A sprite has no text.
        }
        utf8::append(static_cast<uint32_t>(element.codepoint), std::back_inserter(out));
    }
    return out;
}

}  // namespace vh
