/*
 * Lists what a player could tap or read at this moment, using the UI system's own hit testing so
 * that the answer agrees with real input. Both functions walk the world's objects and test a
 * single point per element, so an element covered only away from that point is still listed.
 */
#include "engine/ui/ui_look.h"

#include "engine/scene/world.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace vh {

std::vector<ReachableControl> ReachableControls(const UiSystem& system) {
    std::vector<ReachableControl> found;
    const UiRect screen{{0.0f, 0.0f}, system.ScreenSize()};
    for (Selectable* control : system.GetWorld().FindObjectsOfType<Selectable>()) {
        auto* rect = control->GetNode().GetComponent<RectTransform>();
        if (!rect || !control->IsInteractable()) {
            continue;
        }
        const UiRect area = rect->ScreenRect();
        // A control spanning x -60 to 20 has its centre at -20 and is left out, though part of it
        // shows.
        if (!screen.Contains(area.Center())) {
            continue;
        }
        Graphic* top = system.Raycast(area.Center());
        if (top && FindHandler<Selectable>(&top->GetNode()) == control) {
            found.push_back({control->GetNode().Path(), area});
        }
    }
    return found;
}

std::vector<VisibleLabel> VisibleLabels(const UiSystem& system) {
    std::vector<VisibleLabel> found;
    const UiRect screen{{0.0f, 0.0f}, system.ScreenSize()};
    for (Graphic* graphic : system.GetWorld().FindObjectsOfType<Graphic>()) {
        // Null for a graphic that carries no text, which the check below skips.
        const auto* label = dynamic_cast<const LabelInfo*>(graphic);
        auto* rect = graphic->GetNode().GetComponent<RectTransform>();
        if (!label || !rect || !graphic->Enabled() || graphic->EffectiveAlpha() <= 0.0f) {
            continue;
        }
        UiRect shown = rect->ScreenRect().Intersect(screen);
        if (const auto clip = graphic->ClipRect()) {
            shown = shown.Intersect(*clip);
        }
        // The test point is the centre of the visible part: a label 100 wide, clipped to its first
        // 40, is tested at 20, not 50.
        if (shown.Empty() || system.IsCoveredAt(*graphic, shown.Center())) {
            continue;
        }
        // Reports the whole rectangle, not the clipped part.
        found.push_back({graphic->GetNode().Path(), label->LabelText(), rect->ScreenRect(), label->LabelOverflows()});
    }
    return found;
}

}  // namespace vh
