/*
 * Shows, hides and tints the plate behind a room's icon, and remembers the cap state so that
 * asking for the same one twice sets no colour again.
 */
#include "school_screens/overlays/room_icon_back.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"

namespace vh {

VH_REGISTER_COMPONENT(RoomIconBack);

RoomIconBack& RoomIconBack::Show() {
    SetFrameState(true);
    GetNode().SetActive(true);
    // The tint and the flag go back together, since SetCapState compares with the flag alone: a
    // flag left true would make the next SetCapState(true) leave the mark in its normal colour.
    Tint(_normalColor);
    _capReached = false;
    return *this;
}

void RoomIconBack::Hide() {
    GetNode().SetActive(false);
}

RoomIconBack& RoomIconBack::SetFrameState(bool active) {
    if (UiImage* frame = _frame.Get()) {
        frame->SetEnabled(active);
    }
    return *this;
}

bool RoomIconBack::FrameShown() const {
    const UiImage* frame = _frame.Get();
    return frame != nullptr && frame->Enabled();
}

RoomIconBack& RoomIconBack::SetCapState(bool capReached) {
    if (capReached != _capReached) {
        _capReached = capReached;
        Tint(capReached ? _reachedCapColor : _normalColor);
    }
    return *this;
}

void RoomIconBack::Tint(const glm::vec4& colour) {
    if (UiImage* cap = _capIndicator.Get()) {
        cap->SetColor({colour.r, colour.g, colour.b, colour.a});
    }
}

}  // namespace vh
