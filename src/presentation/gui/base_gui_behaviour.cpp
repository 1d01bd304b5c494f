/*
 * Shows and hides one element and tracks how far that has got. PlayAnim() moves the view state to
 * PlayingAnim, starts the attached animations, and lets the first one's end lead through
 * OnAnimPlayed() to SetViewState(), which calls the matching hook. With no animation attached, the
 * same end is reached within the call. The rectangle and the animation list come from CacheInfo(),
 * which the methods that need them go through first.
 */
#include "presentation/gui/base_gui_behaviour.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/custom_gui_anim.h"

namespace vh {

void BaseGUIBehaviour::SetViewState(State state) {
    if (state == _viewState) {
        return;
    }
    // Stored before the hook runs, so a hook that reads ViewState() sees the new state.
    _viewState = state;
    switch (state) {
        case State::Opened:
            OnOpened();
            break;
        case State::Closed:
            OnClosed();
            break;
        case State::PlayingAnim:
            OnAnimStarted();
            break;
        case State::None:
            break;
    }
}

RectTransform* BaseGUIBehaviour::CacheInfo() {
    if (_cached) {
        return _cachedRectTransform.Get();
    }
    _cachedRectTransform = Ref<RectTransform>(GetNode().GetComponent<RectTransform>());
    for (const auto& component : GetNode().Components()) {
        if (auto* anim = dynamic_cast<CustomGuiAnim*>(component.get())) {
            _customAnims.emplace_back(anim);
        }
    }
    // Set even when no rectangle was found, so the scan runs once and cannot list the same
    // component again.
    _cached = true;
    return _cachedRectTransform.Get();
}

void BaseGUIBehaviour::AddCustomAnim(CustomGuiAnim& anim) {
    // The scan has to come first: it may already find this animation on the object, and a scan
    // after the insertion would list it a second time.
    CacheInfo();
    if (std::ranges::none_of(_customAnims, [&](const Ref<CustomGuiAnim>& known) { return known.Get() == &anim; })) {
        _customAnims.emplace_back(&anim);
    }
}

RectTransform* BaseGUIBehaviour::rectTransform() {
    return CacheInfo();
}

const std::vector<Ref<CustomGuiAnim>>& BaseGUIBehaviour::CustomAnims() {
    CacheInfo();
    return _customAnims;
}

void BaseGUIBehaviour::OnAnimPlayed(GuiAnimType animType) {
    SetViewState(animType == GuiAnimType::Open ? State::Opened : State::Closed);
}

void BaseGUIBehaviour::PlayAnim(GuiAnimType animType, std::function<void()> callback, float delay) {
    const bool open = animType == GuiAnimType::Open;
    // Already in the wanted state: the callback still runs, but no hook does and the object is
    // left alone.
    if (_viewState == (open ? State::Opened : State::Closed)) {
        if (callback) {
            callback();
        }
        return;
    }
    CacheInfo();
    // Destroyed animations are dropped first; a list holding only dead entries would count as
    // animated, and no end would ever come.
    std::erase_if(_customAnims, [](const Ref<CustomGuiAnim>& anim) { return !anim; });
    if (_customAnims.empty()) {
        GetNode().SetActive(open);
        // As in the animated path, the callback comes before the hook; the delay has no effect
        // here.
        if (callback) {
            callback();
        }
        OnAnimPlayed(animType);
        return;
    }
    // An opening element is shown before its animations start; a closing one stays active until
    // the first of them ends.
    if (open) {
        GetNode().SetActive(true);
    }
    SetViewState(State::PlayingAnim);
    // The first animation's end is the element's end, whatever the others take.
    Ref<BaseGUIBehaviour> self(this);
    bool first = true;
    // A copy, so that a starting animation may lead to AddCustomAnim() without invalidating the
    // loop.
    const auto anims = _customAnims;
    for (const Ref<CustomGuiAnim>& anim : anims) {
        if (!anim) {
            continue;
        }
        std::function<void()> done;
        if (first) {
            done = [self, open, animType, callback] {
                // The element may be destroyed while the animation runs; the callback is then
                // dropped as well.
                BaseGUIBehaviour* element = self.Get();
                if (!element) {
                    return;
                }
                if (!open) {
                    element->GetNode().SetActive(false);
                }
                if (callback) {
                    callback();
                }
                element->OnAnimPlayed(animType);
            };
            first = false;
        }
        anim->PlayAnim(animType, std::move(done)).SetDelay(delay);
    }
}

// Goes straight to the end state without PlayingAnim. Unlike in PlayAnim(), the callback runs
// before the object is switched on or off, and it runs even if the state is already reached.
void BaseGUIBehaviour::ForceAnim(GuiAnimType animType, std::function<void()> callback) {
    if (callback) {
        callback();
    }
    GetNode().SetActive(animType == GuiAnimType::Open);
    OnAnimPlayed(animType);
    for (const Ref<CustomGuiAnim>& anim : CustomAnims()) {
        if (anim) {
            anim->Force(animType);
        }
    }
}

glm::vec2 BaseGUIBehaviour::LocalPosition() {
    return glm::vec2(GetNode().LocalPosition());
}

std::size_t BaseGUIBehaviour::SiblingIndex() const {
    return GetNode().SiblingIndex();
}

BaseGUIBehaviour& BaseGUIBehaviour::SetSize(float x, float y, float scale) {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        throw std::logic_error("SetSize: " + GetNode().Path() + " has no rectangle");
    }
    // SetSize(200, 100, 0.5) gives a width of 100 and a height of 50.
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, x * scale);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, y * scale);
    return *this;
}

glm::vec2 BaseGUIBehaviour::GetSize() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        throw std::logic_error("GetSize: " + GetNode().Path() + " has no rectangle");
    }
    return rect->SizeDelta();
}

BaseGUIBehaviour& BaseGUIBehaviour::SetPosition(float x, float y, float scale) {
    GetNode().SetLocalPosition(glm::vec3(x * scale, y * scale, 0.0f));
    return *this;
}

void BaseGUIBehaviour::SetAsFirstSibling() {
    GetNode().SetSiblingIndex(0);
}

void BaseGUIBehaviour::SetAsLastSibling() {
    // The index is clamped to the last place.
    GetNode().SetSiblingIndex(std::numeric_limits<std::size_t>::max());
}

void BaseGUIBehaviour::SetSiblingIndex(std::size_t index) {
    GetNode().SetSiblingIndex(index);
}

Tween BaseGUIBehaviour::AnimateRotation(float degrees, float duration, std::optional<Ease> ease, float delay,
                                        std::function<void()> onComplete) {
    // Two rotations at once would both write the object's angle, so the running one is killed
    // first.
    _rotationTween.Kill();
    _rotationTween = CustomizeTween(NodeTweens::RotateTo(GetNode(), glm::vec3(0.0f, 0.0f, degrees), duration), ease,
                                    delay, std::move(onComplete));
    return _rotationTween;
}

Tween BaseGUIBehaviour::CustomizeTween(Tween tween, std::optional<Ease> ease, float delay,
                                       std::function<void()> onComplete) {
    tween.SetClock(TweenClock::Manual());
    if (delay > 0.0f) {
        tween.SetDelay(delay);
    }
    if (ease) {
        tween.SetEase(*ease);
    }
    tween.OnComplete([this, id = tween.Id(), onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
        // onComplete may have started a new rotation; comparing ids keeps that one instead of
        // clearing it.
        if (_rotationTween.Id() == id) {
            _rotationTween = Tween();
        }
    });
    return tween;
}

void BaseGUIBehaviour::KillAnimTweens() {
    for (const Ref<CustomGuiAnim>& anim : CustomAnims()) {
        if (anim) {
            anim->KillTween();
        }
    }
}

}  // namespace vh
