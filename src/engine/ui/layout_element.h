#pragma once

#include "engine/scene/component.h"

namespace vh {

class Node;

/// The sizes an element asks of a layout along one axis.
struct LayoutSize {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;  ///< its share of the space left over; 0 takes none
};

/// Anything that knows the size it wants: layout groups (from their children), labels (from their text).
class LayoutSizeSource {
public:
    virtual ~LayoutSizeSource() = default;
    /// Axis 0 is the width, 1 the height.
    [[nodiscard]] virtual LayoutSize LayoutSizeFor(int axis) const = 0;
};

/// Authored overrides of an element's layout sizes; a negative value leaves that size to the other sources.
class LayoutElement final : public ComponentOf<LayoutElement> {
public:
    [[nodiscard]] bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    void SetMin(int axis, float size) { (axis == 0 ? _minWidth : _minHeight) = size; }
    void SetPreferred(int axis, float size) { (axis == 0 ? _preferredWidth : _preferredHeight) = size; }
    void SetFlexible(int axis, float size) { (axis == 0 ? _flexibleWidth : _flexibleHeight) = size; }

    /// Applies the overrides to what the other sources asked.
    [[nodiscard]] LayoutSize Override(int axis, LayoutSize size) const;

    /// The combined sizes of a node: the largest of its sources, then its LayoutElement's overrides.
    [[nodiscard]] static LayoutSize SizeOf(const Node& node, int axis);
    /// Whether a layout group places this child (active, with a rectangle, not ignoring layout).
    [[nodiscard]] static bool TakesPart(const Node& node);

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    VH_FIELDS(LayoutElement, _ignoreLayout, _minWidth, _minHeight, _preferredWidth, _preferredHeight, _flexibleWidth,
              _flexibleHeight);
};

}  // namespace vh
