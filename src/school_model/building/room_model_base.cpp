/*
 * Runs the life of a single room: its build or upgrade countdown, the resource it accumulates, its
 * flags, its neighbour relations and its saved record. The sign of _upgradeTimeLeft holds the
 * state: positive is in progress, about zero is waiting for acceptance, negative is ready.
 * WaitDuration starts a countdown, Update runs it down, and OnProgressStateChanged either hands a
 * finished one to AcceptUpgrade or tells the StateChanged listeners. Balance figures come from a
 * cache, so UpdateCachedData has to follow a level change or a load.
 */
#include "school_model/building/room_model_base.h"

#include <cmath>

#include "balance/building/building_balance.h"
#include "balance/data/game_balance.h"
#include "base/static_reset.h"
#include "core/framework/models.h"
#include "core/serialization/game_serializer.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/job_rooms.h"

namespace vh {

namespace {
constexpr float kTolerance = 0.000001f;

bool IsHardTutorial() {
    const auto root = Models::Get<MetaModelBase>();
    return root != nullptr && root->IsHardTutorial();
}
}  // namespace

Signal<RoomModelBase&>& RoomModelBase::StateChanged() {
    static Signal<RoomModelBase&> signal;
    return signal;
}

RoomModelBase::RoomModelBase(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level) {
    Init(type, floor, cell, size, level);
}

void RoomModelBase::Init(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level) {
    _type = type;
    _floor = floor;
    _level = level;
    _firstCell = cell;
    int width = static_cast<int>(size);
    if (const BuildingBalance* building = GameBalance::Building()) {
        if (const RoomSizes* sizes = building->GetSizes(type)) {
            const int minimum = static_cast<int>(sizes->MinSize);
            const int maximum = static_cast<int>(sizes->MaxSize);
            // Fits the width into the type's range: with sizes 2 to 6, a request for 1 becomes 2
            // and one for 8 becomes 6. Without balance data for the type the requested width
            // stands.
            width = width < minimum ? minimum : std::min(width, maximum);
        }
    }
    _lastCell = static_cast<uint8_t>(cell + width - 1);
    // Runs last so that an override finds the room placed and sized. When Init is called from the
    // constructor, this reaches the empty CustomInit of this class, not an override.
    CustomInit();
}

RoomSize RoomModelBase::SizeType() const {
    const int width = Size();
    if (width == 1) {
        if (const BuildingBalance* building = GameBalance::Building()) {
            if (const RoomSizes* sizes = building->GetSizes(_type)) {
                return sizes->MinSize;
            }
        }
    }
    return static_cast<RoomSize>(static_cast<uint8_t>(width));
}

bool RoomModelBase::IsWaitingForUpgradeAccept() const {
    return std::fabs(_upgradeTimeLeft) < kTolerance;
}

float RoomModelBase::UpgradeProgress() const {
    // A total of 60 with 15 left gives 1 - 15 / 60 = 0.75. AcceptUpgrade resets the total to 0,
    // hence the guard against dividing by it.
    return _upgradeTime > 0.0f ? 1.0f - _upgradeTimeLeft / _upgradeTime : 0.0f;
}

bool RoomModelBase::CustomValueIsReady() const {
    // The room must be ready, hold more than 1 and have run its timer for the full period. A
    // period of 0 means never ready, although the timer would reach it at once.
    return IsReady() && _customValue > 1.0f && CachedBalance.CustomValueTime > 0.0f &&
           _customValueTimer >= CachedBalance.CustomValueTime;
}

bool RoomModelBase::IsNeedsRoom() const {
    return MetaBalanceTools::IsNeedsRoom(_type);
}

bool RoomModelBase::IsJobRoom() const {
    const auto jobs = Models::Get<JobRooms>();
    return jobs != nullptr && jobs->IsRegisteredJobRoom(*this);
}

bool RoomModelBase::IsEmptyJobRoom() const {
    const auto jobs = Models::Get<JobRooms>();
    return jobs != nullptr && jobs->IsEmptyJobRoom(*this);
}

bool RoomModelBase::IsFullJobRoom() const {
    const auto jobs = Models::Get<JobRooms>();
    return jobs != nullptr && jobs->IsFullJobRoom(*this);
}

CurrencyType RoomModelBase::ResourceType() const {
    return CachedBalance.Purpose != nullptr ? CachedBalance.Purpose->Resource : CurrencyType::None;
}

void RoomModelBase::UpdateCachedData() {
    // The cache is computed from the room itself, so it goes stale when the level or type changes.
    // Until this has run, _gameData is null and UpdateCustomValueTimer does nothing.
    CachedBalance = CachedRoomBalance::Of(*this);
    _gameData = Models::Get<GameData>();
}

void RoomModelBase::SpeedUpUpgrade(float k) {
    if (!IsInProgress()) {
        return;
    }
    UpgradeIsPaused = false;
    // Scales what is left and not the total: with 60 left, k = 0.5 leaves 30.
    _upgradeTimeLeft *= k;
    // A factor of 0 empties the countdown. The hard tutorial accepts it directly; otherwise
    // OnProgressStateChanged notices the finished countdown and calls AcceptUpgrade itself.
    if (std::fabs(k) < kTolerance && IsHardTutorial()) {
        AcceptUpgrade();
    } else {
        OnProgressStateChanged();
    }
}

void RoomModelBase::TogglePauseState() {
    if (IsInProgress()) {
        UpgradeIsPaused = !UpgradeIsPaused;
    }
}

void RoomModelBase::DevLevelUpToTop() {
    const BuildingBalance* building = GameBalance::Building();
    if (building == nullptr || !IsReady() || Level() == building->GetMaxLevel(_type)) {
        return;
    }
    _level = static_cast<uint8_t>(building->GetMaxLevel(_type));
    if (const auto jobs = Models::Get<JobRooms>()) {
        jobs->UpdatePlacesCount(*this, std::nullopt);
    }
    // The cache is refreshed before the notification so that StateChanged listeners read the
    // balance of the new level.
    UpdateCachedData();
    OnProgressStateChanged();
}

bool RoomModelBase::CanBeUpgradedAtAll() const {
    return std::ranges::find(BuildingBalance::DontUpgradeRooms, _type) == BuildingBalance::DontUpgradeRooms.end();
}

void RoomModelBase::OnAllUnitsUnAssigned() {
    StopCustomValueTimer();
}

void RoomModelBase::OnResourcePickuped(float count) {
    _customValue -= count;
    // The principal's timer is rebuilt from what remains: value 3 less 1 with a period of 10 gives
    // 2 * 10 = 20. Other rooms begin a new period at 0.
    _customValueTimer = _type == RoomType::PrincipalRoom ? _customValue * CachedBalance.CustomValueTime : 0.0f;
    _customValueTimerFromRecord = false;
    OnCustomTimerStateChanged();
}

void RoomModelBase::UpdateCustomValueTimer(float deltaTime) {
    if (_gameData == nullptr || !_gameData->TutorialIsFinished() || !IsReady()) {
        return;
    }
    switch (_type) {
        case RoomType::PrincipalRoom:
            _customValue = 0.0f;
            _customValueTimer = 0.0f;
            return;
        case RoomType::DiningRoom:
        case RoomType::GoldMine:
        case RoomType::Barracks:
            // An empty room keeps its timer where it stood, and time counts again once the room is
            // no longer empty.
            if (IsEmptyJobRoom()) {
                return;
            }
            _customValueTimer += deltaTime;
            // The timer is not reset here, so the hook is called on every further update until
            // something else restarts the timer.
            if (_customValueTimer >= CachedBalance.CustomValueTime) {
                OnCustomTimerStateChanged();
            }
            return;
        default:
            return;
    }
}

void RoomModelBase::ResetCustomValue() {
    _customValue = 0.0f;
    _customValueTimer = 0.0f;
}

void RoomModelBase::CalculateTickets(float deltaTime) {
    (void)deltaTime;
    ResetCustomValue();
}

int32_t RoomModelBase::GetMaxPopulation() const {
    const BuildingBalance* building = GameBalance::Building();
    return building != nullptr ? building->GetMaxPopulation(_type, Level()) : 0;
}

Direction RoomModelBase::GetDirectionTo(const RoomModelBase* other) const {
    if (other == nullptr || other == this) {
        return Direction::None;
    }
    if (other->_floor != _floor) {
        return other->_floor > _floor ? Direction::Up : Direction::Down;
    }
    if (other->_firstCell == _firstCell) {
        return Direction::None;
    }
    return other->_firstCell < _firstCell ? Direction::Left : Direction::Right;
}

bool RoomModelBase::HasFlag(RoomFlag flag) const {
    // Needs every bit of the mask: with flags 01 and mask 11 this is false, while HasAnyFlag is
    // true.
    return (ToUnderlying(_flags) & ToUnderlying(flag)) == ToUnderlying(flag);
}

bool RoomModelBase::HasAnyFlag(RoomFlag flag) const {
    return (ToUnderlying(_flags) & ToUnderlying(flag)) != 0;
}

void RoomModelBase::SetFlag(RoomFlag flag) {
    if (HasFlag(flag)) {
        return;
    }
    // The bits change before the signal and the hook run, so a listener that queries the flags
    // sees the new state.
    _flags = static_cast<RoomFlag>(ToUnderlying(_flags) | ToUnderlying(flag));
    FlagChanged(flag, true);
    OnFlagChanged(flag, true);
}

void RoomModelBase::ClearFlag(RoomFlag flag) {
    if (!HasFlag(flag)) {
        return;
    }
    _flags = static_cast<RoomFlag>(ToUnderlying(_flags) & ~ToUnderlying(flag));
    FlagChanged(flag, false);
    OnFlagChanged(flag, false);
}

void RoomModelBase::UpdateName() {
    _name = std::string(EnumName(_type));
}

std::string RoomModelBase::ToString() const {
    return fmt::format("{}({},{})", EnumName(_type), _floor, _firstCell);
}

int32_t RoomModelBase::GetNavigationCost(const RoomModelBase* from, const RoomModelBase* to) {
    if (from == nullptr || to == nullptr) {
        return 0;
    }
    if (from->_floor != to->_floor) {
        // Only stairs link floors, and only with the same first cell and exactly one floor between
        // the numbers.
        const bool aligned = from->_type == RoomType::Stairs && to->_type == RoomType::Stairs &&
                             from->_firstCell == to->_firstCell && std::abs(from->_floor - to->_floor) == 1;
        return aligned ? 1 : 0;
    }
    const bool touching = to->_firstCell == from->_lastCell + 1 || to->_lastCell + 1 == from->_firstCell;
    // Half the combined width in whole numbers: cells 0-1 and 2-4 touch and cost (2 + 3) / 2 = 2.
    // Two rooms of width 1 still cost 1, which leaves 0 free to mean no link.
    return touching ? (from->Size() + to->Size()) / 2 : 0;
}

void RoomModelBase::Update(float deltaTime) {
    if (_upgradeTimeLeft > 0.0f && !UpgradeIsPaused) {
        _upgradeTimeLeft -= deltaTime;
        if (_upgradeTimeLeft <= 0.0f) {
            // Pinned to 0 because an overshoot below it would read as ready, and the new level
            // would never be granted.
            _upgradeTimeLeft = 0.0f;
            OnProgressStateChanged();
        }
    }
    UpdateCustomValueTimer(deltaTime);
}

const std::shared_ptr<GraphNode>& RoomModelBase::CreateNode() {
    if (_node == nullptr) {
        _node = std::make_shared<GraphNode>(*this);
    }
    return _node;
}

void RoomModelBase::SetStairsLevel(bool isTop, bool isBottom) {
    if (_type == RoomType::Stairs) {
        // For stairs _level is the place in the shaft, not an upgrade step. A flight that is both
        // top and bottom counts as top.
        _level = isTop ? 3 : (isBottom ? 1 : 2);
    }
}

void RoomModelBase::WaitDuration(std::optional<float> leftTime, std::optional<float> duration) {
    if (!duration) {
        const BuildingBalance* building = GameBalance::Building();
        const uint8_t level = _type == RoomType::Stairs ? 1 : Level();
        duration = building != nullptr ? static_cast<float>(building->GetDuration(_type, level)) : 0.0f;
    }
    _upgradeTimeLeft = leftTime.value_or(*duration);
    _upgradeTime = *duration;
    // Keeps progress from falling below 0: 90 left of a total of 60 becomes 60.
    if (_upgradeTimeLeft > _upgradeTime) {
        _upgradeTimeLeft = _upgradeTime;
    }
    UpgradeIsPaused = IsHardTutorial();
    // A duration of 0 is already finished here, so this call accepts it at once, even while
    // paused.
    OnProgressStateChanged();
}

bool RoomModelBase::UpgradeRoom(std::optional<float> duration) {
    const BuildingBalance* building = GameBalance::Building();
    if (!IsReady() || building == nullptr || Level() >= building->GetMaxLevel(_type)) {
        return false;
    }
    WaitDuration(std::nullopt, duration);
    return true;
}

bool RoomModelBase::AcceptUpgrade() {
    if (!IsWaitingForUpgradeAccept()) {
        return false;
    }
    if (_type != RoomType::Stairs) {
        ++_level;
    }
    _upgradeTime = 0.0f;
    // Has to turn negative before OnProgressStateChanged runs below; at 0 that method would call
    // AcceptUpgrade again, and the two would recurse without end.
    _upgradeTimeLeft = -1.0f;
    const auto jobs = Models::Get<JobRooms>();
    // Level 1 straight after the increment means the stored level was 0, so a first build has
    // ended: the room is registered and GameData is told. An upgrade from 2 to 3 only has its
    // places updated.
    if (_level == 1 || _type == RoomType::Stairs) {
        if (jobs != nullptr) {
            jobs->RegisterRoom(*this);
        }
        if (const auto data = Models::Get<GameData>()) {
            data->OnRoomBuilt(*this);
        }
    } else if (jobs != nullptr) {
        jobs->UpdatePlacesCount(*this, std::nullopt);
    }
    UpdateCachedData();
    OnProgressStateChanged();
    return true;
}

void RoomModelBase::CancelUpgrade() {
    if (!IsInProgress()) {
        return;
    }
    // Flipping the sign makes the room ready without raising its level: 30 left becomes -30.
    _upgradeTimeLeft = -_upgradeTimeLeft;
    UpdateCachedData();
    OnProgressStateChanged();
}

void RoomModelBase::RunCustomValueTimer() {
    _customValueTimer = 0.0f;
    _customValueTimerFromRecord = false;
    OnCustomTimerStateChanged();
}

void RoomModelBase::OnFirstUnitAssigned() {
    if (!HasFlag(RoomFlag::AnyUnitWasAssigned)) {
        SetFlag(RoomFlag::AnyUnitWasAssigned);
    }
    // A unit put back from a save must not cost the room the time its timer had already run.
    if (_customValueTimerFromRecord) {
        // Only the first assignment after a load keeps the restored timer; later ones start it
        // from 0.
        _customValueTimerFromRecord = false;
        OnCustomTimerStateChanged();
        return;
    }
    RunCustomValueTimer();
}

void RoomModelBase::ChangeCustomValue(float delta) {
    _customValue += delta;
    if (_customValue > MaxCustomValue()) {
        _customValue = MaxCustomValue();
    }
}

void RoomModelBase::OnProgressStateChanged() {
    // A finished countdown goes to AcceptUpgrade, which calls back here once the room is ready.
    // Listeners therefore hear of a completion once, with the new level in place.
    if (IsWaitingForUpgradeAccept()) {
        AcceptUpgrade();
        return;
    }
    StateChanged()(*this);
    OnCustomTimerStateChanged();
}

Bytes RoomModelBase::Serialize() {
    Bytes body;
    uint8_t count = DATA_NUM;
    const auto tag = [&](DataType type) { body.push_back(static_cast<uint8_t>(type)); };
    tag(DataType::Type);
    body.push_back(static_cast<uint8_t>(_type));
    tag(DataType::Floor);
    body.push_back(static_cast<uint8_t>(_floor + 128));
    tag(DataType::FirstCell);
    body.push_back(_firstCell);
    tag(DataType::LastCell);
    body.push_back(_lastCell);
    tag(DataType::Level);
    body.push_back(_level);
    if (_flags != RoomFlag::None) {
        tag(DataType::Flags);
        GameSerializer::Append(body, static_cast<int32_t>(ToUnderlying(_flags)));
        ++count;
    }
    if (_customValue >= 0.0f) {
        tag(DataType::CustomValue);
        GameSerializer::Append(body, _customValue);
        ++count;
    }
    if (_customValueTimer >= 0.0f) {
        tag(DataType::CustomValueDelay);
        GameSerializer::Append(body, _customValueTimer);
        ++count;
    }
    // A ready room has a negative time and writes no entry, so a fresh room reading the record
    // keeps its default of -1. Both floats share one tag and count as one entry.
    if (_upgradeTimeLeft >= 0.0f) {
        tag(DataType::LeftProgress);
        GameSerializer::Append(body, _upgradeTimeLeft);
        GameSerializer::Append(body, _upgradeTime);
        ++count;
    }
    // The header goes in last because count is only known now. A ready room without flags, with
    // value and timer at 0, has 5 + 2 = 7 entries.
    body.insert(body.begin(), {SerializedDataType(), count});
    return body;
}

int RoomModelBase::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    (void)dataVersion;
    const auto size = static_cast<int>(bytes.size());
    if (pointer < 0 || pointer >= size || bytes[pointer] != SerializedDataType()) {
        return pointer + 1;
    }
    GameSerializer::Require(bytes, pointer + 1, 1);
    const int count = bytes[pointer + 1];
    int last = pointer + 1;  // the last byte consumed
    // The tag sits at last + 1, so the bound guarantees that it can be read. For a record at 0,
    // last starts at 1, the first payload is at 3, and a one-byte entry moves last to 3.
    for (int i = 0; i < count && last <= size - 2; ++i) {
        const auto type = static_cast<DataType>(bytes[last + 1]);
        int index = last + 2;
        switch (type) {
            case DataType::Type:
                _type = static_cast<RoomType>(GameSerializer::ToByte(bytes, index));
                break;
            case DataType::Floor:
                _floor = static_cast<int8_t>(GameSerializer::ToByte(bytes, index) - 128);
                break;
            case DataType::FirstCell:
                _firstCell = GameSerializer::ToByte(bytes, index);
                break;
            case DataType::LastCell:
                _lastCell = GameSerializer::ToByte(bytes, index);
                break;
            case DataType::Level:
                _level = GameSerializer::ToByte(bytes, index);
                break;
            case DataType::LeftProgress:
                _upgradeTimeLeft = GameSerializer::ToFloat(bytes, index);
                _upgradeTime = GameSerializer::ToFloat(bytes, index);
                break;
            case DataType::CustomValue:
                _customValue = GameSerializer::ToFloat(bytes, index);
                break;
            case DataType::CustomValueDelay:
                _customValueTimer = GameSerializer::ToFloat(bytes, index);
                _customValueTimerFromRecord = true;
                break;
            case DataType::Flags:
                _flags = static_cast<RoomFlag>(GameSerializer::ToInt(bytes, index));
                break;
            default:
                GameSerializer::ToByte(bytes, index);
                break;
        }
        last = index - 1;
    }
    CustomInit();
    return last + 1;
}

int BuildingBalanceTools::GetValue(const std::vector<RoomBalanceValues>& valuesList, const RoomModelBase& room,
                                   bool forNextLevel) {
    int level = room.Level();
    // The next level stops at the maximum: a room at level 5 of 5 gets the value of level 5 again.
    if (forNextLevel && level < GameBalance::Building()->GetMaxLevel(room.Type())) {
        ++level;
    }
    return GetValue(valuesList, room.Type(), level);
}

namespace {

// The variable exists for its initializer, which registers a reset that drops the StateChanged
// listeners; the static signal would otherwise keep them.
[[maybe_unused]] const bool kResetRegistered =
    StaticReset::Register([] { RoomModelBase::StateChanged().DisconnectAll(); });

}  // namespace

}  // namespace vh
