/*
 * Update polls the UI system's safe area and, on the first reading or a change, has Apply turn its
 * pixel edges into anchor fractions. Awake must find the node's rectangle first; without one it
 * logs an error and destroys the node.
 */
#include "presentation/gui/safe_area.h"

#include "base/logging/debug.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace vh {

VH_REGISTER_COMPONENT(SafeArea);

void SafeArea::Awake() {
    _panel = Ref<RectTransform>(GetNode().GetComponent<RectTransform>());
    if (!_panel) {
        Debug::LogError("SafeArea on '" + GetNode().Path() + "' has no rectangle: the safe area cannot be applied");
        GetNode().Destroy();
    }
}

void SafeArea::Update(const FrameTime& /*time*/) {
    const UiSystem* system = UiSystem::Of(GetWorld());
    if (!system) {
        return;
    }
    const UiRect area = system->SafeArea();
    if (!_applied || !(area == _lastSafeArea)) {
        Apply(area, system->ScreenSize());
    }
}

void SafeArea::Apply(const UiRect& area, glm::vec2 screen) {
    RectTransform* panel = _panel.Get();
    _lastSafeArea = area;
    _applied = true;
    if (!panel || screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    UiRect r = area;
    // An axis switched off takes the whole screen, so its chosen edges get the anchors 0 and 1.
    if (!_x) {
        r.min.x = 0.0f;
        r.max.x = screen.x;
    }
    if (!_y) {
        r.min.y = 0.0f;
        r.max.y = screen.y;
    }
    const glm::vec2 anchorMin = panel->AnchorMin();
    const glm::vec2 anchorMax = panel->AnchorMax();
    // An area from x = 50 to 950 on a screen 1000 wide gives the anchors 0.05 and 0.95; an edge
    // not chosen keeps its present anchor.
    panel->SetAnchors({_left ? r.min.x / screen.x : anchorMin.x, _top ? r.min.y / screen.y : anchorMin.y},
                      {_right ? r.max.x / screen.x : anchorMax.x, _bottom ? r.max.y / screen.y : anchorMax.y});
}

}  // namespace vh
