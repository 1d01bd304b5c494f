#pragma once

#include <string_view>

#include "base/ref.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui.h"

namespace vh {

class Canvas;

/// The base of the overlays drawn in the world (over rooms and units): a screen whose own canvas is seen through
/// the school camera.
class WorldSpaceGUI : public ComponentKind<WorldSpaceGUI, BaseGUI> {
public:
    WorldSpaceGUI() = default;
    WorldSpaceGUI(const WorldSpaceGUI& other) : ComponentKind<WorldSpaceGUI, BaseGUI>(other) {}

    /// Binds the canvas on the screen's own object to the school camera, then the screen's own initialisation.
    void Init() override;
    /// Initialises first when needed.
    BaseGUI& Open() override;

    [[nodiscard]] Canvas* GetCanvas() const { return _canvas.Get(); }

protected:
    Ref<Canvas> _canvas;
};

/// A button of a world-space overlay.
class WorldSpaceButton final : public ComponentOf<WorldSpaceButton, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "WorldSpaceButton";
};

}  // namespace vh
