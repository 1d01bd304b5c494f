/*
 * Merges the per-topic text lists into Localization, tidies the rows there and answers token
 * lookups. The lookups read Localization alone, so they miss the other lists until OnParsed has
 * run. OnParsed is meant for one run per import: a second one would prefix the quest tokens again
 * and append every list again. A reset clears the shared instance pointer without deleting the
 * object.
 */
#include "balance/localization/localizations_container.h"

#include <set>

#include <fmt/format.h>

#include "balance/data/enum_text.h"
#include "balance/localization/text_icons.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "core/enums/currency_enums.h"

namespace vh {

namespace {

void WarnRepeated(const std::string& token) {
    Debug::LogWarning("\"" + token + "\" token already exists in localization");
}

// Built once, on first use. The markers are lower-cased and matched exactly, so a text must write
// "$soft", not "$Soft", to get its icon.
const std::vector<std::pair<std::string, std::string>>& CurrencyReplacements() {
    static const auto replacements = [] {
        std::vector<std::pair<std::string, std::string>> map;
        for (const CurrencyType currency : EnumValues<CurrencyType>()) {
            if (currency != CurrencyType::None) {
                map.emplace_back(AsciiLowerText(fmt::format("${}", EnumName(currency))),
                                 TextIcons::GetTextIcon(currency));
            }
        }
        return map;
    }();
    return replacements;
}

// The search goes on after the inserted text, so a replacement that contains `what` cannot loop.
// An empty `what` would match forever.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// The enum's number is the column in Translations, so renumbering Language would pick other texts.
std::size_t LanguageIndex(Language language) {
    return static_cast<std::size_t>(ToUnderlying(language));
}

}  // namespace

std::map<std::string, std::string> LocalizationsContainer::GetDictionary(Language language) const {
    std::map<std::string, std::string> dictionary;
    const std::size_t index = LanguageIndex(language);
    for (const LocalizationData& row : Localization) {
        if (dictionary.contains(row.Token)) {
            WarnRepeated(row.Token);
            continue;
        }
        // A row with too few translations gives an empty text instead of a read past the end.
        dictionary.emplace(row.Token, index < row.Translations.size() ? row.Translations[index] : std::string{});
    }
    return dictionary;
}

std::string LocalizationsContainer::Get(const std::string& token, Language language) const {
    const std::size_t index = LanguageIndex(language);
    for (const LocalizationData& row : Localization) {
        // The match is case-sensitive and OnParsed lower-cases the stored tokens, so callers must
        // ask in lower case afterwards.
        if (row.Token == token) {
            return index < row.Translations.size() ? row.Translations[index] : std::string{};
        }
    }
    return token;
}

void LocalizationsContainer::OnParsed() {
    constexpr std::size_t kLanguages = 2;  // Ru and En
    // The prefix goes on before the merge below copies the rows, so token "5" reaches Localization
    // as "quest_5".
    for (LocalizationData& row : Quest) {
        row.Token = "quest_" + row.Token;
    }
    for (const auto* list : {&RoomType, &Quest, &Tutorial, &SoftTutorial, &Classes, &NPC, &Ability, &Ability_desc,
                             &Names, &Stats, &Offers, &Items, &Boxes, &Missions, &Missions_desc, &ShopBoxes}) {
        Localization.insert(Localization.end(), list->begin(), list->end());
    }
    std::set<std::string> seen;
    for (LocalizationData& row : Localization) {
        for (std::string& text : row.Translations) {
            for (const auto& [marker, icon] : CurrencyReplacements()) {
                ReplaceAll(text, marker, icon);
            }
        }
        row.Token = AsciiLowerText(row.Token);
        // Tokens are compared after lower-casing, so "Play" and "play" clash. The repeated row
        // stays in the list without the padding and fallback below; lookups stop at the first one.
        if (!seen.insert(row.Token).second) {
            WarnRepeated(row.Token);
            continue;
        }
        row.Translations.resize(std::max(row.Translations.size(), kLanguages));
        // A missing text shows its token, so the gap is visible on screen. Only the "empty" token
        // may stay blank.
        if (row.Token != "empty") {
            for (std::string& text : row.Translations) {
                if (text.empty()) {
                    text = row.Token;
                }
            }
        }
    }
}

namespace {

[[maybe_unused]] const bool kResetRegistered =
    StaticReset::Register([] { LocalizationsContainer::SetInstance(nullptr); });

}  // namespace

}  // namespace vh
