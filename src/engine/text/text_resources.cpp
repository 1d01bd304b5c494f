/*
 * Holds one font and glyph atlas for the whole process, made on demand by Shared and dropped by
 * Reset. References and pointers taken before a Reset dangle after it, so fetch them again through
 * Shared.
 */
#include "engine/text/text_resources.h"

#include "base/logging/log.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

namespace vh {
namespace {

std::unique_ptr<TextResources>& Slot() {
    static std::unique_ptr<TextResources> shared;
    return shared;
}

}  // namespace

TextResources::TextResources() : _font(Font::OpenDefault()) {
    if (_font) {
        _atlas = std::make_unique<GlyphAtlas>(*_font);
    } else {
        Log::ErrorOnce("the typeface Manrope ExtraBold is not installed: labels draw nothing");
    }
}

TextResources& TextResources::Shared() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new TextResources());
    }
    return *slot;
}

void TextResources::Reset() { Slot().reset(); }

}  // namespace vh
