/*
 * Makes, finds and destroys the views of units through one shared table from weakly held units to
 * their views. Install hands the make and destroy hooks to the units container. InitView builds a
 * view from a template, enters it in the table unless the unit is a copy, then animates and
 * announces it. Lookups tolerate entries whose unit or view has gone, because the table keeps
 * neither units alive nor nodes in the scene. Look projects the visible units onto the screen, and
 * Reset empties the table and the signal between runs.
 */
#include "school_client/views/units/meta_unit_views.h"

#include <algorithm>
#include <limits>

#include "base/static_reset.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/visual/meta_unit_asset.h"
#include "core/framework/models.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/tools/engine_extension_methods.h"
#include "school_client/model/meta_model.h"
#include "school_model/building/room_model_base.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client/views/touch_target.h"
#include "school_client/views/units/meta_unit_view.h"
#include "school_client/views/units/meta_unit_visualization_component.h"

namespace vh {

Signal<MetaUnitModel&>& MetaUnitViews::ViewInitialized() {
    // Built on the first call, so code that connects during static initialization finds it ready.
    static Signal<MetaUnitModel&> signal;
    return signal;
}

void MetaUnitViews::Install() {
    UnitsContainerModel::InitUnitView = [](MetaUnitModel& unit) {
        const auto meta = Models::Get<MetaModel>();
        // A unit that already has a view is left alone, so calling the hook twice does not make a
        // second figure.
        if (meta != nullptr && meta->ViewRoot != nullptr && unit.View() == nullptr) {
            unit.InitView(*meta->ViewRoot);
        }
    };
    UnitsContainerModel::DestroyUnitView = [](MetaUnitModel& unit) { unit.DestroyView(); };
}

namespace {

/// The unit's animation, bound to the body's figure, and the unit's skin on that figure.
void Animate(MetaUnitModel& unit, MetaUnitView& view, const std::shared_ptr<MetaUnitModel>& shared) {
    auto info = GameResources::Me().AnimationInfo();
    if (!info) {
        return;  // the figure stands in its setup pose; the reader has logged why
    }
    // The unit's own animation model; one made while no clip table was loaded gets one now.
    if (unit.AnimationModel == nullptr || unit.AnimationModel->AnimationsInfo == nullptr) {
        unit.AnimationModel = std::make_shared<characters::RigAnimationMetaModel>(info);
    }
    // An animation model that already has its clip table is reused, so a unit given a new view
    // goes on with the same one.
    const auto animation = unit.AnimationModel;
    // The unit is what its animation reads; the view passes on its flag changes, the unit its transitions.
    view.BindAnimation(animation, shared);
    unit.BindAnimationModel();
    // The component is added once per unit; a later view finds it and only runs Init again, on the
    // new figure.
    auto visual = unit.Get<MetaUnitVisualizationComponent>();
    if (!visual) {
        visual = unit.AddComponent(std::make_shared<MetaUnitVisualizationComponent>(unit, info));
    }
    // Asked after BindAnimation, which ties the animation to the body. With no figure the skin is
    // skipped, but the component stays on the unit.
    if (Figure* skeleton = animation->Skeleton()) {
        visual->Init(*skeleton);
    }
}

}  // namespace

// Returns null when there is no template name or the made node carries no MetaUnitView; a failure
// in Init is passed on as an exception. In each of these cases no half-made node stays in the
// scene.
MetaUnitView* MetaUnitViews::InitView(MetaUnitModel& unit, Node& parent,
                                      const std::function<void(MetaUnitView&)>& callback, const MetaUnitView* prefab) {
    Node* node = nullptr;
    if (prefab != nullptr) {
        node = EngineExtensionMethods::Copy(&prefab->GetNode(), &parent, unit.Name());
    } else {
        const std::string& name = GameResources::Me().metaUnit;
        if (name.empty()) {
            return nullptr;
        }
        node = Prefabs::CopyTemplate(name, &parent, unit.Name());
    }
    MetaUnitView* view = node != nullptr ? node->GetComponent<MetaUnitView>() : nullptr;
    if (view == nullptr) {
        if (node != nullptr) {
            node->DestroyImmediate();
        }
        return nullptr;
    }
    const auto shared = std::static_pointer_cast<MetaUnitModel>(unit.SharedUnit());
    // Has to precede Init, which reads the unit's type from the model to choose the body.
    view->SetModel(shared);
    view->UpdatePosition();
    try {
        view->Init();
    } catch (...) {
        node->DestroyImmediate();
        throw;
    }
    // Copies get no touch area or camera listener and are not entered in the table here, so
    // ViewOf, All and Look pass over them.
    if (!unit.HasFlag(UnitFlag::IsCopy)) {
        view->InitTouchTarget();
        _views[shared] = view;
        unit.UpdateViewStateByShowingHalls(std::nullopt);
    }
    Animate(unit, *view, shared);
    if (callback) {
        callback(*view);
    }
    // Listeners run after the body, animation and caller's callback are done, so they can work
    // with a finished view.
    ViewInitialized()(unit);
    unit.UpdateAnimationState();
    // Flags set before SetModel connected the view sent it no signal, so Hidden and visibility are
    // applied by hand. Without this a unit hidden from the start would appear.
    if (unit.HasFlag(UnitFlag::Hidden)) {
        node->SetActive(false);
    }
    // A copy shows its body whatever its visibility flag says.
    view->SetBodyVisible(unit.IsVisible() || unit.HasFlag(UnitFlag::IsCopy));
    return view;
}

void MetaUnitViews::DestroyView(MetaUnitModel& unit) {
    const auto it = _views.find(std::static_pointer_cast<const MetaUnitModelBase>(unit.SharedUnit()));
    // A unit without an entry, such as a copy, returns here with its flags untouched.
    if (it == _views.end()) {
        return;
    }
    if (MetaUnitView* view = it->second.Get()) {
        // Cuts the camera listener before the node is destroyed, so that a zoom change does not
        // reach a view on its way out.
        view->Clear();
        view->GetNode().Destroy();
    }
    // The entry goes before the flag is cleared, so code that answers the flag and asks ViewOf
    // already gets null.
    _views.erase(it);
    // The unit's bubble hides with its view: the bubble component answers the flag.
    unit.ClearFlag(UnitFlag::IsVisible);
}

void MetaUnitViews::SetViewOf(MetaUnitModel& unit, MetaUnitView* view) {
    const auto key = std::static_pointer_cast<const MetaUnitModelBase>(unit.SharedUnit());
    // Null removes the entry and anything else adds or replaces it; neither destroys a node.
    if (view == nullptr) {
        _views.erase(key);
    } else {
        _views[key] = view;
    }
}

MetaUnitView* MetaUnitViews::ViewOf(const MetaUnitModelBase& unit) {
    // Walks the table comparing addresses and drops dead entries on the way. The walk stops at the
    // match, so dead entries behind it stay until a later search.
    for (auto it = _views.begin(); it != _views.end();) {
        const auto held = it->first.lock();
        if (!held || it->second.Get() == nullptr) {
            // The iterator returned by erase already points at the next entry, hence the jump past
            // the increment.
            it = _views.erase(it);  // a unit gone or a view destroyed with its scene
            continue;
        }
        if (held.get() == &unit) {
            return it->second.Get();
        }
        ++it;
    }
    return nullptr;
}

std::vector<MetaUnitView*> MetaUnitViews::All() {
    std::vector<MetaUnitView*> views;
    // Dead entries are skipped but not erased here, so the table is unchanged by this call.
    for (const auto& [unit, view] : _views) {
        if (!unit.expired() && view.Get() != nullptr) {
            views.push_back(view.Get());
        }
    }
    return views;
}

MetaUnitView* MetaUnitViews::GetViewCopy(const MetaUnitModel& unit, std::optional<Direction> direction, bool showMask,
                                         bool showAttachments, bool applyOffset, Node& parent) {
    std::shared_ptr<MetaUnitModel> copy = unit.Prototype() != nullptr
                                              ? std::make_shared<MetaUnitModel>(*unit.Prototype())
                                              : std::make_shared<MetaUnitModel>(unit.UnitType, unit.UnitClass);
    // The figure wears the unit's own look, whatever skin the prototype would pick.
    copy->SetSkinHash(unit.UnitSkinHash);
    copy->SetGender(unit.UnitGender);
    // Must be set before InitView, which reads the flag to keep the copy out of the table and to
    // show its body regardless of visibility.
    copy->SetFlag(UnitFlag::IsCopy);
    copy->SetDirection(direction.value_or(Direction::Right));
    MetaUnitView* view = InitView(*copy, parent);
    if (view == nullptr) {
        return nullptr;
    }
    // The table does not hold the copy and the local pointer ends with this method, so the view
    // takes ownership. This runs SetModel a second time, which replaces the connections made in
    // InitView.
    view->SetOwnedModel(copy);
    // Animate adds this component only when the clip table is loaded; without it the copy comes
    // back with neither mask nor attachments.
    if (const auto visual = copy->Get<MetaUnitVisualizationComponent>()) {
        if (showMask) {
            visual->AddMask();
        }
        if (showAttachments) {
            visual->AddAttachments();
        }
    }
    if (applyOffset) {
        view->ApplyViewOffset();
    }
    return view;
}

std::vector<MetaUnitViews::Seen> MetaUnitViews::Look() {
    std::vector<Seen> seen;
    const Camera* camera = GameCamera::EngineCamera();
    // Without a camera or a way to ask for the screen size nothing can be projected, and the list
    // stays empty.
    if (camera == nullptr || !GameCamera::ScreenSize) {
        return seen;
    }
    const CameraView projection = camera->View(GameCamera::ScreenSize());
    for (MetaUnitView* view : All()) {
        const auto unit = view->Model();
        const TouchTarget* target = view->GetTouchTarget();
        const BoxCollider* box = target != nullptr ? target->GetNode().GetComponent<BoxCollider>() : nullptr;
        if (!unit || box == nullptr || !view->GetNode().ActiveInHierarchy() || !unit->IsVisible()) {
            continue;
        }
        // The extremes start reversed, so the first corner sets both. Corners (10, 40) and (30,
        // 20) give low (10, 20) and high (30, 40), hence a rectangle at 10, 20 that is 20 wide and
        // 20 high.
        glm::vec2 low(std::numeric_limits<float>::max());
        glm::vec2 high(std::numeric_limits<float>::lowest());
        bool behind = false;
        for (const glm::vec3& corner : box->WorldCorners()) {
            const glm::vec3 screen = projection.WorldToScreen(corner);
            // One corner at or behind the camera is enough to drop the unit, as its projected
            // position would spoil the rectangle.
            behind = behind || screen.z <= 0.0f;
            low = glm::min(low, glm::vec2(screen));
            high = glm::max(high, glm::vec2(screen));
        }
        if (behind) {
            continue;
        }
        const auto& animation = view->Animation();
        const auto& job = unit->JobRoom();
        // The value -1 marks a unit with no job room or one that does not train, which keeps it
        // apart from a real parameter value of 0.
        const int skill = job != nullptr && job->PurposeType() == RoomPurposeType::Trains
                              ? static_cast<int>(unit->GetParamByte(job->PurposeParam()))
                              : -1;
        // The values are matched to the fields of Seen by position, so a change of order there has
        // to be repeated here.
        seen.push_back({unit->LocalizedName(),
                        {low.x, low.y, high.x - low.x, high.y - low.y},
                        animation ? std::string(EnumName(animation->LastPlayed)) : std::string(),
                        static_cast<int>(unit->Level()),
                        unit->CurrentRoom() != nullptr ? std::string(EnumName(unit->CurrentRoom()->Type()))
                                                       : std::string(),
                        skill,
                        unit->HasFlag(UnitFlag::IsOnTrainingNode)});
    }
    return seen;
}

void MetaUnitViews::Reset() {
    // Only the table is emptied; the nodes are left to their scene. Listeners of ViewInitialized
    // are dropped too and have to connect again after a reset.
    _views.clear();
    ViewInitialized().DisconnectAll();
}

// Views belong to one scene; a new shell or test starts without the last run's.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register(MetaUnitViews::Reset);

}  // namespace vh
