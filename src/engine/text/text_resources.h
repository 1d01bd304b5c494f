#pragma once

#include <memory>

namespace vh {

class Font;
class GlyphAtlas;

/// The typeface and glyph pages every label shares. Made on first use; Reset drops them (between tests, or after
/// the screen's density changed).
class TextResources final {
public:
    /// The shared resources; their font is null (and one error logged) when the typeface is not installed.
    static TextResources& Shared();
    static void Reset();

    [[nodiscard]] const Font* GetFont() const { return _font.get(); }
    [[nodiscard]] GlyphAtlas* Atlas() const { return _atlas.get(); }

private:
    TextResources();
    std::unique_ptr<Font> _font;
    std::unique_ptr<GlyphAtlas> _atlas;
};

}  // namespace vh
