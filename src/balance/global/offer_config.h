#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/import/sheet_marks.h"
#include "balance/rewards/reward.h"
#include "core/tools/date_time.h"

namespace vh {

/// A bundle of rewards sold for a limited time.
struct OfferConfig final {
    static constexpr std::string_view INN_APP_PREFIX = "offer.";

    int32_t Id = 0;
    std::string Name;
    float ProfitK = 0.0f;
    bool Repeatable = false;
    int32_t Cooldown = 0;
    int32_t Timer = 0;
    std::string _startDate;
    std::string _endDate;
    std::string _unitFilter;
    std::string _locale;
    std::vector<std::string> _rewardsRaw;
    std::vector<Reward> Rewards;
    VH_FIELDS(OfferConfig, Id, Name, ProfitK, Repeatable, Cooldown, Timer, _startDate, _endDate, _unitFilter, _locale,
              _rewardsRaw, Rewards);
    VH_FIELD_MARKS(OfferConfig, sheet::Repeat("_rewardsRaw", 10), sheet::NoColumn("Rewards"));

    [[nodiscard]] bool HasStartDate() const { return !_startDate.empty(); }
    [[nodiscard]] bool HasEndDate() const { return !_endDate.empty(); }
    /// The parsed start, or the zero moment when there is none.
    [[nodiscard]] DateTime StartDate() const;
    [[nodiscard]] DateTime EndDate() const;
    /// False when a date text does not read: such an offer is never allowed.
    [[nodiscard]] bool DatesAreValid() const { return _datesValid; }
    [[nodiscard]] std::string StoreTokenName() const { return std::string(INN_APP_PREFIX) + Name; }
    void OnParsed();

    /// Reads the one date form of the balance, "YYYY-MM-DD[ HH:MM[:SS]]", as local time.
    static std::optional<DateTime> ParseDate(std::string_view text);

private:
    bool _datesValid = true;
};

}  // namespace vh
