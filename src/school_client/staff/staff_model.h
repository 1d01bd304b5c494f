#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "characters/animation/teacher_animation.h"
#include "core/framework/model_base.h"
#include "school_client/staff/staff_view.h"

namespace vh {

namespace characters {
class AnimationInfoObject;
class RigAnimationStaffModel;
}  // namespace characters

class Node;
class NodeModel;
class RoomModel;

/// A staff member of the school: a figure that a room template places and this model animates.
class StaffModel : public ModelBase {
public:
    explicit StaffModel(std::shared_ptr<const characters::AnimationInfoObject> info);
    ~StaffModel() override;

    std::shared_ptr<characters::RigAnimationStaffModel> AnimationModel;

    [[nodiscard]] virtual StaffView* View() const { return _view.Get(); }
    virtual void SetView(StaffView* view) { _view = view; }
    /// The template is the figure already in the room, not something to copy: it becomes the view, and the
    /// animation model animates the figure under `parent`.
    template <typename T>
    T* InitView(Node& parent, T& figure) {
        SetView(&figure);
        BindAnimation(parent, figure);
        return &figure;
    }
    virtual StaffView* InitView(Node& parent, StaffView& figure) { return InitView<StaffView>(parent, figure); }
    /// The figure belongs to the room template and goes with the room's view.
    virtual void DestroyView() {}

private:
    void BindAnimation(Node& parent, StaffView& figure);

    Ref<StaffView> _view;
};

/// The teacher of one training room: idles while the room's places are empty and teaches while any student
/// stands at one.
class TeacherModel final : public StaffModel {
public:
    explicit TeacherModel(std::shared_ptr<const characters::AnimationInfoObject> info);
    ~TeacherModel() override;

    Ref<RoomModel> ThisRoom;

    [[nodiscard]] TeacherView* View() const;
    TeacherView* InitView(Node& parent, TeacherView& figure);
    /// Dresses the figure as the teacher of the view's skill, faces it as authored, idles, and from now on follows
    /// the room's environment places.
    void SetRoom(RoomModel& room);
    void UpdateTeachingState(bool teaching);

private:
    /// A room's environment node as a place a student is taught at.
    class Place;
    std::vector<std::unique_ptr<Place>> _places;
    std::unique_ptr<characters::TeacherAnimation> _teaching;
};

}  // namespace vh
