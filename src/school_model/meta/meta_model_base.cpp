/*
 * Runs one school as a whole: it steps the building and units, moves currency between rooms,
 * rewards and the player's counters, and saves or loads everything together. The parts find rooms
 * through the callbacks made in InitCallbacks, while other code finds the parts through Models.
 * Replacing the building or units therefore means swapping the pointer, registering the new part
 * and making the callbacks again, as Deserialize does. Emotion bubbles form a loop of their own:
 * UpdateEmotionBubbles flags units over time, and OnUnitEmotionPressed clears the flag, pays and
 * sets the next delay.
 */
#include "school_model/meta/meta_model_base.h"

#include <algorithm>
#include <cmath>

#include "balance/data/game_balance.h"
#include "core/framework/models.h"
#include "core/serialization/serialization_error.h"
#include "core/tools/game_clock.h"
#include "core/tools/numerics.h"
#include "core/tools/random.h"
#include "school_model/building/building_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"
#include "school_model/units/units_container_model_base.h"

namespace vh {

MetaModelBase::MetaModelBase()
    : MetaModelBase(std::make_shared<BuildingModelBase>(), std::make_shared<UnitsContainerModelBase>()) {}

// Both parts must be non-null, because InitCallbacks dereferences them at once. Nothing is
// registered in Models here; Start, Reset and Deserialize do that.
MetaModelBase::MetaModelBase(std::shared_ptr<BuildingModelBase> building,
                             std::shared_ptr<UnitsContainerModelBase> units)
    : _building(std::move(building)),
      _units(std::move(units)),
      _data(std::make_shared<GameData>()),
      _queues(std::make_shared<Queues>()),
      _jobRooms(std::make_shared<JobRooms>()) {
    InitCallbacks();
}

MetaModelBase::~MetaModelBase() = default;

std::shared_ptr<BuildingModelBase> MetaModelBase::NewBuilding() const {
    return std::make_shared<BuildingModelBase>();
}

std::shared_ptr<UnitsContainerModelBase> MetaModelBase::NewUnits() const {
    return std::make_shared<UnitsContainerModelBase>();
}

// The lambdas hold the building weakly, so the callbacks do not keep a replaced building alive;
// once it is gone they answer with null or an empty list. They stay bound to the building they
// were made from, so this must run again whenever _building or _units is replaced.
void MetaModelBase::InitCallbacks() {
    const std::weak_ptr<BuildingModelBase> building = _building;
    _callbacks.GetRoom = [building](int floor, int cell) -> std::shared_ptr<RoomModelBase> {
        const auto owner = building.lock();
        return owner != nullptr ? owner->GetRoom(floor, cell) : nullptr;
    };
    _callbacks.GetRoomsByType = [building](RoomType type) {
        const auto owner = building.lock();
        return owner != nullptr ? owner->GetRoomsByType(type) : std::vector<std::shared_ptr<RoomModelBase>>{};
    };
    _units->SetCallbacks(_callbacks);
    _building->SetCallbacks(_callbacks);
}

// Overwriting is what a load and its rollback need. Without it a part registered earlier stays, so
// Models may hold another object than this school's own member.
void MetaModelBase::RegisterParts(bool overwrite) {
    if (overwrite) {
        Models::Add<Queues>(_queues, true);
        Models::Add<JobRooms>(_jobRooms, true);
        Models::Add<BuildingModelBase>(_building, true);
        Models::Add<UnitsContainerModelBase>(_units, true);
        Models::Add<GameData>(_data, true);
        return;
    }
    Models::AddIfNotExists<Queues>(_queues);
    Models::AddIfNotExists<JobRooms>(_jobRooms);
    Models::AddIfNotExists<BuildingModelBase>(_building);
    Models::AddIfNotExists<UnitsContainerModelBase>(_units);
    Models::AddIfNotExists<GameData>(_data);
}

void MetaModelBase::Start() {
    // The client's school registers itself as the school when it is made and catches up time away as it loads.
    RegisterParts(false);
    _units->Start();
    _building->Start();
    GamePlayModelBase::Start();
}

void MetaModelBase::End() {
    _units->End();
    _building->End();
}

void MetaModelBase::Update(float deltaTime, bool updateComponents) {
    UpdateEmotionBubbles(deltaTime);
    _building->Update(deltaTime);
    _units->Update(deltaTime);
    _delays.Update(deltaTime);
    GamePlayModelBase::Update(deltaTime, updateComponents);
}

int MetaModelBase::UnitLevelCap() const {
    return _building->GetCustomValue(RoomType::BattleTraining, false);
}

// INT32_MAX stands for no cap. Battle tickets get it too when there is no school level config to
// ask, for instance no next level.
int MetaModelBase::GetResourceCap(CurrencyType currencyType, bool forNextLevel) const {
    switch (currencyType) {
        case CurrencyType::Soft:
            return _building->GetCustomValue(RoomType::Bank, forNextLevel);
        case CurrencyType::Food:
            return _building->GetCustomValue(RoomType::FoodStorage, forNextLevel);
        case CurrencyType::BattleTickets: {
            const SchoolLevelConfig* level =
                forNextLevel ? SchoolLevelConfig::GetNext() : SchoolLevelConfig::GetCurrent();
            return level != nullptr ? level->_maxTickets : INT32_MAX;
        }
        default:
            return INT32_MAX;
    }
}

// The cap comes from the virtual GetResourceCap, so overriding that changes this share too. 50 of
// 200 gives 0.25; an overfull 250 of 200 gives 1.25, which is clamped to 1.
float MetaModelBase::GetResourceCapProgress(CurrencyType currencyType) const {
    const int cap = GetResourceCap(currencyType, false);
    if (cap == 0) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(_data->GetCurrency(currencyType)) / static_cast<float>(cap), 0.0f, 1.0f);
}

// One second is added to the clock, so a reward dated 12:00:00 is already offered at 11:59:59.
std::optional<Reward> MetaModelBase::GetPossibleDailyReward() const {
    const GlobalBalance* global = GameBalance::Global();
    if (global == nullptr || _data->TutorialIsNotFinished() ||
        GameClock::Now().AddSeconds(1.0) < _data->NextDailyRewardDate) {
        return std::nullopt;
    }
    return global->GetDailyReward(_data->DailyRewardDay, _data->DailyRewardMonth);
}

bool MetaModelBase::OnReceiveDailyReward(const Reward& reward) {
    const std::optional<Reward> offered = GetPossibleDailyReward();
    // The balance hands out copies, so the offered reward is recognised by its contents.
    if (!offered || offered->Type != reward.Type || offered->CurrencyType != reward.CurrencyType ||
        offered->Value != reward.Value || offered->StrValue != reward.StrValue) {
        return false;
    }
    _data->PostponeNextDailyRewardDate(false);
    _data->DailyRewardDay += 1;
    // Taking day 28 makes 29, which becomes day 1 and raises the month by one; the month itself is
    // not wrapped here.
    if (_data->DailyRewardDay >= 29) {
        _data->DailyRewardDay = 1;
        _data->DailyRewardMonth += 1;
    }
    return true;
}

// The building and units objects are kept and emptied, so their callbacks still hold, while the
// data, queues and job places become new objects. A reference taken from Data() before a reset no
// longer belongs to this school.
void MetaModelBase::Reset() {
    _building->End();
    _units->End();
    _building->Deserialized.clear();
    _building->UpdateMatrixAndConnections();
    _units->Deserialized.clear();
    Models::Add<BuildingModelBase>(_building, true);
    Models::Add<UnitsContainerModelBase>(_units, true);
    _data = Models::Add<GameData>(std::make_shared<GameData>(), true);
    _queues = Models::Add<Queues>(std::make_shared<Queues>(), true);
    _jobRooms = Models::Add<JobRooms>(std::make_shared<JobRooms>(), true);
    // The data is new, so its currencies are set up before the building and units start and may
    // ask for them.
    _data->InitCurrencies();
    _building->Start();
    _units->Start();
}

// The building is asked to upgrade only after the price is taken, and nothing here pays it back,
// so the refusals that can be known beforehand are checked first.
bool MetaModelBase::UpgradeRoom(const PossibleRoomUpgrade& upgradeInfo, CurrencyType usedCurrency) {
    const BuildingBalance* balance = GameBalance::Building();
    RoomModelBase* room = upgradeInfo.Room.get();
    // A second tap on an upgrade that is already running must not be paid again.
    if (room == nullptr || balance == nullptr || !room->IsReady() ||
        room->Level() >= balance->GetMaxLevel(room->Type())) {
        return false;
    }
    const bool paid = usedCurrency == CurrencyType::Hard
                          ? _data->SpendCurrency(CurrencyType::Hard, upgradeInfo.HardPrice())
                          : _data->SpendSoftWithHard(upgradeInfo.SoftPrice);
    return paid && _building->UpgradeRoom(upgradeInfo);
}

// Takes no more than fits below the cap. With a cap of 100, 90 held and 25.7 in the room, the
// amount is floored to 25 and the free space is 10, so OnCannotPickupRoomResource is called and 10
// are paid. With no space left that hook still runs, but the result is false.
bool MetaModelBase::TryPickupRoomResource(RoomModelBase& room) {
    if (room.PurposeType() != RoomPurposeType::Uses || !room.CustomValueIsReady()) {
        return false;
    }
    const CurrencyType type = room.ResourceType();
    const int cap = GetResourceCap(type, false);
    int amount = std::max(MathExtensionMethods::FloorToInt(room.CustomValue()), 0);
    const int free = std::clamp(cap - _data->GetCurrency(type), 0, cap);
    if (amount > free) {
        OnCannotPickupRoomResource(room.Type());
        amount = free;
    }
    if (amount == 0) {
        return false;
    }
    _data->AddCurrency(type, amount, CurrencySource::Earned);
    // The room is told the amount really paid, after any cut to the free space.
    room.OnResourcePickuped(static_cast<float>(amount));
    OnResourceCollected(type, amount);
    return true;
}

void MetaModelBase::KickUnitFromSchool(MetaUnitModelBase& unit) {
    _units->RemoveUnit(unit);
}

// Membership is tested by object address, not by Id, so a copy of a unit is refused. The
// WaitingForDestiny flag is cleared whatever GameData then answers.
bool MetaModelBase::AddToBattleTeam(MetaUnitModelBase& unit) {
    const auto& all = _units->All();
    if (std::ranges::none_of(all, [&](const auto& held) { return held.get() == &unit; })) {
        return false;
    }
    unit.ClearFlag(UnitFlag::WaitingForDestiny);
    return _data->AddToBattleTeam(unit.Id);
}

void MetaModelBase::RemoveFromBattleTeam(const MetaUnitModelBase& unit) {
    if (std::ranges::any_of(_units->All(), [&](const auto& held) { return held.get() == &unit; })) {
        _data->RemoveFromBattleTeam(unit.Id);
    }
}

void MetaModelBase::ClearBattleTeam() {
    _data->BattleTeam.clear();
}

bool MetaModelBase::TryHealUnit(MetaUnitModelBase& unit) {
    if (_data->GetCurrency(CurrencyType::AidKit) == 0 || !_data->SpendCurrency(CurrencyType::AidKit, 1)) {
        return false;
    }
    HealUnit(unit);
    return true;
}

// Without a battle balance the health stays as it is, but the Disabled flag is still cleared.
void MetaModelBase::HealUnit(MetaUnitModelBase& unit) {
    if (const BattleBalance* battle = GameBalance::Battle()) {
        unit.Params[UnitParam::Health] = battle->GetHealthValue(unit);
    }
    unit.ClearFlag(UnitFlag::Disabled);
}

int MetaModelBase::MaxUnlockedLevel() const {
    return _building->GetCustomValue(RoomType::Barracks, false);
}

int MetaModelBase::BuildersTotal() const {
    return static_cast<int>(_data->GetCurrencyObj(CurrencyType::Builder).Total());
}

int MetaModelBase::BuildersBusy() const {
    return static_cast<int>(
        std::ranges::count_if(_building->Rooms(), [](const auto& room) { return !room->IsReady(); }));
}

void MetaModelBase::OnUnitEmotionPressed(MetaUnitModelBase& unit) {
    if (!unit.HasFlag(UnitFlag::ShowingEmotion)) {
        return;
    }
    // Clearing the flag before anything is paid makes the payout single: a second press on the
    // same bubble returns at the check above.
    unit.ClearFlag(UnitFlag::ShowingEmotion);
    const GlobalBalance* global = GameBalance::Global();
    if (global == nullptr) {
        return;
    }
    bool rare = false;
    if (_data->RareEmotionBubblesThisDay < global->RareBubblesPerDay && Random::value() <= global->RareBubbleChance) {
        ++_data->RareEmotionBubblesThisDay;
        rare = true;
    }
    ++_data->EmotionBubblesThisDay;
    // Asked after the counter went up, so the delay belongs to the new count: when the count goes
    // from 2 to 3, the delay for 3 is used.
    _emotionsBubbleDelay = GetBubbleDelay();
    CurrencyType currency = CurrencyType::None;
    int amount = 0;
    if (rare) {
        currency = Random::value() <= global->HardBubbleChance ? CurrencyType::Hard : CurrencyType::SkillPoints;
        amount = 1;
    } else {
        currency = Random::value() < 0.5f ? CurrencyType::Soft : CurrencyType::Food;
        amount = global->CommonBubblesReward;
    }
    _data->AddCurrency(currency, amount, CurrencySource::Earned);
    OnBubbleResourceCollected(currency, amount);
}

float MetaModelBase::GetBubbleDelay() const {
    const GlobalBalance* global = GameBalance::Global();
    return global != nullptr ? global->GetBubbleCD(_data->EmotionBubblesThisDay) : 0.0f;
}

// The bubble time stands still during the hard tutorial, so no bubbles are saved up for its end.
void MetaModelBase::UpdateEmotionBubbles(float deltaTime) {
    if (IsHardTutorial()) {
        return;
    }
    _lastEmotionsBubbleTime += deltaTime;
    // A zero delay means it has not been worked out yet. Without a global balance GetBubbleDelay
    // keeps giving 0, so it is asked again on each step and no bubble appears.
    if (std::fabs(_emotionsBubbleDelay) < 0.000001f) {
        _emotionsBubbleDelay = GetBubbleDelay();
    }
    if (_emotionsBubbleDelay <= 0.0f || _lastEmotionsBubbleTime < _emotionsBubbleDelay) {
        return;
    }
    // The whole intervals are counted at once: subtracting them one by one never ends once the time is so large
    // that one interval no longer changes it.
    const double intervals = std::floor(_lastEmotionsBubbleTime / _emotionsBubbleDelay);
    // With 25 seconds gathered and a delay of 10, two intervals are taken and 5 seconds stay. They
    // are taken even when the screen turns out to be full below, so missed bubbles are not made up
    // later.
    _lastEmotionsBubbleTime -= intervals * _emotionsBubbleDelay;
    const GlobalBalance* global = GameBalance::Global();
    const int max = global != nullptr ? global->MaxBubblesOnScreen : 0;
    const auto& all = _units->All();
    int shown = static_cast<int>(
        std::ranges::count_if(all, [](const auto& unit) { return unit->HasFlag(UnitFlag::ShowingEmotion); }));
    if (shown >= max) {
        return;
    }
    std::vector<std::shared_ptr<MetaUnitModelBase>> candidates;
    constexpr auto kBusy =
        static_cast<UnitFlag>(ToUnderlying(UnitFlag::Battling) | ToUnderlying(UnitFlag::WaitingForExpPickup) |
                              ToUnderlying(UnitFlag::ShowingEmotion) | ToUnderlying(UnitFlag::AssaultTeam) |
                              ToUnderlying(UnitFlag::OnMission) | ToUnderlying(UnitFlag::Hidden));
    std::ranges::copy_if(all, std::back_inserter(candidates),
                         [&](const auto& unit) { return !unit->HasAnyFlag(kBusy); });
    // One bubble for each elapsed interval, ending early at the screen limit or when the
    // candidates run out. Erasing the picked unit keeps it from being drawn twice.
    for (double i = 0; i < intervals && shown < max && !candidates.empty(); ++i) {
        const int index = Random::Range(0, static_cast<int32_t>(candidates.size()));
        candidates[static_cast<std::size_t>(index)]->SetFlag(UnitFlag::ShowingEmotion);
        candidates.erase(candidates.begin() + index);
        ++shown;
    }
}

MetaByteSnapshot MetaModelBase::Serialize() {
    MetaByteSnapshot snapshot;
    snapshot.SetDate(GameClock::Now());
    snapshot.Building = _building->Serialize();
    snapshot.Units = _units->Serialize();
    snapshot.Data = _data->Serialize();
    return snapshot;
}

// Builds the new school beside the old one, which the local pointers keep alive until the load has
// succeeded. The container kinds are checked before any member changes, so that refusal needs no
// rollback.
void MetaModelBase::Deserialize(const MetaByteSnapshot& snapshot) {
    // A part that is empty or of another kind is a damaged save, not a smaller school.
    if (snapshot.Building.empty() || snapshot.Building[0] != static_cast<uint8_t>(DataContainerType::Building) ||
        snapshot.Units.empty() || snapshot.Units[0] != static_cast<uint8_t>(DataContainerType::Units)) {
        throw SerializationError("the save's building or units part is missing or of another kind");
    }
    const auto oldBuilding = _building;
    const auto oldUnits = _units;
    const auto oldData = _data;
    const auto oldQueues = _queues;
    const auto oldJobs = _jobRooms;
    const auto restore = [&] {
        _building = oldBuilding;
        _units = oldUnits;
        _data = oldData;
        _queues = oldQueues;
        _jobRooms = oldJobs;
        // Putting the members back is not enough: Models and the callbacks may already point at
        // the new parts, so both are set again.
        RegisterParts(true);
        InitCallbacks();
    };
    try {
        _building = NewBuilding();
        _units = NewUnits();
        _data = std::make_shared<GameData>();
        _queues = std::make_shared<Queues>();
        _jobRooms = std::make_shared<JobRooms>();
        // Registered before any bytes are read, so code that looks a part up in Models during the
        // load finds the new one.
        RegisterParts(true);
        InitCallbacks();
        int position = 0;
        // The player data is read first because its SerializedDataVersion is passed on to the
        // building and units for reading their bytes.
        if (!_data->Deserialize(snapshot.Data, position)) {
            throw SerializationError("the save's player data is longer than its bytes");
        }
        const int version = _data->SerializedDataVersion;
        _building->Deserialize(snapshot.Building, 0, version);
        _units->Deserialize(snapshot.Units, 0, version);
        for (const auto& room : _building->Rooms()) {
            room->ForgetRecordTimer();  // units are back: from now on a first unit starts the timer afresh
        }
        // Both hooks run inside the try, so an exception from either also brings the old school
        // back.
        OnDeserialized();
        _data->OnDeserialized();
    } catch (...) {
        restore();
        throw;
    }
}

}  // namespace vh
