// The growth and the needs of a school unit: its training clock, its work, experience and levels, and its health.

#include <algorithm>
#include <cmath>

#include "balance/building/building_balance.h"

#include "balance/data/game_balance.h"
#include "base/static_reset.h"
#include "core/framework/models.h"
#include "core/tools/numerics.h"
#include "school_model/building/room_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/navigation/navigation_logic.h"
#include "school_model/tools/enum_tools.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

// One signal serves all units and is created on first use. Its handlers stay connected until they
// are removed, which the reset hook at the end of the file does for all of them.
Signal<MetaUnitModelBase&>& MetaUnitModelBase::LevelUpEvent() {
    static Signal<MetaUnitModelBase&> signal;
    return signal;
}

void MetaUnitModelBase::Update(float deltaTime) {
    // A unit waiting for its destiny or being dragged gets neither training, work nor needs; only
    // its components still run.
    if (!HasFlag(UnitFlag::WaitingForDestiny) && !HasFlag(UnitFlag::Dragging)) {
        // These states stop training and work but not needs, so health keeps changing while the
        // unit is disabled or on a mission.
        const bool held = HasFlag(UnitFlag::Disabled) || CachedBalance.PauseRoomAction ||
                          HasFlag(UnitFlag::OnMission) || HasFlag(UnitFlag::InPortal) ||
                          HasFlag(UnitFlag::MovingToNewEnvironment);
        if (!held) {
            TryChangeLeftTrainingTime(deltaTime);
            TryUpdateWorking(deltaTime);
        }
        const auto root = Models::Get<MetaModelBase>();
        // In the hard tutorial only health is processed. Without a root model the full list of
        // needs is used.
        UpdateNeeds(deltaTime, root != nullptr && root->IsHardTutorial());
    }
    UpdateComponents(deltaTime);
}

// Counts the current training cycle down. Reaching zero only raises WaitingForExpPickup; the
// experience itself is handed out later by ReceiveTrainingRoomExp, which also starts the next
// cycle. While the flag is up the clock stands still, so waiting time does not count towards the
// next cycle.
bool MetaUnitModelBase::TryChangeLeftTrainingTime(float delta) {
    const UnitParam skill = CachedBalance.TrainingSkill;
    if (skill == UnitParam::None || skill == UnitParam::AbilityFlag || HasFlag(UnitFlag::WaitingForExpPickup) ||
        HasFlag(UnitFlag::LevelCapReached)) {
        return true;
    }
    // This is a reference into Params, so the subtraction and the reset below change the stored
    // time directly. With 0.5 left and a delta of 0.7 the result of -0.2 is stored as 0, and the
    // overshoot is not carried over.
    float& left = Params[UnitParam::LeftTrainingTime];
    left -= delta;
    if (left > 0.0f) {
        return true;
    }
    left = 0.0f;
    SetFlag(UnitFlag::WaitingForExpPickup);
    return true;
}

// Adds experience to the trained skill's counter but never raises the level. The counter stops at
// NextLevelExp: 95 plus 10 with a need of 100 is kept as 100, and the unit then waits for pickup.
// False is returned only at the level cap; a unit with nothing to train, or one already waiting,
// answers true unchanged.
bool MetaUnitModelBase::TryIncreaseExperience(float delta) {
    const UnitParam skill = CachedBalance.TrainingSkill;
    if (skill == UnitParam::None || skill == UnitParam::AbilityFlag || HasFlag(UnitFlag::WaitingForExpPickup)) {
        return true;
    }
    if (HasFlag(UnitFlag::LevelCapReached)) {
        return false;
    }
    float& exp = Params[CachedBalance.TrainingSkillExp];
    exp += delta;
    if (exp >= static_cast<float>(CachedBalance.NextLevelExp)) {
        exp = static_cast<float>(CachedBalance.NextLevelExp);
        SetFlag(UnitFlag::WaitingForExpPickup);
    }
    return true;
}

void MetaUnitModelBase::TryUpdateWorking(float deltaTime) {
    if (CachedBalance.WorkingSkill == UnitParam::None) {
        return;
    }
    if (const auto job = JobRoom()) {
        // The contribution is scaled by the step length, so the work done does not depend on how
        // time is cut into steps.
        job->ChangeCustomValue(CachedBalance.WorkerFactor * deltaTime);
    }
}

// Collects a finished cycle from the room the unit works in. The first value tells whether the
// cycle was collected, not whether a level was gained.
std::pair<bool, MetaUnitModelBase::ExpIncreaseResult> MetaUnitModelBase::ReceiveTrainingRoomExp(bool isSpeedUp) {
    const auto job = JobRoom();
    // A speed-up stands in only for the finished clock. The unit must still be on its training
    // node and below its cap.
    const bool ready = (HasFlag(UnitFlag::WaitingForExpPickup) || isSpeedUp) && HasFlag(UnitFlag::IsOnTrainingNode) &&
                       !HasFlag(UnitFlag::LevelCapReached);
    if (!ready || job == nullptr || job->PurposeType() != RoomPurposeType::Trains ||
        job->PurposeParam() == UnitParam::None) {
        return {false, {}};
    }
    const ExpIncreaseResult result = AddExp(static_cast<float>(job->CachedBalance.TrainingExp), job->PurposeParam());
    // The clock is refilled whatever AddExp returned, so the next cycle starts even when the
    // experience did not complete a level.
    Params[UnitParam::LeftTrainingTime] = static_cast<float>(job->CachedBalance.TrainingDuration);
    // OnLevelUp clears this flag too, but it runs only when a level is gained. Without this line a
    // unit that gained less would stay waiting and its clock would never run again.
    ClearFlag(UnitFlag::WaitingForExpPickup);
    return {true, result};
}

// Adds experience to one skill and raises it by as many levels as the amount covers. At level 3
// with 80 stored, needs of 100, 120 and 140 for levels 4, 5 and 6, and 150 added, the total is
// 230. Taking 100 and then 120 leaves 10, so the skill ends at level 5 with progress 10/140. The
// result carries the old level and the number gained, here 3 and 2, and the progress before and
// after as fractions of their own needs.
MetaUnitModelBase::ExpIncreaseResult MetaUnitModelBase::AddExp(float value, UnitParam skill) {
    using Type = ExpIncreaseResultType;
    const int level = std::max(GetParamInt(skill), 0);
    int cap = CachedBalance.TrainingLevelCap;
    // FighterSkill is bound by the cap of the root model and other skills by the unit's own
    // TrainingLevelCap. Without a root the cap is 0, so FighterSkill gains nothing. Both are held
    // to 100 at most.
    if (skill == UnitParam::FighterSkill) {
        const auto root = Models::Get<MetaModelBase>();
        cap = root != nullptr ? root->UnitLevelCap() : 0;
    }
    cap = std::min(cap, 100);
    if (level >= cap) {
        return {0.0f, 0.0f, 0.0f, level, 0, Type::NotIncreasedBecauseOfLevelCap};
    }
    const UnitParam expParam = EnumTools::ToExpParam(skill);
    const float exp = Params[expParam];
    float need = CachedBalance.ExpNeed(level + 1);
    float total = exp + value;
    // The progress is divided by the need of the next level, so a need of zero must be kept out of
    // the division.
    const float before = need > 0.0f ? exp / need : 0.0f;
    if (total < need) {
        Params[expParam] = total;
        return {value, before, total / need, level, 0, Type::None};
    }
    // A long step may cover several levels; each takes the need of its own level.
    int n = 0;
    float after = 0.0f;
    Type result = Type::Increased;
    int newLevel = level;
    while (true) {
        ++n;
        // The cap is tested before the next need is looked up, so no level beyond it is asked for.
        // Experience left over at the cap is discarded: from level 8 with a cap of 10, the second
        // level gained ends the loop with a total of 0.
        if (level + n >= cap) {
            newLevel = cap;
            total = 0.0f;
            after = 0.0f;
            result = Type::IncreasedToLevelCap;
            break;
        }
        total -= need;
        need = CachedBalance.ExpNeed(level + n + 1);
        // A level outside the experience table (a damaged save, a short table) needs nothing and would loop.
        if (need <= 0.0f) {
            newLevel = level + n;
            total = 0.0f;
            after = 0.0f;
            break;
        }
        if (total < need) {
            newLevel = level + n;
            after = total / need;
            break;
        }
    }
    // Experience and level are both stored before OnLevelUp, because it refreshes the cached data
    // and then calls the signal's handlers, which should find the new level in Params.
    Params[expParam] = total;
    Params[skill] = static_cast<float>(newLevel);
    OnLevelUp(skill, n);
    return {value, before, after, level, n, result};
}

void MetaUnitModelBase::OnLevelUp(UnitParam skill, int levelUpgrades) {
    (void)levelUpgrades;
    if (skill == UnitParam::None) {
        skill = CachedBalance.TrainingSkill;
    }
    // The cached data is refreshed first, so that the signal's handlers run after it. A caller
    // that passes None means the skill currently being trained.
    UpdateCachedData();
    ClearFlag(UnitFlag::WaitingForExpPickup);
    // Gaining a level in FighterSkill also refills health; other skills leave it as it is.
    if (skill == UnitParam::FighterSkill) {
        Params[UnitParam::Health] = MaxHealth();
    }
    LevelUpEvent()(*this);
}

int MetaUnitModelBase::AddShards(int count) {
    // The return value is the new total, not the amount added.
    Params[UnitParam::Shards] += static_cast<float>(count);
    return GetParamInt(UnitParam::Shards);
}

void MetaUnitModelBase::UpdateNeeds(float deltaTime, bool onlyHealth) {
    if (HasFlag(UnitFlag::WaitingForDestiny)) {
        return;
    }
    for (const Need& need : CachedBalance.Needs) {
        if (need.Param == UnitParam::Toilet) {
            continue;
        }
        // Health is exempt from the unlock test, and is the one need that goes on when onlyHealth
        // is set.
        if (need.Param != UnitParam::Health && (onlyHealth || !CheckIfCanProceedNeed(need.Param))) {
            continue;
        }
        // Time does not change health during a battle; damage comes in through TakeDamage, which
        // accepts it in that state.
        if (need.Param == UnitParam::Health && HasFlag(UnitFlag::Battling)) {
            continue;
        }
        float rate = need.Idle;
        // The restoring rate applies only in a room whose purpose is this very need. A unit
        // restoring something else, or still outside such a room, keeps the idle rate.
        if (HasFlag(UnitFlag::RestoringNeed) && CurrentRoom() != nullptr &&
            CurrentRoom()->PurposeParam() == need.Param) {
            rate = need.Inc;
        }
        if (need.Param == UnitParam::Health) {
            ChangeHealth(rate * deltaTime);
        }
    }
}

bool MetaUnitModelBase::CheckIfCanProceedNeed(UnitParam need) const {
    // Without game data nothing counts as unlocked. Needs other than Energy and Food answer false
    // as well, which is why UpdateNeeds lets health past this test.
    if (GameData == nullptr) {
        return false;
    }
    switch (need) {
        case UnitParam::Energy:
            return GameData->HasFlag(GameData::Flag::UnitEnergyUnlocked);
        case UnitParam::Food:
            return GameData->HasFlag(GameData::Flag::UnitFoodUnlocked);
        default:
            return false;
    }
}

// Applies a change to health, keeps it in range and switches the disabled state. Going below zero
// disables the unit and stores 0; any gain enables it again, however small. The calls made on the
// way run while Params still holds the old health, because the new value is written at the end.
void MetaUnitModelBase::ChangeHealth(float delta) {
    const float old = Params[UnitParam::Health];
    float value = old + delta;
    if (delta < 0.0f && value < 0.0f) {
        if (!IsDisabled()) {
            SetDisabled(true);
        }
        // A unit with no health left sets off for a room that restores it, by itself: one knocked out in a fight
        // at its first step in the school, one at work again at each step until a place there is free.
        if (OnBaseNeedGetsLow(UnitParam::Health)) {
            TryToGoRestoreNeed(UnitParam::Health);
        }
        value = 0.0f;
    } else if (delta > 0.0f) {
        if (IsDisabled()) {
            SetDisabled(false);
        }
        // Health is cut to the maximum only for a built unit.
        if (CachedBalance.Built && value > MaxHealth()) {
            value = MaxHealth();
            // A unit already at full health is cut back to the same value at each step. Without
            // this comparison the need would be reported as fulfilled every time.
            if (!MathExtensionMethods::EqualTo(value, old)) {
                OnBaseNeedFulfilled(UnitParam::Health);
            }
        }
    }
    Params[UnitParam::Health] = value;
    // The delta passed on is the requested one, not the part that took effect: 98 plus 5 with a
    // maximum of 100 reports a delta of 5 and a value of 100.
    HealthChanged(delta, value);
}

void MetaUnitModelBase::ChangeParam(UnitParam param, float delta) {
    // Health has to take this route to get its limits and its disabling. Other parameters are
    // added to without any bounds.
    if (param == UnitParam::Health) {
        ChangeHealth(delta);
        return;
    }
    Params[param] += delta;
}

// Takes the change as a signed number, so damage is negative: 30 health and -12 leave 18. A unit
// that is neither battling nor an AI refuses it and keeps its health.
bool MetaUnitModelBase::TakeDamage(float delta) {
    if (!HasFlag(UnitFlag::Battling) && !HasFlag(UnitFlag::IsAi)) {
        return false;
    }
    float value = Params[UnitParam::Health] + delta;
    // Exactly 0 already counts as knocked out here, while ChangeHealth disables only below 0.
    if (value <= 0.0f) {
        if (!IsDisabled()) {
            SetDisabled(true);
        }
        Disabled();
        value = 0.0f;
    }
    Params[UnitParam::Health] = value;
    HealthChanged(delta, value);
    return true;
}

// Records a need as low and tells whether the unit should set off to restore it. AI units track no
// needs and answer false.
bool MetaUnitModelBase::OnBaseNeedGetsLow(UnitParam param) {
    if (HasFlag(UnitFlag::IsAi)) {
        return false;
    }
    if (std::ranges::find(CurrentNeeds, param) != CurrentNeeds.end()) {
        return HasFlag(UnitFlag::DoingEnvironmentAction) && !HasFlag(UnitFlag::RestoringNeed);
    }
    if (param == UnitParam::Health) {
        // Health goes to the front, ahead of needs that were already waiting; others queue behind
        // in the order they came up.
        CurrentNeeds.insert(CurrentNeeds.begin(), param);
    } else {
        CurrentNeeds.push_back(param);
    }
    return true;
}

bool MetaUnitModelBase::OnBaseNeedFulfilled(UnitParam param) {
    if (HasFlag(UnitFlag::IsAi)) {
        return false;
    }
    // The flag and the list entry are removed first, so leaving the environment and the alert both
    // run with the need already settled.
    ClearFlag(UnitFlag::RestoringNeed);
    std::erase(CurrentNeeds, param);
    OnLeaveNeedsEnvironment();
    NeedsFinishedAlert(param);
    return true;
}

}  // namespace vh

namespace vh {

// Tells how much training time is left, or why there is none to speed up. The first matching
// reason wins, so a finished cycle is reported as over even for a unit that is also at a cap.
// Every reason other than None comes with a time of 0.
std::pair<float, MetaUnitModelBase::UnitTrainingSpeedUpMessage> MetaUnitModelBase::GetTrainingInfo() {
    using Message = UnitTrainingSpeedUpMessage;
    const CachedUnitBalance& cache = CachedBalance;
    if (cache.TrainingSkill == UnitParam::None) {
        return {0.0f, Message::None};
    }
    if (HasFlag(UnitFlag::WaitingForExpPickup)) {
        return {0.0f, Message::TrainingIsOver};
    }
    // The caps are tested against the level being trained for. At level 99 the next is 100 and
    // passes; at 100 it would be 101, which is over the maximum. A room cap of 12 likewise stops a
    // unit that is already at 12.
    if (cache.TrainingSkillLevel + 1 > 100) {
        return {0.0f, Message::MaxLevelReached};
    }
    if (cache.TrainingSkillLevel + 1 > cache.TrainingRoomLevelCap) {
        return {0.0f, Message::RoomUpgradeNeeded};
    }
    // FighterSkill is left out because TrainingLevelCap does not bind it; AddExp also takes its
    // cap from elsewhere.
    if (cache.TrainingSkill != UnitParam::FighterSkill && cache.TrainingSkillLevel + 1 > cache.TrainingLevelCap) {
        return {0.0f, Message::FighterSkillCap};
    }
    if (HasFlag(UnitFlag::RunningToDest)) {
        return {0.0f, Message::UnitIsOnTheWay};
    }
    if (cache.PauseRoomAction) {
        return {0.0f, Message::RoomIsInProgress};
    }
    return {Params[UnitParam::LeftTrainingTime], Message::None};
}

MetaUnitModelBase::UnitTrainingSpeedUpInfo MetaUnitModelBase::GetTrainingSpeedUpInfo() {
    const auto [time, message] = GetTrainingInfo();
    UnitTrainingSpeedUpInfo info;
    info.Message = message;
    // A zero time with no message also ends here, so skill, currency and price are filled in only
    // for a cycle that is really running.
    if (message != UnitTrainingSpeedUpMessage::None || time == 0.0f) {
        return info;
    }
    info.Skill = CachedBalance.TrainingSkill;
    info.Currency = CurrencyType::Hard;
    info.LeftTrainingTime = time;
    const GlobalBalance* global = GameBalance::Global();
    // A cycle with no more than the school level's free training time left is finished for nothing.
    const SchoolLevelConfig* level = SchoolLevelConfig::GetCurrent();
    const float freeTime = level != nullptr ? static_cast<float>(level->_freeTrainTime) : 0.0f;
    // The price is calculated from the whole remaining time, not just the part above the free
    // limit: with 60 free and 90 left, 90 is converted. Before the tutorial is finished no price
    // is set.
    if (GameData != nullptr && GameData->TutorialIsFinished() && global != nullptr && time > freeTime) {
        info.Price = global->ConvertTrainTime(time);
    }
    return info;
}

bool MetaUnitModelBase::SpeedUpTraining() {
    const UnitTrainingSpeedUpInfo info = GetTrainingSpeedUpInfo();
    if (info.Skill == UnitParam::None || info.Message != UnitTrainingSpeedUpMessage::None || GameData == nullptr) {
        return false;
    }
    // Paying for a cycle that cannot be collected would buy nothing: a unit away from its training place, one at
    // its cap, or one whose room trains nothing is refused before anything is spent.
    const auto job = JobRoom();
    if (!HasFlag(UnitFlag::IsOnTrainingNode) || HasFlag(UnitFlag::LevelCapReached) || job == nullptr ||
        job->PurposeType() != RoomPurposeType::Trains || job->PurposeParam() == UnitParam::None) {
        return false;
    }
    // CanPayWithHard is accepted beside Enough, so this test alone does not settle the payment;
    // the spending call below must succeed too.
    const NeededCurrencyResult can = GameData->GetNeededCurrencyResult(info.Currency, info.Price);
    if (can != NeededCurrencyResult::Enough && can != NeededCurrencyResult::CanPayWithHard) {
        return false;
    }
    const bool paid = info.Currency == CurrencyType::Soft ? GameData->SpendSoftWithHard(info.Price)
                                                          : GameData->SpendCurrency(info.Currency, info.Price);
    if (!paid) {
        return false;
    }
    // The conditions checked before payment match those of ReceiveTrainingRoomExp, so a change to
    // one set has to be made in the other, or a unit could pay and receive nothing.
    ReceiveTrainingRoomExp(true);
    return true;
}

// Cuts the remaining time to the share k without payment. With 80 left and k = 0.25, 0.75 * 80 =
// 60 is taken off and 20 remains. A k of 0 takes everything, and the finished cycle is then
// collected at once. With no time left it returns false.
bool MetaUnitModelBase::SpeedUpTrainingByK(float k) {
    const float left = Params[UnitParam::LeftTrainingTime];
    if (left <= 0.0f) {
        return false;
    }
    TryChangeLeftTrainingTime((1.0f - k) * left);
    if (HasFlag(UnitFlag::WaitingForExpPickup)) {
        ReceiveTrainingRoomExp(true);
    }
    return true;
}

}  // namespace vh

namespace vh {

namespace {

// The rooms of the walk from one room to another, in walking order; empty when no path joins them.
std::vector<std::shared_ptr<RoomModelBase>> RoomPath(RoomModelBase& from, RoomModelBase& to, int32_t& cost) {
    std::vector<std::shared_ptr<RoomModelBase>> path;
    for (RoomModelBase* step : NavigationLogic::GetPath<RoomModelBase>(from, to, cost)) {
        if (step != nullptr) {
            // The path comes as raw pointers; shared_from_this gives the list shared ownership,
            // which requires each room to be held by a shared_ptr already.
            path.push_back(step->shared_from_this());
        }
    }
    return path;
}

}  // namespace

// Sends the unit towards a ready room that restores the need, and returns true only if it has set
// off. False leaves it where it is, so the caller can try again at a later step.
bool MetaUnitModelBase::TryToGoRestoreNeed(UnitParam param) {
    const BuildingBalance* building = GameBalance::Building();
    if (building == nullptr || !Callbacks.GetRoomsByType) {
        return false;
    }
    std::vector<std::shared_ptr<RoomModelBase>> rooms = Callbacks.GetRoomsByType(building->GetTargetNeedsRoom(param));
    std::erase_if(rooms,
                  [](const std::shared_ptr<RoomModelBase>& room) { return room == nullptr || !room->IsReady(); });
    if (rooms.empty()) {
        return false;
    }
    if (rooms.size() == 1) {
        const auto& room = rooms.front();
        if (!room->HasFreePlaces(true) || _currentRoom == nullptr) {
            return false;
        }
        int32_t cost = 0;
        auto path = RoomPath(*_currentRoom, *room, cost);
        // A room no path reaches is not a way to restore the need: setting off for it would leave the unit marked
        // as on its way for good.
        if (path.empty()) {
            return false;
        }
        GoToRoom(room, std::move(path), true);
        SetFlag(UnitFlag::TryingRestoreNeed);
        return true;
    }
    // The path found while comparing rooms is handed on to GoToRoom, so it is not searched for a
    // second time.
    auto [room, path] = SelectNearestRoomAndPath(rooms);
    if (room == nullptr) {
        return false;
    }
    SetFlag(UnitFlag::TryingRestoreNeed);
    GoToRoom(room, std::move(path), true);
    return true;
}

// Compares walking costs from the current room and returns the cheapest room with its path. Full
// rooms are passed over. A null room means that none qualifies or that the unit is in no room.
std::pair<std::shared_ptr<RoomModelBase>, std::vector<std::shared_ptr<RoomModelBase>>>
MetaUnitModelBase::SelectNearestRoomAndPath(const std::vector<std::shared_ptr<RoomModelBase>>& rooms) {
    std::shared_ptr<RoomModelBase> best;
    std::vector<std::shared_ptr<RoomModelBase>> bestPath;
    int32_t bestCost = 0;
    if (_currentRoom == nullptr) {
        return {best, bestPath};
    }
    for (const auto& room : rooms) {
        if (room == nullptr || !room->HasFreePlaces(true)) {
            continue;
        }
        int32_t cost = 0;
        auto path = RoomPath(*_currentRoom, *room, cost);
        // An unreachable room answers cost 0 with no path; it must not pass for the nearest.
        if (path.empty()) {
            continue;
        }
        // Only a strictly lower cost replaces the kept room, so ties go to the room listed first.
        if (best == nullptr || cost < bestCost) {
            best = room;
            bestPath = std::move(path);
            bestCost = cost;
        }
    }
    return {best, bestPath};
}

namespace {

// The constant exists for its initialiser, which registers the hook when the program starts. The
// signal outlives a reset because it is static, so its handlers must be dropped here or they would
// carry over.
[[maybe_unused]] const bool kResetRegistered =
    StaticReset::Register([] { MetaUnitModelBase::LevelUpEvent().DisconnectAll(); });

}  // namespace

}  // namespace vh
