/*
 * Runs a fight from choosing the enemy side to handing its reward to the school. Start builds the
 * enemy side, the Play overloads field both teams and arm the start delay, and StartBattle starts
 * the round timer and sets IsRun. Update then drives both sides until UnitDie finds a wiped side
 * or the timer runs out, and both paths go through OnBattleEnd to EndBattle. Finish comes last,
 * since it drops the sides and the reward. Views and screens are optional: a headless factory
 * replaces the views, and screen calls are skipped when none are set.
 */
#include "battle/battle_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "battle/base_units_stats.h"
#include "battle/battle_data.h"
#include "battle/battle_unit_model.h"
#include "base/static_reset.h"
#include "core/events/app_events_provider.h"
#include "core/framework/timer_manager.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh::battle {
namespace {

// The shell sets the key reader for its run; a later one, or a test, starts without it.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { BattleModel::ReadDeveloperKeys = nullptr; });

}  // namespace

BattleModel::BattleModel() = default;

// The sides were built with a reference to this model, so they are cleared in the destructor's
// body, while the model's other members still exist.
BattleModel::~BattleModel() {
    EndLifetime();
    if (_player) {
        _player->Clear();
    }
    if (_enemy) {
        _enemy->Clear();
    }
}

// The signal is a function-local static, built on first use and shared by every model, so a
// listener can connect before a fight exists. It is raised on the first tick of the round timer,
// not when StartBattle is called.
Signal<>& BattleModel::OnStart() {
    static Signal<> signal;
    return signal;
}

Signal<>& BattleModel::OnEnd() {
    static Signal<> signal;
    return signal;
}

Signal<bool>& BattleModel::OnPause() {
    static Signal<bool> signal;
    return signal;
}

// Raised at once when a toggle is accepted, with the new state; OnPause follows with the same
// state after the fade's length.
Signal<bool>& BattleModel::OnPauseStarted() {
    static Signal<bool> signal;
    return signal;
}

std::unique_ptr<IBattleUnitView> BattleModel::CreateUnitView(BattleUnitModel& unit) {
    return _views != nullptr ? _views->CreateUnitView(unit) : _headless.CreateUnitView(unit);
}

std::unique_ptr<IBattleLeaderView> BattleModel::CreateLeaderView(PlayerType side, const std::string& skeleton) {
    return _views != nullptr ? _views->CreateLeaderView(side, skeleton) : _headless.CreateLeaderView(side, skeleton);
}

// The keys are read even with no fight running; Units is empty then, so a toggle touches no
// fighter. Both key toggles pass false for affectTimer and so leave the round timer alone.
void BattleModel::Update(float deltaTime) {
    if (ReadDeveloperKeys) {
        const DeveloperKeys keys = ReadDeveloperKeys();
        if (keys.pauseReleased) {
            TogglePause(nullptr, true, false);
        }
        if (keys.debugPressed) {
            _debugInfo = !_debugInfo;
            if (_screens != nullptr) {
                _screens->EnableDebugInfo(_debugInfo);
            }
            TogglePause(nullptr, true, false);
        }
    }
    if (IsRun && _player && _enemy) {
        _player->Update(deltaTime);
        _enemy->Update(deltaTime);
    }
}

FightMode BattleModel::GetFightMode() {
    return BattleData::Config.FightMode;
}

// Both sides are built before either starts, because GetOwner and GetEnemy dereference both.
// Initialize has to come before the area calls, since it creates the area and the round timer.
void BattleModel::Play(BattleType type, const std::vector<std::shared_ptr<IBattleFighter>>& team,
                       const std::vector<std::shared_ptr<IBattleFighter>>& enemies, bool showPreBattle) {
    Type = type;
    BattleData::CurrentType = type;
    if (_enemy) {
        _enemy->Clear();
    }
    _enemy = std::make_shared<BattlePlayerModel>(*this, enemies, PlayerType::Enemy);
    if (_player) {
        _player->Clear();
    }
    _player = std::make_shared<BattlePlayerModel>(*this, team, PlayerType::Player);
    _player->StartFight();
    _enemy->StartFight();
    Initialize();
    _area->CreateLocationObject(false);
    _area->ApplyCameraSettings();
    _enemy->UnitPlacement(true);
    _player->UnitPlacement(false);
    if (_views != nullptr) {
        _views->PlayBattleMusic();
    }

    const BattleBalance& balance = BattleData::Balance();
    // The pre-battle screen adds its time to this delay: a start delay of 1 and a pre-battle delay
    // of 2 would start the round after 3. A total of 0 starts it within this call.
    float delay =
        BattleData::HardTutorial && BattleData::PVELevel() == 1 ? balance.StartTutorialDelay : balance.StartDelay;
    if (showPreBattle) {
        if (_screens != nullptr) {
            _screens->ShowPreBattle();
            _screens->TimerSetActive(true);
        }
        delay += PRE_BATTLE_DELAY;
    }
    SetActiveCards(_showUnitCards);
    if (delay > 0.0f) {
        _startDelayTimer = TimerManager::StartTimer(delay, *this, [this] { StartBattle(); });
    } else {
        StartBattle();
    }
    // Tells Finish that there is a fight to close, and is one of the conditions for
    // TakeUngrantedReward.
    _initialized = true;
}

// Resets what the previous fight left, including actions still waiting for a fade, which may refer
// to units of the old sides.
void BattleModel::Initialize() {
    _winner = PlayerType::None;
    _finished = false;
    _pause = false;
    _pauseTransition = false;
    _roundStarted = false;
    _afterFade.clear();
    _area = _views != nullptr ? _views->CreateAreaView() : _headless.CreateAreaView();
    _battleTimer = TimerManager::AddTimer();
    _battleTimer->OnEnd.Connect(*this, [this] { OnTimeIsEnd(); });
}

void BattleModel::StartBattle() {
    if (_screens != nullptr) {
        _screens->ShowBattleUI();
    }
    // The flag lets only the first tick announce the round; later ticks just update the timer on
    // the screen.
    _battleTimer->OnTick.Connect(*this, [this](float elapsed) {
        if (!_roundStarted) {
            _roundStarted = true;
            OnStart()();
            AppEventsProvider::TriggerEvent(BattleEvents::BattleStageStarted,
                                            {static_cast<uint8_t>(BattleData::PVELevel()), int32_t{1}});
        }
        if (_screens != nullptr) {
            _screens->UpdateTimer(elapsed);
        }
    });
    _battleTimer->Play(BattleData::Balance().RoundTime);
    AppEventsProvider::TriggerEvent(BattleEvents::Start, {Type, _clock ? _clock() : 0.0f});
    IsRun = true;
    StarsResult = BattleStarsResult{};
    // Kept because a win can move PVELevel on, while RestoreLastBattleResourcesAndUnits needs the
    // level that was actually fought.
    LastPlayedLevel = BattleData::PVELevel();
}

// Flips the pause and returns true, or returns false and changes nothing while an earlier toggle
// is still fading. The excepted unit keeps its own state, so a caster can act while the others
// stand still; on pausing, only its projectile is dismissed.
bool BattleModel::TogglePause(BattleUnitModel* exceptUnit, bool animateFade, bool affectTimer) {
    if (_pauseTransition) {
        return false;
    }
    _pauseTransition = true;
    _pause = !_pause;
    for (BattleUnitModel* unit : Units()) {
        if (unit != exceptUnit) {
            unit->TogglePause();
        } else if (_pause) {
            unit->DismissProjectile();
        }
    }
    OnPauseStarted()(_pause);
    // Only an animated pause darkens the field. A resume, or a toggle without animation, goes to
    // 0.
    const float value = animateFade && _pause ? FADE_MAX_VALUE : 0.0f;
    const float duration = animateFade ? FADE_DURATION : 0.0f;
    if (_area != nullptr) {
        _area->FadeTo(value, duration, [this] { OnPauseFaded(); });
    } else if (duration > 0.0f) {
        // No field to fade: the fade's length still holds further toggles back.
        TimerManager::StartTimer(duration, *this, [this] { OnPauseFaded(); });
    } else {
        OnPauseFaded();
    }
    // Copied so that the delayed signal reports this toggle's state, even if _pause has changed by
    // the time the timer fires.
    const bool paused = _pause;
    TimerManager::StartTimer(duration, *this, [paused] { OnPause()(paused); });
    if (affectTimer && _battleTimer != nullptr) {
        _battleTimer->SetIsPaused(_pause);
    }
    return true;
}

void BattleModel::SetActiveCards(bool value) {
    if (_screens != nullptr) {
        _screens->SetActiveCards(value);
    }
}

// Ends the transition before running the waiting actions, because one of them may toggle the pause
// again and would otherwise be refused.
void BattleModel::OnPauseFaded() {
    _pauseTransition = false;
    // The list is moved out first, so an action that queues itself again lands in a fresh list and
    // does not disturb this loop.
    auto waiting = std::move(_afterFade);
    _afterFade.clear();
    for (auto& action : waiting) {
        action();
    }
}

// Lifts the pause around a caster and then runs the follow-up. During a fade the whole call is
// queued and tried again from OnPauseFaded. If two calls wait, the first resumes the fight and the
// second finds _pause already false and only runs its follow-up. The caster is held by reference,
// so it must outlive the wait.
void BattleModel::ResumeFromUltimate(BattleUnitModel& caster, std::function<void()> then) {
    if (!_pause) {
        if (then) {
            then();
        }
        return;
    }
    if (_pauseTransition) {
        _afterFade.push_back(
            [this, &caster, then = std::move(then)]() mutable { ResumeFromUltimate(caster, std::move(then)); });
        return;
    }
    TogglePause(&caster, true, false);
    if (then) {
        then();
    }
}

// Checks the player's whole team, whichever unit was hit, and raises the event on each call while
// the share is at 45 percent or less. Current health is cut to whole points and the maximum is
// not: four units at 45.9 of 100 count as 180 of 400, exactly 0.45, and raise it.
void BattleModel::UnitTakeDamage(BattleUnitModel& unit) {
    (void)unit;
    if (!_player) {
        return;
    }
    float health = 0.0f;
    float maxHealth = 0.0f;
    for (const auto& member : _player->Units) {
        health += std::trunc(member->MetaUnit->Health());
        maxHealth += member->MetaUnit->MaxHealth();
    }
    if (maxHealth > 0.0f && health / maxHealth <= 0.45f) {
        AppEventsProvider::TriggerEvent(BattleEvents::PlayerTeamHave45PercentsHP, {});
    }
}

// The player's side is checked first, so if both sides are wiped out the enemy wins.
PlayerType BattleModel::GetWinner() const {
    if (_player && _player->IsAllUnitsDead()) {
        return PlayerType::Enemy;
    }
    if (_enemy && _enemy->IsAllUnitsDead()) {
        return PlayerType::Player;
    }
    return PlayerType::None;
}

// Deaths before the round starts, or after a winner is known, are ignored, so a fight is decided
// here once.
void BattleModel::UnitDie(BattleUnitModel& unit) {
    (void)unit;
    if (!IsRun || _winner != PlayerType::None) {
        return;
    }
    _winner = GetWinner();
    if (_winner != PlayerType::None) {
        PlayWinLoseAnimation(_winner);
        OnBattleEnd(_winner);
    }
}

// A campaign fight that runs out of time counts as lost; other kinds end with no winner. The
// result is passed on as an argument and _winner stays None, so Finish hands over no reward.
void BattleModel::OnTimeIsEnd() {
    if (!IsRun) {
        return;
    }
    OnBattleEnd(Type == BattleType::Campaign ? PlayerType::Enemy : PlayerType::None);
}

float BattleModel::Elapsed() const {
    return _battleTimer ? std::max(0.0f, _battleTimer->Elapsed()) : 0.0f;
}

// Settles the reward, stars and campaign progress, then stops the fight. The end screen opens
// after a delay, so the closing animations can be seen first.
void BattleModel::OnBattleEnd(PlayerType winner) {
    TimerManager::StartTimer(BattleData::Config.SHOW_BATTLE_WINER_DELAY, *this, [this, winner] {
        if (_screens != nullptr) {
            _screens->ClosePreBattle();
            _screens->Open(UIType::End, 0, 0, winner);
        }
    });
    // Level, location and replay are read up front: IncLevel can move the position and EndBattle
    // ends the replay, yet the event and the stars belong to the level just fought.
    const int level = BattleData::PVELevel();
    const int location = BattleData::PVELocation();
    const bool replay = BattleData::IsReplay();
    AppEventsProvider::TriggerEvent(MetaEvents::BattleEnd, {winner == PlayerType::Player, static_cast<uint8_t>(level),
                                                            static_cast<uint8_t>(location), !replay});
    AppEventsProvider::TriggerEvent(MetaEvents::TEST, {static_cast<uint8_t>(location)});
    if (Type == BattleType::Assault) {
        const auto opponent = BattleData::PVPPlayerData();
        BattleData::PVPReward = PveReward(opponent != nullptr ? opponent->Rewards : std::vector<Reward>{});
        if (_school != nullptr) {
            _school->OnAssaultFinished(winner == PlayerType::Player);
        }
    }
    // The reward must be taken before IncLevel, since CurrentReward looks it up by the current
    // level. A replay gets a randomized copy. LastLevelReward holds its own value, so it can be
    // moved out later without touching the balance.
    LastLevelReward.reset();
    if (Type == BattleType::Campaign) {
        if (const PveReward* reward = BattleData::CurrentReward()) {
            LastLevelReward = replay ? reward->GetCopyWithRandomizedRewards() : *reward;
        }
    } else if (BattleData::PVPReward) {
        LastLevelReward = replay ? BattleData::PVPReward->GetCopyWithRandomizedRewards() : *BattleData::PVPReward;
    }
    int dead = 0;
    for (const auto& member : _player->Units) {
        dead += member->IsDead() ? 1 : 0;
    }
    // Elapsed is read here while the round timer still exists and has not been stopped.
    StarsResult =
        BattleStarsResult(winner == PlayerType::Player, dead, Elapsed(), BattleData::Balance().BattleTimeForStar);
    if (Type == BattleType::Campaign) {
        // Progress goes either to the attached receiver or straight to the player's data, not to
        // both, so a win advances the campaign once.
        if (_progress != nullptr) {
            _progress->IncLevel(winner);
            _progress->SetLevelStars(level, StarsResult.Stars);
        } else {
            BattleData::IncLevel(winner);
            if (const auto data = BattleData::Data()) {
                data->SetLevelStars(level, StarsResult.Stars);
            }
        }
    }
    EndBattle();
    if (_battleTimer) {
        _battleTimer->Stop();
    }
    if (_screens != nullptr) {
        _screens->TimerSetActive(false);
    }
}

// OnEnd is raised while IsRun is still true. The two show flags return to true, so the choices
// made in StartSingleBattle last for one fight.
void BattleModel::EndBattle() {
    _player->StopFight();
    _enemy->StopFight();
    PlayWinLoseAnimation(_winner);
    OnEnd()();
    IsRun = false;
    _finished = true;
    _showPreBattle = true;
    _showUnitCards = true;
    AppEventsProvider::TriggerEvent(BattleEvents::End, {Type, _winner});
    if (_winner == PlayerType::Player) {
        AppEventsProvider::TriggerEvent(Type == BattleType::Campaign ? GlobalEvents::PvEWin : GlobalEvents::PvPWin, {});
    }
    BattleData::SetIsReplay(false);
    if (_views != nullptr) {
        _views->EndBattleMusic();
    }
}

void BattleModel::PlayWinLoseAnimation(PlayerType winner) {
    if (winner == PlayerType::Player) {
        _enemy->Lose();
        _player->Win();
    } else if (winner == PlayerType::Enemy) {
        _player->Lose();
        _enemy->Win();
    }
}

// The sides are dropped and the school is told of the return even when no fight was played. The
// rest runs only after a fight, and clearing _initialized first keeps a second call from handing
// over the reward again.
void BattleModel::Finish() {
    if (_player) {
        _player->Clear();
        _player.reset();
    }
    if (_enemy) {
        _enemy->Clear();
        _enemy.reset();
    }
    _enemyFighters.clear();
    _hasEnemySide = false;
    BattleData::SetIsReplay(false);
    if (_school != nullptr) {
        _school->ReturnFromBattle();
    }
    if (!_initialized) {
        return;
    }
    _initialized = false;
    // Only a win keeps its reward; after any other result the school receives null.
    if (_winner != PlayerType::Player) {
        LastLevelReward.reset();
    }
    if (_school != nullptr) {
        _school->OnBattleFinished(LastLevelReward ? &*LastLevelReward : nullptr);
    }
    LastLevelReward.reset();
    for (const auto& unit : BattleData::Team()) {
        BaseUnitsStats::SetUnitEnergyAfterBattle(*unit);
    }
    _area.reset();
    if (_views != nullptr) {
        _views->FlushViews();
    }
    Clear();
}

// Selects the fight's kind and builds its enemy side without starting it. A type outside the
// listed cases throws.
void BattleModel::Start(BattleType type, bool single) {
    Type = type;
    BattleData::CurrentType = type;
    _enemyFighters.clear();
    _hasEnemySide = false;
    switch (type) {
        case BattleType::Campaign:
            OnSelectedLevelForReplay();
            break;
        case BattleType::None:
            break;
        case BattleType::PVP:
        case BattleType::Assault:
        case BattleType::Portal:
            // The enemy side is the generated opponent's team.
            if (const auto opponent = BattleData::PVPPlayerData()) {
                for (const auto& unit : opponent->Units) {
                    _enemyFighters.push_back(std::make_shared<SchoolFighter>(unit));
                }
            }
            // Set even without an opponent, so Play does not switch to campaign mode; it finds an
            // empty enemy list and refuses the fight instead.
            _hasEnemySide = true;
            break;
        default:
            throw std::out_of_range("type");
    }
    if (_screens != nullptr) {
        TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
            *this, [this] { _screens->Redraw(false); }, 1));
        if (!single) {
            const bool team = type == BattleType::PVP || type == BattleType::Assault || type == BattleType::Portal;
            _screens->Open(team ? UIType::Team : UIType::Levels, 0, -1, PlayerType::None);
        }
    }
}

// Units and Monsters run in parallel, so one index pairs each unit with the row it was built from.
void BattleModel::OnSelectedLevelForReplay() {
    _enemyFighters.clear();
    _hasEnemySide = false;
    // A finished campaign has no current level until a replay is chosen: no side is built for it.
    if (const BattleData::LevelData* level = BattleData::GetCurrentLevelData()) {
        for (std::size_t i = 0; i < level->Units.size(); ++i) {
            _enemyFighters.push_back(std::make_shared<SchoolFighter>(level->Units[i], level->Monsters[i]));
        }
        _hasEnemySide = true;
    }
}

// Fields the school's current team against the given opponent, or against the side Start built
// when none is given. Returns false, with a log line, when either side is empty or the whole team
// is knocked out. One unit still standing is enough to fight.
bool BattleModel::Play(const std::shared_ptr<PVPPlayerData>& enemy) {
    if (enemy != nullptr) {
        // The opponent as it stands now: its team is fielded afresh, so that the fight reads the attackers'
        // strength at the moment it starts.
        _enemyFighters.clear();
        for (const auto& unit : enemy->Units) {
            _enemyFighters.push_back(std::make_shared<SchoolFighter>(unit));
        }
        _hasEnemySide = true;
    }
    if (!_hasEnemySide && _school != nullptr) {
        // A single fight from outside battle mode enters it first.
        _school->SwitchToBattleMode(BattleType::Campaign, true);
    }
    std::vector<std::shared_ptr<IBattleFighter>> team;
    for (const auto& unit : BattleData::Team()) {
        team.push_back(std::make_shared<SchoolFighter>(unit));
    }
    if (team.empty() || _enemyFighters.empty()) {
        BattleData::Log(fmt::format("No fight: {} team units against {} enemies", team.size(), _enemyFighters.size()));
        return false;
    }
    // A team knocked out to the last unit (a lost fight leaves it so until the school heals it) would only stand
    // there until the round's time-out.
    if (std::none_of(team.begin(), team.end(), [](const auto& unit) { return !unit->IsDisabled(); })) {
        BattleData::Log(fmt::format("No fight: all {} team units are knocked out", team.size()));
        return false;
    }
    Play(Type, team, _enemyFighters, _showPreBattle);
    return true;
}

// Does nothing during a running fight. With screens attached the start is left to them; otherwise
// the fight begins here.
void BattleModel::StartSingleBattle(bool showPreBattle, bool showUnitCards) {
    if (IsRun) {
        return;
    }
    _showPreBattle = showPreBattle;
    _showUnitCards = showUnitCards;
    if (_screens != nullptr) {
        _screens->StartBattle(0);
    } else {
        Play();
    }
}

void BattleModel::ReturnToMeta() {
    Finish();
}

// Heals the team and gives back the food price of the last level fought. A level outside the rows
// refunds 0: with 10 rows, levels 0 to 9 have a price and level 10 does not.
void BattleModel::RestoreLastBattleResourcesAndUnits() {
    for (const auto& unit : BattleData::Team()) {
        SchoolFighter(unit).FullHeal();
    }
    const auto& rows = BattleData::Balance().PVE;
    const int price = LastPlayedLevel >= 0 && static_cast<std::size_t>(LastPlayedLevel) < rows.size()
                          ? rows[static_cast<std::size_t>(LastPlayedLevel)].Price
                          : 0;
    if (const auto data = BattleData::Data()) {
        data->AddCurrency(CurrencyType::Food, price, CurrencySource::Earned);
    }
    if (_school != nullptr) {
        _school->OnBattleResourcesRestored(Localization::Localized("restored_resources", price));
    }
}

// Hands over a won fight's reward before Finish does. The reward leaves the model, so a later
// Finish passes null to the school and it is not granted twice.
std::optional<PveReward> BattleModel::TakeUngrantedReward() {
    if (!_initialized || !_finished || _winner != PlayerType::Player || !LastLevelReward) {
        return std::nullopt;
    }
    std::optional<PveReward> reward = std::move(LastLevelReward);
    // A moved-from optional still counts as holding a value, so it has to be emptied explicitly.
    LastLevelReward.reset();
    return reward;
}

// LastPlayedLevel and StarsResult are left alone, so they can still be read after Finish.
void BattleModel::Clear() {
    _winner = PlayerType::None;
    _battleTimer.reset();
    _startDelayTimer.reset();
    _afterFade.clear();
    _pause = false;
    _pauseTransition = false;
    TimerManager::RemoveAllTimers();
}

// Fills the player's side only, and only during a running fight.
void BattleModel::AddFullEnergy() {
    if (!IsRun || !_player) {
        return;
    }
    for (const auto& unit : _player->Units) {
        unit->ReceiveMana(BattleData::Balance().ManaMax, false, true);
    }
}

void BattleModel::KillEnemies() {
    if (!IsRun || !_enemy) {
        return;
    }
    for (const auto& unit : _enemy->Units) {
        unit->Kill();
    }
}

// Units are matched by address. One that is not on the player's side is taken to be the enemy's,
// so both sides must exist and the unit must belong to one of them.
BattlePlayerModel& BattleModel::GetOwner(const BattleUnitModel& unit) const {
    for (const auto& member : _player->Units) {
        if (member.get() == &unit) {
            return *_player;
        }
    }
    return *_enemy;
}

BattlePlayerModel& BattleModel::GetEnemy(const BattleUnitModel& unit) const {
    return &GetOwner(unit) == _player.get() ? *_enemy : *_player;
}

// Lists the player's units first, then the enemy's, or nothing unless both sides exist. The
// pointers do not own the units, so they must not be kept past the sides.
std::vector<BattleUnitModel*> BattleModel::Units() const {
    std::vector<BattleUnitModel*> units;
    if (!_player || !_enemy) {
        return units;
    }
    for (const auto& unit : _player->Units) {
        units.push_back(unit.get());
    }
    for (const auto& unit : _enemy->Units) {
        units.push_back(unit.get());
    }
    return units;
}

}  // namespace vh::battle
