#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace vh {

/// A text on the UI: rich text set in its rectangle with wrapping, alignment and, when asked, shrinking down to a
/// smallest size; white with the plum outline over pictures, or any colour without one. It tells layouts its
/// preferred size and the driver whether its text overflows.
class Label final : public ComponentOf<Label, Graphic>, public LabelInfo, public LayoutSizeSource {
public:
    Label();

    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlign(TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Middle);
    void SetWrap(bool wrap);
    void SetAutoSize(bool autoSize, float minFontSize);
    void SetOutline(float width, glm::vec4 color);

    /// Characters drawn, for typing a text out; INT_MAX shows all.
    [[nodiscard]] int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
    /// The characters of the text after layout: letters, spaces, line breaks and inline sprites, never tags.
    [[nodiscard]] std::size_t CharacterCount() const;

    /// The text set in the current rectangle, laid out now if anything changed.
    [[nodiscard]] const TextLayoutResult& Layout() const;
    /// The size the text wants: unwrapped width, and the height at the current width.
    [[nodiscard]] glm::vec2 PreferredSize() const;
    /// The size the text wants within a width and height (either may be infinite): unwrapped width up to the bound,
    /// and the height when wrapped at it.
    [[nodiscard]] glm::vec2 PreferredSizeWithin(glm::vec2 bounds) const;
    /// The font size in use after shrinking.
    [[nodiscard]] float ShownFontSize() const { return Layout().fontSize; }

    // Graphic
    void Paint(UiPainter& painter) const override;
    // LabelInfo
    [[nodiscard]] std::string LabelText() const override;
    [[nodiscard]] bool LabelOverflows() const override;
    // LayoutSizeSource
    [[nodiscard]] LayoutSize LayoutSizeFor(int axis) const override;

private:
    [[nodiscard]] TextSettings Settings(glm::vec2 box, float pixelScale) const;
    [[nodiscard]] float PixelScale() const;
    [[nodiscard]] glm::vec2 Box() const;
    /// The text laid out at its own font size (no shrinking) with no height limit, wrapped at a width or, at 0, not
    /// wrapped; nullopt without a font.
    [[nodiscard]] std::optional<TextLayoutResult> FreeLayout(float wrapWidth) const;
    void Invalidate() { _cacheValid = false; }

    std::string _text;
    float _fontSize = 36.0f;
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    bool _wrap = true;
    bool _autoSize = false;
    float _minFontSize = 14.0f;
    float _lineSpacing = 1.0f;
    float _outlineWidth = 0.0f;
    glm::vec4 _outlineColor{0x2b / 255.0f, 0x1d / 255.0f, 0x3a / 255.0f, 1.0f};
    int _maxVisibleCharacters = INT_MAX;
    VH_FIELDS_DERIVED(Label, Graphic, _text, _fontSize, _align, _verticalAlign, _wrap, _autoSize, _minFontSize,
                      _lineSpacing, _outlineWidth, _outlineColor, _maxVisibleCharacters);

    // The last layout and what it was made for.
    mutable RichText _rich;
    mutable std::string _richSource;
    mutable TextLayoutResult _layout;
    mutable glm::vec2 _layoutBox{-1.0f};
    mutable float _layoutScale = -1.0f;
    mutable bool _cacheValid = false;
};

}  // namespace vh
