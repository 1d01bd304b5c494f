#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fighter.h"
#include "battle/battle_types.h"
#include "battle/battle_views.h"
#include "core/framework/model_base.h"
#include "core/framework/timer.h"

namespace vh::battle {

class BattleModel;
class BattleUnitModel;

/// One side of a fight: its units in the order of the team they were built from, their fighting flag, their win or
/// loss, and the assault auto-cast.
class BattlePlayerModel final : public ModelBase, public IClearable {
public:
    BattlePlayerModel(BattleModel& battle, const std::vector<std::shared_ptr<IBattleFighter>>& units, PlayerType type);
    ~BattlePlayerModel() override;

    [[nodiscard]] std::string ToString() const override;
    [[nodiscard]] bool IsAI() const { return Type == PlayerType::Enemy; }

    void StartFight();
    void StartFightTimer();
    void StopFight();
    void Win();
    void Lose();
    [[nodiscard]] bool IsAllUnitsDead() const;
    /// Places and shows the units, then the leader when asked.
    void UnitPlacement(bool placeLeader);
    /// The skeleton the side's leader wears: the campaign level's own leader for the computer's side of a campaign
    /// fight, the player's leader otherwise.
    [[nodiscard]] std::string LeaderName() const;
    /// A random unit other than `except` (the only one of a one-unit side even when it is `except`).
    [[nodiscard]] BattleUnitModel* GetUnitRandom(const BattleUnitModel* except) const;
    /// The assault auto-cast.
    void Update(float deltaTime) override;
    void Clear() override;

    std::vector<std::unique_ptr<BattleUnitModel>> Units;
    PlayerType Type;
    bool Stopped = false;

private:
    void PlaceLeader();

    BattleModel& _battleModel;
    std::unique_ptr<IBattleLeaderView> _leader;
    std::shared_ptr<Timer> _startFightTimer;
    std::shared_ptr<Timer> _assaultUltimateTimer;
    bool _assaultUnitsUltimate = false;
    Connection _startConnection;
};

}  // namespace vh::battle
