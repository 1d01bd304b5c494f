#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class RectTransform;

/// An open/close animation attached to an element's object. Its tweens run on the default clock and ignore the
/// time scale, so a screen still opens while the game is paused.
class CustomGuiAnim : public BaseBehaviour {
public:
    float DurationShow = 0.3f;
    float DurationHide = 0.1f;
    /// Curves as authored text ("EaseInOut", or keys "time value in out; ...").
    std::string CurveShow = "EaseInOut";
    std::string CurveHide = "EaseInOut";

    CustomGuiAnim() = default;
    CustomGuiAnim(const CustomGuiAnim& other);
    CustomGuiAnim& operator=(const CustomGuiAnim&) = delete;

    /// What is animated: the target when set, else the rectangle of the animation's own object.
    RectTransform* Rect();
    void SetTarget(RectTransform* target);
    /// Aims at a node, rectangle or not (a window's inner "Window" child).
    void SetTarget(Node& target);
    [[nodiscard]] Node* TargetNode();

    /// Kills the running tween, then plays the open or the close.
    CustomGuiAnim& PlayAnim(GuiAnimType type, std::function<void()> callback);
    /// Sets the running tween's start delay.
    virtual CustomGuiAnim& SetDelay(float delay);
    virtual void PlayOpenAnim(std::function<void()> callback);
    virtual void PlayCloseAnim(std::function<void()> callback);
    virtual void Force(GuiAnimType type);
    void KillTween();

    void OnDestroy() override { KillTween(); }

    [[nodiscard]] const Tween& RunningTween() const { return _tween; }

protected:
    [[nodiscard]] Curve ShowCurve() const;
    [[nodiscard]] Curve HideCurve() const;
    /// Finishes a tween's set-up: the curve, the default clock, no time scale, the callback at its end.
    void Run(Tween tween, const Curve& curve, std::function<void()> callback);

    Ref<RectTransform> _target;
    VH_FIELDS(CustomGuiAnim, DurationShow, DurationHide, CurveShow, CurveHide, _target);

private:
    Ref<Node> _targetNode;
    Tween _tween;
};

/// Scales the target from a start scale to 1 when opening, and down to an end scale when closing.
class ScaleGuiAnim final : public ComponentOf<ScaleGuiAnim, CustomGuiAnim> {
public:
    void PlayOpenAnim(std::function<void()> callback) override;
    void PlayCloseAnim(std::function<void()> callback) override;
    /// Scale 1, for an open and for a close alike.
    void Force(GuiAnimType type) override;
    /// Takes the durations, curves and scales of a template.
    ScaleGuiAnim& CopyFrom(const ScaleGuiAnim& source);

    float _showStartScale = 0.85f;
    float _hideEndScale = 0.85f;
    VH_FIELDS_DERIVED(ScaleGuiAnim, CustomGuiAnim, _showStartScale, _hideEndScale);

private:
    void SetScale(float scale);
};

/// Slides the target in from off screen and back out.
class PositionGuiAnim final : public ComponentOf<PositionGuiAnim, CustomGuiAnim> {
public:
    enum class Direction : uint8_t { Up = 0, Right = 1, Down = 2, Left = 3, None = 100 };
    VH_ENUM_MEMBER(Direction, Up, Right, Down, Left, None);

    void PlayOpenAnim(std::function<void()> callback) override;
    void PlayCloseAnim(std::function<void()> callback) override;
    void Force(GuiAnimType type) override;
    /// Fills the resting point and, when asked, recomputes the off-screen point first.
    void Prepare();
    void CalculateOffscreenPos();

    glm::vec2 _outOffScreenPos{0.0f};
    bool _recalculateOutOffScreenPos = false;
    Direction _direction = Direction::None;
    VH_FIELDS_DERIVED(PositionGuiAnim, CustomGuiAnim, _outOffScreenPos, _recalculateOutOffScreenPos, _direction);

private:
    std::optional<glm::vec2> _defaultPos;
};

/// Turns the target in from an angle when opening; closing turns nothing.
class RotationGuiAnim final : public ComponentOf<RotationGuiAnim, CustomGuiAnim> {
public:
    CustomGuiAnim& SetDelay(float delay) override;
    void PlayOpenAnim(std::function<void()> callback) override;

    float _outOffScreenRotation = 0.0f;
    float _delay = 0.0f;
    VH_FIELDS_DERIVED(RotationGuiAnim, CustomGuiAnim, _outOffScreenRotation, _delay);
};

}  // namespace vh
