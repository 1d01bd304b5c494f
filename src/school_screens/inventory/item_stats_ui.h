#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "balance/items/item_data.h"
#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/gui/base_button.h"
#include "school_screens/inventory/item_cell_ui.h"

namespace vh {

class BaseButton;
class GameData;
class ItemCellUI;

/// The details of one item: its cell, name, count, what it gives (an equipment piece's modifiers, a box's drop
/// groups), the level it needs, and one action button the owning window fills.
class ItemStatsUI final : public ComponentOf<ItemStatsUI, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ItemStatsUI";
    static constexpr std::string_view EMPTY_TEXT = "-";

    ItemStatsUI() = default;
    ItemStatsUI(const ItemStatsUI& other);

    ItemStatsUI& Init();
    ItemStatsUI& SetBtnCallback(std::function<void()> callback);
    ItemStatsUI& ShowButton(const std::string& text);
    ItemStatsUI& HideButton();
    /// Null draws the empty panel.
    ItemStatsUI& Draw(const ItemData* item);
    ItemStatsUI& DrawEmpty();

    /// One line per drop group of a box: a currency group as its icon and range, any other by its token.
    [[nodiscard]] static std::string GetLocalizedBoxDescription(const ItemData& box);

    [[nodiscard]] ItemCellUI* Cell() const { return _itemUI.Get(); }
    [[nodiscard]] BaseButton* Button() const { return _button.Get(); }
    [[nodiscard]] bool ButtonShown() const;
    [[nodiscard]] std::string NameText() const { return TextOf(_name); }
    [[nodiscard]] std::string QuantityText() const { return TextOf(_quantity); }
    [[nodiscard]] std::string StatsText() const { return TextOf(_stats); }
    [[nodiscard]] std::string NeededLevelText() const { return ShownTextOf(_neededLevel); }
    [[nodiscard]] bool PossibleDropShown() const;

    // Authored in the template.
    Ref<ItemCellUI> _itemUI;
    Ref<Label> _name;
    Ref<Label> _quantity;
    Ref<Label> _stats;
    Ref<Label> _neededLevel;
    Ref<Label> _possibleDrop;
    Ref<BaseButton> _button;
    VH_FIELDS(ItemStatsUI, _itemUI, _name, _quantity, _stats, _neededLevel, _possibleDrop, _button);

private:
    void DrawEquipStats(const ItemData& item);
    void DrawBoxStats(const ItemData& item);
    static std::string TextOf(const Ref<Label>& label);
    static std::string ShownTextOf(const Ref<Label>& label);

    std::shared_ptr<GameData> _gameData;
    bool _isInitialized = false;
};

}  // namespace vh
