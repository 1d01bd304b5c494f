/*
 * Fills a panel with the details of one item. Draw() writes the parts common to all items, then
 * branches on the config's type to add an equipment piece's modifiers or a box's contents.
 * Optional labels are reset before the branch, so nothing from the previous item shows through.
 * The button's text and visibility are set here, while its action comes from the owner through
 * SetBtnCallback(). Labels, cell and button may be missing from the template, in which case their
 * part is skipped.
 */
#include "school_screens/inventory/item_stats_ui.h"

#include <fmt/format.h>

#include "balance/items/item_configs.h"
#include "balance/localization/localization.h"
#include "balance/localization/text_color_type.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/base_button.h"
#include "school_model/meta/game_data.h"
#include "school_screens/inventory/item_cell_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(ItemStatsUI);

namespace {

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* found = label.Get()) {
        found->SetText(text);
    }
}

void SetShown(const Ref<Label>& label, bool shown) {
    if (Label* found = label.Get()) {
        found->GetNode().SetActive(shown);
    }
}

}  // namespace

// Copies the template references and leaves _gameData and _isInitialized at their defaults, so
// that a copied panel still goes through its own Init().
ItemStatsUI::ItemStatsUI(const ItemStatsUI& other)
    : ComponentOf<ItemStatsUI, BaseBehaviour>(other),
      _itemUI(other._itemUI),
      _name(other._name),
      _quantity(other._quantity),
      _stats(other._stats),
      _neededLevel(other._neededLevel),
      _possibleDrop(other._possibleDrop),
      _button(other._button) {}

// Draw() and DrawEmpty() both call this, so an owner need not do so first. The flag makes later
// calls return at once; otherwise they would hide a button that is already in use.
ItemStatsUI& ItemStatsUI::Init() {
    if (_isInitialized) {
        return *this;
    }
    _isInitialized = true;
    _gameData = Models::Get<GameData>();
    return HideButton();
}

ItemStatsUI& ItemStatsUI::SetBtnCallback(std::function<void()> callback) {
    if (BaseButton* button = _button.Get()) {
        button->SetListener(std::move(callback));
    }
    return *this;
}

// Changes the look alone: a listener set earlier through SetBtnCallback() stays in place.
ItemStatsUI& ItemStatsUI::ShowButton(const std::string& text) {
    if (BaseButton* button = _button.Get()) {
        button->GetNode().SetActive(true);
        button->SetText(text);
    }
    return *this;
}

ItemStatsUI& ItemStatsUI::HideButton() {
    if (BaseButton* button = _button.Get()) {
        button->GetNode().SetActive(false);
    }
    return *this;
}

bool ItemStatsUI::ButtonShown() const {
    const BaseButton* button = _button.Get();
    return button != nullptr && button->GetNode().ActiveSelf();
}

bool ItemStatsUI::PossibleDropShown() const {
    const Label* label = _possibleDrop.Get();
    return label != nullptr && label->GetNode().ActiveSelf();
}

std::string ItemStatsUI::TextOf(const Ref<Label>& label) {
    const Label* found = label.Get();
    return found != nullptr ? found->Text() : std::string();
}

// Hiding a label leaves its old text in it, so a hidden label has to read as empty here.
// NeededLevelText() relies on this after an item without a level limit is drawn.
std::string ItemStatsUI::ShownTextOf(const Ref<Label>& label) {
    const Label* found = label.Get();
    return found != nullptr && found->GetNode().ActiveSelf() ? found->Text() : std::string();
}

ItemStatsUI& ItemStatsUI::DrawEmpty() {
    Init();
    HideButton();
    if (ItemCellUI* cell = _itemUI.Get()) {
        cell->DrawEmpty();
    }
    // The list holds pointers so that the references are not copied into it.
    for (const Ref<Label>* label : {&_name, &_quantity, &_stats, &_neededLevel}) {
        SetText(*label, std::string(EMPTY_TEXT));
    }
    SetShown(_possibleDrop, false);
    return *this;
}

ItemStatsUI& ItemStatsUI::Draw(const ItemData* item) {
    Init();
    if (item == nullptr) {
        return DrawEmpty();
    }
    if (ItemCellUI* cell = _itemUI.Get()) {
        cell->Draw(*item);
    }
    const IItemConfig* config = item->Config();
    // An item without a config still gets a name made from its id: id 42 shows as "#42".
    SetText(_name, config != nullptr ? Localization::Localized(config->Token()) : fmt::format("#{}", item->Id));
    SetText(_quantity, Localization::Localized("item_quantity", static_cast<int>(item->Count)));
    // The type branches below turn these labels on again where they apply.
    SetShown(_neededLevel, false);
    SetShown(_possibleDrop, false);
    SetText(_stats, "");
    if (config == nullptr) {
        // A row the balance no longer has: the panel says so and offers nothing to do with it.
        SetText(_stats, Localization::Localized("unavailable"));
        return HideButton();
    }
    if (config->Type() == ItemType::Equip) {
        DrawEquipStats(*item);
    } else if (config->Type() == ItemType::Box) {
        DrawBoxStats(*item);
    }
    return *this;
}

void ItemStatsUI::DrawEquipStats(const ItemData& item) {
    const auto* equip = dynamic_cast<const EquipItemConfig*>(item.Config());
    // The type value alone does not prove the class, so a config of another class leaves the stats
    // empty and the button untouched.
    if (equip == nullptr) {
        return;
    }
    SetText(_stats, Localization::Localized(equip->Modifiers, TextColorType::Gold));
    // A MinLevel of zero or less means no limit, and the label stays hidden.
    if (equip->MinLevel > 0) {
        SetShown(_neededLevel, true);
        SetText(_neededLevel, Localization::Localized("unit_lvl_needed", equip->MinLevel));
    }
    ShowButton(Localization::Localized("info"));
}

void ItemStatsUI::DrawBoxStats(const ItemData& item) {
    std::string description = GetLocalizedBoxDescription(item);
    if (!description.empty() && description.back() == '\n') {
        description.pop_back();  // every line ends in a line feed; the last one would only take a line of the plate
    }
    SetText(_stats, description);
    ShowButton(Localization::Localized("open_box"));
    SetShown(_possibleDrop, true);
    SetText(_possibleDrop, Localization::Localized("possible_drop"));
}

// Currency groups give a line with an icon and a range, such as "10 - 25" after the icon. Other
// groups give their localized token, and those without one add no line. A box whose config is not
// a BoxItemConfig gives an empty string.
std::string ItemStatsUI::GetLocalizedBoxDescription(const ItemData& box) {
    const auto* config = dynamic_cast<const BoxItemConfig*>(box.Config());
    if (config == nullptr) {
        return {};
    }
    std::string text;
    for (const DropGroup* group : config->GroupConfigs()) {
        if (group->RewardType() == RewardType::Currency) {
            const auto [low, high] = group->GetResourceRange(box);
            // The icon comes from the first reward, so a currency group must hold at least one.
            text += fmt::format("{0} {1} - {2}", GameResourcesTools::GetTextIcon(group->Rewards.front().CurrencyType),
                                low, high);
            text += '\n';
        } else if (!group->Token.empty()) {
            text += Localization::Localized(group->Token);
            text += '\n';
        }
    }
    return text;
}

}  // namespace vh
