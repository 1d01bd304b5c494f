/*
 * Holds what a save keeps of one mission, together with the steps that change it. Time moves it
 * through UpdateProgress, the player through Run and Complete, and the school's level through
 * CheckLock. State is publicly writable, but only the methods announce a change.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/global/mission_config.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "core/serialization/serializable_data.h"

namespace vh {

// The numbers are written into saves as one byte, so existing values must keep their meaning and
// new ones must stay below 256.
enum class MissionState : int32_t {
    None = 0,
    Upcoming = 1,
    InProgress = 2,
    WaitingForComplete = 3,
    Completed = 4,
    UpcomingDelayed = 5,
    Locked = 6,
    UpcomingReadyToStart = 7,
};
VH_ENUM(MissionState, None, Upcoming, InProgress, WaitingForComplete, Completed, UpcomingDelayed, Locked,
        UpcomingReadyToStart);

/// The saved state of one mission and its state machine.
class MissionStatus final {
public:
    static Signal<MissionStatus&>& StateChangedEvent();
    static Signal<MissionStatus&>& UpcomingDelayFinishedEvent();
    static void ResetEvents();

    MissionStatus() = default;
    explicit MissionStatus(const MissionConfig& config);

    [[nodiscard]] bool IsUpcoming() const {
        return State == MissionState::Upcoming || State == MissionState::UpcomingReadyToStart;
    }
    void UpdateProgress(float deltaTime);
    void Run(const std::vector<uint8_t>& units);
    void Complete();
    void CheckLock(int schoolLevel);
    void UpdateUpcomingState(bool readyToStart);
    [[nodiscard]] int GetSortingOrder() const;
    [[nodiscard]] std::string ToString() const { return "Mission " + std::to_string(Id); }

    void Serialize(Bytes& bytes) const;
    MissionStatus& Deserialize(ByteView bytes, int& position, int dataVersion);
    static void Save(Bytes& bytes, const std::vector<MissionStatus>& missions);
    static std::vector<MissionStatus> Load(ByteView bytes, int& position, int dataVersion);

    int32_t Id = 0;
    MissionState State = MissionState::None;
    // Time spent in the current run or delay, in the unit of deltaTime.
    float Progress = 0.0f;
    // Not owned; null after a load when the balance has no row for Id.
    const MissionConfig* Config = nullptr;
    std::vector<uint8_t> Units;
    uint8_t CompleteCount = 0;

private:
    void ChangeState(MissionState state);
};

}  // namespace vh
