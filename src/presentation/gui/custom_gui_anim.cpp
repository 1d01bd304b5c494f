/*
 * Plays the open and close motions of GUI elements as tweens that scale, slide or turn a target.
 * PlayAnim is the entry: it kills the tween in progress and calls the virtual open or close, which
 * builds a new tween and hands it to Run to be configured and stored. SetDelay and KillTween act
 * on that one stored handle, so SetDelay has to follow PlayAnim. An animation with nothing to move
 * calls the callback at once, so whoever waits for the end still goes on.
 */
#include "presentation/gui/custom_gui_anim.h"

#include "presentation/tools/game_extensions.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "base/logging/debug.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/rect_transform.h"

namespace vh {

VH_REGISTER_COMPONENT(ScaleGuiAnim);
VH_REGISTER_COMPONENT(PositionGuiAnim);
VH_REGISTER_COMPONENT(RotationGuiAnim);

namespace {

// The text is parsed afresh for each play, so an edited curve applies from the next one;
// unreadable text is logged and replaced by ease-in-out.
Curve ParseCurve(const std::string& text) {
    std::string error;
    if (auto curve = Curve::Parse(text, &error)) {
        return *curve;
    }
    Debug::LogError("Animation curve '" + text + "' cannot be read: " + error);
    return Curve::EaseInOut();
}

}  // namespace

// The running tween is left out, so a copy starts with none and destroying the copy cannot kill
// the source's animation.
CustomGuiAnim::CustomGuiAnim(const CustomGuiAnim& other)
    : BaseBehaviour(other),
      DurationShow(other.DurationShow),
      DurationHide(other.DurationHide),
      CurveShow(other.CurveShow),
      CurveHide(other.CurveHide),
      _target(other._target),
      _targetNode(other._targetNode) {}

RectTransform* CustomGuiAnim::Rect() {
    if (!_target) {
        _target = Ref<RectTransform>(GetNode().GetComponent<RectTransform>());
    }
    return _target.Get();
}

void CustomGuiAnim::SetTarget(RectTransform* target) {
    _target = Ref<RectTransform>(target);
}

void CustomGuiAnim::SetTarget(Node& target) {
    _targetNode = Ref<Node>(target);
    _target = Ref<RectTransform>(target.GetComponent<RectTransform>());
}

// A node set explicitly wins, then the rectangle's node, then the animation's own. The result is
// never null, which is why the scale and rotation code dereferences it unchecked.
Node* CustomGuiAnim::TargetNode() {
    if (Node* node = _targetNode.Get()) {
        return node;
    }
    RectTransform* rect = Rect();
    return rect ? &rect->GetNode() : &GetNode();
}

Curve CustomGuiAnim::ShowCurve() const {
    return ParseCurve(CurveShow);
}
Curve CustomGuiAnim::HideCurve() const {
    return ParseCurve(CurveHide);
}

CustomGuiAnim& CustomGuiAnim::PlayAnim(GuiAnimType type, std::function<void()> callback) {
    KillTween();
    if (type == GuiAnimType::Close) {
        PlayCloseAnim(std::move(callback));
    } else {
        PlayOpenAnim(std::move(callback));
    }
    return *this;
}

CustomGuiAnim& CustomGuiAnim::SetDelay(float delay) {
    if (_tween.IsActive()) {
        _tween.SetDelay(delay);
    }
    return *this;
}

void CustomGuiAnim::PlayOpenAnim(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

void CustomGuiAnim::PlayCloseAnim(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

void CustomGuiAnim::Force(GuiAnimType /*type*/) {}

void CustomGuiAnim::KillTween() {
    if (_tween.Valid()) {
        _tween.Kill();
    }
    _tween = Tween();
}

// Overwrites the stored handle without killing the tween it held, so KillTween has to come first,
// as in PlayAnim.
void CustomGuiAnim::Run(Tween tween, const Curve& curve, std::function<void()> callback) {
    tween.SetEase(curve).SetIndependent(true).SetClock(TweenClock::Default());
    if (callback) {
        tween.OnComplete(std::move(callback));
    }
    _tween = tween;
}

// --- Scale ----------------------------------------------------------------------------------------------------------

void ScaleGuiAnim::SetScale(float scale) {
    TargetNode()->SetLocalScale(glm::vec3(scale));
}

void ScaleGuiAnim::PlayOpenAnim(std::function<void()> callback) {
    Node& target = *TargetNode();
    SetScale(_showStartScale);
    // Has to precede the creation of the new tween, which is bound to the same node and would be
    // killed too.
    Tween::KillAll(target);
    Run(Tween::Float(target, _showStartScale, 1.0f, DurationShow,
                     [node = Ref<Node>(target)](float scale) {
                         // The node may be gone while the tween still runs, so the setter goes
                         // through a Ref and does nothing once it is empty.
                         if (Node* live = node.Get()) {
                             live->SetLocalScale(glm::vec3(scale));
                         }
                     }),
        ShowCurve(), std::move(callback));
}

void ScaleGuiAnim::PlayCloseAnim(std::function<void()> callback) {
    Node& target = *TargetNode();
    Tween::KillAll(target);
    // Starts at the current x scale, so closing halfway through an open, at 0.92 say, shrinks from
    // 0.92 to the end scale without a jump.
    Run(Tween::Float(target, target.LocalScale().x, _hideEndScale, DurationHide,
                     [node = Ref<Node>(target)](float scale) {
                         if (Node* live = node.Get()) {
                             live->SetLocalScale(glm::vec3(scale));
                         }
                     }),
        HideCurve(), std::move(callback));
}

void ScaleGuiAnim::Force(GuiAnimType /*type*/) {
    KillTween();
    SetScale(1.0f);
}

ScaleGuiAnim& ScaleGuiAnim::CopyFrom(const ScaleGuiAnim& source) {
    DurationShow = source.DurationShow;
    DurationHide = source.DurationHide;
    CurveShow = source.CurveShow;
    CurveHide = source.CurveHide;
    _showStartScale = source._showStartScale;
    _hideEndScale = source._hideEndScale;
    return *this;
}

// --- Position -------------------------------------------------------------------------------------------------------

void PositionGuiAnim::CalculateOffscreenPos() {
    RectTransform* rect = Rect();
    if (!rect) {
        return;
    }
    // An unset direction is worked out once and stored, so later calls keep the same side; Up
    // stands in when the helper finds none.
    if (_direction == Direction::None) {
        const vh::Direction side = GameExtensions::GetHideDirection(*rect);
        // The cast relies on both Direction enums giving the four sides the same numbers.
        _direction = side == vh::Direction::None ? Direction::Up : static_cast<Direction>(side);
    }
    const glm::vec2 step = GameExtensions::GetOutOffScreenDelta(*rect, static_cast<vh::Direction>(_direction));
    // Measured from where the rectangle is now: at (100, 0) with a step of (0, 800) the point is
    // (100, 800).
    _outOffScreenPos = rect->AnchoredPosition() + step;
}

void PositionGuiAnim::Prepare() {
    RectTransform* rect = Rect();
    // Taken only once, before the first move; read later, it could be a point halfway through a
    // slide.
    if (rect && !_defaultPos) {
        _defaultPos = rect->AnchoredPosition();
    }
    if (_recalculateOutOffScreenPos) {
        CalculateOffscreenPos();
    }
}

void PositionGuiAnim::PlayOpenAnim(std::function<void()> callback) {
    Prepare();
    RectTransform* rect = Rect();
    if (!rect) {
        CustomGuiAnim::PlayOpenAnim(std::move(callback));
        return;
    }
    // The tween reads its start through the getter, so the rectangle must already stand off screen
    // when it begins.
    rect->SetAnchoredPosition(_outOffScreenPos);
    const Ref<RectTransform> target(rect);
    Run(Tween::Vec2(
            rect->GetNode(), [target] { return target ? target->AnchoredPosition() : glm::vec2(0.0f); },
            [target](glm::vec2 position) {
                if (target) {
                    target->SetAnchoredPosition(position);
                }
            },
            _defaultPos.value_or(glm::vec2(0.0f)), DurationShow),
        ShowCurve(), std::move(callback));
}

void PositionGuiAnim::PlayCloseAnim(std::function<void()> callback) {
    Prepare();
    RectTransform* rect = Rect();
    if (!rect) {
        CustomGuiAnim::PlayCloseAnim(std::move(callback));
        return;
    }
    const Ref<RectTransform> target(rect);
    Run(Tween::Vec2(
            rect->GetNode(), [target] { return target ? target->AnchoredPosition() : glm::vec2(0.0f); },
            [target](glm::vec2 position) {
                if (target) {
                    target->SetAnchoredPosition(position);
                }
            },
            _outOffScreenPos, DurationHide),
        HideCurve(), std::move(callback));
}

void PositionGuiAnim::Force(GuiAnimType type) {
    RectTransform* rect = Rect();
    // Force may be the first call on this animation, so the resting point is captured here too,
    // before the rectangle moves.
    if (rect && !_defaultPos) {
        _defaultPos = rect->AnchoredPosition();
    }
    KillTween();
    if (rect) {
        rect->SetAnchoredPosition(type == GuiAnimType::Close ? _outOffScreenPos
                                                             : _defaultPos.value_or(glm::vec2(0.0f)));
    }
}

// --- Rotation -------------------------------------------------------------------------------------------------------

CustomGuiAnim& RotationGuiAnim::SetDelay(float delay) {
    // Opening already put _delay on the tween and this call sets the whole delay, so 0.2 authored
    // and 0.1 asked become 0.3.
    return CustomGuiAnim::SetDelay(_delay + delay);
}

void RotationGuiAnim::PlayOpenAnim(std::function<void()> callback) {
    Node& target = *TargetNode();
    target.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, _outOffScreenRotation));
    // The shortest way back to zero: never more than half a turn either side.
    const float from = std::remainder(_outOffScreenRotation, 360.0f);
    // An authored 270 gives a start of -90, the same pose, so the element turns 90 degrees instead
    // of 270.
    Tween tween = Tween::Float(target, from, 0.0f, DurationShow, [node = Ref<Node>(target)](float degrees) {
        if (Node* live = node.Get()) {
            live->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
        }
    });
    tween.SetDelay(_delay);
    Run(tween, ShowCurve(), std::move(callback));
}

}  // namespace vh
