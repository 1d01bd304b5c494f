#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/reflection.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

/// What a bubble anchor is for: the progress bubble over a room, or the bubble over a unit's head.
enum class BubbleAnchorType : int32_t { None = 0, Progress = 1, UnitHead = 2 };
VH_ENUM(BubbleAnchorType, None, Progress, UnitHead);

/// A point of a room or unit template to which screen bubbles attach.
class BubbleAnchor final : public ComponentOf<BubbleAnchor, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BubbleAnchor";

    [[nodiscard]] BubbleAnchorType AnchorType() const { return _anchorType; }
    void SetAnchorType(BubbleAnchorType type) { _anchorType = type; }

private:
    BubbleAnchorType _anchorType = BubbleAnchorType::None;
    VH_FIELDS(BubbleAnchor, _anchorType);
};

/// A view that names its bubble anchors itself (a room through its asset, a unit through its body) instead of
/// leaving the bubble to search its children.
class IBubbleAnchors {
public:
    virtual ~IBubbleAnchors() = default;
    [[nodiscard]] virtual std::vector<BubbleAnchor*> BubbleAnchors() const = 0;
};

}  // namespace vh
