#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "balance/items/item_data.h"
#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_event.h"
#include "presentation/gui/base_window.h"

namespace vh {

class GameData;
class ItemCellUI;
class ItemStatsUI;
class RectTransform;

/// The player's boxes and equipment as a grid of cells, boxes first, with the pressed cell's details and one action
/// (open a box, or see where a piece drops). The window only raises its action: the items component answers it.
class InventoryUI final : public ComponentOf<InventoryUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "InventoryUI";
    /// Cells kept ready at start; more are made when a long inventory needs them.
    static constexpr int POOL_SIZE = 20;

    InventoryUI() = default;
    InventoryUI(const InventoryUI& other)
        : ComponentOf<InventoryUI, BaseWindow>(other), _selectFrame(other._selectFrame), _grid(other._grid) {}

    /// Raised by the details' button with the selected item.
    static UiEvent<const ItemData&>& ItemActionEvent();

    void Init() override;
    InventoryUI& Open() override;
    void RedrawItemsList(bool selectFirstItem);
    void SelectFirstItem();
    void OnPressed(ItemCellUI* cell);
    void ClearItemsList();

    [[nodiscard]] const std::vector<Ref<ItemCellUI>>& Cells() const { return _items; }
    [[nodiscard]] ItemCellUI* SelectedCell() const { return _selectedItem.Get(); }
    [[nodiscard]] ItemStatsUI* Stats() const { return _selectedItemStats.Get(); }
    [[nodiscard]] std::size_t IdleCells() const { return _pool.size(); }
    [[nodiscard]] bool SelectFrameShown() const;

    // Authored in the template.
    Ref<Node> _selectFrame;
    /// The grid the cells stand in; its first active cell is the template.
    Ref<Node> _grid;
    VH_FIELDS_DERIVED(InventoryUI, BaseWindow, _selectFrame, _grid);

private:
    ItemCellUI* GetCellUI();

    Ref<ItemCellUI> _template;
    std::shared_ptr<GameData> _gameData;
    std::vector<Ref<ItemCellUI>> _pool;
    std::vector<Ref<ItemCellUI>> _items;
    Ref<RectTransform> _layout;
    Ref<ItemCellUI> _selectedItem;
    Ref<ItemStatsUI> _selectedItemStats;
};

}  // namespace vh
