#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace vh {

class UiSystem;

/// A control a tap would reach now, for the test driver: its path in the tree and its screen rectangle (pixels
/// from the bottom left; the driver flips them to its top-left convention).
struct ReachableControl {
    std::string path;
    UiRect rect;
};

/// A visible label, for the test driver.
struct VisibleLabel {
    std::string path;
    std::string text;
    UiRect rect;
    bool overflow = false;
};

/// Every interactable control whose rectangle's centre is on screen and for which a tap there would reach it:
/// the topmost element under the centre is the control or lies inside it. Tree order.
[[nodiscard]] std::vector<ReachableControl> ReachableControls(const UiSystem& system);

/// Every enabled label that shows on screen: not faded out, not clipped away by a mask, inside the screen, and
/// not under an element that takes touches (another screen's back) at the centre of what shows of it.
[[nodiscard]] std::vector<VisibleLabel> VisibleLabels(const UiSystem& system);

}  // namespace vh
