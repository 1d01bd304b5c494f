#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vh {

/// A frame-rate display that draws nothing; kept so scenes that carry it still load.
class DisplayFPS final : public ComponentOf<DisplayFPS> {
public:
    int factor = 50;
    VH_FIELDS(DisplayFPS, factor);

private:
    [[maybe_unused]] float _deltaTime = 0.0f;
};

}  // namespace vh
