#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

namespace vh {

class Node;

/// Clips its subtree to its own rectangle: drawing is cut and touches outside it miss.
class RectMask final : public ComponentOf<RectMask> {
public:
    static constexpr std::string_view kTypeName = "RectMask";

    /// The screen rectangle the masks at and above a node clip it to; empty when none does.
    [[nodiscard]] static std::optional<UiRect> ClipAt(const Node& node);
    /// Whether every mask at and above a node lets the screen point through.
    [[nodiscard]] static bool PassesAt(const Node& node, glm::vec2 screen);
};

}  // namespace vh
