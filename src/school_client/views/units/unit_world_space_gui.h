#pragma once

#include <string_view>

#include "base/ref.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

class Canvas;

/// The overlay that hangs over a school unit in the world (its health bar): a world canvas seen through the
/// school camera.
class UnitWorldSpaceGUI final : public ComponentOf<UnitWorldSpaceGUI, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "UnitWorldSpaceGUI";

    /// Takes the canvas of its own object and binds it to the school camera.
    void Init();
    [[nodiscard]] bool IsInitialized() const { return _initialized; }

private:
    Ref<Canvas> _canvas;
    bool _initialized = false;
};

}  // namespace vh
