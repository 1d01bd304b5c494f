#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "balance/data/balance_enums.h"
#include "balance/data/enum_text.h"

namespace vh {

/// This player's state of one quest; the player data saves it.
struct QuestStatus final {
    QuestType Type = QuestType::None;
    int32_t ID = 0;
    float Delay = 0.0f;
    int32_t TriggeredCount = 0;
    int32_t CompletedCount = 0;
    QuestState State = QuestState::None;
    VH_FIELDS(QuestStatus, Type, ID, Delay, TriggeredCount, CompletedCount, State);

    [[nodiscard]] std::string ToString() const {
        return fmt::format("{} {} {} {}", EnumText(Type), ID, TriggeredCount, EnumText(State));
    }
};

}  // namespace vh
