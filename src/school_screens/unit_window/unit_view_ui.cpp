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

UnitViewUI::UnitViewUI(const UnitViewUI& other)
    : ComponentOf<UnitViewUI, BaseGUIBehaviour>(other),
      _unitImage(other._unitImage),
      _starsContainer(other._starsContainer),
      _shardsProgress(other._shardsProgress),
      _business(other._business),
      _starsLevelUpParticles(other._starsLevelUpParticles),
      _abilityLevelUpParticles(other._abilityLevelUpParticles) {}

UnitViewUI::~UnitViewUI() {
    // The camera outlives this view: it must not go on drawing into a picture nobody shows.
    if (Camera* camera = _camera.Get(); camera != nullptr && camera->TargetTexture() == _picture) {
        camera->SetTargetTexture(nullptr);
    }
}

void UnitViewUI::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _uiLayer = NodeAttributes::LayerByName(UI_LAYER).value_or(0);
    FindAvatarStage();
    if (_unitImage.Get() == nullptr) {
        _unitImage = Ref<UiImage>(GetNode().GetComponentInChildren<UiImage>(true));
    }
    if (_starsContainer.Get() == nullptr) {
        _starsContainer = Ref<StarsContainer>(GetNode().GetComponentInChildren<StarsContainer>(true));
    }
    if (_shardsProgress.Get() == nullptr) {
        _shardsProgress = Ref<ShardsProgressUI>(GetNode().GetComponentInChildren<ShardsProgressUI>(true));
    }
    if (Label* business = _business.Get()) {
        _businessBack = Ref<Node>(business->GetNode().Parent());
    }
    if (Node* back = _businessBack.Get()) {
        back->SetActive(false);
    }
}

void UnitViewUI::FindAvatarStage() {
    // The window may be made while the school still loads, before the stage has started: it is looked for again
    // whenever a figure is to be shown.
    if (_avatarContainer.Get() != nullptr) {
        return;
    }
    if (CharAvatarContainer* container = CharAvatarContainer::Instance.Get()) {
        _avatarContainer = Ref<Node>(&container->GetNode());
        _camera = Ref<Camera>(container->GetNode().GetComponentInChildren<Camera>(true));
    }
}

void UnitViewUI::BindPicture() {
    Camera* camera = _camera.Get();
    UiImage* image = _unitImage.Get();
    if (camera == nullptr || image == nullptr) {
        return;
    }
    if (!_picture) {
        _picture = Texture::CreateTarget("unit view", PICTURE_SIZE, PICTURE_SIZE);
        image->SetSprite(EditorAssetTools::CreateSprite(_picture));
    }
    camera->SetTargetTexture(_picture);
    camera->SetRendersEachFrame(true);
}

void UnitViewUI::Show(MetaUnitModel& unit, std::shared_ptr<MetaUnitModel> owned) {
    Init();
    // The old copy goes first: one figure stands in the container at a time.
    if (MetaUnitView* previous = _unitView.Get()) {
        previous->Clear();
        previous->GetNode().DestroyImmediate();
    }
    _unitView = nullptr;
    _ownedUnit = std::move(owned);
    _unit = Ref<MetaUnitModel>(&unit);
    FindAvatarStage();
    Node* container = _avatarContainer.Get();
    if (container == nullptr) {
        return;  // a scene without the avatar stage shows the frame without a figure
    }
    MetaUnitView* copy = MetaUnitViews::GetViewCopy(unit, std::nullopt, false, false, true, *container);
    if (copy == nullptr) {
        return;
    }
    Node& node = copy->GetNode();
    node.SetParent(container, false);
    node.SetLocalPosition(glm::vec3(0.0f));
    node.SetLocalScale(glm::vec3(COPY_SCALE));
    node.SetLayerRecursive(_uiLayer);
    for (Figure* figure : node.GetComponentsInChildren<Figure>(true)) {
        figure->SetOrderInLayer(COPY_SORTING_ORDER);
    }
    copy->HideHealthBar();
    _unitView = Ref<MetaUnitView>(copy);
    BindPicture();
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
    MetaUnitModel& shown = *unit;
    Show(shown, std::move(unit));
    return *this;
}

void UnitViewUI::DestroyUnit() {
    if (Node* back = _businessBack.Get()) {
        back->SetActive(false);
    }
    _unit = nullptr;
    SetUnitColor(glm::vec4(1.0f));
    if (MetaUnitView* copy = _unitView.Get()) {
        copy->Clear();
        copy->GetNode().DestroyImmediate();
    }
    _unitView = nullptr;
    _ownedUnit.reset();
    if (Camera* camera = _camera.Get(); camera != nullptr && camera->TargetTexture() == _picture) {
        camera->SetRendersEachFrame(false);  // nothing to show: the stage stops drawing
    }
}

void UnitViewUI::RedrawBusiness() {
    Node* back = _businessBack.Get();
    if (back == nullptr) {
        return;
    }
    const MetaUnitModel* unit = _unit.Get();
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
    shards->Redraw(*unit->Prototype(), unit->GetParamInt(UnitParam::Shards), showingPrototype ? stars - 1 : stars);
    return *this;
}

UnitViewUI& UnitViewUI::PlayLevelUpAnim(bool ability) {
    if (_unit.Get() == nullptr) {
        return *this;
    }
    if (ParticleEmitter* particles = (ability ? _abilityLevelUpParticles : _starsLevelUpParticles).Get()) {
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
    if (size.x != size.y) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.y);
    }
}

}  // namespace vh
