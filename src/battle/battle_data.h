#pragma once

#include <string_view>

namespace vh::battle {

/// What a fight is set up with.
// TODO(BattleSetup): the fight's own data (sides, location, leader) joins this class with the battle.
class BattleData final {
public:
    BattleData() = delete;

    /// The visuals that dress a fighter as one of the bosses (exact case): they take the bosses' own figures.
    [[nodiscard]] static bool IsBossVisual(std::string_view visual) {
        return visual == "Boss_1" || visual == "Boss_2" || visual == "Boss_3";
    }
};

}  // namespace vh::battle
