/*
 * Holds the quest rows as the sheets give them, and the merged list used for lookups. After the
 * import, QuestsBalance::OnParsed copies the usable rows into Data and lets each copy build its
 * Rewards. The four source lists stay as they were, with disabled rows and without built rewards,
 * so read quests through Data or Get.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/data/balance_enums.h"
#include "balance/data/parsable.h"
#include "balance/import/sheet_marks.h"
#include "balance/rewards/reward.h"

namespace vh {

/// One quest of any kind.
struct QuestConfig final {
    int32_t ID = 0;
    bool IsEnabled = false;
    bool IsRepeatable = false;
    QuestType Type = QuestType::None;
    ::vh::ActionType ActionType = ::vh::ActionType::None;
    std::string CustomName;
    int32_t ActionCount = 0;
    std::string Var1;
    std::string Var2;
    // This and the soft amount become entries of Rewards only when above zero.
    int32_t _hardReward = 0;
    int32_t _softReward = 0;
    /// One more reward, as a reward text.
    std::string CustomReward;
    std::vector<int32_t> Unlockers;
    std::vector<int32_t> T;
    std::vector<int32_t> R;
    // Has no sheet column; OnParsed fills it in the order soft, hard, custom.
    std::vector<Reward> Rewards;
    VH_FIELDS(QuestConfig, ID, IsEnabled, IsRepeatable, Type, ActionType, CustomName, ActionCount, Var1, Var2,
              _hardReward, _softReward, CustomReward, Unlockers, T, R, Rewards);
    VH_FIELD_MARKS(QuestConfig, sheet::Repeat("T", 10), sheet::Repeat("R", 10), sheet::NoColumn("Rewards"));

    void OnParsed();
};

/// The quest rows of the four sheets, merged into one list after import.
class QuestsBalance final : public IParsable {
public:
    int32_t DailyQuestCount = 0;
    int32_t DailyQuestDelay = 0;
    int32_t DailyQuestMax = 0;
    // Cleared and rebuilt by each OnParsed, so rows put here beforehand are lost.
    std::vector<QuestConfig> Data;
    std::vector<QuestConfig> Tasks;
    std::vector<QuestConfig> HiddenTasks;
    std::vector<QuestConfig> Achievements;
    std::vector<QuestConfig> Daily;
    VH_FIELDS(QuestsBalance, DailyQuestCount, DailyQuestDelay, DailyQuestMax, Data, Tasks, HiddenTasks, Achievements,
              Daily);
    VH_FIELD_MARKS(QuestsBalance, sheet::ConstantsSheet("Constants"));

    // Null when the ID is unknown or its row was dropped. The pointer leads into Data and ends
    // with the next OnParsed.
    [[nodiscard]] const QuestConfig* Get(int id) const;
    void OnParsed() override;
};

}  // namespace vh
