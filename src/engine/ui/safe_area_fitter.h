#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace vh {

/// Fits chosen edges of its rectangle's anchors to the screen's safe area (the part free of notches and rounded
/// corners), and again whenever the safe area or the screen changes (a rotation). With no edge chosen it changes
/// nothing.
class SafeAreaFitter final : public ComponentOf<SafeAreaFitter> {
public:
    void SetEdges(bool left, bool right, bool bottom, bool top) {
        _left = left;
        _right = right;
        _bottom = bottom;
        _top = top;
    }
    /// When an axis is not kept, the full screen extent stands in for the safe area's on that axis.
    void SetKeepAxes(bool horizontal, bool vertical) {
        _keepHorizontal = horizontal;
        _keepVertical = vertical;
    }
    /// Applies the current safe area now when it differs from the one last applied.
    void Refresh();

    void Update(const FrameTime&) override { Refresh(); }

private:
    bool _keepHorizontal = true;
    bool _keepVertical = true;
    bool _left = false;
    bool _right = false;
    bool _bottom = false;
    bool _top = false;
    VH_FIELDS(SafeAreaFitter, _keepHorizontal, _keepVertical, _left, _right, _bottom, _top);

    struct Applied {
        UiRect area;
        glm::vec2 screen{0.0f};
        bool any = false;
    } _applied;
};

}  // namespace vh
