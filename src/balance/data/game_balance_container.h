#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "balance/data/game_balance.h"

namespace vh {

/// Holds the shipped balance, read from the data folder at start, and merges a newer battle section saved under the
/// preference "Balance". The folder and the preference store are handed in from outside.
class GameBalanceContainer final {
public:
    static constexpr std::string_view PREFS_KEY = "Balance";

    using PreferenceReader = std::function<std::string(std::string_view key)>;
    using PreferenceWriter = std::function<void(std::string_view key, const std::string& text)>;

    /// Where Init reads from: the balance folder of the data, and the preference store.
    static void Configure(std::filesystem::path balanceDir, PreferenceReader read, PreferenceWriter write = {});

    /// Loads the shipped balance (again, on every call); with `loadBalance`, merges the saved newer battle section;
    /// then makes the balance current. A missing shipped balance throws an error that names the missing file.
    static void Init(bool loadBalance);
    static bool IsInitialized() { return _instance != nullptr; }
    /// The container, loading it without the saved balance when nothing has loaded it yet.
    static GameBalanceContainer& Me();
    GameBalance& Balance() { return *_balance; }

    /// The balance saved under "Balance", or null when there is none.
    static std::unique_ptr<GameBalance> LoadSavedBalance();
    /// Writes a balance (the container's when none is given) under "Balance".
    static void SaveBalance(const GameBalance* balance = nullptr);

    /// Forgets the loaded balance and the configuration (tests and a restart).
    static void Reset();

private:
    std::unique_ptr<GameBalance> _balance;

    static inline std::unique_ptr<GameBalanceContainer> _instance;
    static inline std::filesystem::path _balanceDir;
    static inline PreferenceReader _read;
    static inline PreferenceWriter _write;
};

}  // namespace vh
