#pragma once

#include <string>
#include <string_view>

#include "balance/localization/text_color_type.h"
#include "engine/tween/tween.h"

namespace vh {

class AlphaGroup;
class Node;
enum class TextSizeType : int32_t;

/// Helpers of the screens' elements: rich-text presets, and the shake and fade-in every screen plays alike.
struct GameGUITools {
    static constexpr std::string_view COLOR_CLOSE_TAG = "</color>";
    static constexpr std::string_view SIZE_AND_OFFSET_CLOSE_TAG = "</voffset></size>";

    /// The preset's opening tag + text + the closing tag; the closing tag comes also without a preset.
    [[nodiscard]] static std::string AddColor(const std::string& text, TextColorType type);
    [[nodiscard]] static std::string AddSize(const std::string& text, TextSizeType type);

    /// Completes whatever the element is playing, then shakes it where it stands for 0.8 s, fading out.
    static Tween ShakePosition(Node& transform);
    /// Completes whatever the group's element is playing, then fades the group in from nothing over `duration`.
    static Tween AlphaAppearance(AlphaGroup& group, float duration);
};

}  // namespace vh
