#include "school_screens/unit_window/figure_picture.h"

#include <fmt/format.h>

#include <set>

#include "engine/figures/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node_attributes.h"
#include "engine/ui/ui_image.h"
#include "presentation/scene_tools/destroy_after_loading_end.h"
#include "presentation/tools/editor_asset_tools.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/views/units/meta_unit_view.h"
#include "school_client/views/units/meta_unit_views.h"

namespace vh {

namespace {

/// How far apart the stage's places stand: far more than a camera's view, so no picture shows a neighbour.
constexpr float kPlaceSpacing = 40.0f;

/// The places taken by live pictures; a place is free again when its picture goes.
std::set<int>& TakenPlaces() {
    static std::set<int> taken;
    return taken;
}

int TakePlace() {
    int place = FigurePicture::STAGE_PLACE + 1;
    while (TakenPlaces().contains(place)) {
        ++place;
    }
    TakenPlaces().insert(place);
    return place;
}

}  // namespace

FigurePicture::FigurePicture(std::string name, int pictureSize, bool ownPlace)
    : _name(std::move(name)), _pictureSize(pictureSize), _place(ownPlace ? TakePlace() : STAGE_PLACE) {}

FigurePicture::~FigurePicture() {
    // The stage outlives the screens: its camera must not go on drawing into a picture nobody shows.
    if (Camera* camera = _camera.Get(); camera != nullptr && camera->TargetTexture() == _picture) {
        camera->SetTargetTexture(nullptr);
        camera->SetRendersEachFrame(false);
    }
    if (_place != STAGE_PLACE) {
        TakenPlaces().erase(_place);
    }
}

bool FigurePicture::FindStage() {
    if (_stage.Get() == nullptr) {
        if (CharAvatarContainer* container = CharAvatarContainer::Instance.Get()) {
            _stage = Ref<Node>(&container->GetNode());
        }
    }
    return _stage.Get() != nullptr;
}

glm::vec3 FigurePicture::PlaceOffset() const {
    return glm::vec3(kPlaceSpacing * static_cast<float>(_place), 0.0f, 0.0f);
}

Node& FigurePicture::PlaceHolder() {
    Node& stage = *_stage;
    if (_place == STAGE_PLACE) {
        return stage;
    }
    const std::string name = fmt::format("Place{}", _place);
    Node* holder = stage.FindChild(name);
    if (holder == nullptr) {
        holder = &stage.CreateChild(name);
        holder->SetLocalPosition(PlaceOffset());
    }
    return *holder;
}

Camera* FigurePicture::PlaceCamera() {
    if (_camera.Get() != nullptr || !FindStage()) {
        return _camera.Get();
    }
    Node& stage = *_stage;
    Camera* stageCamera = stage.GetComponentInChildren<Camera>(true);
    if (stageCamera == nullptr || _place == STAGE_PLACE) {
        _camera = Ref<Camera>(stageCamera);
        return stageCamera;
    }
    // A place's camera is the stage camera's twin, moved along by the place's offset; it stays with the stage.
    const std::string cameraName = fmt::format("PlaceCamera{}", _place);
    Node* node = stage.FindChild(cameraName);
    if (node == nullptr) {
        node = &stage.CreateChild(cameraName);
        const Node& model = stageCamera->GetNode();
        node->SetLocalPosition(model.LocalPosition() + PlaceOffset());
        node->SetLocalRotation(model.LocalRotation());
        node->SetLayer(model.Layer());
        Camera& camera = node->AddComponent<Camera>();
        camera.SetOrthographic(stageCamera->Orthographic());
        camera.SetOrthographicSize(stageCamera->OrthographicSize());
        camera.SetFieldOfView(stageCamera->FieldOfView());
        camera.SetClipPlanes(stageCamera->NearPlane(), stageCamera->FarPlane());
        camera.SetCullingMask(stageCamera->CullingMask());
        camera.SetDepth(stageCamera->Depth());
        camera.SetClearsColor(stageCamera->ClearsColor());
        camera.SetBackground(stageCamera->Background());
    }
    _camera = Ref<Camera>(node->GetComponent<Camera>());
    return _camera.Get();
}

MetaUnitView* FigurePicture::Show(const MetaUnitModel& unit, UiImage& image, float scale, int sortingOrder,
                                  std::optional<Direction> direction) {
    Hide();
    if (!FindStage()) {
        return nullptr;  // a scene without the stage shows the frame without a figure
    }
    Node& stage = *_stage;
    MetaUnitView* copy = MetaUnitViews::GetViewCopy(unit, direction, false, false, true, stage);
    if (copy == nullptr) {
        return nullptr;
    }
    // The copy stands in a holder at its place: a unit's view puts itself back at its own spot in its parent,
    // so a copy moved along the stage by hand would walk back in front of the stage's own camera.
    Node& holder = PlaceHolder();
    Node& node = copy->GetNode();
    node.SetParent(&holder, false);
    node.SetLocalPosition(glm::vec3(0.0f));
    node.SetLocalScale(glm::vec3(scale));
    Camera* camera = PlaceCamera();
    node.SetLayerRecursive(NodeAttributes::LayerByName(LAYER).value_or(0));
    for (Figure* figure : node.GetComponentsInChildren<Figure>(true)) {
        figure->SetOrderInLayer(sortingOrder);
    }
    copy->HideHealthBar();
    _view = Ref<MetaUnitView>(copy);
    if (camera != nullptr) {
        if (!_picture) {
            _picture = Texture::CreateTarget(_name, _pictureSize, _pictureSize);
        }
        image.SetSprite(EditorAssetTools::CreateSprite(_picture));
        camera->SetTargetTexture(_picture);
        camera->SetRendersEachFrame(true);
    }
    return copy;
}

void FigurePicture::Hide() {
    if (MetaUnitView* copy = _view.Get()) {
        copy->Clear();
        copy->GetNode().DestroyImmediate();
    }
    _view = nullptr;
    if (Camera* camera = _camera.Get(); camera != nullptr && camera->TargetTexture() == _picture) {
        camera->SetRendersEachFrame(false);  // nothing to show: the place stops drawing
    }
}

}  // namespace vh
