#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "characters/animation/animation_type.h"
#include "core/enums/unit_enums.h"
#include "presentation/framework/base_view.h"

namespace vh {

namespace characters {
class AnimatedUnit;
class MetaUnitAsset;
class RigAnimationMetaModel;
}  // namespace characters

class BubbleAnchor;
class HealthBarUI;
class MetaUnitModel;
class TouchTarget;
class UnitWorldSpaceGUI;

/// How a school unit looks in the scene: its figure (the body of its unit type), a health bar over it, the anchors
/// its bubbles hang from and the area a finger picks it by. The view only mirrors its unit: each frame it takes
/// the unit's position and facing, and it plays the clips the unit's state asks for; it never moves the unit.
class MetaUnitView final : public ComponentOf<MetaUnitView, BaseView<MetaUnitModel>> {
public:
    static constexpr std::string_view kTypeName = "MetaUnitView";

    MetaUnitView() = default;
    /// A copy keeps what the template authored and shows nothing until it has a model.
    MetaUnitView(const MetaUnitView& other);
    ~MetaUnitView() override;

    void SetModel(std::shared_ptr<MetaUnitModel> model) override;
    /// Keeps a unit that nothing else owns alive with its view (the carried copy's throw-away unit).
    void SetOwnedModel(std::shared_ptr<MetaUnitModel> model);
    /// The view's local position becomes the unit's.
    MetaUnitView& UpdatePosition();
    /// Readies the overlay, swaps the template's body for the body of the unit's type (outline off) and shows full
    /// health. A failure to make the body is logged and raised again.
    MetaUnitView& Init();
    /// Keeps the unit's touch area the same width on the screen at every zoom of the school camera.
    MetaUnitView& InitTouchTarget();
    void OnGameCameraCmToWorldChanged(float k);
    /// The health bar shows the share and hides itself at full health.
    void SetHealthRelativeValue(float value);
    MetaUnitView& HideHealthBar();
    /// Nudges the body by the per-prototype offset of the screens' copies.
    MetaUnitView& ApplyViewOffset();
    /// Stops listening to the camera; runs before the view's object goes.
    void Clear();
    void OnTouchAction(TouchActionType action) override;
    /// Developer hook: plays the authored test clip.
    void TestAnim();

    /// Binds the unit's animation to the body's figure, and keeps it in step with the unit's flags, speed and
    /// state from now on.
    void BindAnimation(std::shared_ptr<characters::RigAnimationMetaModel> animation,
                       std::shared_ptr<const characters::AnimatedUnit> source);
    [[nodiscard]] const std::shared_ptr<characters::RigAnimationMetaModel>& Animation() const { return _animation; }
    /// Shows or hides the body (and, hiding, the health bar).
    void SetBodyVisible(bool visible);

    [[nodiscard]] characters::MetaUnitAsset* Asset() const { return _asset.Get(); }
    [[nodiscard]] TouchTarget* GetTouchTarget() const { return _touchTarget.Get(); }
    [[nodiscard]] HealthBarUI* HealthBar() const { return _healthBar.Get(); }
    [[nodiscard]] UnitWorldSpaceGUI* Gui() const { return _gui.Get(); }
    [[nodiscard]] float WidthInCm() const { return _widthInCm; }
    /// Points that screen bubbles attach to, found among the view's children.
    std::vector<Ref<BubbleAnchor>> BubbleAnchors;

    /// Follows the unit: position, facing, a postponed clip, the health bar, and the outline kept off.
    void LateUpdate(const FrameTime& time) override;

private:
    void OnUnitFlagChanged(UnitFlag flag, bool active);
    void OnAnimationStateChanged();

    Ref<TouchTarget> _touchTarget;
    Ref<HealthBarUI> _healthBar;
    Ref<UnitWorldSpaceGUI> _gui;
    float _widthInCm = 1.0f;
    characters::AnimationType _testAnim = characters::AnimationType::Idle;
    VH_FIELDS(MetaUnitView, _touchTarget, _healthBar, _gui, _widthInCm, _testAnim);

    Ref<characters::MetaUnitAsset> _asset;
    std::shared_ptr<characters::RigAnimationMetaModel> _animation;
    std::shared_ptr<const characters::AnimatedUnit> _animationSource;  // the animation holds it weakly
    std::shared_ptr<MetaUnitModel> _ownedModel;
    UnitSpeed _speedType = UnitSpeed::None;
    ScopedConnection _cameraConnection;
    ScopedConnection _flagConnection;
    ScopedConnection _stateConnection;
};

}  // namespace vh
