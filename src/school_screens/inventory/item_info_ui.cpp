/*
 * Shows one item in a window, with the rows of places where it can be found. Open() draws the
 * item's stats, asks the ItemsComponent for the locations, and gives each one an ItemLocationUI
 * row taken from a pool. Pressing a row's button hands the stored location back to the window,
 * which passes it to FindItem(). Init() has to fill the pool before rows can be taken, and Free()
 * returns the shown rows to it, so a new item starts with an empty list.
 */
#include "school_screens/inventory/item_info_ui.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "engine/ui/ui_system.h"
#include "presentation/gui/base_button.h"
#include "school_client/components/items_component.h"
#include "school_client/model/meta_model.h"
#include "school_screens/inventory/item_stats_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(ItemLocationUI);
VH_REGISTER_COMPONENT(ItemInfoUI);

// The info is copied into the row because the listener runs long after Draw() returns and reads
// the stored copy. The button and the locked label use opposite visibility, so one row never
// offers the search and says "unavailable" at once.
void ItemLocationUI::Draw(const ItemLocationInfo& info, std::function<void(const ItemLocationInfo&)> onPressedFind) {
    _itemLocationInfo = info;
    if (Label* location = _location.Get()) {
        // Location counts from zero while the text keys count from one: Location 0 reads the key
        // "location1".
        location->SetText(Localization::Localized(fmt::format("location{}", info.Location + 1)));
    }
    if (Label* level = _level.Get()) {
        level->SetText(fmt::format("{0} {1}", Localization::Localized("level"), info.LevelInLocation));
    }
    if (BaseButton* button = _btn.Get()) {
        button->GetNode().SetActive(info.Unlocked);
        button->SetText(Localization::Localized("item_find"));
        button->SetListener([this, onPressedFind = std::move(onPressedFind)] {
            if (_itemLocationInfo && onPressedFind) {
                onPressedFind(*_itemLocationInfo);
            }
        });
    }
    if (Label* locked = _locked.Get()) {
        locked->GetNode().SetActive(!info.Unlocked);
        locked->SetText(Localization::Localized("unavailable"));
    }
}

bool ItemLocationUI::FindShown() const {
    const BaseButton* button = _btn.Get();
    return button != nullptr && button->GetNode().ActiveSelf();
}

std::string ItemLocationUI::LocationText() const {
    const Label* label = _location.Get();
    return label != nullptr ? label->Text() : std::string();
}

std::string ItemLocationUI::LevelText() const {
    const Label* label = _level.Get();
    return label != nullptr ? label->Text() : std::string();
}

void ItemInfoUI::Init() {
    if (!IsNotInitialized()) {
        return;
    }
    _selectedItemStats = Ref<ItemStatsUI>(GetNode().GetComponentInChildren<ItemStatsUI>(true));
    if (ItemStatsUI* stats = _selectedItemStats.Get()) {
        stats->Init();
    }
    // Active rows authored under the list are hidden and become the first pool entries; children
    // already inactive are left alone.
    if (Node* rows = _rows.Get()) {
        for (Node* child : rows->Children()) {
            if (auto* row = child->GetComponent<ItemLocationUI>(); row != nullptr && child->ActiveSelf()) {
                child->SetActive(false);
                _pool.emplace_back(row);
            }
        }
    }
    if (!_pool.empty()) {
        // One row stays out of the pool as the source for copies. With three authored rows, the
        // third becomes the template, two stay in the pool and 18 copies bring it to POOL_SIZE.
        _template = _pool.back();
        _pool.pop_back();
        while (static_cast<int>(_pool.size()) < POOL_SIZE) {
            Node& copy = Instantiate(_template->GetNode(), _rows.Get());
            copy.SetActive(false);
            _pool.emplace_back(copy.GetComponent<ItemLocationUI>());
        }
    }
    BaseWindow::Init();
}

// Skips pooled rows whose reference has died. When the pool runs dry it copies the template, and
// such extra rows join the pool on the next Free(). Null means that there is no template to copy.
ItemLocationUI* ItemInfoUI::GetRow() {
    while (!_pool.empty()) {
        ItemLocationUI* row = _pool.back().Get();
        _pool.pop_back();
        if (row != nullptr) {
            row->GetNode().SetActive(true);
            return row;
        }
    }
    if (ItemLocationUI* original = _template.Get()) {
        Node& copy = Instantiate(original->GetNode(), _rows.Get());
        copy.SetActive(true);
        return copy.GetComponent<ItemLocationUI>();
    }
    return nullptr;
}

ItemInfoUI& ItemInfoUI::Open(const ItemData& item) {
    if (IsNotInitialized()) {
        Init();
    }
    Free();
    if (ItemStatsUI* stats = _selectedItemStats.Get()) {
        // Draw() shows the action button for equipment and boxes, so it has to be hidden after
        // drawing, not before.
        stats->Draw(&item).HideButton();
    }
    const auto meta = Models::Get<MetaModel>();
    const auto items = meta ? meta->Get<ItemsComponent>() : nullptr;
    if (items && item.Config() != nullptr) {
        std::size_t index = 0;
        for (const ItemLocationInfo& info : items->GetItemLocationsAndLevels(item, false)) {
            ItemLocationUI* row = GetRow();
            if (row == nullptr) {
                break;
            }
            row->Draw(info, [this](const ItemLocationInfo& pressed) { OnPressedFind(pressed); });
            // Rows come off the back of the pool in no useful order, so the sibling index puts
            // them in the order of the list.
            row->GetNode().SetSiblingIndex(index++);
            _itemsLocations.emplace_back(row);
        }
    }
    if (Node* rows = _rows.Get()) {
        LayoutNow(*rows);
    }
    // Opening another item while the window is up changes the content without opening the window
    // again.
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    return *this;
}

void ItemInfoUI::OnPressedFind(const ItemLocationInfo& info) {
    const auto meta = Models::Get<MetaModel>();
    if (const auto items = meta ? meta->Get<ItemsComponent>() : nullptr) {
        items->FindItem(info);
    }
}

// Only rows that still exist go back to the pool. Clearing the list afterwards keeps a second
// Free() from pooling the same row twice.
void ItemInfoUI::Free() {
    for (const Ref<ItemLocationUI>& shown : _itemsLocations) {
        if (ItemLocationUI* row = shown.Get()) {
            row->GetNode().SetActive(false);
            _pool.push_back(shown);
        }
    }
    _itemsLocations.clear();
    BaseWindow::Free();
}

}  // namespace vh
