#include "engine/ui/canvas.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace vh {

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    if (auto* rect = GetNode().GetComponent<RectTransform>()) {
        rect->MarkDirty();
    }
}

bool Canvas::IsRoot() const {
    for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (node->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

UiSystem* Canvas::System() const {
    return UiSystem::Of(GetWorld());
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) {
        return 1.0f;
    }
    const UiSystem* system = System();
    return system ? system->ScreenSize().x / kReferenceWidth : 1.0f;
}

void Canvas::DriveRootRect(RectTransform& rect) const {
    if (!IsScreenSpace()) {
        return;
    }
    const UiSystem* system = System();
    if (!system) {
        Log::ErrorOnce("A screen canvas needs a UiSystem in its world to know the screen");
        return;
    }
    const glm::vec2 screen = system->ScreenSize();
    const float scale = screen.x / kReferenceWidth;
    const glm::vec2 size = screen / scale;
    if (rect.AnchorMin() != glm::vec2(0.5f) || rect.AnchorMax() != glm::vec2(0.5f)) {
        rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    }
    if (rect.Pivot() != glm::vec2(0.5f)) {
        rect.SetPivot(glm::vec2(0.5f));
    }
    if (rect.SizeDelta() != size) {
        rect.SetSizeDelta(size);
    }
    if (rect.AnchoredPosition() != screen * 0.5f) {
        rect.SetAnchoredPosition(screen * 0.5f);
    }
    Node& node = GetNode();
    if (node.LocalScale() != glm::vec3(scale)) {
        node.SetLocalScale(glm::vec3(scale));
    }
}

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
    if (!IsScreenSpace()) {
        return _camera ? _camera->WorldToScreen(world) : glm::vec2(world);
    }
    // Through the canvas's own frame, so a canvas under a moved parent still maps onto the screen.
    const UiSystem* system = System();
    const glm::vec2 screen = system ? system->ScreenSize() : glm::vec2(0.0f);
    const glm::vec3 local = GetNode().InverseTransformPoint(world);
    return glm::vec2(local) * ScaleFactor() + screen * 0.5f;
}

std::optional<Canvas::LocalPoint> Canvas::ScreenToLocal(const Node& node, glm::vec2 screen) const {
    if (IsScreenSpace()) {
        const UiSystem* system = System();
        const glm::vec2 size = system ? system->ScreenSize() : glm::vec2(0.0f);
        const glm::vec3 world = GetNode().TransformPoint(glm::vec3((screen - size * 0.5f) / ScaleFactor(), 0.0f));
        return LocalPoint{glm::vec2(node.InverseTransformPoint(world)), 0.0f};
    }
    if (!_camera) {
        Log::ErrorOnce("World canvas '" + GetNode().Path() + "' has no camera to be hit through");
        return std::nullopt;
    }
    // The node's plane in world space; a zero scale on z keeps it a plane, so no matrix is inverted.
    const UiRay ray = _camera->ScreenPointToRay(screen);
    const glm::vec3 normal = node.WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = glm::dot(node.WorldPosition() - ray.origin, normal) / facing;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    const glm::vec3 world = ray.origin + ray.direction * distance;
    return LocalPoint{glm::vec2(node.InverseTransformPoint(world)), distance};
}

}  // namespace vh
