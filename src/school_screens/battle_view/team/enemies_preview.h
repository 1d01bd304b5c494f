#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "presentation/gui/base_gui.h"
#include "school_screens/units_list/meta_unit_card_ui.h"

namespace vh::battle {
class BattleModel;
}

namespace vh::battle_view {

/// The enemy side as small cards, each in the place of its unit's field position; a place without an enemy shows
/// no card.
class EnemiesPreview final : public ComponentOf<EnemiesPreview, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "EnemiesPreview";

    EnemiesPreview() = default;
    EnemiesPreview(const EnemiesPreview& other) : ComponentOf<EnemiesPreview, BaseGUI>(other), _unitCards(other._unitCards) {}

    /// Takes the battle model of the registry, then opens.
    EnemiesPreview& Open() override;
    /// Shown again, it takes the battle model if it has none and redraws.
    void OnEnable() override;
    void Redraw();

    [[nodiscard]] const std::vector<Ref<MetaUnitCardUI>>& Cards() const { return _unitCards; }
    /// How many cards show an enemy.
    [[nodiscard]] int Shown() const;

private:
    std::vector<Ref<MetaUnitCardUI>> _unitCards;
    VH_FIELDS_DERIVED(EnemiesPreview, BaseGUI, _unitCards);

    std::weak_ptr<battle::BattleModel> _battleModel;
};

}  // namespace vh::battle_view
