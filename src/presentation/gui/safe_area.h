#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_rect.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// Fits chosen anchors of a panel to the screen's safe area (the part free of notches and rounded corners), edge by
/// edge, and again whenever the safe area changes. `_top` moves the minimum y anchor (the panel's lower edge) and
/// `_bottom` the maximum one, as the screens are authored.
class SafeArea final : public ComponentOf<SafeArea, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "SafeArea";
    void Awake() override;
    void Update(const FrameTime& time) override;

    /// Applies a safe area (screen pixels, origin lower left) on a screen of that size.
    void Apply(const UiRect& area, glm::vec2 screen);
    void SetEdges(bool left, bool right, bool top, bool bottom) {
        _left = left;
        _right = right;
        _top = top;
        _bottom = bottom;
    }

private:
    Ref<RectTransform> _panel;
    bool _x = true;
    bool _y = true;
    bool _left = false;
    bool _right = false;
    bool _top = false;
    bool _bottom = false;
    VH_FIELDS(SafeArea, _x, _y, _left, _right, _top, _bottom);

    UiRect _lastSafeArea;
    bool _applied = false;
};

}  // namespace vh

// TODO(MetaDevUI): `NewSafeArea`, which writes the safe area and the device into the developer overlay's other-info
// text every frame, comes with the developer overlay.
