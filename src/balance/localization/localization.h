#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "balance/battle/battle_enums.h"
#include "balance/battle/battle_specs_modifiers.h"
#include "balance/data/enum_text.h"
#include "balance/localization/language.h"
#include "balance/localization/number_text.h"
#include "balance/localization/text_color_type.h"
#include "balance/localization/token.h"
#include "base/reflection.h"
#include "core/enums/unit_enums.h"

namespace vh {

/// Looks texts up by token in the current language and puts values in place of each "##".
class Localization final {
public:
    Localization() = delete;

    static constexpr std::string_view VALUE_CHAR = "##";
    static constexpr std::string_view DESC = "_desc";
    static constexpr std::string_view UNIT_PREFIX = "unit_";
    static constexpr std::string_view NPC_PREFIX = "npc_";

    /// The opening colour tag of a preset; the screens install it (an empty tag without them).
    static inline std::function<std::string(TextColorType)> ColorTagSource;

    static Language CurrentLanguage() { return _currentLanguage; }
    /// Builds the dictionary of a language from the loaded texts.
    static void ApplyLanguage(Language language);
    /// Forgets the dictionary (tests and a restart).
    static void Reset();

    /// The text of a token in any case; a token without a row is returned exactly as passed. A row whose text is
    /// empty answers "" (only "empty" keeps an empty text after import).
    template <typename... Values>
    static std::string Localized(std::string_view token, const Values&... values) {
        std::string text = Lookup(token);
        if constexpr (sizeof...(Values) > 0) {
            text = ReplaceValues(std::move(text), {ValueText(values)...});
        }
        return text;
    }
    template <ReflectedEnum E, typename... Values>
    static std::string Localized(E token, const Values&... values) {
        if constexpr (std::is_same_v<E, UnitType>) {
            return Localized(std::string(UNIT_PREFIX) + std::string(EnumName(token)), values...);
        } else if constexpr (std::is_same_v<E, Npc>) {
            return Localized(std::string(NPC_PREFIX) + std::string(EnumName(SpokenBy(token))), values...);
        } else if constexpr (std::is_same_v<E, AbilityType>) {
            return Localized("ability_" + std::string(EnumName(token)), values...);
        } else {
            return Localized(EnumName(token), values...);
        }
    }
    template <ReflectedEnum E, typename... Values>
    static std::string LocalizedDescription(E token, const Values&... values) {
        return Localized(ToDescriptionToken(token), values...);
    }
    template <typename... Values>
    static std::string LocalizedDescription(std::string_view token, const Values&... values) {
        return Localized(std::string(token) + std::string(DESC), values...);
    }
    template <ReflectedEnum E>
    static std::string ToDescriptionToken(E token) {
        if constexpr (std::is_same_v<E, UnitType>) {
            return std::string(UNIT_PREFIX) + std::string(EnumName(token)) + std::string(DESC);
        } else if constexpr (std::is_same_v<E, Npc>) {
            return std::string(NPC_PREFIX) + std::string(EnumName(SpokenBy(token))) + std::string(DESC);
        } else if constexpr (std::is_same_v<E, AbilityType>) {
            return "ability_" + std::string(EnumName(token)) + std::string(DESC);
        } else {
            return std::string(EnumName(token)) + std::string(DESC);
        }
    }

    /// "Damage -5": the spec's text, then its sign and whole part, coloured when a colour is asked for.
    static std::string Localized(const BattleSpecsModifier& modifier, TextColorType colorType);
    /// The lines of a set, Power left out.
    static std::string Localized(const BattleSpecsModifiers& specs, TextColorType colorType);

    /// Each value in turn replaces the first remaining "##".
    static std::string ReplaceValues(std::string text, const std::vector<std::string>& values);

    /// How a value reads inside a text: numbers in the current language's marks, names as declared.
    template <typename T>
    static std::string ValueText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_floating_point_v<T>) {
            return NumberText::Format(value, _currentLanguage);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (ReflectedEnum<T>) {
            return std::string(EnumName(value));
        } else {
            return value.ToString();
        }
    }

private:
    static Npc SpokenBy(Npc npc) { return npc == Npc::DodgeWithCat ? Npc::Dodge : npc; }
    static std::string Lookup(std::string_view token);

    static inline std::map<std::string, std::string, std::less<>> _dictionary;
    static inline Language _currentLanguage = Language::Ru;
};

}  // namespace vh
