/*
 * Writes and reads saved offer states: a 32-bit count, then one record per offer, each led by a
 * one-byte length. Serialize and Deserialize must handle the fields in the same order, since the
 * bytes carry no names. Save and Load run them in turn over one shared buffer.
 */
#include "balance/global/offer_status.h"

#include "core/serialization/game_serializer.h"

namespace vh {

void OfferStatus::Serialize(Bytes& bytes) const {
    // Built apart, because the length byte goes ahead of content whose size is known only at the
    // end.
    Bytes record;
    GameSerializer::Append(record, Id);
    record.push_back(RunCount);
    record.push_back(BoughtCount);
    record.push_back(static_cast<uint8_t>(State));
    GameSerializer::Append(record, StartTime);
    GameSerializer::Append(record, EndTime);
    bytes.push_back(static_cast<uint8_t>(record.size()));
    bytes.insert(bytes.end(), record.begin(), record.end());
}

OfferStatus& OfferStatus::Deserialize(ByteView bytes, int& position, int /*dataVersion*/) {
    const int start = position;
    const int length = GameSerializer::ToByte(bytes, position);
    Id = GameSerializer::ToInt(bytes, position);
    RunCount = GameSerializer::ToByte(bytes, position);
    BoughtCount = GameSerializer::ToByte(bytes, position);
    State = static_cast<OfferState>(GameSerializer::ToByte(bytes, position));
    StartTime = GameSerializer::ToDateTime(bytes, position);
    EndTime = GameSerializer::ToDateTime(bytes, position);
    // The length does not count its own byte, hence the 1: a record at 10 with length 30 ends at
    // 41.
    position = start + 1 + length;
    return *this;
}

void OfferStatus::Save(Bytes& bytes, const std::vector<OfferStatus>& statuses) {
    if (statuses.empty()) {
        return;
    }
    GameSerializer::Append(bytes, static_cast<int32_t>(statuses.size()));
    for (const OfferStatus& status : statuses) {
        status.Serialize(bytes);
    }
}

std::vector<OfferStatus> OfferStatus::Load(ByteView bytes, int& position, int dataVersion) {
    const int count = GameSerializer::ToInt(bytes, position);
    std::vector<OfferStatus> statuses;
    for (int i = 0; i < count; ++i) {
        statuses.emplace_back().Deserialize(bytes, position, dataVersion);
    }
    return statuses;
}

}  // namespace vh
