/*
 * Scales a size in centimetres to a world rectangle and draws it as six line strips. The camera's
 * signal passes the scale to OnCmToWorldChanged, which replaces `_worldRect`; Update redraws from
 * that rectangle every frame, so a change of zoom needs no redraw of its own.
 */
#include "app/devtools/behaviours/screen_size_test.h"

#include <string>

#include "engine/render/line_strip.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"

namespace vh {

VH_REGISTER_COMPONENT(ScreenSizeTest);

namespace {

constexpr float kGizmoWidth = 0.02f;

}  // namespace

void ScreenSizeTest::Awake() {
    GameCamera::CmToWorldChanged.Connect(*this, [this](float k) { OnCmToWorldChanged(k); });
}

void ScreenSizeTest::OnCmToWorldChanged(float k) {
    // With the default size of 1.5 by 3, a `k` of 2 gives 3 by 6 world units.
    _worldRect = SRect(glm::vec2(0.0f), SizeInCm * k);
}

std::array<ScreenSizeTest::Segment, 6> ScreenSizeTest::GizmoLines() const {
    const auto at = [](glm::vec2 point) { return glm::vec3(point, 0.0f); };
    const glm::vec3 bottomLeft = at(_worldRect.BottomLeft());
    const glm::vec3 bottomRight = at(_worldRect.BottomRight());
    const glm::vec3 topLeft = at(_worldRect.TopLeft());
    const glm::vec3 topRight = at(_worldRect.TopRight());
    return {{{bottomLeft, bottomRight},
             {bottomRight, topRight},
             {topRight, topLeft},
             {topLeft, bottomLeft},
             {bottomLeft, topRight},
             {topLeft, bottomRight}}};
}

void ScreenSizeTest::Update(const FrameTime&) {
    DrawGizmos();
}

// One strip a segment, made on the first frame under this object and moved every frame after.
void ScreenSizeTest::DrawGizmos() {
    const auto lines = GizmoLines();
    Node& node = GetNode();
    // The child count is the record of what exists: starting from no children, this makes Gizmo0
    // to Gizmo5, and later frames pass it by.
    while (node.ChildCount() < lines.size()) {
        LineStrip& strip = node.CreateChild("Gizmo" + std::to_string(node.ChildCount())).AddComponent<LineStrip>();
        strip.SetColor(kGizmoColor);
        strip.SetWidth(kGizmoWidth);
        strip.SetWorldSpace(true);
    }
    // Taken after the loop above, so the list holds at least one child for each segment.
    const auto children = node.Children();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto* strip = children[i]->GetComponent<LineStrip>()) {
            strip->SetPoints({lines[i].first, lines[i].second});
        }
    }
}

}  // namespace vh
