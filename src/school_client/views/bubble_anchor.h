#pragma once

#include <cstdint>
#include <string_view>

#include "base/reflection.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

/// Which bubble an anchor is meant for.
enum class BubbleAnchorType : int32_t { None = 0, Progress = 1, UnitHead = 2 };
VH_ENUM(BubbleAnchorType, None, Progress, UnitHead);

/// A marker in a room or unit template: the point a screen bubble of its type hangs from.
class BubbleAnchor final : public ComponentOf<BubbleAnchor, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BubbleAnchor";

    [[nodiscard]] BubbleAnchorType AnchorType() const { return _anchorType; }

private:
    BubbleAnchorType _anchorType = BubbleAnchorType::None;
    VH_FIELDS(BubbleAnchor, _anchorType);
};

}  // namespace vh
