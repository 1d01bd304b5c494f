#pragma once

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_screens/inventory/item_cell_ui.h"
#include "school_screens/tooltips/popup.h"
#include "school_model/meta/items_component_base.h"

namespace vh {

class ItemsComponent;
class MetaUnitModel;

/// The unit window's rank and equipment block: the rank's name, one cell per piece the next rank needs, the
/// bonus the worn pieces give (a tooltip), and the button that raises the rank once the whole set is worn.
class UnitRankAndItemsUI final : public ComponentOf<UnitRankAndItemsUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "UnitRankAndItemsUI";

    UnitRankAndItemsUI() = default;
    UnitRankAndItemsUI(const UnitRankAndItemsUI& other);

    UnitRankAndItemsUI& Init();
    void Redraw(MetaUnitModel& unit);
    void PlayParticlesAnims();

    [[nodiscard]] std::string RankText() const;
    [[nodiscard]] bool BonusShown() const;
    [[nodiscard]] std::string BonusText() const;
    [[nodiscard]] bool IncreaseRankShown() const;
    /// The cells shown now, in slot order.
    [[nodiscard]] int ShownCells() const;
    [[nodiscard]] const std::vector<Ref<ItemCellUI>>& Cells() const { return _items; }
    [[nodiscard]] const std::vector<UnitEquipStateInfo>& States() const { return _states; }
    [[nodiscard]] BaseButton* IncreaseRankBtn() const { return _increaseRankBtn.Get(); }

    // Authored in the template.
    Ref<Label> _rankLabel;
    Ref<Popup> _statsPopup;
    Ref<BaseButton> _increaseRankBtn;
    Ref<Node> _cells;
    VH_FIELDS(UnitRankAndItemsUI, _rankLabel, _statsPopup, _increaseRankBtn, _cells);

private:
    void OnItemPressed(ItemCellUI& cell);
    void OnIncreaseRankPressed();
    void DrawCells(const MetaUnitModel& unit, const ItemsComponent* items);

    /// The cells among the children that are active at initialisation.
    std::vector<Ref<ItemCellUI>> _items;
    std::vector<UnitEquipStateInfo> _states;
    std::weak_ptr<ItemsComponent> _itemsComponent;
    Ref<MetaUnitModel> _unit;
    bool _isInitialized = false;
    Tween _shake;
    /// The (unit, item) pairs of worn pieces without a row that were reported already.
    std::set<std::pair<uint8_t, int32_t>> _reportedOrphans;
};

}  // namespace vh
