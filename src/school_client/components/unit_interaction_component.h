#pragma once

#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "balance/battle/battle_enums.h"
#include "core/framework/model_base.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

class MetaModel;
class MetaUnitModel;
class RectTransform;
class UnitInfoUI;

/// What the player asks of one unit through the unit windows: an ability or star upgrade, a training speed-up,
/// and where in the campaign a unit not owned yet can be won; and the small notices of a unit's growth
/// (experience bubbles, level-ups, badges) as it gains experience or joins the school.
class UnitInteractionComponent final : public ComponentBaseOf<MetaModel> {
public:
    explicit UnitInteractionComponent(MetaModel& model) : ComponentBaseOf(model) {}

    /// Hooks the items' action counts to the students list and the room window's lesson speed-ups to the units.
    void Start() override;
    /// Takes the unit window's three presses and gives it the locate test; the window calls it once it is made.
    void ConnectWindow(UnitInfoUI& window);

    void UpgradeUnitStars(MetaUnitModel& unit);
    void OnUnitAddedToSchool(MetaUnitModel& unit);
    void OnUnitExpIncreased(MetaUnitModel& unit, const MetaUnitModelBase::ExpIncreaseResult& result);
    void OnPressedUpgradeAbility(MetaUnitModel& unit, AbilityGroup group, glm::vec3 position);
    void OnPressedSpeedUpTraining(MetaUnitModel& unit);
    void OnPressedLocateUnit(const std::string& prototypeName, RectTransform& anchor);

    /// Why a training cannot be sped up, as the player reads it; empty for None.
    [[nodiscard]] static std::string GetTrainingSpeedUpMessage(const MetaUnitModelBase& unit,
                                                               MetaUnitModelBase::UnitTrainingSpeedUpMessage message);
    /// The first campaign level whose rewards hold the unit, as (location, level); (-1, -1) without one, or when
    /// the school has the unit at its top stars already.
    [[nodiscard]] std::pair<int, int> GetUnitLevelAndLocation(const std::string& prototypeName) const;
    [[nodiscard]] bool CheckIfExistsInRewards(const std::string& prototypeName) const;

private:
    void GoToLevel(const std::string& prototypeName, std::pair<int, int> place);

    ScopedConnection _locate;
    ScopedConnection _ability;
    ScopedConnection _stars;
    ScopedConnection _equipActions;
    ScopedConnection _speedUp;
};

}  // namespace vh
