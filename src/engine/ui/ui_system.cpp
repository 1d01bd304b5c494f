#include "engine/ui/ui_system.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/logging/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace vh {

VH_REGISTER_COMPONENT(UiSystem);

namespace {

std::unordered_map<const World*, UiSystem*>& Systems() {
    static std::unordered_map<const World*, UiSystem*> systems;
    return systems;
}

// Every enabled component of one node answering Handler, called in component order.
template <typename Handler, typename Fn>
void ForEachHandlerOn(Node* node, Fn&& fn) {
    if (!node) {
        return;
    }
    // A handler may add or remove components of its node (a button that builds its next screen): the list is
    // read before any handler runs, and a component ended meanwhile is skipped, its memory kept until the frame's end.
    std::vector<std::pair<Component*, Handler*>> handlers;
    for (const auto& component : node->Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            handlers.emplace_back(component.get(), handler);
        }
    }
    for (const auto& [component, handler] : handlers) {
        if (component->Alive() && component->ActiveAndEnabled()) {
            node->GetWorld().Guard("UI event", [&] { fn(*handler); });
        }
    }
}

std::vector<Node*> Chain(Node* node) {
    std::vector<Node*> chain;
    for (Node* at = node; at; at = at->Parent()) {
        chain.push_back(at);
    }
    return chain;
}

// The nearest node at or above `node` with a drag handler that takes drags now.
Node* FindDragTaker(Node* node) {
    for (Node* at = node; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            auto* handler = dynamic_cast<DragHandler*>(component.get());
            if (handler && component->Alive() && component->ActiveAndEnabled() && handler->AcceptsDrag()) {
                return at;
            }
        }
    }
    return nullptr;
}

bool Contains(const std::vector<Node*>& nodes, const Node* node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

UiSystem::UiSystem(const UiSystem& other)
    : ComponentOf<UiSystem>(other),
      _screenSize(other._screenSize),
      _safeArea(other._safeArea),
      _dpi(other._dpi),
      _dragThreshold(other._dragThreshold) {}

UiSystem::~UiSystem() {
    for (auto it = Systems().begin(); it != Systems().end(); ++it) {
        if (it->second == this) {
            Systems().erase(it);
            break;
        }
    }
}

UiSystem* UiSystem::Of(const World& world) {
    const auto found = Systems().find(&world);
    return found == Systems().end() ? nullptr : found->second;
}

void UiSystem::Awake() {
    auto& slot = Systems()[&GetWorld()];
    if (slot && slot != this) {
        Log::Error("A second UiSystem in one world ('{}'); the first one stays in charge", GetNode().Path());
        return;
    }
    slot = this;
}

void UiSystem::OnEnable() {
    // The input collector builds the frame's state earlier in this step.
    _inputSystem = GetWorld().AddSystem(FrameStep::Input, [this](const FrameTime& time) { ProcessInput(time.frame); });
    _layoutSystem = GetWorld().AddSystem(FrameStep::Layout, [this](const FrameTime&) { LayoutAll(); });
}

void UiSystem::OnDisable() {
    GetWorld().RemoveSystem(_inputSystem);
    GetWorld().RemoveSystem(_layoutSystem);
    _inputSystem = _layoutSystem = 0;
}

void UiSystem::OnDestroy() {
    if (Of(GetWorld()) == this) {
        Systems().erase(&GetWorld());
    }
}

void UiSystem::SetScreenSize(glm::vec2 size) {
    _screenSize = size;
}

UiRect UiSystem::SafeArea() const {
    return _safeArea.max.x < _safeArea.min.x ? UiRect{{0.0f, 0.0f}, _screenSize} : _safeArea;
}

void UiSystem::SetSelected(Node* node) {
    Node* previous = _selected.Get();
    if (previous == node) {
        return;
    }
    _selected = node;
    ForEachHandlerOn<DeselectHandler>(previous, [](DeselectHandler& handler) { handler.OnDeselect(); });
}

// --- Hit testing ------------------------------------------------------------------------------------------------

std::vector<Canvas*> UiSystem::RootCanvasesTopFirst() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : *GetWorld().ObjectsOfType<Canvas>()) {
        if (canvas->ActiveAndEnabled() && canvas->IsRoot()) {
            canvases.push_back(canvas);
        }
    }
    // Later in the tree draws later, so among equals the last canvas is on top.
    std::reverse(canvases.begin(), canvases.end());
    const auto rank = [](const Canvas* canvas) {
        return canvas->Mode() == CanvasMode::Overlay ? 2 : canvas->Mode() == CanvasMode::Camera ? 1 : 0;
    };
    std::stable_sort(canvases.begin(), canvases.end(), [&](const Canvas* a, const Canvas* b) {
        if (rank(a) != rank(b)) {
            return rank(a) > rank(b);
        }
        return a->IsScreenSpace() && a->SortOrder() > b->SortOrder();
    });
    return canvases;
}

std::optional<UiHit> UiSystem::HitOf(Graphic& graphic, Canvas& canvas, glm::vec2 screen) {
    Node& node = graphic.GetNode();
    auto* rect = node.GetComponent<RectTransform>();
    if (!graphic.Enabled() || !graphic.TakesInput() || !rect || !AlphaGroup::TakesInputAt(node)) {
        return std::nullopt;
    }
    const auto local = canvas.ScreenToLocal(node, screen);
    if (!local || !rect->Rect().Contains(local->point) || !RectMask::PassesAt(node, screen)) {
        return std::nullopt;
    }
    return UiHit{&graphic, &canvas, local->distance};
}

std::vector<UiHit> UiSystem::RaycastAll(glm::vec2 screen) const {
    std::vector<UiHit> screenHits;
    std::vector<UiHit> worldHits;
    for (Canvas* canvas : RootCanvasesTopFirst()) {
        auto graphics = canvas->GetNode().GetComponentsInChildren<Graphic>();
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            if (const auto hit = HitOf(**it, *canvas, screen)) {
                (canvas->IsScreenSpace() ? screenHits : worldHits).push_back(*hit);
            }
        }
    }
    std::stable_sort(worldHits.begin(), worldHits.end(),
                     [](const UiHit& a, const UiHit& b) { return a.distance < b.distance; });
    screenHits.insert(screenHits.end(), worldHits.begin(), worldHits.end());
    return screenHits;
}

namespace {
constexpr float kHidingAlpha = 0.9f;  // a back at least this opaque hides what it is drawn over
}  // namespace

bool UiSystem::IsCoveredAt(const Graphic& graphic, glm::vec2 screen) const {
    const Node& own = graphic.GetNode();
    for (Canvas* canvas : RootCanvasesTopFirst()) {
        const auto graphics = canvas->GetNode().GetComponentsInChildren<Graphic>();
        const auto at = std::find(graphics.begin(), graphics.end(), &graphic);
        const bool holdsIt = at != graphics.end();
        // In its own canvas only what draws after it lies over it; a canvas higher up covers all of it.
        for (auto it = holdsIt ? std::next(at) : graphics.begin(); it != graphics.end(); ++it) {
            const Node& other = (*it)->GetNode();
            // Text and see-through backs (a dim behind a dialog, a touch catcher) leave what is under them seen.
            const bool hides = (*it)->EffectiveAlpha() >= kHidingAlpha && !dynamic_cast<const LabelInfo*>(*it);
            if (hides && &other != &own && !other.IsDescendantOf(own) && HitOf(**it, *canvas, screen)) {
                return true;
            }
        }
        if (holdsIt) {
            return false;
        }
    }
    return false;
}

Graphic* UiSystem::Raycast(glm::vec2 screen) const {
    const auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().graphic;
}

// --- Events -----------------------------------------------------------------------------------------------------

UiSystem::Pointer& UiSystem::PointerFor(int64_t id) {
    for (auto& pointer : _pointers) {
        if (pointer.id == id) {
            return pointer;
        }
    }
    Pointer& pointer = _pointers.emplace_back();
    pointer.id = id;
    return pointer;
}

PointerEvent UiSystem::EventFor(const Pointer& pointer, Node* target, uint64_t frame) const {
    PointerEvent event;
    event.pointerId = pointer.id;
    event.position = pointer.position;
    event.pressPosition = pointer.pressPosition;
    event.frame = frame;
    event.target = target;
    event.dragging = pointer.dragging;
    event.eligibleForClick = pointer.eligibleForClick;
    return event;
}

void UiSystem::UpdateHover(Pointer& pointer, Node* target, uint64_t frame) {
    Node* previous = pointer.hovered.Get();
    if (previous == target) {
        return;
    }
    const auto oldChain = Chain(previous);
    const auto newChain = Chain(target);
    pointer.hovered = target;
    const PointerEvent event = EventFor(pointer, target, frame);
    for (Node* node : oldChain) {
        if (!Contains(newChain, node)) {
            ForEachHandlerOn<PointerExitHandler>(node, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
        }
    }
    for (Node* node : newChain) {
        if (!Contains(oldChain, node)) {
            ForEachHandlerOn<PointerEnterHandler>(node, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
        }
    }
}

void UiSystem::HandlePointer(Pointer& pointer, glm::vec2 position, bool down, bool up, bool keepsHover,
                             uint64_t frame) {
    // A pointer that stands still, up, keeps what it hovers: looking under it walks every canvas, every frame.
    if (!down && !up && !pointer.pressed && position == pointer.position && pointer.looked) {
        return;
    }
    pointer.looked = true;
    Graphic* hit = Raycast(position);
    Node* target = hit ? &hit->GetNode() : nullptr;
    const glm::vec2 delta = position - pointer.position;
    pointer.position = position;
    if (keepsHover || pointer.pressed || down) {
        UpdateHover(pointer, target, frame);
    }

    if (down) {
        pointer.pressed = true;
        pointer.pressPosition = position;
        pointer.eligibleForClick = true;
        pointer.dragging = false;
        pointer.pressTarget = target;
        if (Node* selected = _selected.Get(); selected && (!target || !target->IsDescendantOf(*selected))) {
            if (target != selected) {
                SetSelected(nullptr);
            }
        }
        Node* at = nullptr;
        FindHandler<PointerDownHandler>(target, &at);
        pointer.downHandler = at;
        Node* clickAt = nullptr;
        FindHandler<PointerClickHandler>(target, &clickAt);
        pointer.clickHandler = clickAt;
        pointer.dragHandler = FindDragTaker(target);
        if (at || clickAt) {
            _lastPressFrame = frame;
        }
        const PointerEvent event = EventFor(pointer, target, frame);
        ForEachHandlerOn<PointerDownHandler>(at, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
        return;
    }
    if (!pointer.pressed) {
        return;
    }

    Node* dragNode = pointer.dragHandler.Get();
    if (dragNode && !pointer.dragging && glm::distance(position, pointer.pressPosition) >= DragThreshold()) {
        // A drag past the threshold is a scroll, not a tap: the press will not click.
        pointer.dragging = true;
        pointer.eligibleForClick = false;
        PointerEvent event = EventFor(pointer, target, frame);
        event.delta = position - pointer.pressPosition;
        ForEachHandlerOn<DragHandler>(dragNode, [&](DragHandler& h) { h.OnBeginDrag(event); });
    } else if (pointer.dragging && dragNode && delta != glm::vec2(0.0f)) {
        PointerEvent event = EventFor(pointer, target, frame);
        event.delta = delta;
        ForEachHandlerOn<DragHandler>(dragNode, [&](DragHandler& h) { h.OnDrag(event); });
    }

    if (!up) {
        return;
    }
    const PointerEvent event = EventFor(pointer, target, frame);
    ForEachHandlerOn<PointerUpHandler>(pointer.downHandler.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    Node* clickAt = nullptr;
    FindHandler<PointerClickHandler>(target, &clickAt);
    if (pointer.eligibleForClick && clickAt && clickAt == pointer.clickHandler.Get()) {
        ForEachHandlerOn<PointerClickHandler>(clickAt, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (pointer.dragging && dragNode) {
        ForEachHandlerOn<DragHandler>(dragNode, [&](DragHandler& h) { h.OnEndDrag(event); });
    }
    pointer.pressed = false;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    pointer.pressTarget = nullptr;
    pointer.downHandler = nullptr;
    pointer.clickHandler = nullptr;
    pointer.dragHandler = nullptr;
    if (!keepsHover) {
        UpdateHover(pointer, nullptr, frame);
    }
}

void UiSystem::ProcessInput(uint64_t frame) {
    if (!_input) {
        return;
    }
    const InputState& input = *_input;
    _dpi = input.Dpi();
    for (const Touch& touch : input.Touches()) {
        const bool up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
        HandlePointer(PointerFor(touch.id), touch.position, touch.phase == TouchPhase::Began, up, false, frame);
    }
    // The mouse is a pointer of its own, which keeps hovering after its button goes up. While fingers are down the
    // mouse stays out of it, so one finger is never taken for two pointers.
    constexpr int64_t kMouse = -1;
    if (input.Touches().empty()) {
        HandlePointer(PointerFor(kMouse), input.MousePosition(), input.MouseDown(MouseButton::Left),
                      input.MouseUp(MouseButton::Left), true, frame);
    }
    if (input.Wheel() != 0.0f) {
        Graphic* hit = Raycast(input.MousePosition());
        Node* target = hit ? &hit->GetNode() : nullptr;
        Node* at = nullptr;
        FindHandler<ScrollHandler>(target, &at);
        PointerEvent event = EventFor(PointerFor(kMouse), target, frame);
        event.scroll = input.Wheel();
        ForEachHandlerOn<ScrollHandler>(at, [&](ScrollHandler& h) { h.OnScroll(event); });
    }
    if (Node* selected = _selected.Get()) {
        ForEachHandlerOn<TextInputHandler>(selected, [&](TextInputHandler& h) { h.OnTextInput(input); });
    }
}

namespace {
// The active nodes of a subtree that carry layout, in the order LayoutNow reaches them.
void CollectLayoutNodes(Node& node, std::vector<Node*>& found) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (HasLayout(node)) {
        found.push_back(&node);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectLayoutNodes(node.Child(i), found);
    }
}
}  // namespace

void UiSystem::LayoutAll() {
    World& world = GetWorld();
    // Which nodes lay out changes only with the tree (nodes added, moved, activated or destroyed, components
    // added or removed): laying out itself changes no tree. Whether a canvas or a component is enabled is asked
    // each frame, since enabling one leaves the tree as it is.
    if (_layoutTreeVersion != world.TreeVersion()) {
        _layoutRoots.clear();
        for (Canvas* canvas : *world.ObjectsOfType<Canvas>()) {
            if (canvas->IsRoot()) {
                LayoutRoot& root = _layoutRoots.emplace_back();
                root.canvas = canvas;
                CollectLayoutNodes(canvas->GetNode(), root.nodes);
            }
        }
        _layoutTreeVersion = world.TreeVersion();
    }
    for (const LayoutRoot& root : _layoutRoots) {
        if (!root.canvas->ActiveAndEnabled()) {
            continue;
        }
        for (Node* node : root.nodes) {
            LayoutNode(*node);
        }
    }
}

}  // namespace vh
