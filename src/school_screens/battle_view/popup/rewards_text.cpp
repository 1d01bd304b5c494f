/*
 * Joins rewards into one line of rich text in list order, with three spaces between parts and none
 * at either end.
 */
#include "school_screens/battle_view/popup/rewards_text.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "presentation/catalogue/game_resources.h"

namespace vh::battle_view {

std::string RewardsText(const std::vector<Reward>& rewards) {
    // An empty list, or one whose rewards are all skipped, gives an empty string.
    std::string text;
    auto add = [&text](const std::string& part) {
        text += text.empty() ? part : "   " + part;
    };
    for (const Reward& reward : rewards) {
        switch (reward.Type) {
            case RewardType::Currency:
                // An amount of zero or less adds no part, and so no stray separator.
                if (reward.Value > 0) {
                    add(GameResourcesTools::AddIcon(reward.Value, reward.CurrencyType));
                }
                break;
            case RewardType::Unit:
            case RewardType::Item:
                if (reward.IsNothing()) {
                    Debug::LogError(fmt::format("The reward {} names nothing the balance knows", reward.ToString()));
                    break;
                }
                // A unit shows its localized name; an item shows a fixed 1, with neither its name
                // nor its Value read here.
                add(reward.Type == RewardType::Unit ? "<sprite name=unique> " + Localization::Localized(reward.StrValue)
                                                    : std::string("<sprite name=unique> 1"));
                break;
            default:
                break;
        }
    }
    return text;
}

}  // namespace vh::battle_view
