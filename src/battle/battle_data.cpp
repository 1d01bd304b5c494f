#include "battle/battle_data.h"

#include <stdexcept>

#include "balance/data/game_balance.h"
#include "base/static_reset.h"

namespace vh::battle {

BattleMainConfig BattleData::Config;
int BattleData::PVELevel = 1;
int BattleData::PVELocation = 0;
bool BattleData::IsReplay = false;
bool BattleData::TutorialIsNotFinished = false;
bool BattleData::HardTutorial = false;
BattleType BattleData::CurrentType = BattleType::None;
const BattleBalance* BattleData::_balance = nullptr;

namespace {

// The campaign state and settings one game set are not the next one's.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { BattleData::Reset(); });

}  // namespace

const BattleBalance& BattleData::Balance() {
    if (_balance != nullptr) {
        return *_balance;
    }
    const BattleBalance* game = GameBalance::Battle();
    if (game == nullptr) {
        throw std::logic_error("The fight has no battle balance");
    }
    return *game;
}

void BattleData::Reset() {
    Config = BattleMainConfig{};
    PVELevel = 1;
    PVELocation = 0;
    IsReplay = false;
    TutorialIsNotFinished = false;
    HardTutorial = false;
    CurrentType = BattleType::None;
    _balance = nullptr;
}

}  // namespace vh::battle
