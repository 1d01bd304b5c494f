/*
 * Moves a mission through its states by time, player action and school level, and turns it into
 * bytes and back. A run goes from InProgress to WaitingForComplete when its time is up, and
 * Complete then ends it or sends it through a delay back to Upcoming. Each change is announced on
 * signals shared by all missions, so a listener tells them apart by the mission it is handed.
 */
#include "school_model/meta/mission_status.h"

#include <algorithm>

#include "balance/data/game_balance.h"
#include "base/static_reset.h"
#include "core/serialization/game_serializer.h"

namespace vh {

namespace {
// Gives a pointer into the balance's own list, so the caller does not own it and it is good only
// while that list stands. Null means no balance or no row with this id.
const MissionConfig* FindConfig(int32_t id) {
    const GlobalBalance* global = GameBalance::Global();
    if (global == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(global->Missions, id, &MissionConfig::Id);
    return found != global->Missions.end() ? &*found : nullptr;
}
}  // namespace

// A local static is made on first use, so subscribing works even while other static objects are
// still being initialised.
Signal<MissionStatus&>& MissionStatus::StateChangedEvent() {
    static Signal<MissionStatus&> signal;
    return signal;
}

Signal<MissionStatus&>& MissionStatus::UpcomingDelayFinishedEvent() {
    static Signal<MissionStatus&> signal;
    return signal;
}

void MissionStatus::ResetEvents() {
    StateChangedEvent().DisconnectAll();
    UpcomingDelayFinishedEvent().DisconnectAll();
}

// Keeps the address of the config, which must therefore outlive this status. No event is fired for
// the first state.
MissionStatus::MissionStatus(const MissionConfig& config)
    : Id(config.Id), State(MissionState::Upcoming), Config(&config) {}

// The state is stored before the signal fires, so listeners read the new one. It fires even when
// the state is the same as before.
void MissionStatus::ChangeState(MissionState state) {
    State = state;
    StateChangedEvent()(*this);
}

void MissionStatus::UpdateProgress(float deltaTime) {
    if ((State != MissionState::InProgress && State != MissionState::UpcomingDelayed) || Config == nullptr) {
        return;
    }
    Progress += deltaTime;
    const float limit = State == MissionState::InProgress ? Config->Duration : Config->Delay;
    // The limit itself still counts as running: with a Duration of 60, a progress of 60 stays
    // InProgress and 60.5 moves on.
    if (Progress <= limit) {
        return;
    }
    Progress = 0.0f;  // one transition per step: the surplus is dropped
    ChangeState(State == MissionState::InProgress ? MissionState::WaitingForComplete : MissionState::Upcoming);
    if (State == MissionState::Upcoming) {
        UpcomingDelayFinishedEvent()(*this);
    }
}

// Does not check the current state; the caller has to make sure that the mission may start.
void MissionStatus::Run(const std::vector<uint8_t>& units) {
    Progress = 0.0f;
    ChangeState(MissionState::InProgress);
    Units = units;
}

// Progress is already 0 here, since UpdateProgress cleared it on reaching WaitingForComplete, so a
// delay that follows starts from the beginning. A MaxCount of zero or less sets no limit on
// repeats.
void MissionStatus::Complete() {
    if (State != MissionState::WaitingForComplete || Config == nullptr) {
        return;
    }
    if (Config->Type == MissionType::UniqueEvent) {
        State = MissionState::Completed;
    } else if (Config->Type == MissionType::Repeatable) {
        ++CompleteCount;
        State = Config->MaxCount <= 0 || Config->MaxCount >= CompleteCount ? MissionState::UpcomingDelayed
                                                                           : MissionState::Completed;
    }
    Units.clear();
    // Fired by hand rather than through ChangeState, so listeners already see the emptied unit
    // list.
    StateChangedEvent()(*this);
}

// With a required level of 5, a school at 4 locks the mission and one at 5 unlocks it to Upcoming.
// Units sent out are not touched here: CheckMissionLocks brings them home.
void MissionStatus::CheckLock(int schoolLevel) {
    if (Config == nullptr) {
        return;
    }
    if (schoolLevel < Config->SchoolLevel) {
        if (State != MissionState::Locked) {
            ChangeState(MissionState::Locked);
        }
    } else if (State == MissionState::Locked) {
        ChangeState(MissionState::Upcoming);
    }
}

void MissionStatus::UpdateUpcomingState(bool readyToStart) {
    if (!IsUpcoming()) {
        return;
    }
    ChangeState(readyToStart ? MissionState::UpcomingReadyToStart : MissionState::Upcoming);
}

int MissionStatus::GetSortingOrder() const {
    switch (State) {
        case MissionState::WaitingForComplete:
            return 1000;
        case MissionState::UpcomingReadyToStart:
            return 100;
        case MissionState::InProgress:
            return 10;
        default:
            return 0;
    }
}

// The order of the fields must match Deserialize. The length byte is filled in last and does not
// count itself: a record starting at index 10 that leaves 24 bytes in all stores 24 - 10 - 1 = 13.
void MissionStatus::Serialize(Bytes& bytes) const {
    const std::size_t lengthAt = bytes.size();
    bytes.push_back(0);
    GameSerializer::Append(bytes, Id);
    bytes.push_back(static_cast<uint8_t>(State));
    GameSerializer::Append(bytes, Progress);
    bytes.push_back(static_cast<uint8_t>(Units.size()));
    bytes.insert(bytes.end(), Units.begin(), Units.end());
    bytes.push_back(CompleteCount);
    bytes[lengthAt] = static_cast<uint8_t>(bytes.size() - lengthAt - 1);
}

MissionStatus& MissionStatus::Deserialize(ByteView bytes, int& position, int dataVersion) {
    (void)dataVersion;
    const int start = position;
    const int length = GameSerializer::ToByte(bytes, position);
    // The record's own length bounds every field in it.
    GameSerializer::Require(bytes, start + 1, static_cast<std::size_t>(length));
    // The view is cut only at its end, so position still counts from the start of bytes.
    const ByteView record = bytes.first(static_cast<std::size_t>(start + 1 + length));
    Id = GameSerializer::ToInt(record, position);
    State = static_cast<MissionState>(GameSerializer::ToByte(record, position));
    Progress = GameSerializer::ToFloat(record, position);
    const int count = GameSerializer::ToByte(record, position);
    Units.clear();
    for (int i = 0; i < count; ++i) {
        Units.push_back(GameSerializer::ToByte(record, position));
    }
    CompleteCount = GameSerializer::ToByte(record, position);
    Config = FindConfig(Id);
    // Moves to the end given by the length, even when the record holds more than was read: start
    // 10 and length 13 lead to 24.
    position = start + 1 + length;
    return *this;
}

// An empty list leaves the bytes as they were, without even a zero count.
void MissionStatus::Save(Bytes& bytes, const std::vector<MissionStatus>& missions) {
    if (missions.empty()) {
        return;
    }
    GameSerializer::Append(bytes, static_cast<int32_t>(missions.size()));
    for (const MissionStatus& mission : missions) {
        mission.Serialize(bytes);
    }
}

std::vector<MissionStatus> MissionStatus::Load(ByteView bytes, int& position, int dataVersion) {
    const int32_t count = GameSerializer::ToInt(bytes, position);
    if (count < 0) {
        throw SerializationError("a mission list holds a negative count");
    }
    // No room is reserved from the count, so a damaged, huge number does not ask for one huge
    // allocation.
    std::vector<MissionStatus> missions;
    for (int32_t i = 0; i < count; ++i) {
        missions.emplace_back().Deserialize(bytes, position, dataVersion);
    }
    return missions;
}

namespace {

// Registers the reset while static objects are initialised; the constant exists only to make that
// call happen.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { MissionStatus::ResetEvents(); });

}  // namespace

}  // namespace vh
