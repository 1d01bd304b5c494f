/*
 * Lays rich text out in its rectangle and turns the result into textured quads for the painter.
 * Layout keeps the parsed text and its last result for as long as text, box and pixel scale stay
 * the same, and painting, counting and the overflow check share that result. Preferred sizes come
 * from separate layouts without shrinking or a height limit, whose results are not kept.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/render/sprite_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/font.h"
#include "engine/text/text_mesh.h"
#include "engine/text/text_resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace vh {

VH_REGISTER_COMPONENT(Label);

namespace {

/// Width over height of an inline sprite, for setting it among the letters.
float SpriteAspect(const std::string& name) {
    const SpriteHandle sprite = SpriteLibrary::Instance().Find(name);
    // A sprite that is not found, or has no height, is set as a square, which also avoids dividing
    // by zero.
    return sprite && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1.0f;
}

}  // namespace

Label::Label() {
    _takesInput = false;
}  // Text lies on buttons; the button takes the touch.

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

void Label::SetFontSize(float size) {
    _fontSize = size;
    Invalidate();
}

void Label::SetAlign(TextAlign align, TextVerticalAlign vertical) {
    _align = align;
    _verticalAlign = vertical;
    Invalidate();
}

void Label::SetWrap(bool wrap) {
    _wrap = wrap;
    Invalidate();
}

void Label::SetAutoSize(bool autoSize, float minFontSize) {
    _autoSize = autoSize;
    _minFontSize = minFontSize;
    Invalidate();
}

void Label::SetOutline(float width, glm::vec4 color) {
    // The outline is read only when painting and is no part of the layout settings, so the cached
    // layout stays valid.
    _outlineWidth = width;
    _outlineColor = color;
}

float Label::PixelScale() const {
    const Node& node = GetNode();
    const auto* rect = node.GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    const float canvasScale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The node's scale relative to the canvas: a label scaled up by an animation is drawn at its shown size.
    float nodeScale = std::abs(node.LossyScale().x);
    if (canvas) {
        // Dividing out the canvas node's own scale leaves the scaling between canvas and label:
        // 0.75 overall under a canvas node at 0.5 gives 1.5. A canvas node scaled to zero skips
        // the division.
        const float canvasNodeScale = std::abs(canvas->GetNode().LossyScale().x);
        nodeScale = canvasNodeScale > 0 ? nodeScale / canvasNodeScale : nodeScale;
    }
    if (canvas && !canvas->IsScreenSpace()) {
        // In the world a unit is not a pixel; glyphs are drawn at a density that reads well at usual distances.
        return std::max(0.01f, nodeScale * 2.0f);
    }
    // The floor keeps the scale above zero for a label shrunk to nothing, since Paint divides by
    // it.
    return std::max(0.01f, canvasScale * nodeScale);
}

glm::vec2 Label::Box() const {
    auto* rect = GetNode().GetComponent<RectTransform>();
    return rect ? rect->Rect().Size() : glm::vec2(0.0f);
}

TextSettings Label::Settings(glm::vec2 box, float pixelScale) const {
    TextSettings settings;
    settings.fontSize = _fontSize;
    settings.pixelScale = pixelScale;
    // A negative size becomes 0, which stands for no limit; FreeLayout relies on that for its
    // height and for unwrapped text.
    settings.maxWidth = std::max(0.0f, box.x);
    settings.maxHeight = std::max(0.0f, box.y);
    settings.wrap = _wrap;
    settings.align = _align;
    settings.verticalAlign = _verticalAlign;
    settings.lineSpacing = _lineSpacing;
    settings.autoSize = _autoSize;
    settings.minFontSize = _minFontSize;
    settings.spriteAspect = SpriteAspect;
    return settings;
}

const TextLayoutResult& Label::Layout() const {
    const glm::vec2 box = Box();
    const float scale = PixelScale();
    // Comparing the text itself catches a change that did not go through SetText. Font size,
    // alignment, wrapping and shrinking are not compared, so whatever changes them has to call
    // Invalidate.
    if (_cacheValid && box == _layoutBox && scale == _layoutScale && _richSource == _text) {
        return _layout;
    }
    // A new box or scale alone reuses the parsed text and only repeats the layout.
    if (_richSource != _text || !_cacheValid) {
        _rich = ParseRichText(_text);
        _richSource = _text;
    }
    const Font* font = TextResources::Shared().GetFont();
    _layout = font ? LayoutText(*font, _rich, Settings(box, scale)) : TextLayoutResult{};
    _layoutBox = box;
    _layoutScale = scale;
    _cacheValid = true;
    return _layout;
}

std::size_t Label::CharacterCount() const {
    (void)Layout();
    // The layout call above is made only to bring _rich up to date with the text.
    return _rich.CharacterCount();
}

std::optional<TextLayoutResult> Label::FreeLayout(float wrapWidth) const {
    const Font* font = TextResources::Shared().GetFont();
    if (!font) {
        return std::nullopt;
    }
    if (_richSource != _text || !_cacheValid) {
        (void)Layout();
    }
    TextSettings settings = Settings({wrapWidth, 0.0f}, PixelScale());
    // Shrinking is turned off so that the label asks for room at its full font size, not at one
    // already reduced to fit.
    settings.autoSize = false;
    return LayoutText(*font, _rich, settings);
}

glm::vec2 Label::PreferredSizeWithin(glm::vec2 bounds) const {
    const auto natural = FreeLayout(0.0f);
    if (!natural) {
        return glm::vec2(0.0f);
    }
    // An infinite, zero or negative width counts as no bound.
    const bool bounded = std::isfinite(bounds.x) && bounds.x > 0.0f;
    glm::vec2 size{natural->width, natural->height};
    if (bounded && natural->width > bounds.x) {
        size.x = bounds.x;
        if (_wrap) {
            // FreeLayout returns nothing only without a font, which the first call has ruled out,
            // so the result can be read directly. A text 500 wide within 300 takes width 300 and
            // the height of its lines wrapped there.
            size.y = FreeLayout(bounds.x)->height;
        }
    }
    if (std::isfinite(bounds.y) && bounds.y > 0.0f) {
        size.y = std::min(size.y, bounds.y);
    }
    return size;
}

glm::vec2 Label::PreferredSize() const {
    const auto natural = FreeLayout(0.0f);
    if (!natural) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 box = Box();
    if (!_wrap || box.x <= 0.0f || natural->width <= box.x) {
        return {natural->width, natural->height};
    }
    // The width stays the unwrapped one although the height is for the narrower box. Answering
    // with the box's width would keep a label that was once squeezed from ever asking for more.
    return {natural->width, FreeLayout(box.x)->height};
}

LayoutSize Label::LayoutSizeFor(int axis) const {
    const glm::vec2 preferred = PreferredSize();
    // The preferred height wraps at the box's current width, so the width has to be settled before
    // the height is asked for.
    return LayoutSize{0.0f, axis == 0 ? preferred.x : preferred.y, 0.0f};
}

void Label::Paint(UiPainter& painter) const {
    TextResources& resources = TextResources::Shared();
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!resources.Atlas() || !rect || _text.empty()) {
        return;
    }
    const TextLayoutResult& layout = Layout();
    // The Layout call above has just stored this scale, so the quads are built at the one the text
    // was laid out for.
    const float scale = _layoutScale;
    TextPaint paint;
    paint.color = GetColor();
    paint.outlineColor = Color{_outlineColor.r, _outlineColor.g, _outlineColor.b, _outlineColor.a};
    paint.outlineWidth = _outlineWidth;
    paint.alpha = 1.0f;  // The painter multiplies the groups' alpha in.
    // A negative count shows nothing; cast directly, it would become a huge number and show
    // everything.
    paint.visibleCharacters = _maxVisibleCharacters < 0 ? 0 : static_cast<std::size_t>(_maxVisibleCharacters);
    // Every text is painted anew each drawn frame: its buffers are kept between paints.
    thread_local std::vector<TextQuad> quads;
    thread_local std::vector<UiVertex> vertices;
    thread_local std::vector<uint32_t> indices;
    quads.clear();
    vertices.clear();
    indices.clear();
    BuildTextQuads(*resources.Atlas(), SpriteLibrary::Instance(), _rich, layout, paint, scale, quads);

    // The box's top left in the node's space, moved so that it falls on a whole screen pixel.
    const UiRect area = rect->Rect();
    glm::vec2 origin{area.min.x, area.max.y};
    const auto* canvas = rect->RootCanvas();
    if (canvas && canvas->IsScreenSpace()) {
        const glm::vec2 screen = canvas->WorldToScreen(GetNode().TransformPoint(glm::vec3(origin, 0.0f)));
        // The shift is found in pixels and divided back into the node's units: a corner at 10.3 on
        // screen with scale 2 moves by -0.15.
        origin += (glm::round(screen) - screen) / scale;
    }
    // Runs of one texture go out together, so the glyph pages and an icon's page alternate as little as possible.
    auto flush = [&](const TextureHandle& texture) {
        if (!vertices.empty()) {
            painter.AddTriangles(texture, BlendMode::Alpha, vertices, indices);
            vertices.clear();
            indices.clear();
        }
    };
    TextureHandle current;
    for (const TextQuad& quad : quads) {
        if (quad.texture != current) {
            flush(current);
            current = quad.texture;
        }
        // Indices count from the start of the current run, because flush empties the vertices: a
        // run's second quad starts at 4, and the first after a texture change at 0 again.
        const auto base = static_cast<uint32_t>(vertices.size());
        const float left = origin.x + quad.topLeft.x;
        const float right = origin.x + quad.bottomRight.x;
        // The layout's y grows downwards from the top of the box while the node's grows upwards,
        // hence the subtraction.
        const float top = origin.y - quad.topLeft.y;
        const float bottom = origin.y - quad.bottomRight.y;
        vertices.push_back(UiVertex{{left, bottom}, quad.color, {quad.uvTopLeft.x, quad.uvBottomRight.y}});
        vertices.push_back(UiVertex{{right, bottom}, quad.color, {quad.uvBottomRight.x, quad.uvBottomRight.y}});
        vertices.push_back(UiVertex{{right, top}, quad.color, {quad.uvBottomRight.x, quad.uvTopLeft.y}});
        vertices.push_back(UiVertex{{left, top}, quad.color, {quad.uvTopLeft.x, quad.uvTopLeft.y}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // No texture change follows the last run, so it has to be sent here.
    flush(current);
    quads.clear();  // the capacity stays, the pages' handles go
}

std::string Label::LabelText() const {
    return StripRichTags(_text);
}

bool Label::LabelOverflows() const {
    return Layout().overflow;
}

}  // namespace vh
