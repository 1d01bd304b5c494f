#pragma once

#include "presentation/gui/base_button.h"

namespace vh {

/// The button that closes its window; the window makes its own close the listener.
class CloseWindowButton final : public ComponentOf<CloseWindowButton, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "CloseWindowButton";
};

/// A button drawn on a screen.
class ScreenSpaceButton final : public ComponentOf<ScreenSpaceButton, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "ScreenSpaceButton";
};

}  // namespace vh
