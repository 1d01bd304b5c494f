#include "engine/ui/canvas.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "base/logging/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace vh {

VH_REGISTER_COMPONENT(Canvas);

namespace {
// Rectangles write their place into their nodes when they resolve, so transforms are read only after that.
void ResolvePlacement(const Node& node) {
    if (auto* rect = node.GetComponent<RectTransform>()) {
        (void)rect->Rect();
    }
}
}  // namespace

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
        const auto view = View();
        return view ? glm::vec2(view->WorldToScreen(world)) : glm::vec2(world);
    }
    // Through the canvas's own frame, so a canvas under a moved parent still maps onto the screen.
    const UiSystem* system = System();
    const glm::vec2 screen = system ? system->ScreenSize() : glm::vec2(0.0f);
    ResolvePlacement(GetNode());
    const glm::vec3 local = GetNode().InverseTransformPoint(world);
    return glm::vec2(local) * ScaleFactor() + screen * 0.5f;
}

std::optional<Canvas::LocalPoint> Canvas::ScreenToLocal(const Node& node, glm::vec2 screen) const {
    ResolvePlacement(GetNode());
    ResolvePlacement(node);
    if (IsScreenSpace()) {
        const UiSystem* system = System();
        const glm::vec2 size = system ? system->ScreenSize() : glm::vec2(0.0f);
        const glm::vec3 world = GetNode().TransformPoint(glm::vec3((screen - size * 0.5f) / ScaleFactor(), 0.0f));
        return LocalPoint{glm::vec2(node.InverseTransformPoint(world)), 0.0f};
    }
    const auto view = View();
    if (!view) {
        return std::nullopt;
    }
    // The node's plane in world space; a zero scale on z keeps it a plane, so no matrix is inverted.
    const Ray ray = view->ScreenPointToRay(screen);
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

std::optional<CameraView> Canvas::View() const {
    const Camera* camera = _camera.Get();
    if (!camera) {
        Log::ErrorOnce("World canvas '" + GetNode().Path() + "' has no camera to be seen through");
        return std::nullopt;
    }
    const UiSystem* system = System();
    return camera->View(system ? system->ScreenSize() : glm::vec2(1280.0f, 720.0f));
}

DrawStage Canvas::Stage() const {
    switch (_mode) {
        case CanvasMode::Overlay:
            return DrawStage::Overlay;
        case CanvasMode::Camera:
            return DrawStage::CameraScreen;
        case CanvasMode::World:
            break;
    }
    return DrawStage::World;
}

bool Canvas::IsVisible() const {
    return ActiveAndEnabled() && IsRoot();
}

void Canvas::Draw(DrawList& list) const {
    DrawNodeTree(GetNode(), list);
}

void Canvas::DrawNodeTree(const Node& node, DrawList& list) const {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    const auto* mask = node.GetComponent<RectMask>();
    auto* rect = node.GetComponent<RectTransform>();
    const bool clips = mask && mask->Enabled() && rect;
    if (clips) {
        const UiRect area = rect->ScreenRect();
        list.PushClip(Rect{area.min.x, area.min.y, area.Width(), area.Height()});
    }
    const float alpha = AlphaGroup::AlphaAt(node);
    if (alpha > 0.0f) {
        for (const auto& component : node.Components()) {
            const auto* graphic = ComponentCast<const Graphic>(component.get());
            if (graphic && graphic->Alive() && graphic->Enabled()) {
                UiPainter painter(list, *this, node, alpha);
                GetWorld().Guard("drawing UI", [&] { graphic->Paint(painter); });
                continue;
            }
            // Every element has its rectangle, which draws nothing: it is passed over before the costlier cast.
            if (ComponentCast<const RectTransform>(component.get()) != nullptr) {
                continue;
            }
            // Renderers that live in the UI (particle effects) draw here, among the graphics in tree order.
            const auto* drawable = dynamic_cast<const Drawable*>(component.get());
            if (drawable && drawable->Stage() == DrawStage::InCanvas && drawable->IsVisible()) {
                UiPainter painter(list, *this, node, alpha);
                GetWorld().Guard("drawing UI", [&] { drawable->PaintInCanvas(painter); });
            }
        }
    }
    // A faded-out group hides its whole subtree.
    if (alpha > 0.0f) {
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            DrawNodeTree(node.Child(i), list);
        }
    }
    if (clips) {
        list.PopClip();
    }
}

void UiPainter::AddWorldTriangles(const TextureHandle& texture, BlendMode blend, std::span<const WorldVertex> vertices,
                                  std::span<const uint32_t> indices) {
    std::vector<WorldVertex> faded(vertices.begin(), vertices.end());
    for (WorldVertex& vertex : faded) {
        vertex.color.a = static_cast<uint8_t>(std::lround(vertex.color.a * _alpha));
    }
    if (!_canvas.IsScreenSpace()) {
        _list.AddWorldTriangles(texture, blend, faded, indices);
        return;
    }
    std::vector<Vertex> screen;
    screen.reserve(faded.size());
    for (const WorldVertex& vertex : faded) {
        screen.push_back(Vertex{_canvas.WorldToScreen(vertex.position), vertex.color, vertex.uv});
    }
    _list.AddTriangles(texture, blend, screen, indices);
}

void UiPainter::AddTriangles(const TextureHandle& texture, BlendMode blend, std::span<const UiVertex> vertices,
                             std::span<const uint32_t> indices) {
    const auto colorOf = [this](const UiVertex& vertex) {
        return Color32::From(vertex.color.WithAlpha(vertex.color.a * _alpha));
    };
    if (_canvas.IsScreenSpace()) {
        // Kept between calls: every image and text of a drawn frame comes through here.
        thread_local std::vector<Vertex> screen;
        screen.clear();
        for (const UiVertex& vertex : vertices) {
            const glm::vec3 world = _node.TransformPoint(glm::vec3(vertex.position, 0.0f));
            screen.push_back(Vertex{_canvas.WorldToScreen(world), colorOf(vertex), vertex.uv});
        }
        _list.AddTriangles(texture, blend, screen, indices);
        return;
    }
    thread_local std::vector<WorldVertex> world;
    world.clear();
    for (const UiVertex& vertex : vertices) {
        world.push_back(
            WorldVertex{_node.TransformPoint(glm::vec3(vertex.position, 0.0f)), colorOf(vertex), vertex.uv});
    }
    _list.AddWorldTriangles(texture, blend, world, indices);
}

}  // namespace vh
