#pragma once

namespace vh::battle {

/// The rating of a finished fight: won, no player unit lost, inside the star time, and the stars (0 to 3). The time
/// does not enter the stars.
class BattleStarsResult final {
public:
    BattleStarsResult() = default;
    BattleStarsResult(bool win, int deadPlayerUnits, float elapsed, float timeForStar)
        : IsWin(win), AllAlive(win && deadPlayerUnits == 0), InTime(win && elapsed <= timeForStar) {
        if (!win) {
            Stars = 0;
        } else if (deadPlayerUnits == 0) {
            Stars = 3;
        } else if (deadPlayerUnits == 1) {
            Stars = 2;
        } else {
            Stars = 1;
        }
    }

    bool IsWin = false;
    bool AllAlive = false;
    bool InTime = false;
    int Stars = 0;
};

}  // namespace vh::battle
