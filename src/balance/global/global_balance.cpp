/*
 * Finishes the imported global rows and answers lookups for daily rewards, school levels, currency
 * conversion and starting amounts. OnParsed parses the rows and then puts a placeholder at the
 * front of three lists, so days, months and levels counted from 1 serve directly as indexes. The
 * static school level lookups go through the current balance, while the GlobalBalance methods read
 * their own object.
 */
#include "balance/global/global_balance.h"

#include <cmath>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/data/game_balance.h"
#include "balance/rewards/rewards_filter.h"
#include "base/logging/debug.h"
#include "core/tools/random.h"

namespace vh {

std::string DailyReward::ToString() const {
    return fmt::format("({} {} {})", EnumText(Reward.Type), Reward.Value, StrValue);
}

void DailyReward::OnParsed() {
    Reward = ::vh::Reward(std::string_view(StrValue));
    // From here on the text is the one the parsed reward holds, and ToString prints that.
    StrValue = Reward.StrValue;
}

// With positive constants the price climbs ever more slowly towards K1. For K1 = 100, K2 = 1 and
// K3 = 10, a value of 10 gives 100 / 2 = 50, and 30 gives 300 / 4 = 75.
int HardCurrencyConversion::Convert(float currentValue) const {
    const float x = currentValue / K3;
    const float r = std::ceil((K1 * x) / (x + K2));
    // A formula with a zero divisor gives no number; no price is better than an undefined one.
    if (!(r > -2147483648.0f && r < 2147483648.0f)) {
        Debug::LogError("a hard currency conversion gives no price for " + std::to_string(currentValue));
        return 0;
    }
    return static_cast<int>(r);
}

const SchoolLevelConfig* SchoolLevelConfig::GetCurrent(int schoolLevel) {
    const GlobalBalance* global = GameBalance::Global();
    // Level 0 passes this check and yields the placeholder row, not null.
    if (global == nullptr || schoolLevel < 0 || schoolLevel >= static_cast<int>(global->SchoolLevels.size())) {
        return nullptr;
    }
    return &global->SchoolLevels[static_cast<std::size_t>(schoolLevel)];
}

const SchoolLevelConfig* SchoolLevelConfig::GetNext(int schoolLevel) {
    const GlobalBalance* global = GameBalance::Global();
    // The limit of -1 makes the smallest next index 0.
    if (global == nullptr || global->SchoolLevels.empty() || schoolLevel < -1) {
        return nullptr;
    }
    const auto next = static_cast<std::size_t>(schoolLevel + 1);
    // Past the end the last row is repeated: with levels 1 to 5 the list holds six rows, and
    // GetNext(5) gives level 5 again.
    return next < global->SchoolLevels.size() ? &global->SchoolLevels[next] : &global->SchoolLevels.back();
}

int SchoolLevelConfig::GetBoxResources(CurrencyType type) const {
    for (const Reward& reward : BoxRewards) {
        if (reward.CurrencyType == type) {
            return reward.Value;
        }
    }
    return 0;
}

// The deviation is a fraction of the base amount: 50 with a factor of 0.2 gives 40 to 60. Without
// a current global section both ends equal the base.
std::pair<int, int> SchoolLevelConfig::GetBoxResourcesRange(CurrencyType type) const {
    const float base = static_cast<float>(GetBoxResources(type));
    const GlobalBalance* global = GameBalance::Global();
    const float k = global != nullptr ? global->BoxResourceDeviationK : 0.0f;
    const float low = (1.0f - k) * base;
    const float high = (1.0f + k) * base;
    return {static_cast<int>(std::nearbyint(low)), static_cast<int>(std::nearbyint(high))};
}

void SchoolLevelConfig::OnParsed() {
    // GetBoxResources searches this list, not the four imported amounts, so it depends on this
    // step having run.
    BoxRewards = {Reward(CurrencyType::Soft, _softBox), Reward(CurrencyType::Food, _foodBox),
                  Reward(CurrencyType::SkillPoints, _skillPointsBox), Reward(CurrencyType::Hard, _hardBox)};
}

std::string GlobalBalance::SpeedUpForAdKStr() const {
    const float percent = (1.0f - SpeedUpForAdK) * 100.0f;
    // Rounded, not cut, because float arithmetic can land just under a whole number. A factor of
    // 0.7 gives 30%.
    return fmt::format("{}%", static_cast<int>(std::nearbyint(percent)));
}

std::optional<Reward> GlobalBalance::GetDailyReward(int day, int month) const {
    if (day < 0 || day >= static_cast<int>(DailyRewards.size())) {
        return std::nullopt;
    }
    const Reward& reward = DailyRewards[static_cast<std::size_t>(day)].Reward;
    // A Custom reward is a reference: its Value is the index of the actual reward in the month's
    // list.
    if (reward.Type != RewardType::Custom) {
        return reward;
    }
    // Index 0 is the placeholder; the months after the last listed one start the list again.
    const int listed = static_cast<int>(CustomDaily.size()) - 1;
    if (listed <= 0 || month < 1) {
        return std::nullopt;
    }
    // With three listed months, month 3 gives 2 % 3 + 1 = 3 and month 4 gives 3 % 3 + 1 = 1, so
    // the placeholder is never picked.
    const int cycled = (month - 1) % listed + 1;
    const auto rewards = RewardsFilter::Filter(CustomDaily[static_cast<std::size_t>(cycled)].Rewards);
    // Checked against the filtered list, since that is the one the index counts in.
    if (reward.Value < 0 || reward.Value >= static_cast<int>(rewards.size())) {
        return std::nullopt;
    }
    return rewards[static_cast<std::size_t>(reward.Value)];
}

float GlobalBalance::GetSleepTipDelay() const {
    return static_cast<float>(SleepTimeBeforeTip + Random::Range(0, SleepTimeBeforeTipRange));
}

int GlobalBalance::GetStartCurrency(CurrencyType currencyType) const {
    for (const auto& row : StartCurrencies) {
        if (row.Type == currencyType) {
            return row.Amount;
        }
    }
    return 0;
}

int GlobalBalance::Convert(float value, HardCurrencyConversion::Conversion conversionType) const {
    for (const auto& row : Conversions) {
        if (row.Type == conversionType) {
            return row.Convert(value);
        }
    }
    Debug::LogError(fmt::format("no hard currency conversion {} in the balance", EnumText(conversionType)));
    return 0;
}

void GlobalBalance::OnParsed() {
    for (auto& row : DailyRewards) {
        row.OnParsed();
    }
    for (auto& row : CustomDaily) {
        row.OnParsed();
    }
    for (auto& row : SchoolLevels) {
        row.OnParsed();
    }
    // The placeholders go in after their lists were parsed, so their empty texts are never parsed.
    // A second run would shift the lists again and break the indexes.
    DailyRewards.insert(DailyRewards.begin(), DailyReward{});
    CustomDaily.insert(CustomDaily.begin(), CustomRewards{});
    for (auto& row : Offers) {
        row.OnParsed();
    }
    SchoolLevels.insert(SchoolLevels.begin(), SchoolLevelConfig{});
}

}  // namespace vh
