#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "characters/animation/rig_animation_view.h"
#include "core/enums/room_enums.h"
#include "core/enums/unit_enums.h"
#include "presentation/framework/base_view.h"

namespace vh {

class StaffModel;

/// A staff figure placed in a room template: the figure's own object, with the skeletal view that animates it.
class StaffView : public ComponentOf<StaffView, BaseView<StaffModel>> {
public:
    static constexpr std::string_view kTypeName = "StaffView";

    StaffView() = default;
    StaffView(const StaffView& other) : ComponentOf<StaffView, BaseView<StaffModel>>(other), _rigView(other._rigView) {}

    /// The skeletal view authored with the figure; none makes the model add its own.
    [[nodiscard]] characters::RigAnimationView* RigView() const { return _rigView.Get(); }

private:
    Ref<characters::RigAnimationView> _rigView;
    VH_FIELDS(StaffView, _rigView);
};

/// The teacher's spot in a training room: which skill the room teaches, which picks the teacher's look, and which
/// way the teacher faces, whatever side of the building the room is on.
class TeacherView final : public ComponentOf<TeacherView, StaffView> {
public:
    static constexpr std::string_view kTypeName = "TeacherView";

    TeacherView() = default;
    TeacherView(const TeacherView& other)
        : ComponentOf<TeacherView, StaffView>(other),
          _paramToTeach(other._paramToTeach),
          _direction(other._direction) {}

    [[nodiscard]] UnitParam ParamToTeach() const { return _paramToTeach; }
    [[nodiscard]] vh::Direction Direction() const { return _direction; }
    /// Tells the room its teacher goes with the figure.
    void OnDestroy() override;

private:
    UnitParam _paramToTeach = UnitParam::None;
    vh::Direction _direction = vh::Direction::Left;
    VH_FIELDS_DERIVED(TeacherView, StaffView, _paramToTeach, _direction);
};

}  // namespace vh
