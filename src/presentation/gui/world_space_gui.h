#pragma once

#include "base/ref.h"
#include "presentation/gui/base_gui.h"

namespace vh {

class Canvas;

/// The base of overlays drawn in the world (over rooms and units): its canvas is seen through the school camera.
class WorldSpaceGUI : public ComponentKind<WorldSpaceGUI, BaseGUI> {
public:
    WorldSpaceGUI() = default;
    WorldSpaceGUI(const WorldSpaceGUI& other) : ComponentKind<WorldSpaceGUI, BaseGUI>(other) {}

    void Init() override;
    BaseGUI& Open() override;

protected:
    Ref<Canvas> _canvas;
};

}  // namespace vh
