#pragma once

#include <string_view>

#include "battle/battle_main_config.h"
#include "battle/battle_types.h"

namespace vh {
class BattleBalance;
}

namespace vh::battle {

/// Where the campaign stands and what a fight is set up with. The fight reads the level, location, replay and
/// tutorial state from here; the campaign's advance and the stars are written back by its progress keeper.
class BattleData final {
public:
    BattleData() = delete;

    /// The visuals that dress a fighter as one of the bosses (exact case): they take the bosses' own figures.
    [[nodiscard]] static bool IsBossVisual(std::string_view visual) {
        return visual == "Boss_1" || visual == "Boss_2" || visual == "Boss_3";
    }

    /// The fight's settings asset.
    static BattleMainConfig Config;
    /// The absolute campaign level being fought (the replayed one when replaying).
    static int PVELevel;
    static int PVELocation;
    static bool IsReplay;
    /// The player's tutorial is still running; the hard tutorial is its first, scripted part.
    static bool TutorialIsNotFinished;
    static bool HardTutorial;
    /// The running fight's kind, set by the battle when it enters a fight.
    static BattleType CurrentType;

    /// The balance the fight reads: the one handed in, else the game's.
    [[nodiscard]] static const BattleBalance& Balance();
    static void SetBalance(const BattleBalance* balance) { _balance = balance; }

    /// Not replaying, not an assault, the first level of location 0.
    [[nodiscard]] static bool IsTutorialLevel() {
        return !IsReplay && CurrentType != BattleType::Assault && PVELocation == 0 && PVELevel == 1;
    }
    /// Back to a new game's state (level 1 of location 0, no replay, tutorial done, the default settings).
    static void Reset();

    // TODO(BattleSetup): the teams, the level data cache, the opponents and the rewards of a level join this
    // class with the campaign screens that choose them.

private:
    static const BattleBalance* _balance;
};

}  // namespace vh::battle
