/*
 * Copies three durations into static fields of BaseGUIBehaviour, replacing the values held there
 * before.
 */
#include "presentation/settings/timings.h"

#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

void Timings::Init() const {
    BaseGUIBehaviour::PositionAnimTime = uiPosition;
    BaseGUIBehaviour::ScaleAnimTime = uiScale;
    BaseGUIBehaviour::RotationAnimTime = uiRotation;
}

}  // namespace vh
