#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "balance/items/item_data.h"
#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "presentation/gui/base_window.h"
#include "school_model/meta/items_component_base.h"
#include "presentation/gui/base_button.h"

namespace vh {

class BaseButton;
class ItemStatsUI;

/// One campaign level where an item drops: the location and the level, with a find button once it is open.
class ItemLocationUI final : public ComponentOf<ItemLocationUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ItemLocationUI";

    ItemLocationUI() = default;
    ItemLocationUI(const ItemLocationUI& other)
        : ComponentOf<ItemLocationUI, BaseGUIBehaviour>(other),
          _btn(other._btn),
          _location(other._location),
          _level(other._level),
          _locked(other._locked) {}

    void Draw(const ItemLocationInfo& info, std::function<void(const ItemLocationInfo&)> onPressedFind);

    [[nodiscard]] const std::optional<ItemLocationInfo>& Info() const { return _itemLocationInfo; }
    [[nodiscard]] BaseButton* FindButton() const { return _btn.Get(); }
    [[nodiscard]] bool FindShown() const;
    [[nodiscard]] std::string LocationText() const;
    [[nodiscard]] std::string LevelText() const;

    // Authored in the template.
    Ref<BaseButton> _btn;
    Ref<Label> _location;
    Ref<Label> _level;
    Ref<Label> _locked;
    VH_FIELDS(ItemLocationUI, _btn, _location, _level, _locked);

private:
    std::optional<ItemLocationInfo> _itemLocationInfo;
};

/// One item's details without an action, and the campaign levels where it drops.
class ItemInfoUI final : public ComponentOf<ItemInfoUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "ItemInfoUI";
    static constexpr int POOL_SIZE = 20;

    ItemInfoUI() = default;
    ItemInfoUI(const ItemInfoUI& other) : ComponentOf<ItemInfoUI, BaseWindow>(other), _rows(other._rows) {}

    void Init() override;
    ItemInfoUI& Open(const ItemData& item);
    void Free() override;

    [[nodiscard]] ItemStatsUI* Stats() const { return _selectedItemStats.Get(); }
    [[nodiscard]] const std::vector<Ref<ItemLocationUI>>& Rows() const { return _itemsLocations; }

    // Authored in the template: the list the location rows stand in.
    Ref<Node> _rows;
    VH_FIELDS_DERIVED(ItemInfoUI, BaseWindow, _rows);

private:
    void OnPressedFind(const ItemLocationInfo& info);
    ItemLocationUI* GetRow();

    Ref<ItemStatsUI> _selectedItemStats;
    Ref<ItemLocationUI> _template;
    std::vector<Ref<ItemLocationUI>> _pool;
    std::vector<Ref<ItemLocationUI>> _itemsLocations;
};

}  // namespace vh
