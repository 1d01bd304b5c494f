#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "presentation/framework/base_behaviour.h"

namespace vh::battle_view {

/// A marker of the field: the offset a fighter takes for a difference of lines. Nothing in play reads it.
class BattleFieldOffset final : public ComponentOf<BattleFieldOffset, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleFieldOffset";

    [[nodiscard]] int LineDelta() const { return _lineDelta; }
    /// Its own local position.
    [[nodiscard]] glm::vec3 Offset();

private:
    int _lineDelta = 0;
    VH_FIELDS(BattleFieldOffset, _lineDelta);
};

}  // namespace vh::battle_view
