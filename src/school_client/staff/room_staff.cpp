/*
 * Replaces the room's teacher: the old one is let go first, so a null figure leaves the room
 * without any.
 */
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/rooms/room_model.h"
#include "school_client/staff/staff_model.h"

namespace vh {

void RoomModel::UpdateRoomStaff(TeacherView* staffFigure) {
    Teacher = nullptr;
    if (staffFigure == nullptr) {
        return;
    }
    auto teacher = std::make_shared<TeacherModel>(GameResources::Me().AnimationInfo());
    teacher->InitView(staffFigure->GetNode(), *staffFigure);
    staffFigure->SetModel(teacher);
    // SetRoom reads skill and direction from the view, so InitView has to come first.
    teacher->SetRoom(*this);
    Teacher = std::move(teacher);
}

}  // namespace vh
