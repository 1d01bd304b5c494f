#pragma once

#include <map>
#include <string>
#include <vector>

#include "balance/data/parsable.h"
#include "balance/import/sheet_marks.h"
#include "balance/localization/language.h"

namespace vh {

/// One text token with its Russian and English texts.
struct LocalizationData final {
    std::string Token;
    std::vector<std::string> Translations;
    VH_FIELDS(LocalizationData, Token, Translations);
    VH_FIELD_MARKS(LocalizationData, sheet::SkipPrevious("Translations"), sheet::Repeat("Translations", 2));

    [[nodiscard]] std::string ToString() const { return Token + " data"; }
};

/// Every text of the game, filled from the text sheets. After its pass, Localization holds every row.
class LocalizationsContainer final : public IParsable {
public:
    std::vector<LocalizationData> Localization;
    std::vector<LocalizationData> RoomType;
    std::vector<LocalizationData> Offers;
    std::vector<LocalizationData> Quest;
    std::vector<LocalizationData> Tutorial;
    std::vector<LocalizationData> SoftTutorial;
    std::vector<LocalizationData> Classes;
    std::vector<LocalizationData> NPC;
    std::vector<LocalizationData> Ability;
    std::vector<LocalizationData> Ability_desc;
    std::vector<LocalizationData> Names;
    std::vector<LocalizationData> Stats;
    std::vector<LocalizationData> Items;
    std::vector<LocalizationData> Boxes;
    std::vector<LocalizationData> Missions;
    std::vector<LocalizationData> Missions_desc;
    std::vector<LocalizationData> ShopBoxes;
    VH_FIELDS(LocalizationsContainer, Localization, RoomType, Offers, Quest, Tutorial, SoftTutorial, Classes, NPC,
              Ability, Ability_desc, Names, Stats, Items, Boxes, Missions, Missions_desc, ShopBoxes);

    /// The loaded texts; null until the loader installs them.
    static const LocalizationsContainer* Instance() { return _instance; }
    static void SetInstance(const LocalizationsContainer* instance) { _instance = instance; }

    /// Token to text of one language; a repeated token keeps its first text, with a warning.
    [[nodiscard]] std::map<std::string, std::string> GetDictionary(Language language) const;
    /// The first row's text of a token, or the token itself; for the loader's first texts.
    [[nodiscard]] std::string Get(const std::string& token, Language language) const;
    void OnParsed() override;

private:
    static inline const LocalizationsContainer* _instance = nullptr;
};

}  // namespace vh
