/*
 * Builds one container around the shipped balance, merges a saved one on request, and publishes
 * the result as current. Configure has to come before Init or the first Me, because loading reads
 * the folder it stores.
 */
#include "balance/data/game_balance_container.h"

#include "balance/import/balance_loader.h"
#include "base/static_reset.h"

namespace vh {

void GameBalanceContainer::Configure(std::filesystem::path balanceDir, PreferenceReader read, PreferenceWriter write) {
    _balanceDir = std::move(balanceDir);
    _read = std::move(read);
    _write = std::move(write);
}

void GameBalanceContainer::Init(bool loadBalance) {
    auto container = std::make_unique<GameBalanceContainer>();
    container->_balance = BalanceLoader::LoadBalance(_balanceDir);
    // Installed only after loading succeeded, so a throw leaves the previous container in place.
    _instance = std::move(container);
    if (loadBalance) {
        const auto saved = LoadSavedBalance();
        // With nothing saved the argument is null, which the merge answers by changing nothing.
        _instance->_balance->CompareAndUpdateBalance(saved.get());
    }
    _instance->_balance->SetAsCurrent();
}

GameBalanceContainer& GameBalanceContainer::Me() {
    if (_instance == nullptr) {
        Init(false);
    }
    return *_instance;
}

std::unique_ptr<GameBalance> GameBalanceContainer::LoadSavedBalance() {
    const std::string text = _read ? _read(PREFS_KEY) : std::string{};
    if (text.empty()) {
        return nullptr;
    }
    return std::make_unique<GameBalance>(text, false);
}

void GameBalanceContainer::SaveBalance(const GameBalance* balance) {
    // Without a writer this ends before Me could load a balance just to save it.
    if (!_write) {
        return;
    }
    _write(PREFS_KEY, (balance != nullptr ? *balance : Me().Balance()).ToJSON(false));
}

void GameBalanceContainer::Reset() {
    // Another balance may have been made current since; only the container's own is cleared,
    // before its memory goes.
    if (_instance != nullptr && GameBalance::Current() == _instance->_balance.get()) {
        GameBalance::ClearCurrent();
    }
    _instance.reset();
    _balanceDir.clear();
    _read = nullptr;
    _write = nullptr;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameBalanceContainer::Reset(); });

}  // namespace

}  // namespace vh
