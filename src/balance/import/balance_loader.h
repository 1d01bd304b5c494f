#pragma once

#include <filesystem>
#include <memory>

#include "balance/data/game_balance.h"
#include "balance/localization/localizations_container.h"

namespace vh {

/// Builds the shipped balance and texts from the sheets under the data folder, running each section's pass once.
/// Every problem in a sheet is one warning naming its file, line and column; the rest still loads.
class BalanceLoader final {
public:
    BalanceLoader() = delete;

    /// The sections from `<balanceDir>/<Section>/*.tsv` and the version from `<balanceDir>/version.txt`. A missing
    /// folder or version file is a fatal start error that names it.
    static std::unique_ptr<GameBalance> LoadBalance(const std::filesystem::path& balanceDir);
    /// The texts from `<textsDir>/*.tsv`; a missing folder is a fatal start error that names it.
    static std::unique_ptr<LocalizationsContainer> LoadTexts(const std::filesystem::path& textsDir);
};

}  // namespace vh
