#pragma once

#include "presentation/input/touch_action_type.h"

namespace vh {

/// Something in the scene that a touch reaches: the gesture reader hands it the kind of touch.
class ITouchable {
public:
    virtual ~ITouchable() = default;
    virtual void OnTouchAction(TouchActionType touchAction) = 0;
};

}  // namespace vh
