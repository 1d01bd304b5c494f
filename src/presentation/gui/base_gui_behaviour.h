#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

class CustomGuiAnim;
class RectTransform;

enum class GuiAnimType : int32_t { Open = 0, Close = 1 };
VH_ENUM(GuiAnimType, Open, Close);

/// The base of every element of the game's screens: it caches the element's rectangle, keeps a view state, and
/// shows or hides the element through the open/close animations attached to its object (instantly without any).
/// Its hooks are called by the element's owner, never by the engine.
class BaseGUIBehaviour : public BaseBehaviour {
public:
    enum class State : int32_t { None = 0, Opened = 1, Closed = 2, PlayingAnim = 3 };

    /// Seconds of the screens' position, scale and rotation animations; the game settings' timings set them at
    /// start.
    static inline float PositionAnimTime = 0.2f;
    static inline float ScaleAnimTime = 0.1f;
    static inline float RotationAnimTime = 0.1f;

    BaseGUIBehaviour() = default;
    /// A copy starts with nothing cached and no view state: runtime state belongs to the original.
    BaseGUIBehaviour(const BaseGUIBehaviour& other) : BaseBehaviour(other) {}
    BaseGUIBehaviour& operator=(const BaseGUIBehaviour&) = delete;

    void PlayShow(std::function<void()> callback = {}, float delay = 0.0f) {
        PlayAnim(GuiAnimType::Open, std::move(callback), delay);
    }
    void PlayHide(std::function<void()> callback = {}, float delay = 0.0f) {
        PlayAnim(GuiAnimType::Close, std::move(callback), delay);
    }
    virtual void PlayAnim(GuiAnimType animType, std::function<void()> callback, float delay);
    virtual void OnAnimStarted() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    virtual void ForceAnim(GuiAnimType animType, std::function<void()> callback);

    [[nodiscard]] State ViewState() const { return _viewState; }
    /// Stores the state; a change to Opened, Closed or PlayingAnim calls its hook.
    void SetViewState(State state);
    [[nodiscard]] bool IsPlayingAnim() const { return _viewState == State::PlayingAnim; }

    /// The element's rectangle, cached on first use; null when the object has none.
    RectTransform* rectTransform();
    /// The open/close animations of the element's own object.
    const std::vector<Ref<CustomGuiAnim>>& CustomAnims();

    /// The rectangle's local position in the plane of the screen.
    [[nodiscard]] glm::vec2 LocalPosition();
    [[nodiscard]] std::size_t SiblingIndex() const;
    /// Width x·scale and height y·scale, keeping the anchors.
    BaseGUIBehaviour& SetSize(float x, float y, float scale = 1.0f);
    BaseGUIBehaviour& SetSize(glm::vec2 size, float scale = 1.0f) { return SetSize(size.x, size.y, scale); }
    /// The rectangle's size delta.
    [[nodiscard]] glm::vec2 GetSize();
    /// Local position (x·scale, y·scale, 0).
    BaseGUIBehaviour& SetPosition(float x, float y, float scale = 1.0f);
    /// Drawn behind its siblings.
    void SetAsFirstSibling();
    /// Drawn in front of its siblings.
    void SetAsLastSibling();
    void SetSiblingIndex(std::size_t index);

    /// Turns the element to `degrees` about the screen axis on the main loop's manual clock.
    Tween AnimateRotation(float degrees, float duration, std::optional<Ease> ease = {}, float delay = 0.0f,
                          std::function<void()> onComplete = {});
    /// Puts a tween of this element on the main loop's manual clock with the delay and ease given; its end runs
    /// `onComplete`, then forgets the rotation tween when it is this one.
    Tween CustomizeTween(Tween tween, std::optional<Ease> ease = {}, float delay = 0.0f,
                         std::function<void()> onComplete = {});
    /// Kills the running tween of every attached animation, without completing it.
    void KillAnimTweens();

protected:
    /// Looks up the rectangle and the open/close animations of the element's own object once, and answers the
    /// rectangle; an object without one stays without, even if one is added later.
    RectTransform* CacheInfo();
    /// Adds an animation made at run time to the element's list.
    void AddCustomAnim(CustomGuiAnim& anim);
    void OnAnimPlayed(GuiAnimType animType);

private:
    bool _cached = false;
    Ref<RectTransform> _cachedRectTransform;
    std::vector<Ref<CustomGuiAnim>> _customAnims;
    State _viewState = State::None;
    Tween _rotationTween;
};

}  // namespace vh
