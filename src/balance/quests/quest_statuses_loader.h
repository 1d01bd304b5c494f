#pragma once

#include <vector>

#include "balance/quests/quest_status.h"
#include "core/serialization/serializable_data.h"

namespace vh {

/// The saved list of quest states inside the player data record: an int count, then 18 bytes per quest (type byte,
/// id, delay, triggered and completed counts, state byte).
class QuestStatusesLoader final {
public:
    QuestStatusesLoader() = delete;

    static constexpr int RECORD_SIZE = 18;

    /// Appends the count and the records; nothing for an empty list.
    static void Save(Bytes& bytes, const std::vector<QuestStatus>& statuses);
    /// Reads a list written by `Save`. Records older than version 1 hold a shorter layout; their bytes are consumed
    /// and the list comes back empty, so those quests start afresh.
    static std::vector<QuestStatus> Load(ByteView bytes, int& position, int dataVersion);
};

}  // namespace vh
