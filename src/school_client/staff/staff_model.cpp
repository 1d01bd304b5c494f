/*
 * Joins a staff figure already standing in a room to the model that animates it. InitView stores
 * the view and binds a skeletal view to the animation model; TeacherModel::SetRoom then picks the
 * look, wraps the room's environment nodes as places and hands them to a TeacherAnimation. The
 * room holds its teacher by shared pointer and the teacher refers back through ThisRoom, a link
 * that TeacherView::OnDestroy uses to make the room let go.
 */
#include "school_client/staff/staff_model.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "engine/figures/figure.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/nodes_container_model.h"
#include "school_client/rooms/room_model.h"

namespace vh {

VH_REGISTER_COMPONENT(StaffView);
VH_REGISTER_COMPONENT(TeacherView);

void TeacherView::OnDestroy() {
    const auto model = std::dynamic_pointer_cast<TeacherModel>(Model());
    // The room may hold a newer teacher by now, since UpdateRoomStaff can replace it; it is
    // cleared only while it still holds this figure's model.
    if (RoomModel* room = model ? model->ThisRoom.Get() : nullptr; room != nullptr && room->Teacher == model) {
        room->Teacher = nullptr;
    }
}

StaffModel::StaffModel(std::shared_ptr<const characters::AnimationInfoObject> info)
    : AnimationModel(std::make_shared<characters::RigAnimationStaffModel>(std::move(info))) {}

StaffModel::~StaffModel() = default;

void StaffModel::BindAnimation(Node& parent, StaffView& figure) {
    characters::RigAnimationView* rig = figure.RigView();
    // The rig authored with the figure wins, then one found on the parent node; a new one is made
    // only when both are absent.
    if (rig == nullptr) {
        rig = parent.GetComponent<characters::RigAnimationView>();
    }
    if (rig == nullptr) {
        rig = &AnimationModel->InitView(parent);
    }
    rig->SetModel(AnimationModel);
    rig->Init();
}

/// Taken while a unit stands on the node; raised whenever one arrives or leaves.
class TeacherModel::Place final : public characters::TeachingPlace {
public:
    explicit Place(NodeModel& node) : _node(&node) {}
    // A place whose node reference is empty counts as free.
    [[nodiscard]] bool IsTaken() const override { return _node && !_node->CurrentUnits().empty(); }
    [[nodiscard]] Signal<>& StateChanged() override { return _node->StateChanged; }

private:
    Ref<NodeModel> _node;
};

TeacherModel::TeacherModel(std::shared_ptr<const characters::AnimationInfoObject> info) : StaffModel(std::move(info)) {}

TeacherModel::~TeacherModel() = default;

TeacherView* TeacherModel::View() const {
    // Null when there is no view or when the view is not a TeacherView, so callers check it.
    return dynamic_cast<TeacherView*>(StaffModel::View());
}

TeacherView* TeacherModel::InitView(Node& parent, TeacherView& figure) {
    return StaffModel::InitView<TeacherView>(parent, figure);
}

void TeacherModel::SetRoom(RoomModel& room) {
    TeacherView* view = View();
    const UnitParam param = view != nullptr ? view->ParamToTeach() : UnitParam::None;
    std::shared_ptr<const FigureData> data;
    if (AnimationModel->AnimationsInfo) {
        data = AnimationModel->AnimationsInfo->GetSkeletonDataAsset(UnitClass::Teacher, UnitGender::None, param, "");
    }
    // Missing data is only logged; facing, idling and places are still set up below.
    if (!data) {
        Debug::LogWarning(fmt::format("No data on {} {}", EnumName(UnitClass::Teacher), EnumName(param)));
    }
    if (Figure* skeleton = AnimationModel->Skeleton()) {
        skeleton->SetData(data);
    }
    if (view != nullptr) {
        AnimationModel->SetCurrentDirection(view->Direction());
        AnimationModel->UpdateDirection();
    }
    AnimationModel->CheckForPlay(characters::AnimationType::Idle);
    ThisRoom = &room;
    _places.clear();
    std::vector<characters::TeachingPlace*> places;
    if (room.InnerNodes) {
        for (NodeModel* node : room.InnerNodes->EnvironmentNodes()) {
            _places.push_back(std::make_unique<Place>(*node));
            // The animation gets bare pointers while _places owns the objects. Each Place has its
            // own heap allocation, so its address stays valid when the vector grows.
            places.push_back(_places.back().get());
        }
    }
    _teaching = std::make_unique<characters::TeacherAnimation>(AnimationModel);
    _teaching->SetRoom(places);
    // A room shown again with students already at work has its teacher teaching at once, not at the next change.
    UpdateTeachingState(std::ranges::any_of(_places, [](const auto& place) { return place->IsTaken(); }));
}

void TeacherModel::UpdateTeachingState(bool teaching) {
    AnimationModel->CheckForPlay(teaching ? characters::AnimationType::Teaching : characters::AnimationType::Idle);
}

}  // namespace vh
