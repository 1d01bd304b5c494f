#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "balance/data/parsable.h"
#include "balance/global/global_rows.h"
#include "balance/global/mission_config.h"
#include "balance/global/offer_config.h"
#include "balance/rewards/custom_rewards.h"
#include "balance/units/unit_rows.h"

namespace vh {

/// The school-wide numbers: start currencies, the daily calendar, offers, hard-currency formulas, school levels,
/// school experience per action, missions, shop boxes, bubbles and ad limits.
class GlobalBalance final : public IParsable {
public:
    int32_t UnlockedUnitsCount = 0;
    int32_t ResourcePickupDelay = 0;
    int32_t BattleTicketsGeneratedCap = 0;
    int32_t BattleTicketsGenerationTime = 0;
    int32_t BattlePrice = 0;
    int32_t MaxBuildersCount = 0;
    int32_t DailyRewardDelay = 0;
    int32_t FirstDailyRewardDelay = 0;
    int32_t SleepTimeBeforeTip = 0;
    int32_t SleepTimeBeforeTipRange = 0;
    int32_t MinFirstSessionDuration = 0;
    int32_t MinUnitsListCount = 0;
    int32_t BarracksMaxSkillpoints = 0;
    int32_t AdShowCount = 0;
    int32_t AdDelay = 0;
    int32_t RareBubblesPerDay = 0;
    int32_t CommonBubblesReward = 0;
    int32_t MaxBubblesOnScreen = 0;
    float RareBubbleChance = 0.0f;
    float HardBubbleChance = 0.0f;
    float SpeedUpForAdK = 0.0f;
    float CustomValueK = 0.0f;
    float BaseBubbleCD = 0.0f;
    float CDKPerBubble = 0.0f;
    float BoxResourceDeviationK = 0.0f;
    std::vector<StartCurrency> StartCurrencies;
    std::vector<UnlockedUnit> UnlockedUnits;
    std::vector<DailyReward> DailyRewards;
    std::vector<CustomRewards> CustomDaily;
    std::vector<OfferConfig> Offers;
    std::vector<HardCurrencyConversion> Conversions;
    std::vector<SchoolLevelConfig> SchoolLevels;
    std::vector<SchoolExpReward> SchoolExpActions;
    std::vector<MissionConfig> Missions;
    std::vector<ShopBoxConfig> ShopBoxes;
    VH_FIELDS(GlobalBalance, UnlockedUnitsCount, ResourcePickupDelay, BattleTicketsGeneratedCap,
              BattleTicketsGenerationTime, BattlePrice, MaxBuildersCount, DailyRewardDelay, FirstDailyRewardDelay,
              SleepTimeBeforeTip, SleepTimeBeforeTipRange, MinFirstSessionDuration, MinUnitsListCount,
              BarracksMaxSkillpoints, AdShowCount, AdDelay, RareBubblesPerDay, CommonBubblesReward, MaxBubblesOnScreen,
              RareBubbleChance, HardBubbleChance, SpeedUpForAdK, CustomValueK, BaseBubbleCD, CDKPerBubble,
              BoxResourceDeviationK, StartCurrencies, UnlockedUnits, DailyRewards, CustomDaily, Offers, Conversions,
              SchoolLevels, SchoolExpActions, Missions, ShopBoxes);
    VH_FIELD_MARKS(GlobalBalance, sheet::ConstantsSheet("Constants"));

    /// School levels run 1 .. MaxSchoolLevel; row 0 is a placeholder.
    [[nodiscard]] int MaxSchoolLevel() const { return static_cast<int>(SchoolLevels.size()) - 1; }
    [[nodiscard]] std::string SpeedUpForAdKStr() const;
    /// The reward of a calendar day in a reward month; a Custom day takes the month's listed reward. Custom months
    /// cycle over the listed months, so the calendar keeps paying after the last one.
    [[nodiscard]] std::optional<Reward> GetDailyReward(int day, int month) const;
    [[nodiscard]] int GetStartCurrency(CurrencyType currencyType) const;
    /// The hard-currency price of a value; 0 with an error when the balance has no formula of that kind.
    [[nodiscard]] int Convert(float value, HardCurrencyConversion::Conversion conversionType) const;
    [[nodiscard]] int ConvertSoft(float value) const {
        return Convert(value, HardCurrencyConversion::Conversion::Soft);
    }
    [[nodiscard]] int ConvertBuildTime(float value) const {
        return Convert(value, HardCurrencyConversion::Conversion::BuildTime);
    }
    [[nodiscard]] int ConvertTrainTime(float value) const {
        return Convert(value, HardCurrencyConversion::Conversion::TrainTime);
    }
    /// The idle seconds before a hint: the base plus a random part below the range.
    [[nodiscard]] float GetSleepTipDelay() const;
    [[nodiscard]] float GetBubbleCD(uint8_t shownCount) const {
        return BaseBubbleCD + CDKPerBubble * static_cast<float>(shownCount);
    }
    void OnParsed() override;
};

}  // namespace vh
