/*
 * Runs one side of a fight as a group: it builds the units from the fighters, starts them after a
 * delay, passes on the win or loss and fires the automatic ultimates of assault and portal fights.
 * The constructor registers a start timer and listens for the battle's start signal, which plays
 * that timer; when it runs out, the fighters are marked as battling. Update reads the battle's
 * type and pause state and may make one unit cast. Clear undoes the registrations and drops the
 * units, and the destructor goes through it too.
 */
#include "battle/battle_player_model.h"

#include <fmt/format.h>

#include <stdexcept>

#include "balance/battle/battle_balance.h"
#include "base/logging/debug.h"
#include "balance/battle/campaign_rows.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"
#include "core/tools/random.h"

namespace vh::battle {

BattlePlayerModel::BattlePlayerModel(BattleModel& battle, const std::vector<std::shared_ptr<IBattleFighter>>& units,
                                     PlayerType type)
    : Type(type), _battleModel(battle) {
    for (const auto& unit : units) {
        Units.push_back(std::make_unique<BattleUnitModel>(battle, *this, unit, type == PlayerType::Enemy));
    }
    _startFightTimer =
        std::make_shared<Timer>(BattleData::Balance().StartDelay, Timer::Type::Once, [this] { StartFight(); });
    TimerManager::AddTimer(_startFightTimer);
    _startConnection = BattleModel::OnStart().Connect(*this, [this] { StartFightTimer(); });
}

BattlePlayerModel::~BattlePlayerModel() {
    Clear();
}

std::string BattlePlayerModel::ToString() const {
    return fmt::format("BattlePlayerModel, IsAI: {}", IsAI());
}

void BattlePlayerModel::StartFight() {
    for (const auto& unit : Units) {
        unit->MetaUnit->SetBattling(true);
    }
}

void BattlePlayerModel::StartFightTimer() {
    if (_startFightTimer) {
        _startFightTimer->Play();
    }
}

void BattlePlayerModel::StopFight() {
    Stopped = true;
    for (const auto& unit : Units) {
        unit->DismissProjectile();
    }
}

void BattlePlayerModel::Win() {
    // A dead unit is passed over, so only survivors play the win; Lose tells all of its units,
    // dead or not.
    for (const auto& unit : Units) {
        if (!unit->IsDead()) {
            unit->BattleEnd(true);
        }
    }
    if (_leader) {
        _leader->PlayWin();
    }
}

void BattlePlayerModel::Lose() {
    for (const auto& unit : Units) {
        unit->BattleEnd(false);
    }
    if (_leader) {
        _leader->PlayLose();
    }
}

bool BattlePlayerModel::IsAllUnitsDead() const {
    // A side without units counts as all dead, since the loop finds nobody alive.
    for (const auto& unit : Units) {
        if (!unit->IsDead()) {
            return false;
        }
    }
    return true;
}

void BattlePlayerModel::UnitPlacement(bool placeLeader) {
    for (const auto& unit : Units) {
        unit->SetPosition(unit->YPos(), Type);
    }
    if (placeLeader) {
        PlaceLeader();
    }
}

std::string BattlePlayerModel::LeaderName() const {
    // An enemy side whose level has no row falls through to the player's leader name.
    if (Type == PlayerType::Enemy && _battleModel.Type == BattleType::Campaign) {
        if (const PVEProgress* level = BattleData::GetCurrentPVELevel()) {
            return level->LeaderName;
        }
    }
    return BattleData::Balance().PlayerLeaderName;
}

void BattlePlayerModel::PlaceLeader() {
    _leader = _battleModel.CreateLeaderView(Type, LeaderName());
}

BattleUnitModel* BattlePlayerModel::GetUnitRandom(const BattleUnitModel* except) const {
    // An empty side throws when no exception is named, but answers null when one is.
    if (except == nullptr) {
        if (Units.empty()) {
            throw std::out_of_range("The side has no units");
        }
        return Units[static_cast<std::size_t>(Random::Range(0, static_cast<int32_t>(Units.size())))].get();
    }
    if (Units.empty()) {
        return nullptr;
    }
    if (Units.size() == 1) {
        return Units.front().get();
    }
    // Draws again until another unit comes up. In a side of three each draw misses one time in
    // three, so running out of attempts is next to impossible.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int index = Random::Range(0, static_cast<int32_t>(Units.size()));
        if (Units[static_cast<std::size_t>(index)].get() != except) {
            return Units[static_cast<std::size_t>(index)].get();
        }
    }
    throw std::runtime_error("Unit dont found!");
}

void BattlePlayerModel::Update(float deltaTime) {
    UpdateComponents(deltaTime);
    const BattleType type = _battleModel.Type;
    if (type != BattleType::Assault && type != BattleType::Portal) {
        return;
    }
    // The computer's side casts by itself regardless of this balance switch, which only governs
    // the player's side.
    if (!IsAI() && !BattleData::Balance().AssaultPlayerAutocast) {
        return;
    }
    if (_battleModel.Pause() || _assaultUnitsUltimate) {
        return;
    }
    for (const auto& unit : Units) {
        if (unit->IsDead()) {
            continue;
        }
        if (unit->Mana >= BattleData::Balance().ManaMax) {
            // One cast per call, by the first living unit in team order with full mana. The flag
            // then holds the whole side back for 0.3 seconds, whether or not the skill went off.
            unit->UseActiveSkill(true);
            _assaultUnitsUltimate = true;
            _assaultUltimateTimer = TimerManager::StartTimer(0.3f, *this, [this] { _assaultUnitsUltimate = false; });
            return;
        }
    }
}

void BattlePlayerModel::Clear() {
    _startConnection.Disconnect();
    if (_startFightTimer) {
        TimerManager::Remove(_startFightTimer);
        _startFightTimer.reset();
    }
    // Units are all cleared while the whole side still exists, and only then destroyed.
    for (const auto& unit : Units) {
        unit->Clear();
    }
    Units.clear();
    _leader.reset();
}

}  // namespace vh::battle
