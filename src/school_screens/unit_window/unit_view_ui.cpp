/*
 * Shows a unit's figure in a screen image, with its stars, shard bar and busy note around it. Both
 * ShowUnit overloads end in Show, which sets the view up on first use, remembers the unit and
 * hands it to the figure picture. The star, shard and level-up calls work on that remembered unit
 * and do nothing without one. A unit passed in by a caller is only referenced, while one built
 * from a prototype is owned here until DestroyUnit or the next Show.
 */
#include "school_screens/unit_window/unit_view_ui.h"

#include "balance/units/unit_prototype.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_attributes.h"
#include "engine/ui/rect_transform.h"
#include "presentation/scene_tools/destroy_after_loading_end.h"
#include "presentation/tools/editor_asset_tools.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/views/units/meta_unit_view.h"
#include "school_client/views/units/meta_unit_views.h"
#include "school_screens/cards/shards_progress_ui.h"
#include "school_screens/cards/stars_container.h"
#include "engine/figures/figure.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitViewUI);

// Copies the authored references only. The figure picture, the shown unit and the initialised flag
// start fresh, so a copy runs its own Init and makes its own picture.
UnitViewUI::UnitViewUI(const UnitViewUI& other)
    : ComponentOf<UnitViewUI, BaseGUIBehaviour>(other),
      _unitImage(other._unitImage),
      _starsContainer(other._starsContainer),
      _shardsProgress(other._shardsProgress),
      _business(other._business),
      _starsLevelUpParticles(other._starsLevelUpParticles),
      _abilityLevelUpParticles(other._abilityLevelUpParticles) {}

UnitViewUI::~UnitViewUI() = default;

void UnitViewUI::Init() {
    // Show calls Init each time; without this guard every call would replace the figure picture.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _figure = std::make_unique<FigurePicture>("unit view", PICTURE_SIZE, false);
    // An authored reference wins; the search among the children only fills an empty one.
    if (_unitImage.Get() == nullptr) {
        _unitImage = Ref<UiImage>(GetNode().GetComponentInChildren<UiImage>(true));
    }
    if (_starsContainer.Get() == nullptr) {
        _starsContainer = Ref<StarsContainer>(GetNode().GetComponentInChildren<StarsContainer>(true));
    }
    if (_shardsProgress.Get() == nullptr) {
        _shardsProgress = Ref<ShardsProgressUI>(GetNode().GetComponentInChildren<ShardsProgressUI>(true));
    }
    // The note is shown and hidden through the label's parent, so whatever else sits under that
    // parent goes with the text.
    if (Label* business = _business.Get()) {
        _businessBack = Ref<Node>(business->GetNode().Parent());
    }
    if (Node* back = _businessBack.Get()) {
        back->SetActive(false);
    }
}

// A null `owned` means the caller keeps the unit alive; it also releases the throw-away unit of an
// earlier call. Stars, shards and the busy note are not redrawn here, so they keep their old state
// until their own methods are called.
void UnitViewUI::Show(MetaUnitModel& unit, std::shared_ptr<MetaUnitModel> owned) {
    Init();
    _ownedUnit = std::move(owned);
    _unit = Ref<MetaUnitModel>(&unit);
    if (UiImage* image = _unitImage.Get()) {
        _figure->Show(unit, *image, COPY_SCALE, COPY_SORTING_ORDER, std::nullopt);
    }
}

UnitViewUI& UnitViewUI::ShowUnit(MetaUnitModel& unit) {
    Show(unit, nullptr);
    return *this;
}

UnitViewUI& UnitViewUI::ShowUnit(const std::string& prototypeName) {
    const UnitPrototype* prototype = UnitPrototype::Get(prototypeName);
    if (prototype == nullptr) {
        return *this;
    }
    auto unit = std::make_shared<MetaUnitModel>(*prototype);
    unit->SetFlag(UnitFlag::WaitingForExpPickup);
    // The reference is taken before the call because the order in which arguments are initialised
    // is not fixed: `*unit` written there could read a pointer already moved from.
    MetaUnitModel& shown = *unit;
    Show(shown, std::move(unit));
    return *this;
}

void UnitViewUI::DestroyUnit() {
    if (Node* back = _businessBack.Get()) {
        back->SetActive(false);
    }
    // The tint goes back to opaque white so that a silhouette's colour does not carry over to the
    // next unit. The owned unit is released last, after the figure drawn from it is hidden.
    _unit = nullptr;
    SetUnitColor(glm::vec4(1.0f));
    if (_figure != nullptr) {
        _figure->Hide();
    }
    _ownedUnit.reset();
}

void UnitViewUI::RedrawBusiness() {
    Node* back = _businessBack.Get();
    if (back == nullptr) {
        return;
    }
    const MetaUnitModel* unit = _unit.Get();
    // No unit, an idle unit and a busy unit with an empty text all give an empty string, which
    // hides the note.
    const std::string text = unit != nullptr && unit->IsBusy() ? unit->GetBusinessStr() : std::string();
    back->SetActive(!text.empty());
    if (!text.empty()) {
        _business->SetText(text);
    }
}

bool UnitViewUI::BusinessShown() const {
    const Node* back = _businessBack.Get();
    return back != nullptr && back->ActiveSelf();
}

UnitViewUI& UnitViewUI::RedrawStars(bool animateLastOne) {
    MetaUnitModel* unit = _unit.Get();
    StarsContainer* stars = _starsContainer.Get();
    if (unit == nullptr || stars == nullptr) {
        return *this;
    }
    stars->Redraw(unit->GetParamInt(UnitParam::StarsLevel));
    if (animateLastOne) {
        stars->PlayAnimForLastStar({});
    }
    return *this;
}

UnitViewUI& UnitViewUI::RedrawShardsProgress(bool showingPrototype) {
    MetaUnitModel* unit = _unit.Get();
    ShardsProgressUI* shards = _shardsProgress.Get();
    if (unit == nullptr || shards == nullptr || unit->Prototype() == nullptr) {
        return *this;
    }
    const int stars = unit->GetParamInt(UnitParam::StarsLevel);
    // With `showingPrototype` the bar is drawn for one star fewer: a unit at 3 stars passes 2.
    shards->Redraw(*unit->Prototype(), unit->GetParamInt(UnitParam::Shards), showingPrototype ? stars - 1 : stars);
    return *this;
}

UnitViewUI& UnitViewUI::PlayLevelUpAnim(bool ability) {
    if (_unit.Get() == nullptr) {
        return *this;
    }
    if (ParticleEmitter* particles = (ability ? _abilityLevelUpParticles : _starsLevelUpParticles).Get()) {
        // The node is switched on first, in case the template keeps the emitter inactive.
        particles->GetNode().SetActive(true);
        particles->Play(true);
    }
    return *this;
}

void UnitViewUI::SetUnitColor(glm::vec4 color) {
    if (UiImage* image = _unitImage.Get()) {
        image->SetColor(Color{color.r, color.g, color.b, color.a});
    }
}

void UnitViewUI::LateUpdate(const FrameTime& /*time*/) {
    if (_unit.Get() == nullptr) {
        return;
    }
    UiImage* image = _unitImage.Get();
    RectTransform* rect = image != nullptr ? image->GetNode().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const glm::vec2 size = rect->Size();
    // Writes the width only when it differs: 300 by 200 becomes 200 by 200, and later frames leave
    // the rectangle alone.
    if (size.x != size.y) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.y);
    }
}

}  // namespace vh
