/*
 * Shows the player's items as a grid of reused cells and raises one shared event when the details'
 * button is pressed. `Open` leads to `RedrawItemsList`, which returns the shown cells to `_pool`,
 * takes them out again through `GetCellUI` and draws one for each item. A press on a cell goes to
 * `OnPressed`, which moves the frame and fills the details. The button then reads `_selectedItem`
 * at the moment it is pressed, so the selection is the link between the grid and the event.
 */
#include "school_screens/inventory/inventory_ui.h"

#include "base/static_reset.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "school_model/meta/game_data.h"
#include "school_screens/inventory/item_cell_ui.h"
#include "school_screens/inventory/item_stats_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(InventoryUI);

UiEvent<const ItemData&>& InventoryUI::ItemActionEvent() {
    static UiEvent<const ItemData&> event;
    return event;
}

// The static event outlives every window; each run starts without the last run's listeners.
[[maybe_unused]] const bool kInventoryResetRegistered =
    StaticReset::Register([] { InventoryUI::ItemActionEvent().DisconnectAll(); });

// Runs once. The active cells authored in the grid become the first of the pool, and inactive
// children are left alone.
void InventoryUI::Init() {
    if (!IsNotInitialized()) {
        return;
    }
    _gameData = Models::Get<GameData>();
    if (Node* grid = _grid.Get()) {
        _layout = Ref<RectTransform>(grid->GetComponent<RectTransform>());
        for (Node* child : grid->Children()) {
            if (!child->ActiveSelf()) {
                continue;
            }
            if (auto* cell = child->GetComponent<ItemCellUI>()) {
                cell->Init();
                child->SetActive(false);
                _pool.emplace_back(cell);
            }
        }
    }
    if (!_pool.empty()) {
        // One cell is kept out of the pool as the model for copies, so it is never drawn, and
        // copies made later don't inherit an item's look. With 3 authored cells, 2 stay in the
        // pool and 18 copies bring it to 20.
        _template = _pool.back();
        _pool.pop_back();
        while (static_cast<int>(_pool.size()) < POOL_SIZE) {
            Node& copy = Instantiate(_template->GetNode(), _grid.Get());
            copy.SetActive(false);
            _pool.emplace_back(copy.GetComponent<ItemCellUI>());
        }
    }
    _selectedItemStats = Ref<ItemStatsUI>(GetNode().GetComponentInChildren<ItemStatsUI>(true));
    if (ItemStatsUI* stats = _selectedItemStats.Get()) {
        stats->Init();
        stats->SetBtnCallback([this] {
            if (ItemCellUI* selected = _selectedItem.Get(); selected != nullptr && selected->Item) {
                const ItemData item = *selected->Item;  // a copy: the answer redraws the list under it
                ItemActionEvent()(item);
            }
        });
    }
    BaseWindow::Init();
}

// The base opens first because `RedrawItemsList` selects the first item only when `IsOpened` is
// true.
InventoryUI& InventoryUI::Open() {
    BaseWindow::Open();
    RedrawItemsList(true);
    return *this;
}

// Skips pooled cells that have been destroyed and copies the template once the pool runs dry.
// Copies join the pool when the list is cleared: 25 items take 20 pooled cells and 5 new ones, and
// afterwards 25 are idle. Returns null only without a template.
ItemCellUI* InventoryUI::GetCellUI() {
    while (!_pool.empty()) {
        ItemCellUI* cell = _pool.back().Get();
        _pool.pop_back();
        if (cell != nullptr) {
            cell->GetNode().SetActive(true);
            return cell;
        }
    }
    if (ItemCellUI* original = _template.Get()) {
        Node& copy = Instantiate(original->GetNode(), _grid.Get());
        copy.SetActive(true);
        auto* cell = copy.GetComponent<ItemCellUI>();
        cell->Init();
        return cell;
    }
    return nullptr;
}

void InventoryUI::ClearItemsList() {
    if (Node* frame = _selectFrame.Get()) {
        frame->SetActive(false);
    }
    for (const Ref<ItemCellUI>& shown : _items) {
        if (ItemCellUI* cell = shown.Get()) {
            cell->GetNode().SetActive(false);
            // A cell connects anew each time it is drawn; without this, a reused cell would report
            // one press several times.
            cell->Pressed.DisconnectAll();
            _pool.push_back(shown);
        }
    }
    _items.clear();
}

// Without `selectFirstItem`, or while the window is closed, nothing is selected afterwards: the
// frame is hidden, and the details keep what they last showed.
void InventoryUI::RedrawItemsList(bool selectFirstItem) {
    if (IsNotInitialized()) {
        Init();
    }
    ClearItemsList();
    _selectedItem = nullptr;
    // The model may not have existed yet when `Init` asked for it, so an empty pointer is asked
    // for again.
    if (!_gameData) {
        _gameData = Models::Get<GameData>();
    }
    std::size_t sibling = 1;
    if (_gameData) {
        for (const ItemType type : {ItemType::Box, ItemType::Equip}) {
            for (const ItemData& item : _gameData->GetItems(type)) {
                ItemCellUI* cell = GetCellUI();
                if (cell == nullptr) {
                    break;
                }
                cell->Draw(item).DrawQuantity();
                // The pool hands cells out from its end, in no useful order, so each is placed
                // explicitly. Counting from 1 and across both types keeps boxes before equipment.
                cell->GetNode().SetSiblingIndex(sibling++);
                cell->Pressed.Connect(*this, [this](ItemCellUI* pressed) { OnPressed(pressed); });
                _items.emplace_back(cell);
            }
        }
    }
    if (Node* grid = _grid.Get()) {
        LayoutNow(*grid);
    }
    if (selectFirstItem && IsOpened()) {
        SelectFirstItem();
    }
}

// With nothing to select, the frame is hidden and the details are drawn with null, so they don't
// keep an item that is gone.
void InventoryUI::SelectFirstItem() {
    if (!_items.empty() && _items.front()) {
        OnPressed(_items.front().Get());
        return;
    }
    if (Node* frame = _selectFrame.Get()) {
        frame->SetActive(false);
    }
    if (ItemStatsUI* stats = _selectedItemStats.Get()) {
        stats->Draw(nullptr);
    }
}

void InventoryUI::OnPressed(ItemCellUI* cell) {
    if (cell == nullptr) {
        return;
    }
    _selectedItem = Ref<ItemCellUI>(cell);
    if (Node* frame = _selectFrame.Get()) {
        // The frame rides on the pressed cell, so it stays on it while the grid scrolls or lays out again.
        frame->SetParent(&cell->GetNode(), false);
        frame->SetActive(true);
    }
    if (ItemStatsUI* stats = _selectedItemStats.Get()) {
        stats->Draw(cell->Item ? &*cell->Item : nullptr);
    }
}

bool InventoryUI::SelectFrameShown() const {
    const Node* frame = _selectFrame.Get();
    return frame != nullptr && frame->ActiveSelf();
}

}  // namespace vh
