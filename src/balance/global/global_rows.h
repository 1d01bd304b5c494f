#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "balance/data/balance_enums.h"
#include "balance/data/parsable.h"
#include "balance/import/sheet_marks.h"
#include "balance/rewards/reward.h"
#include "core/enums/currency_enums.h"

namespace vh {

struct StartCurrency final {
    CurrencyType Type = CurrencyType::None;
    int32_t Amount = 0;
    VH_FIELDS(StartCurrency, Type, Amount);
    VH_FIELD_MARKS(StartCurrency, sheet::SkipPrevious("Type"));
};

/// One day of the daily reward calendar.
struct DailyReward final {
    int32_t Day = 0;
    std::string StrValue;
    float premium = 0.0f;
    ::vh::Reward Reward;
    VH_FIELDS(DailyReward, Day, StrValue, premium, Reward);
    VH_FIELD_MARKS(DailyReward, sheet::NoColumn("Reward"));

    [[nodiscard]] RewardType Type() const { return Reward.Type; }
    [[nodiscard]] int Value() const { return Reward.Value; }
    [[nodiscard]] std::string ToString() const;
    void OnParsed();
};

/// A hard-currency price formula: ceil(K1 x / (x + K2)) with x = value / K3.
struct HardCurrencyConversion final {
    enum class Conversion : int32_t { Soft = 0, BuildTime = 1, TrainTime = 2, Prestige = 3 };
    VH_ENUM_MEMBER(Conversion, Soft, BuildTime, TrainTime, Prestige);

    Conversion Type = Conversion::Soft;
    float K1 = 0.0f;
    float K2 = 0.0f;
    float K3 = 0.0f;
    VH_FIELDS(HardCurrencyConversion, Type, K1, K2, K3);

    [[nodiscard]] int Convert(float currentValue) const;
};

/// One school level: the experience it needs, its caps and boosts, and the base contents of its boxes.
class SchoolLevelConfig final : public IParsable {
public:
    int32_t _reqExp = 0;
    int32_t _maxTickets = 0;
    int32_t _ticketBoost = 0;
    int32_t _prestigeBoost = 0;
    int32_t _freeUpgradeTime = 0;
    int32_t _freeTrainTime = 0;
    int32_t _softBox = 0;
    int32_t _foodBox = 0;
    int32_t _skillPointsBox = 0;
    int32_t _hardBox = 0;
    std::vector<Reward> BoxRewards;
    VH_FIELDS(SchoolLevelConfig, _reqExp, _maxTickets, _ticketBoost, _prestigeBoost, _freeUpgradeTime, _freeTrainTime,
              _softBox, _foodBox, _skillPointsBox, _hardBox, BoxRewards);
    VH_FIELD_MARKS(SchoolLevelConfig, sheet::NoColumn("BoxRewards"));

    /// The row of the registered player's school level; null without player data or without that row.
    static const SchoolLevelConfig* GetCurrent();
    /// The row after the registered player's school level, or the last row at the top.
    static const SchoolLevelConfig* GetNext();
    /// The row of a school level in the current balance; null when there is none.
    static const SchoolLevelConfig* GetCurrent(int schoolLevel);
    /// The row of the next level, or the last row at the top.
    static const SchoolLevelConfig* GetNext(int schoolLevel);

    [[nodiscard]] int GetBoxResources(CurrencyType type) const;
    /// (1 - k) and (1 + k) times the base amount, halves to even.
    [[nodiscard]] std::pair<int, int> GetBoxResourcesRange(CurrencyType type) const;
    void OnParsed() override;
};

struct SchoolExpReward final {
    std::string Action;
    int32_t Reward = 0;
    VH_FIELDS(SchoolExpReward, Action, Reward);
};

struct ShopBoxConfig final {
    ShopBoxType Type = ShopBoxType::None;
    int32_t RewardBoxId = 0;
    int32_t MaxCount = 0;
    int32_t Delay = 0;
    int32_t Price = 0;
    VH_FIELDS(ShopBoxConfig, Type, RewardBoxId, MaxCount, Delay, Price);
};

}  // namespace vh
