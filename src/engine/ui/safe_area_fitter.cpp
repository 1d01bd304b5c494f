/*
 * Turns the safe area in pixels into fractions of the screen and writes them as anchors on the
 * chosen edges of the node's own rectangle, returning early while neither the area nor the screen
 * has changed.
 */
#include "engine/ui/safe_area_fitter.h"

#include "base/logging/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace vh {

VH_REGISTER_COMPONENT(SafeAreaFitter);

void SafeAreaFitter::Refresh() {
    auto* rect = GetNode().GetComponent<RectTransform>();
    const UiSystem* system = UiSystem::Of(GetWorld());
    if (!rect || !system) {
        Log::ErrorOnce("SafeAreaFitter on '" + GetNode().Path() + "' needs a rectangle and a UiSystem");
        return;
    }
    const glm::vec2 screen = system->ScreenSize();
    UiRect area = system->SafeArea();
    if (_applied.any && _applied.area == area && _applied.screen == screen) {
        return;
    }
    // Stored before the axes are widened below, since the next call compares it with the system's
    // unwidened area.
    _applied = {area, screen, true};
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    if (!_keepHorizontal) {
        area.min.x = 0.0f;
        area.max.x = screen.x;
    }
    if (!_keepVertical) {
        area.min.y = 0.0f;
        area.max.y = screen.y;
    }
    // On a screen 2000 high, a safe area from y 100 to 1900 gives 0.05 and 0.95. Edges not chosen
    // keep their present anchors.
    const glm::vec2 low = area.min / screen;
    const glm::vec2 high = area.max / screen;
    const glm::vec2 anchorMin = rect->AnchorMin();
    const glm::vec2 anchorMax = rect->AnchorMax();
    rect->SetAnchors({_left ? low.x : anchorMin.x, _bottom ? low.y : anchorMin.y},
                     {_right ? high.x : anchorMax.x, _top ? high.y : anchorMax.y});
}

}  // namespace vh
