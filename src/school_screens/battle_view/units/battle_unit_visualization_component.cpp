/*
 * Reads which fight is running and then dresses the fighter's figure through the base component.
 * ReadBattle leaves two facts behind, whether the fight is a campaign one and the name of the
 * level's location, and GetPossibleSkins answers from them, so both dressing methods call it
 * before the base Init. The sorting setters pass straight through to the figure.
 */
#include "school_screens/battle_view/units/battle_unit_visualization_component.h"

#include "balance/battle/campaign_rows.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/models.h"
#include "engine/figures/figure.h"
#include "school_model/units/units_container_model_base.h"

namespace vh::battle_view {

BattleUnitVisualizationComponent::BattleUnitVisualizationComponent(
    battle::BattleUnitModel& model, std::shared_ptr<const characters::AnimationInfoObject> info)
    : UnitVisualizationComponent(model, std::move(info)) {}

// The base hands out its model under a more general type, so the fighter is recovered by a checked
// cast. Callers must test the result before using it.
battle::BattleUnitModel* BattleUnitVisualizationComponent::GetBattleUnitModel() const {
    auto* unit = dynamic_cast<battle::BattleUnitModel*>(Model().Get());
    if (unit == nullptr) {
        Debug::LogError("Can't convert to BattleUnitModel");
    }
    return unit;
}

// The battle is held weakly, so this component does not keep a finished fight alive. No battle
// counts as no campaign, and no current level gives an empty location name.
void BattleUnitVisualizationComponent::ReadBattle() {
    _battleModel = Models::Get<battle::BattleModel>();
    const auto battle = _battleModel.lock();
    _isPveEnemy = battle != nullptr && battle->Type == battle::BattleType::Campaign;
    const PVEProgress* level = battle::BattleData::GetCurrentPVELevel();
    _locationName = level != nullptr ? level->LocationName : std::string();
}

void BattleUnitVisualizationComponent::Init(bool mask, const characters::VisualUnit& unit, Figure& skeleton) {
    if (GetBattleUnitModel() == nullptr) {
        return;
    }
    ReadBattle();
    UnitVisualizationComponent::Init(unit, skeleton, mask, true);
}

// Three None values tell the caller that the model is no fighter and that the figure was left
// undressed.
std::tuple<::vh::UnitType, ::vh::UnitGender, ::vh::UnitClass> BattleUnitVisualizationComponent::InitRandom(
    const characters::VisualUnit& unit, Figure& skeleton) {
    battle::BattleUnitModel* model = GetBattleUnitModel();
    if (model == nullptr) {
        return {UnitType::None, UnitGender::None, UnitClass::None};
    }
    ReadBattle();
    const ::vh::UnitGender gender = UnitsContainerModelBase::GetRandomGender();
    UnitVisualizationComponent::Init(unit, skeleton, false, true);
    return {model->Type, gender, UnitClass::Kid};
}

characters::SkinList BattleUnitVisualizationComponent::GetPossibleSkins(bool isSpecial) const {
    if (!_isPveEnemy) {
        return UnitVisualizationComponent::GetPossibleSkins(isSpecial);
    }
    // In a campaign `isSpecial` plays no part, and the list is empty when no enemy skin matches
    // the location.
    characters::SkinList possible;
    for (const auto& skin : characters::UnitSkinsContainer::EnemySkins()) {
        if (skin->IsLocationMatch(_locationName)) {
            possible.push_back(skin);
        }
    }
    return possible;
}

void BattleUnitVisualizationComponent::SetSortingOrder(int order) {
    if (Figure* figure = SkeletonRig.Get()) {
        figure->SetOrderInLayer(order);
    }
}

void BattleUnitVisualizationComponent::SetLayer(std::string_view layer) {
    if (Figure* figure = SkeletonRig.Get()) {
        figure->SetSortingLayerName(std::string(layer));
    }
}

}  // namespace vh::battle_view
