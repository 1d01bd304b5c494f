/*
 * Loads the fixture balance or texts and makes them current for the length of a scope. Each holder
 * owns what it loaded, publishes it in the constructor and withdraws it in the destructor, so a
 * test declares the holder first and then reads through the static accessors.
 */
#pragma once

#include <filesystem>
#include <memory>

#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/localization/localizations_container.h"

namespace vh::test {

inline std::filesystem::path FixtureDir() {
    return std::filesystem::path(VH_SOURCE_DIR) / "tests/balance/fixtures";
}

/// The small fixture balance, current while it lives.
class FixtureBalance final {
public:
    explicit FixtureBalance(const std::filesystem::path& dir = FixtureDir() / "balance")
        : _balance(BalanceLoader::LoadBalance(dir)) {
        _balance->SetAsCurrent();
    }
    // A second holder's destructor would clear the current balance while the first one still
    // lived.
    FixtureBalance(const FixtureBalance&) = delete;
    FixtureBalance& operator=(const FixtureBalance&) = delete;
    ~FixtureBalance() { GameBalance::ClearCurrent(); }
    GameBalance& operator*() { return *_balance; }
    GameBalance* operator->() { return _balance.get(); }

private:
    std::unique_ptr<GameBalance> _balance;
};

/// The fixture texts, applied in a language while they live.
class FixtureTexts final {
public:
    explicit FixtureTexts(Language language, const std::filesystem::path& dir = FixtureDir() / "texts")
        : _texts(BalanceLoader::LoadTexts(dir)) {
        LocalizationsContainer::SetInstance(_texts.get());
        Localization::ApplyLanguage(language);
    }
    FixtureTexts(const FixtureTexts&) = delete;
    FixtureTexts& operator=(const FixtureTexts&) = delete;
    // This body runs before the members are destroyed, so the container is withdrawn while _texts
    // still owns it.
    ~FixtureTexts() {
        LocalizationsContainer::SetInstance(nullptr);
        Localization::Reset();
    }
    LocalizationsContainer& operator*() { return *_texts; }

private:
    std::unique_ptr<LocalizationsContainer> _texts;
};

}  // namespace vh::test
