/*
 * Merges the four quest lists into Data, drops the rows that cannot be used and builds the rewards
 * of the rest.
 */
#include "balance/quests/quests_balance.h"

#include <algorithm>

namespace vh {

void QuestConfig::OnParsed() {
    // Rewards are appended, so this must run once per row. QuestsBalance::OnParsed keeps to that
    // by working on fresh copies of the sheet rows.
    if (_softReward > 0) {
        Rewards.emplace_back(CurrencyType::Soft, _softReward);
    }
    if (_hardReward > 0) {
        Rewards.emplace_back(CurrencyType::Hard, _hardReward);
    }
    if (!CustomReward.empty()) {
        Rewards.emplace_back(std::string_view(CustomReward));
    }
}

const QuestConfig* QuestsBalance::Get(int id) const {
    // If an ID repeats, the first row in merge order wins.
    const auto it = std::find_if(Data.begin(), Data.end(), [id](const QuestConfig& row) { return row.ID == id; });
    return it != Data.end() ? &*it : nullptr;
}

void QuestsBalance::OnParsed() {
    Data.clear();
    for (const auto* list : {&Tasks, &HiddenTasks, &Achievements, &Daily}) {
        Data.insert(Data.end(), list->begin(), list->end());
    }
    std::erase_if(Data, [](const QuestConfig& row) {
        return !row.IsEnabled || row.Type == QuestType::None || row.ActionType == ::vh::ActionType::None;
    });
    for (auto& row : Data) {
        row.OnParsed();
    }
}

}  // namespace vh
