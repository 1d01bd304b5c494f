/*
 * Connects the battle rules to the presentation side: InitBattleData copies the settings, hands
 * over the looks and then starts BattleData, while SkinLooks forwards skin questions to
 * UnitVisualizationComponent.
 */
#include "school_screens/battle_view/battle_setup.h"

#include "base/logging/debug.h"
#include "characters/skins/unit_skin.h"
#include "characters/visual/unit_visualization_component.h"
#include "presentation/catalogue/game_resources.h"

namespace vh::battle_view {

using characters::UnitVisualizationComponent;

std::optional<UnitGender> SkinLooks::GenderOfVisual(std::string_view visual) const {
    if (const auto skin = UnitVisualizationComponent::GetSkin(visual)) {
        return skin->GetSkinGender();
    }
    // No skin for this visual gives an empty result, which a caller can tell apart from a real
    // gender.
    return std::nullopt;
}

int32_t SkinLooks::EnemySkinHash(UnitGender gender, UnitType type, std::string_view location) const {
    return UnitVisualizationComponent::GetEnemySkinHash(gender, type, location);
}

int32_t SkinLooks::SkinHash(std::string_view visual) const {
    return UnitVisualizationComponent::GetSkinHash(visual);
}

void InitBattleData() {
    // Static because its address is handed out below and has to outlive this call.
    static const SkinLooks looks;
    if (const battle::BattleMainConfig* config = GameResources::BattleMainConfig()) {
        battle::BattleData::Config = *config;
    } else {
        // Without its asset the fight would keep the defaults, under which no unit ever acts.
        Debug::LogError("The battle's settings asset BattleMainConfig is missing");
    }
    // The settings and the looks are both in place before Init runs, so keep this order.
    battle::BattleData::SetLooks(&looks);
    battle::BattleData::Init();
}

}  // namespace vh::battle_view
