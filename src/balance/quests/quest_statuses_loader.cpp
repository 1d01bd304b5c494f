/*
 * Writes and reads the list of quest states as raw bytes inside a larger record. The bytes carry
 * no field names, so Save and the current branch of Load must keep the same order and widths, and
 * RECORD_SIZE must equal their sum: 1 + 4 + 4 + 4 + 4 + 1 = 18. Load moves the caller's position
 * past what it read, so the caller can go on with the data that follows.
 */
#include "balance/quests/quest_statuses_loader.h"

#include "core/serialization/game_serializer.h"

namespace vh {

void QuestStatusesLoader::Save(Bytes& bytes, const std::vector<QuestStatus>& statuses) {
    if (statuses.empty()) {
        return;
    }
    GameSerializer::Append(bytes, static_cast<int32_t>(statuses.size()));
    for (const QuestStatus& status : statuses) {
        // Only the low byte is kept, so a QuestType value must lie within 0 to 255 to load back
        // unchanged.
        bytes.push_back(static_cast<uint8_t>(static_cast<int32_t>(status.Type) & 0xFF));
        GameSerializer::Append(bytes, status.ID);
        GameSerializer::Append(bytes, status.Delay);
        GameSerializer::Append(bytes, status.TriggeredCount);
        GameSerializer::Append(bytes, status.CompletedCount);
        bytes.push_back(static_cast<uint8_t>(status.State));
    }
}

std::vector<QuestStatus> QuestStatusesLoader::Load(ByteView bytes, int& position, int dataVersion) {
    std::vector<QuestStatus> statuses;
    if (dataVersion < 1) {
        // The old layout has a one-byte list count and 11 bytes per record, with one byte for each
        // of the two counters. The reads must stay although the values are dropped, because they
        // are what moves the position.
        const int count = GameSerializer::ToByte(bytes, position);
        for (int i = 0; i < count; ++i) {
            QuestStatus status;
            status.Type = QuestType::Daily;
            status.ID = GameSerializer::ToInt(bytes, position);
            status.Delay = GameSerializer::ToFloat(bytes, position);
            status.TriggeredCount = GameSerializer::ToByte(bytes, position);
            status.CompletedCount = GameSerializer::ToByte(bytes, position);
            status.State = static_cast<QuestState>(GameSerializer::ToByte(bytes, position));
        }
        return statuses;  // the old layout's quests are dropped once their bytes are passed
    }
    const int32_t count = GameSerializer::ToInt(bytes, position);
    // A zero or negative count reads no record and gives an empty list.
    for (int32_t i = 0; i < count; ++i) {
        // Each record is checked whole before it is read, so a damaged count fails at the first missing record.
        GameSerializer::Require(bytes, position, RECORD_SIZE);
        QuestStatus& status = statuses.emplace_back();
        status.Type = static_cast<QuestType>(GameSerializer::ToByte(bytes, position));
        status.ID = GameSerializer::ToInt(bytes, position);
        status.Delay = GameSerializer::ToFloat(bytes, position);
        status.TriggeredCount = GameSerializer::ToInt(bytes, position);
        status.CompletedCount = GameSerializer::ToInt(bytes, position);
        status.State = static_cast<QuestState>(GameSerializer::ToByte(bytes, position));
    }
    return statuses;
}

}  // namespace vh
