/*
 * Keeps one unit's figure, health bar and touch area in step with its model. SetModel comes first,
 * because Init picks the body by the model's unit type; BindAnimation follows Init, because it
 * needs that body. From then on flag and state signals drive visibility and clips, while
 * LateUpdate reads position, facing and health each frame. A view that owns its model is a carried
 * copy, and LateUpdate leaves its health bar and outline alone.
 */
#include "school_client/views/units/meta_unit_view.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "characters/visual/meta_unit_asset.h"
#include "core/framework/models.h"
#include "engine/figures/figure_outline.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/avatars/unit_view_offsets.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/input/game_input.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "presentation/framework/bubble_anchor.h"
#include "school_client/views/touch_target.h"
#include "school_client/views/units/health_bar_ui.h"
#include "school_client/views/units/unit_world_space_gui.h"

namespace vh {

VH_REGISTER_COMPONENT(MetaUnitView);

// Only the authored fields are copied. The body, animation, owned model and signal connections
// start empty, so a copy of a live view does not react to the original's unit.
MetaUnitView::MetaUnitView(const MetaUnitView& other)
    : ComponentOf<MetaUnitView, BaseView<MetaUnitModel>>(other),
      _touchTarget(other._touchTarget),
      _healthBar(other._healthBar),
      _gui(other._gui),
      _widthInCm(other._widthInCm),
      _testAnim(other._testAnim) {}

MetaUnitView::~MetaUnitView() = default;

void MetaUnitView::SetModel(std::shared_ptr<MetaUnitModel> model) {
    BaseView<MetaUnitModel>::SetModel(std::move(model));
    // The old connections go before the null check, so a view whose model is taken away stops
    // hearing the previous unit.
    _flagConnection = ScopedConnection();
    _stateConnection = ScopedConnection();
    const auto unit = Model();
    if (!unit) {
        return;
    }
    // Remembered so that OnAnimationStateChanged can tell a real change of speed from other state
    // changes.
    _speedType = unit->SpeedType();
    _flagConnection =
        unit->FlagChanged.Connect(*this, [this](UnitFlag flag, bool active) { OnUnitFlagChanged(flag, active); });
    _stateConnection = unit->AnimationStateChanged.Connect(*this, [this] { OnAnimationStateChanged(); });
}

void MetaUnitView::SetOwnedModel(std::shared_ptr<MetaUnitModel> model) {
    // Stored before the pointer is moved on, as the move leaves the parameter empty. A set
    // _ownedModel is also how LateUpdate recognises a carried copy.
    _ownedModel = model;
    SetModel(std::move(model));
}

MetaUnitView& MetaUnitView::UpdatePosition() {
    if (const auto unit = Model()) {
        GetNode().SetLocalPosition(unit->Position());
    }
    return *this;
}

MetaUnitView& MetaUnitView::Init() {
    if (UnitWorldSpaceGUI* gui = _gui.Get()) {
        gui->Init();
    }
    // The template may carry a stand-in body; the unit wears the body of its own type.
    characters::MetaUnitAsset* carried = _asset.Get();
    // The body from an earlier Init is taken first and the template's own otherwise, so a repeated
    // Init replaces the body instead of adding a second one.
    if (carried == nullptr) {
        carried = GetNode().GetComponentInChildren<characters::MetaUnitAsset>(true);
    }
    if (carried != nullptr) {
        carried->GetNode().DestroyImmediate();
    }
    _asset = nullptr;
    const auto unit = Model();
    try {
        // A view without a model looks up UnitType::None; if the catalogue has no row for that
        // type, Init fails like any other type without a body.
        const UnitType type = unit ? unit->UnitType : UnitType::None;
        const GameResources::MetaUnitAssetRow* row = GameResources::GetMetaUnitAsset(type);
        if (row == nullptr) {
            throw std::runtime_error(fmt::format("no unit body for the unit type {}", EnumName(type)));
        }
        Node* body = Prefabs::CopyTemplate(row->Template, &GetNode());
        characters::MetaUnitAsset* asset = body != nullptr ? body->GetComponent<characters::MetaUnitAsset>() : nullptr;
        if (asset == nullptr) {
            throw std::runtime_error(fmt::format("the unit body {} could not be made", row->Template));
        }
        _asset = asset;
        asset->Init();
    } catch (const std::exception& error) {
        // Logged here because the node still has its name to give; MetaUnitViews::InitView
        // destroys the node once the exception reaches it.
        Debug::LogError(fmt::format("{}: {}", GetNode().Name(), error.what()));
        throw;
    }
    // Collected after the swap, so that the list holds the anchors of the new body and none of the
    // destroyed one. A repeated Init starts the list afresh.
    BubbleAnchors.clear();
    for (BubbleAnchor* anchor : GetNode().GetComponentsInChildren<BubbleAnchor>(true)) {
        BubbleAnchors.emplace_back(anchor);
    }
    SetHealthRelativeValue(1.0f);
    return *this;
}

MetaUnitView& MetaUnitView::InitTouchTarget() {
    _cameraConnection =
        GameCamera::CmToWorldChanged.Connect(*this, [this](float k) { OnGameCameraCmToWorldChanged(k); });
    if (TouchTarget* target = _touchTarget.Get()) {
        // Reads the parent's scale, by which SetScale divides, so it has to run before the first
        // scaling at the end of this method.
        target->Init();
        target->Touchable = this;
        target->Model = Model().get();
    }
    // The signal reports later zoom changes; this call applies the zoom that holds now.
    OnGameCameraCmToWorldChanged(GameCamera::CmToWorldK());
    return *this;
}

void MetaUnitView::OnGameCameraCmToWorldChanged(float k) {
    if (TouchTarget* target = _touchTarget.Get()) {
        // With a width of 1.0, k of 1.2 and a parent scale of 2.0 the target gets 0.6. With k at
        // 0.8 the quotient is 0.4, which the target's default lower bound raises to 0.5.
        target->SetScale(_widthInCm * k);
    }
}

void MetaUnitView::SetHealthRelativeValue(float value) {
    if (HealthBarUI* bar = _healthBar.Get()) {
        bar->Redraw(value, true);
    }
}

MetaUnitView& MetaUnitView::HideHealthBar() {
    if (HealthBarUI* bar = _healthBar.Get()) {
        bar->GetNode().SetActive(false);
    }
    return *this;
}

MetaUnitView& MetaUnitView::ApplyViewOffset() {
    if (characters::MetaUnitAsset* asset = _asset.Get()) {
        const auto unit = Model();
        const UnitPrototype* prototype = unit ? unit->Prototype() : nullptr;
        presentation::UnitViewOffsets::Instance().Apply(asset->GetNode(),
                                                        prototype != nullptr ? prototype->Name : std::string());
    }
    return *this;
}

void MetaUnitView::Clear() {
    // Assigning an empty connection drops the camera listener. The flag and state connections stay
    // until SetModel replaces them or the view is destroyed.
    _cameraConnection = ScopedConnection();
}

void MetaUnitView::OnTouchAction(TouchActionType action) {
    // The unit answers the touch itself, and follows the rest of a touch that began on it.
    if (const auto unit = Model()) {
        unit->OnTouchAction(action);
    }
}

void MetaUnitView::TestAnim() {
    if (_animation) {
        _animation->TestAnim(_testAnim);
    }
}

void MetaUnitView::BindAnimation(std::shared_ptr<characters::RigAnimationMetaModel> animation,
                                 std::shared_ptr<const characters::AnimatedUnit> source) {
    _animation = std::move(animation);
    // The view holds the source for as long as the animation may read it, since the animation's
    // own reference does not keep it alive.
    _animationSource = std::move(source);
    if (_animation) {
        _animation->SetUnitModel(_animationSource);
    }
    characters::MetaUnitAsset* asset = _asset.Get();
    // Without a body the animation stays stored but gets no rig; a later call can bind it once
    // Init has made the body.
    if (!_animation || asset == nullptr || asset->BodyObj() == nullptr) {
        return;
    }
    Node& body = *asset->BodyObj();
    // A rig already on the body is reused, so binding again does not add a second one.
    characters::RigAnimationView* rig = body.GetComponent<characters::RigAnimationView>();
    if (rig == nullptr) {
        rig = &_animation->InitView(body);
    }
    rig->SetModel(_animation);
    rig->Init();
    if (const auto unit = Model()) {
        rig->UpdateScale(unit->FieldScaleFactor, unit->SpecialVisual);
        _speedType = unit->SpeedType();
        // Sent without comparing speeds, because a newly bound animation has not been told any;
        // OnAnimationStateChanged then reports only differences from the value stored here.
        _animation->OnSpeedChanged(_speedType == UnitSpeed::Fast);
        _animation->SetCurrentDirection(unit->Direction());
    }
    _animation->UpdateDirection();  // a fresh body faces as it was drawn until told otherwise
}

void MetaUnitView::SetBodyVisible(bool visible) {
    if (characters::MetaUnitAsset* asset = _asset.Get(); asset != nullptr && asset->BodyObj() != nullptr) {
        asset->BodyObj()->SetActive(visible);
    }
    // Showing the body does not bring the bar back here; the next LateUpdate does so if the unit
    // is visible and below full health.
    if (!visible) {
        HideHealthBar();
    }
}

void MetaUnitView::OnUnitFlagChanged(UnitFlag flag, bool active) {
    switch (flag) {
        case UnitFlag::IsVisible:
            SetBodyVisible(active);
            break;
        case UnitFlag::Hidden:
            // Hidden switches off the whole node, overlay and touch area included, whereas
            // IsVisible affects just the body and the bar. The flag is inverted: Hidden set means
            // node inactive.
            GetNode().SetActive(!active);
            break;
        default:
            break;
    }
    // A unit that is not yet in a room (a spawn, a copy) has nothing for its animation to react to.
    const auto unit = Model();
    // AssaultTeam is passed on even for a unit without a room.
    if (_animation && unit && (unit->CurrentRoom() || flag == UnitFlag::AssaultTeam)) {
        _animation->OnFlagChanged(flag, active);
    }
}

void MetaUnitView::OnAnimationStateChanged() {
    const auto unit = Model();
    if (!unit || !_animation) {
        return;
    }
    // A new speed reaches the animation even before it is initialized; only UpdateAnim has to wait
    // for that.
    if (unit->SpeedType() != _speedType) {
        _speedType = unit->SpeedType();
        _animation->OnSpeedChanged(_speedType == UnitSpeed::Fast);
    }
    if (_animation->IsInitialized()) {
        _animation->UpdateAnim();
    }
}

void MetaUnitView::LateUpdate(const FrameTime& /*time*/) {
    const auto unit = Model();
    if (!unit) {
        return;
    }
    UpdatePosition();
    if (_animation) {
        // The facing is set first, so that a postponed clip released by the next call starts with
        // this frame's direction.
        _animation->SetCurrentDirection(unit->Direction());
        _animation->CheckPostponedAnim();
    }
    if (_ownedModel) {
        return;  // a carried copy keeps its outline and shows no health
    }
    if (unit->IsVisible()) {
        const auto max = unit->CachedBalance.MaxNeedsValues.find(UnitParam::Health);
        // The cached maximum counts only when it is positive; otherwise the unit's own MaxHealth
        // is asked.
        const float full =
            max != unit->CachedBalance.MaxNeedsValues.end() && max->second > 0.0f ? max->second : unit->MaxHealth();
        // Health 30 of 120 gives 0.25 and shows the bar. Health 130 is clamped to 1, which hides
        // it, and so does a maximum of zero, where no share can be worked out.
        SetHealthRelativeValue(full > 0.0f ? std::clamp(unit->Health() / full, 0.0f, 1.0f) : 1.0f);
    }
    if (characters::MetaUnitAsset* asset = _asset.Get()) {
        if (FigureOutline* outline = asset->Outline()) {
            outline->SetEnabled(false);
        }
    }
}

}  // namespace vh
