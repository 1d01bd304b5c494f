#pragma once

#include <cstdint>
#include <vector>

#include "balance/data/balance_enums.h"
#include "core/serialization/serializable_data.h"
#include "core/tools/date_time.h"

namespace vh {

/// This player's state of one offer, saved as a length-prefixed byte record.
struct OfferStatus final {
    int32_t Id = 0;
    uint8_t RunCount = 0;
    uint8_t BoughtCount = 0;
    OfferState State = OfferState::None;
    DateTime StartTime;
    DateTime EndTime;
    /// Seconds left in the current run; kept by the client, never saved.
    float LeftTime = 0.0f;
    VH_FIELDS(OfferStatus, Id, RunCount, BoughtCount, State, StartTime, EndTime, LeftTime);

    [[nodiscard]] bool IsActive() const { return State == OfferState::Ready || State == OfferState::Active; }

    void Serialize(Bytes& bytes) const;
    /// Reads the record at `position` and moves past it by its length, so fields a later version adds are skipped.
    OfferStatus& Deserialize(ByteView bytes, int& position, int dataVersion);
    static void Save(Bytes& bytes, const std::vector<OfferStatus>& statuses);
    static std::vector<OfferStatus> Load(ByteView bytes, int& position, int dataVersion);
};

}  // namespace vh
