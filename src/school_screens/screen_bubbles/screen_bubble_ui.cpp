/*
 * Ties a reusable bubble to an object or a moving point and keeps it over that spot on the screen.
 * Show and ShowAt both go through BeginShow, which wipes the last target, then set their own and
 * call OnShown. From then on LateUpdateMe turns the world position into a screen position and that
 * into a place under the parent rect. Hide ends the showing through the container if there is one.
 */
#include "school_screens/screen_bubbles/screen_bubble_ui.h"

#include <utility>

#include "base/logging/debug.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/camera/game_camera.h"
#include "school_screens/screen_bubbles/screen_bubbles_container.h"

namespace vh {

void ScreenBubbleUI::SetContainer(ScreenBubblesContainer* container) {
    _container = Ref<ScreenBubblesContainer>(container);
}

ScreenBubblesContainer* ScreenBubbleUI::Container() const {
    return _container.Get();
}

// Must run before the new target is stored, because it clears the behaviour, the point and the
// anchor. Init is called here on the first showing only, as long as Init sets `_isInitialized`.
void ScreenBubbleUI::BeginShow(const void* followed, std::string name) {
    if (!_isInitialized) {
        Init();
    }
    // Every showing gets its own number, so a caller holding an old token can tell that the same
    // bubble object now serves another showing.
    _token = _nextToken++;
    _followed = followed;
    _behaviourName = std::move(name);
    _behaviour = nullptr;
    _point = nullptr;
    _anchor = nullptr;
    _nullAnchorLogged = false;
    _camera = Ref<Camera>(GameCamera::EngineCamera());
    GetNode().SetLocalScale(glm::vec3(1.0f));
}

ScreenBubbleUI& ScreenBubbleUI::Show(BaseBehaviour& behaviour) {
    BeginShow(static_cast<const void*>(&behaviour), behaviour.GetNode().Name());
    _behaviour = Ref<BaseBehaviour>(&behaviour);
    ChooseAnchor(behaviour);
    OnShown();
    return *this;
}

// `followed` is only stored as an identity here and not read through. `point` is called whenever
// the position is needed, so whatever it captures must stay valid until OnHidden drops it.
ScreenBubbleUI& ScreenBubbleUI::ShowAt(const void* followed, std::function<glm::vec3()> point, std::string name) {
    BeginShow(followed, std::move(name));
    _point = std::move(point);
    OnShown();
    return *this;
}

void ScreenBubbleUI::ChooseAnchor(BaseBehaviour& behaviour) {
    // Chosen afresh at every showing: a pooled bubble may have followed an anchored object before.
    std::vector<BubbleAnchor*> candidates;
    // An object that names its own anchors is taken at its word; its child nodes are searched only
    // when it does not implement the interface.
    if (const auto* named = dynamic_cast<const IBubbleAnchors*>(&behaviour)) {
        candidates = named->BubbleAnchors();
    } else {
        candidates = behaviour.GetNode().GetComponentsInChildren<BubbleAnchor>(true);
    }
    // Null entries go first, since the loop and the fallback to the front one both dereference
    // what is left.
    std::erase(candidates, nullptr);
    BubbleAnchor* chosen = nullptr;
    for (BubbleAnchor* candidate : candidates) {
        if (candidate->AnchorType() == _anchorType) {
            chosen = candidate;
            break;
        }
    }
    // The first anchor of the wanted type wins, then the first of any type, and with no candidates
    // the object's own node is followed.
    if (chosen == nullptr && !candidates.empty()) {
        chosen = candidates.front();
    }
    _anchor = Ref<Node>(chosen != nullptr ? &chosen->GetNode() : &behaviour.GetNode());
}

// The point function comes first, then the anchor node, then the behaviour's node. The flag limits
// the error to one line per showing, although this is asked again at every update.
std::optional<glm::vec3> ScreenBubbleUI::AnchorWorldPos() {
    if (_point) {
        return _point();
    }
    if (const Node* anchor = _anchor.Get()) {
        return anchor->WorldPosition();
    }
    if (!_nullAnchorLogged) {
        _nullAnchorLogged = true;
        Debug::LogError("Null anchor for " + _behaviourName);
    }
    if (const BaseBehaviour* behaviour = _behaviour.Get()) {
        return behaviour->GetNode().WorldPosition();
    }
    return std::nullopt;
}

glm::vec2 ScreenBubbleUI::ScreenSize() const {
    const UiSystem* system = UiSystem::Of(GetWorld());
    return system != nullptr ? system->ScreenSize() : glm::vec2(1280.0f, 720.0f);
}

glm::vec2 ScreenBubbleUI::AnchorScreenPos() {
    const Camera* camera = _camera.Get();
    if (camera == nullptr) {
        _camera = Ref<Camera>(GameCamera::EngineCamera());
        camera = _camera.Get();
    }
    const std::optional<glm::vec3> world = AnchorWorldPos();
    // Without a camera or a world position the bubble stays at its last known screen position
    // instead of jumping to a corner.
    if (camera == nullptr || !world) {
        return _lastScreenPos;
    }
    _lastScreenPos = glm::vec2(camera->View(ScreenSize()).WorldToScreen(*world));
    return _lastScreenPos;
}

void ScreenBubbleUI::PlaceAtScreen(glm::vec2 screen) {
    RectTransform* rect = GetNode().GetComponent<RectTransform>();
    RectTransform* parent = rect != nullptr ? rect->ParentRect() : nullptr;
    const Canvas* canvas = rect != nullptr ? rect->RootCanvas() : nullptr;
    if (rect == nullptr || parent == nullptr || canvas == nullptr) {
        // With no rect, parent rect or canvas to convert through, the screen coordinates are used
        // directly as the local position.
        GetNode().SetLocalPosition(glm::vec3(screen, 0.0f));
        return;
    }
    const auto local = canvas->ScreenToLocal(parent->GetNode(), screen);
    if (!local) {
        return;
    }
    const UiRect area = parent->Rect();
    // An anchored position counts from the anchor point, not from the parent's origin. For a
    // parent from (-400, -300) sized 800 by 600 and an anchor of (0, 0), the anchor point is
    // (-400, -300), so a local point of (100, 50) becomes (500, 350).
    const glm::vec2 anchor = area.min + area.Size() * rect->AnchorMin();
    rect->SetAnchoredPosition(local->point - anchor);
}

void ScreenBubbleUI::LateUpdateMe() {
    PlaceAtScreen(AnchorScreenPos());
}

void ScreenBubbleUI::Hide() {
    if (ScreenBubblesContainer* container = Container()) {
        container->HideBubble(this);
    } else {
        // A bubble without a container cleans up after itself, and does so before it returns to
        // the pool, where it could be taken for another showing.
        OnHidden();
        PushToPool();
    }
}

void ScreenBubbleUI::OnHidden() {
    _token = NO_BUBBLE;
    _followed = nullptr;
    _behaviour = nullptr;
    _point = nullptr;
}

}  // namespace vh
