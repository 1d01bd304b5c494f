#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "balance/localization/text_color_type.h"
#include "base/reflection.h"
#include "engine/scene/component.h"
#include "presentation/gui/game_gui_tools.h"

namespace vh {

enum class TextSizeType : int32_t { None = 0, _150 = 1, _125 = 2 };
VH_ENUM(TextSizeType, None, _150, _125);

/// A named colour for rich text, authored on a screen root; its tag opens that colour.
class TextColor final : public ComponentOf<TextColor> {
public:
    TextColorType type = TextColorType::None;
    glm::vec4 color{1.0f};
    VH_FIELDS(TextColor, type, color);

    /// "<color=#RRGGBB>" from the colour, without alpha.
    void UpdateTag();
    [[nodiscard]] const std::string& Tag() const { return _tag; }

private:
    std::string _tag;
};

/// A named text size for rich text, authored on a screen root: its tag opens a size and a vertical offset.
class TextSize final : public ComponentOf<TextSize> {
public:
    TextSizeType type = TextSizeType::None;
    std::string tag;
    VH_FIELDS(TextSize, type, tag);
};

}  // namespace vh
