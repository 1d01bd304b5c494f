#pragma once

#include <memory>
#include <vector>

#include "base/signal.h"

namespace vh::characters {

class RigAnimationStaffModel;

/// A place in a training room that a student takes to be taught, as the room's teacher watches it: the school's
/// teacher model sees each environment node of its room so and owns the TeacherAnimation that follows them.
class TeachingPlace {
public:
    virtual ~TeachingPlace() = default;
    /// Whether a unit stands on the place now.
    [[nodiscard]] virtual bool IsTaken() const = 0;
    /// Raised whenever a unit takes or leaves the place.
    [[nodiscard]] virtual vh::Signal<>& StateChanged() = 0;
};

/// Turns a teacher to teaching while at least one of its room's places holds a student, and back to idling when
/// the last one leaves. Each turn is asked of the staff model, which ignores a request for what already plays.
class TeacherAnimation final {
public:
    explicit TeacherAnimation(std::shared_ptr<RigAnimationStaffModel> model);

    /// Puts the teacher in a room: it idles, then follows the given places (the ones watched before are dropped).
    /// The places must outlive this object or the next call.
    void SetRoom(const std::vector<TeachingPlace*>& places);
    /// Teaching when true, else Idle.
    void UpdateTeachingState(bool teaching);

private:
    void OnNodeStateChanged();

    std::shared_ptr<RigAnimationStaffModel> _model;
    std::vector<TeachingPlace*> _places;
    std::vector<vh::ScopedConnection> _connections;
};

}  // namespace vh::characters
