#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/ref.h"
#include "characters/visual/unit_visualization_component.h"

namespace vh::battle {
class BattleModel;
class BattleUnitModel;
}  // namespace vh::battle

namespace vh::battle_view {

/// Dresses a fighter's figure: in a campaign fight a fighter without a skin wears one of the enemy skins of the
/// level's location, and the fighter's view sets the figure's sorting order and layer through it.
class BattleUnitVisualizationComponent final : public characters::UnitVisualizationComponent {
public:
    BattleUnitVisualizationComponent(battle::BattleUnitModel& model,
                                     std::shared_ptr<const characters::AnimationInfoObject> info);

    /// Dresses the figure from the fighter's school unit.
    void Init(bool mask, const characters::VisualUnit& unit, Figure& skeleton);
    /// Dresses a fighter without a gender and draws one for it.
    std::tuple<::vh::UnitType, ::vh::UnitGender, ::vh::UnitClass> InitRandom(const characters::VisualUnit& unit, Figure& skeleton);
    [[nodiscard]] characters::SkinList GetPossibleSkins(bool isSpecial) const override;
    void SetSortingOrder(int order);
    void SetLayer(std::string_view layer);
    /// The component's model as a fighter; null, with an error, when it is none.
    [[nodiscard]] battle::BattleUnitModel* GetBattleUnitModel() const;

private:
    void ReadBattle();

    bool _isPveEnemy = false;
    std::string _locationName;
    std::weak_ptr<battle::BattleModel> _battleModel;
};

}  // namespace vh::battle_view
