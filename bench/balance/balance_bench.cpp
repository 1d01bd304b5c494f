// Loading the shipped balance and texts at start, and looking a text up with values: the figures to hold are
// 30 ms for the whole load, import passes included, and one microsecond for a lookup with two values.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/localization/localizations_container.h"
#include "base/logging/debug.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VH_SOURCE_DIR) / "assets";

void LoadShippedBalanceAndTexts(benchmark::State& state) {
    for (auto _ : state) {
        auto balance = vh::BalanceLoader::LoadBalance(kAssets / "balance");
        auto texts = vh::BalanceLoader::LoadTexts(kAssets / "texts");
        benchmark::DoNotOptimize(balance);
        benchmark::DoNotOptimize(texts);
    }
}

void TextLookupWithTwoValues(benchmark::State& state) {
    auto texts = vh::BalanceLoader::LoadTexts(kAssets / "texts");
    vh::LocalizationsContainer::SetInstance(texts.get());
    vh::Localization::ApplyLanguage(vh::Language::En);
    int level = 0;
    for (auto _ : state) {
        std::string text = vh::Localization::Localized("trainprofessiontolevel", ++level, 12);
        benchmark::DoNotOptimize(text);
    }
    vh::LocalizationsContainer::SetInstance(nullptr);
    vh::Localization::Reset();
}

}  // namespace

BENCHMARK(LoadShippedBalanceAndTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(TextLookupWithTwoValues)->Unit(benchmark::kMicrosecond);
