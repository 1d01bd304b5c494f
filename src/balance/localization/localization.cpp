/*
 * Keeps the texts of one language in a static dictionary and builds display strings from them.
 * ApplyLanguage fills the dictionary and gives the duration and number drawer callbacks that lead
 * back here; until it has run, a lookup returns the token itself. Reset undoes both.
 */
#include "balance/localization/localization.h"

#include <cmath>

#include "balance/localization/localizations_container.h"
#include "balance/localization/time_and_values_drawer.h"
#include "base/static_reset.h"

namespace vh {

void Localization::ApplyLanguage(Language language) {
    _currentLanguage = language;
    // Durations and large counts read their unit letters and number marks from here.
    TimeAndValuesDrawer::SetTexts(DrawerTexts{
        .currentLanguage = [] { return _currentLanguage; },
        .localized = [](Token token) { return Localized(token); },
        .formatTwoDecimals = [](float value) { return NumberText::FormatFixed(value, 2, _currentLanguage); },
    });
    _dictionary.clear();
    if (const LocalizationsContainer* texts = LocalizationsContainer::Instance()) {
        for (auto& [token, text] : texts->GetDictionary(language)) {
            // emplace keeps the first text when a token comes twice.
            _dictionary.emplace(token, std::move(text));
        }
    }
}

void Localization::Reset() {
    TimeAndValuesDrawer::Reset();
    _dictionary.clear();
    _currentLanguage = Language::Ru;
}

std::string Localization::Lookup(std::string_view token) {
    // The token is lowercased before the search, so only lowercase keys can be found.
    const auto it = _dictionary.find(AsciiLowerText(token));
    return it != _dictionary.end() ? it->second : std::string(token);
}

std::string Localization::ReplaceValues(std::string text, const std::vector<std::string>& values) {
    std::size_t from = 0;
    for (const std::string& value : values) {
        const auto at = text.find(VALUE_CHAR, from);
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, VALUE_CHAR.size(), value);
        // Continuing after the inserted value keeps a "##" inside it from being filled by the next
        // one. "## of ##" with 3 and 10 gives "3 of 10"; surplus values are ignored and surplus
        // marks stay.
        from = at + value.size();
    }
    return text;
}

std::string Localization::Localized(const BattleSpecsModifier& modifier, TextColorType colorType) {
    // The sign is written separately, so the number is made from the absolute value, cut toward
    // zero: -5.7 reads " -5".
    const float whole = std::trunc(std::fabs(modifier.K));
    std::string amount = std::string(" ") + (modifier.K >= 0.0f ? "+" : "-") +
                         (whole < 2147483648.0f ? std::to_string(static_cast<long long>(whole))
                                                : NumberText::Format(whole, Language::En));
    if (colorType != TextColorType::None) {
        amount = (ColorTagSource ? ColorTagSource(colorType) : std::string{}) + amount + "</color>";
    }
    return Localized(modifier.Spec) + amount;
}

std::string Localization::Localized(const BattleSpecsModifiers& specs, TextColorType colorType) {
    std::string text;
    std::size_t lines = 0;
    const std::size_t entries = specs.Modifiers().size();
    for (const BattleSpecsModifier& modifier : specs.Modifiers()) {
        if (modifier.Spec == BattleSpecs::Power) {
            continue;
        }
        text += Localized(modifier, colorType);
        ++lines;
        if (lines < entries) {
            text += "\n";
        }
    }
    return text;
}

namespace {

// The variable exists for its initializer, which registers Reset during static initialization.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Localization::Reset(); });

}  // namespace

}  // namespace vh
