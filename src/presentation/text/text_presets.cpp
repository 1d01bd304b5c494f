/*
 * Builds rich-text markup by putting text between an opening tag, which GameGUI gives for a type,
 * and a fixed closing tag.
 */
#include "presentation/text/text_presets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "presentation/gui/game_gui.h"

namespace vh {

VH_REGISTER_COMPONENT(TextColor);
VH_REGISTER_COMPONENT(TextSize);

namespace {

// Clamping keeps a channel within two hex digits: 0.5 gives 128, written 80, and 1.7 gives FF.
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// The tag is stored, so a later change of `color` needs another call.
void TextColor::UpdateTag() {
    _tag = fmt::format("<color=#{:02X}{:02X}{:02X}>", Channel(color.r), Channel(color.g), Channel(color.b));
}

std::string GameGUITools::AddColor(const std::string& text, TextColorType type) {
    return GameGUI::GetColorTag(type) + text + std::string(COLOR_CLOSE_TAG);
}

std::string GameGUITools::AddSize(const std::string& text, TextSizeType type) {
    return GameGUI::GetSizeTag(type) + text + std::string(SIZE_AND_OFFSET_CLOSE_TAG);
}

}  // namespace vh
