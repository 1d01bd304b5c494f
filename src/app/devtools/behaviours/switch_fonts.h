#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vh {

/// A developer's font switch: sets every label of the running game bold and centred, in the main font.
class SwitchFonts final : public ComponentOf<SwitchFonts> {
public:
    static constexpr std::string_view kTypeName = "SwitchFonts";

    /// The typeface's file name (for example "Manrope-ExtraBold.ttf"); empty means the game's own.
    std::string mainFont;
    VH_FIELDS(SwitchFonts, mainFont);

    /// Logs "Font=" and the number of labels, then sets each of them, active or not, bold and centred. Returns that
    /// number.
    int SwitchFont();
};

}  // namespace vh
