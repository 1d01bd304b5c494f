/*
 * Keeps a teacher's animation in step with the places of its room: each place's signal leads to a
 * fresh look at all of them.
 */
#include "characters/animation/teacher_animation.h"

#include <algorithm>
#include <utility>

#include "characters/animation/rig_animation_meta_model.h"

namespace vh::characters {

TeacherAnimation::TeacherAnimation(std::shared_ptr<RigAnimationStaffModel> model) : _model(std::move(model)) {}

void TeacherAnimation::SetRoom(const std::vector<TeachingPlace*>& places) {
    // Drops the connections to the earlier places before their list is replaced.
    _connections.clear();
    _places = places;
    if (_model) {
        _model->CheckForPlay(AnimationType::Idle);
    }
    for (TeachingPlace* place : _places) {
        _connections.emplace_back(place->StateChanged().Connect([this] { OnNodeStateChanged(); }));
    }
}

void TeacherAnimation::UpdateTeachingState(bool teaching) {
    if (_model) {
        _model->CheckForPlay(teaching ? AnimationType::Teaching : AnimationType::Idle);
    }
}

void TeacherAnimation::OnNodeStateChanged() {
    // Rescans instead of counting: with two places taken, one student leaving still gives
    // Teaching.
    UpdateTeachingState(std::ranges::any_of(_places, [](const TeachingPlace* place) { return place->IsTaken(); }));
}

}  // namespace vh::characters
