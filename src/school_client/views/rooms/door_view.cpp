#include "school_client/views/rooms/door_view.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_clock.h"

namespace vh {

VH_REGISTER_COMPONENT(DoorView);

void DoorView::Init() {
    unitsCount = 0;
    if (Node* door = Moving()) {
        startPosition = door->LocalPosition();
        startRotation = door->LocalRotation();
    }
}

void DoorView::Reset() {
    unitsCount = 0;
    Node* door = Moving();
    if (door == nullptr) {
        return;
    }
    Tween::KillAll(*door);
    door->SetLocalPosition(startPosition);
    door->SetLocalRotation(startRotation);
    _state = State::None;
}

void DoorView::Open() {
    if (Moving() == nullptr) {
        return;
    }
    if (++unitsCount == 1) {
        Move(true);
    }
}

void DoorView::Close() {
    if (Moving() == nullptr) {
        return;
    }
    // Walks cut short may close more often than they opened; the count goes below 0 and the door stays shut.
    if (--unitsCount <= 0) {
        Move(false);
    }
}

void DoorView::Move(bool opening) {
    Node& door = *Moving();
    _state = opening ? State::Opening : State::Closing;
    // Tweens may overlap: a door that closes while it still opens turns back from wherever it is.
    Tween tween =
        typeOpen == TypeOpen::Sliding
            ? NodeTweens::MoveLocal(door, opening ? door.LocalPosition() + vector : startPosition, SLIDING_SECONDS)
            : NodeTweens::RotateLocalBy(door, opening ? vector : -vector, CLASSIC_SECONDS);
    Ref<DoorView> self(this);
    tween.SetClock(TweenClock::Manual()).OnComplete([self, opening] {
        if (DoorView* view = self.Get()) {
            view->_state = opening ? State::Opened : State::None;
        }
    });
}

}  // namespace vh
