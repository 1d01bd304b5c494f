#include "engine/ui/canvas.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "base/logging/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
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

/// A screen canvas's way from world points to screen pixels, the same steps as `Canvas::WorldToScreen` with the
/// lookups that stay put through a draw (the root rectangle, the screen, the scale) taken once.
struct CanvasScreenMap {
    const Node* canvasNode = nullptr;
    float scale = 1.0f;
    glm::vec2 half{0.0f};

    [[nodiscard]] glm::vec2 ToScreen(const glm::vec3& world) const {
        return glm::vec2(canvasNode->InverseTransformPoint(world)) * scale + half;
    }
};

namespace {

// What the scissor of a clip may reach beyond its rectangle: the renderer rounds it out to whole pixels.
constexpr float kClipSlack = 2.0f;

bool OutsideClip(const UiRect& bounds, const Rect& clip) {
    return bounds.max.x < clip.x - kClipSlack || bounds.min.x > clip.Right() + kClipSlack ||
           bounds.max.y < clip.y - kClipSlack || bounds.min.y > clip.Top() + kClipSlack;
}

/// Walks a canvas's tree in tree order and paints it, carrying down what every node would otherwise look up the
/// tree for: the alpha groups above it and the screen mapping.
class TreePainter {
public:
    TreePainter(const Canvas& canvas, DrawList& list) : _canvas(canvas), _list(list) {
        if (canvas.IsScreenSpace()) {
            const UiSystem* system = canvas.System();
            const glm::vec2 screen = system ? system->ScreenSize() : glm::vec2(0.0f);
            ResolvePlacement(canvas.GetNode());
            _map = CanvasScreenMap{&canvas.GetNode(), canvas.ScaleFactor(), screen * 0.5f};
        }
    }

    void Paint(const Node& root) {
        // The groups above the canvas fade it too; they are kept root first, so the nearest is at the back.
        std::vector<const AlphaGroup*> above;
        for (const Node* at = root.Parent(); at; at = at->Parent()) {
            if (const auto* group = EnabledGroup(*at)) {
                above.push_back(group);
            }
        }
        _groups.assign(above.rbegin(), above.rend());
        PaintNode(root);
    }

private:
    static const AlphaGroup* EnabledGroup(const Node& node) {
        const auto* group = node.GetComponent<AlphaGroup>();
        return group && group->Enabled() ? group : nullptr;
    }

    // The same product, in the same order, as `AlphaGroup::AlphaAt`: from the node upwards, stopping after a group
    // that ignores its parents.
    [[nodiscard]] float Alpha() const {
        float alpha = 1.0f;
        for (auto it = _groups.rbegin(); it != _groups.rend(); ++it) {
            alpha *= (*it)->Alpha();
            if ((*it)->IgnoreParentGroups()) {
                break;
            }
        }
        return alpha;
    }

    [[nodiscard]] const CanvasScreenMap* Map() const { return _map ? &*_map : nullptr; }

    // A node's rectangle on screen, through the mapping of this draw.
    [[nodiscard]] UiRect ScreenBounds(const Node& node, UiRect local) const {
        UiRect bounds;
        const std::array<glm::vec2, 4> corners{local.min, glm::vec2(local.min.x, local.max.y), local.max,
                                               glm::vec2(local.max.x, local.min.y)};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const glm::vec2 screen = _map->ToScreen(node.TransformPoint(glm::vec3(corners[i], 0.0f)));
            bounds.min = i == 0 ? screen : glm::min(bounds.min, screen);
            bounds.max = i == 0 ? screen : glm::max(bounds.max, screen);
        }
        return bounds;
    }

    // Whether what the node itself draws may fall inside the clip. Images stay inside their rectangles and texts
    // near theirs; anything else may draw anywhere, so it always may.
    [[nodiscard]] bool OwnDrawingMayShow(const Node& node, RectTransform* rect, const Rect& clip) const {
        for (const auto& component : node.Components()) {
            if (!component->Alive() || ComponentCast<const RectTransform>(component.get()) != nullptr) {
                continue;
            }
            if (const auto* image = ComponentCast<const UiImage>(component.get())) {
                if (image->Enabled() && !OutsideClip(ScreenBounds(node, rect->Rect()), clip)) {
                    return true;
                }
                continue;
            }
            if (const auto* label = ComponentCast<const Label>(component.get())) {
                if (label->Enabled() && !OutsideClip(ScreenBounds(node, TextReach(*label, rect->Rect())), clip)) {
                    return true;
                }
                continue;
            }
            if (ComponentCast<const Graphic>(component.get()) != nullptr ||
                dynamic_cast<const Drawable*>(component.get()) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // The rectangle a text may reach: its box, grown by what the laid-out text exceeds it by, and by a line's
    // height for glyphs, outlines and inline pictures that stand out of their lines.
    static UiRect TextReach(const Label& label, UiRect box) {
        const TextLayoutResult& layout = label.Layout();
        const float margin = 2.0f * std::max(label.FontSize(), layout.fontSize);
        const glm::vec2 over = glm::max(glm::vec2(layout.width, layout.height) - box.Size(), glm::vec2(0.0f));
        return UiRect{box.min - over - margin, box.max + over + margin};
    }

    // Whether anything of the node's subtree may draw inside the clip; stops at the first part that may. A
    // subtree found hidden is remembered with its clip: a list's content is asked first, and then each of its rows,
    // so every row out of view is walked once.
    [[nodiscard]] bool SubtreeMayShow(const Node& node, const Rect& clip) {
        if (!node.ActiveInHierarchy()) {
            return false;
        }
        auto* rect = node.GetComponent<RectTransform>();
        if (rect == nullptr) {
            return true;  // not a UI element: nothing is known of where it draws
        }
        if (const auto known = _hidden.find(&node); known != _hidden.end() && known->second == clip) {
            return false;
        }
        if (OwnDrawingMayShow(node, rect, clip)) {
            return true;
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            if (SubtreeMayShow(node.Child(i), clip)) {
                return true;
            }
        }
        _hidden[&node] = clip;
        return false;
    }

    void PaintNode(const Node& node) {
        if (!node.ActiveInHierarchy()) {
            return;
        }
        auto* rect = node.GetComponent<RectTransform>();
        // Under a mask, a part that lies wholly outside it is left out (a scrolled list's rows out of view); it
        // is still laid out and hit-tested, since only drawing passes it over.
        if (const auto clip = _list.CurrentClip(); clip && _map && rect && !SubtreeMayShow(node, *clip)) {
            return;
        }
        const auto* mask = node.GetComponent<RectMask>();
        const bool clips = mask && mask->Enabled() && rect;
        if (clips) {
            const UiRect area = rect->ScreenRect();
            _list.PushClip(Rect{area.min.x, area.min.y, area.Width(), area.Height()});
        }
        const auto* group = EnabledGroup(node);
        if (group) {
            _groups.push_back(group);
        }
        const float alpha = Alpha();
        if (alpha > 0.0f) {
            for (const auto& component : node.Components()) {
                const auto* graphic = ComponentCast<const Graphic>(component.get());
                if (graphic && graphic->Alive() && graphic->Enabled()) {
                    UiPainter painter(_list, _canvas, node, alpha, Map());
                    _canvas.GetWorld().Guard("drawing UI", [&] { graphic->Paint(painter); });
                    continue;
                }
                // Every element has its rectangle, which draws nothing: it is passed over before the costlier cast.
                if (ComponentCast<const RectTransform>(component.get()) != nullptr) {
                    continue;
                }
                // Renderers that live in the UI (particle effects) draw here, among the graphics in tree order.
                const auto* drawable = dynamic_cast<const Drawable*>(component.get());
                if (drawable && drawable->Stage() == DrawStage::InCanvas && drawable->IsVisible()) {
                    UiPainter painter(_list, _canvas, node, alpha, Map());
                    _canvas.GetWorld().Guard("drawing UI", [&] { drawable->PaintInCanvas(painter); });
                }
            }
            // A faded-out group hides its whole subtree.
            for (std::size_t i = 0; i < node.ChildCount(); ++i) {
                PaintNode(node.Child(i));
            }
        }
        if (group) {
            _groups.pop_back();
        }
        if (clips) {
            _list.PopClip();
        }
    }

    const Canvas& _canvas;
    DrawList& _list;
    std::optional<CanvasScreenMap> _map;
    std::vector<const AlphaGroup*> _groups;  // the enabled groups from the top of the tree down to the node
    std::unordered_map<const Node*, Rect> _hidden;  // subtrees that draw nothing inside the clip they were asked of
};

}  // namespace

void Canvas::DrawNodeTree(const Node& node, DrawList& list) const {
    TreePainter(*this, list).Paint(node);
}

glm::vec2 UiPainter::ToScreen(const glm::vec3& world) const {
    return _screenMap ? _screenMap->ToScreen(world) : _canvas.WorldToScreen(world);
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
        screen.push_back(Vertex{ToScreen(vertex.position), vertex.color, vertex.uv});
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
            screen.push_back(Vertex{ToScreen(world), colorOf(vertex), vertex.uv});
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
