#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/ref.h"
#include "base/signal.h"
#include "characters/animation/animation_type.h"
#include "core/enums/room_enums.h"
#include "presentation/framework/i_model_with_view.h"

namespace vh {
class Animator;
class Node;
}

namespace vh::characters {

class AnimationInfoObject;
class BaseAnimationView;

/// Drives one animated figure: plays animation types through the animator's states and hears back when a state is
/// entered and left. Owners hold it by shared_ptr; its view on the figure's node holds it weakly.
class AnimationModelBase : public Owned,
                           public IModelWithView<BaseAnimationView>,
                           public std::enable_shared_from_this<AnimationModelBase> {
public:
    /// The animator parameter that lets a state's transition go on to the next one.
    static constexpr std::string_view kGoNext = "GoNext";
    static const int32_t GoNextParam;

    explicit AnimationModelBase(std::shared_ptr<const AnimationInfoObject> info);
    ~AnimationModelBase() override = default;
    AnimationModelBase(const AnimationModelBase&) = delete;
    AnimationModelBase& operator=(const AnimationModelBase&) = delete;

    Signal<AnimationType> PlayAnim;
    Signal<AnimationType> AnimCompleted;
    /// The callback of the last accepted play; called once when a state is left, then cleared.
    std::function<void()> StateCompleted;

    Ref<vh::Animator> Animator;
    AnimationType LastPlayed = AnimationType::None;
    std::shared_ptr<const AnimationInfoObject> AnimationsInfo;

    [[nodiscard]] BaseAnimationView* View() const override { return _view.Get(); }
    void SetView(BaseAnimationView* view) override;
    /// Adds this model's kind of view to the parent's node and keeps it; the owner then binds (SetModel) and
    /// initialises it. The callback and the template are not used: figures build their view in code.
    BaseAnimationView* InitView(Node& parent, std::function<void(BaseAnimationView&)> onCreated = {},
                                const BaseAnimationView* prefab = nullptr) override;
    [[nodiscard]] Direction CurrentDirection() const { return _direction; }
    void SetCurrentDirection(Direction direction);

    virtual void OnViewInit();
    void DestroyView() override {}
    virtual void UpdateDirection() {}
    /// Asks the animator for the type's state; ignored (callback included) while the figure is inactive.
    virtual void Play(AnimationType type, std::function<void()> onComplete = {});
    virtual void OnStateEnter(int32_t nameHash);
    void OnStateExit(int32_t nameHash);
    virtual void OnStateComplete(AnimationType type);

    /// Plays the type's state at once, with no activity check, bookkeeping or event (figures shown on screens).
    void PlayAnimForUI(AnimationType type);
    void TestAnim(AnimationType type) { PlayAnimForUI(type); }

    /// Types during which a unit counts as being in a transition.
    [[nodiscard]] static bool HasTransition(AnimationType type);

protected:
    /// The view component this kind of model wears; a model without a figure of its own has none to add.
    virtual BaseAnimationView& AddView(Node& parent);

    friend class BaseAnimationView;
    Ref<BaseAnimationView> _view;
    Direction _direction = Direction::Up;
};

}  // namespace vh::characters
