/*
 * Draws one reward into a cell whose parts are optional template references. Each drawing path
 * runs the plain Init first, which hides the optional parts, and then turns on what its kind of
 * reward needs. The overload that takes a Reward stores it and picks the path by type. A reward
 * that cannot be resolved ends in DrawUnknown and is logged once per distinct message.
 * InitInfoPopup reads the stored reward, so it belongs after that overload, whose drawing leaves
 * the tooltip empty.
 */
#include "school_screens/rewards/reward_container.h"

#include <set>
#include <string>

#include "balance/dormant/legacy_battle_rows.h"
#include "balance/items/item_configs.h"
#include "balance/localization/localization.h"
#include "balance/localization/time_and_values_drawer.h"
#include "balance/units/unit_prototype.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "engine/scene/component_registry.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/art_lookup.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/inventory/item_cell_ui.h"
#include "school_screens/tooltips/popup.h"
#include "balance/localization/text_color_type.h"

namespace vh {

// Ties the class to the component registry.
VH_REGISTER_COMPONENT(RewardContainer);

namespace {

/// The rewards already reported as unknown: a level's popup and its result window draw the same list again and
/// again, and one line says enough.
std::set<std::string>& Reported() {
    // Built on the first call, so it exists whenever a report or the reset callback reaches for
    // it, whatever the order of static initialisation.
    static std::set<std::string> reported;
    return reported;
}

// Kept only for its initialiser, which registers the clearing of the set; after a reset the same
// line can be logged again.
[[maybe_unused]] const bool kReportedResetRegistered = StaticReset::Register([] { Reported().clear(); });

void ReportUnknown(const std::string& line) {
    // insert answers true only for a line not seen before. The whole message is the key, so two
    // rewards naming the same unknown unit with different counts give one line.
    if (Reported().insert(line).second) {
        Debug::LogError(line);
    }
}

template <typename T>
void SetShown(const Ref<T>& ref, bool shown) {
    if (T* found = ref.Get()) {
        // The branch not taken is not compiled for that T: a Node is switched directly, while a
        // component is switched through the node it sits on.
        if constexpr (std::is_same_v<T, Node>) {
            found->SetActive(shown);
        } else {
            found->GetNode().SetActive(shown);
        }
    }
}

// A part the template leaves out counts as hidden.
template <typename T>
[[nodiscard]] bool IsShown(const Ref<T>& ref) {
    const T* found = ref.Get();
    return found != nullptr && found->GetNode().ActiveSelf();
}

// A currency's icon row, a baked picture, or the catalogue's placeholder when the name is unknown.
[[nodiscard]] SpriteHandle CellSprite(std::string_view name) {
    // Art found by name wins over GameResources. Until the resources are loaded the answer for
    // other names is null, which leaves the image without a picture.
    if (SpriteHandle found = FindArt(name)) {
        return found;
    }
    return GameResources::IsLoaded() ? GameResources::Me().GetSprite(name) : nullptr;
}

}  // namespace

// Copies the template's references but not _reward, so a cloned cell holds a default reward until
// it is drawn. A new authored field has to be listed here too, or clones lose it.
RewardContainer::RewardContainer(const RewardContainer& other)
    : ComponentOf<RewardContainer, BaseGUIBehaviour>(other),
      _name(other._name),
      _icon(other._icon),
      _iconBack(other._iconBack),
      _back(other._back),
      _charIcon(other._charIcon),
      _charIconBack(other._charIconBack),
      _count(other._count),
      _defaultBack(other._defaultBack),
      _bottomInfo(other._bottomInfo),
      _itemUI(other._itemUI),
      _starsContainer(other._starsContainer),
      _popup(other._popup) {}

// The clean state the other draws start from.
RewardContainer& RewardContainer::Init() {
    if (UiImage* back = _back.Get()) {
        // InitItem hides the back and InitUnit changes its picture, so both are undone here. An
        // empty _defaultBack means no picture, without a lookup.
        back->SetSprite(_defaultBack.empty() ? nullptr : CellSprite(_defaultBack));
        back->GetNode().SetActive(true);
    }
    if (Popup* popup = _popup.Get()) {
        // The text belongs to the previous reward; InitInfoPopup fills it again for the new one.
        popup->LocalizedText.clear();
    }
    SetShown(_icon, false);
    SetShown(_iconBack, false);
    SetShown(_charIconBack, false);
    SetShown(_charIcon, false);
    SetShown(_count, false);
    SetShown(_starsContainer, false);
    SetShown(_itemUI, false);
    GetNode().SetActive(true);
    SetShown(_bottomInfo, true);
    return *this;
}

// Leaves _reward alone, so a direct call does not change what GetReward and InitInfoPopup answer.
// The amount goes through GetRoundedValueStr, while unit and item counts are written as plain
// numbers.
RewardContainer& RewardContainer::Init(CurrencyType currency, int count) {
    Init();
    if (Label* name = _name.Get()) {
        name->SetText(Localization::Localized(currency));
    }
    if (UiImage* icon = _icon.Get()) {
        icon->SetSprite(CellSprite(EnumName(currency)));
    }
    if (Label* label = _count.Get()) {
        label->SetText(TimeAndValuesDrawer::GetRoundedValueStr(static_cast<int32_t>(count)));
    }
    SetShown(_icon, true);
    SetShown(_iconBack, true);
    SetShown(_count, true);
    SetShown(_starsContainer, false);
    return *this;
}

RewardContainer& RewardContainer::Init(const Reward& reward) {
    // Stored before the switch, so None and Custom are remembered too and InitInfoPopup can read
    // the reward later.
    _reward = reward;
    switch (reward.Type) {
        case RewardType::Item:
            // A null here means there is no item at all; an item that exists but has no config is
            // caught in InitItem.
            if (const ItemData* item = reward.Item()) {
                InitItem(*item);
            } else {
                ReportUnknown("A reward names an item that cannot be built: " + reward.ToString());
                DrawUnknown();
            }
            break;
        case RewardType::Unit:
            InitUnit(reward);
            break;
        case RewardType::Currency:
            if (reward.CurrencyType == CurrencyType::None) {
                ReportUnknown("A reward names no currency: " + reward.ToString());
                DrawUnknown();
            } else {
                Init(reward.CurrencyType, reward.Value);
            }
            break;
        case RewardType::None:
        case RewardType::Custom:
            break;  // panels never draw these: the cell keeps what it shows
    }
    return *this;
}

// Resets the cell itself, because InitUnit and InitItem check their data before they call Init.
void RewardContainer::DrawUnknown() {
    Init();
    if (UiImage* icon = _icon.Get()) {
        icon->SetSprite(CellSprite(UNKNOWN_REWARD_ICON));
    }
    SetShown(_icon, true);
    SetShown(_iconBack, true);
}

// Takes StrValue as the prototype's key and Value as the count. It does not store the reward;
// Init(const Reward&) does that before calling.
RewardContainer& RewardContainer::InitUnit(const Reward& reward) {
    const UnitPrototype* prototype = UnitPrototype::Get(reward.StrValue);
    if (prototype == nullptr) {
        ReportUnknown("A reward names a unit the balance does not know: " + reward.StrValue);
        DrawUnknown();
        return *this;
    }
    Init();
    SetShown(_charIconBack, true);
    // Without loaded resources the default back set by Init stays.
    if (UiImage* back = _back.Get(); back != nullptr && GameResources::IsLoaded()) {
        back->SetSprite(GameResources::Me().GetUnitBackground(prototype->Type));
    }
    if (UiImage* avatar = _charIcon.Get()) {
        avatar->SetSprite(GameResources::IsLoaded() ? presentation::AvatarsManager::Get(*prototype, false)
                                                    : nullptr);
        avatar->GetNode().SetActive(true);
    }
    // A count and stars exclude each other: Value 3 writes "3" and leaves the stars alone, while
    // Value 0 keeps the count hidden and redraws the prototype's stars.
    if (reward.Value != 0) {
        if (Label* label = _count.Get()) {
            label->SetText(std::to_string(reward.Value));
            label->GetNode().SetActive(true);
        }
    } else if (StarsContainer* stars = _starsContainer.Get()) {
        stars->Redraw(prototype->Stars);
    }
    return *this;
}

void RewardContainer::InitItem(const ItemData& item) {
    if (item.Config() == nullptr) {
        ReportUnknown("A reward names an item the balance does not know: " + item.ToString());
        DrawUnknown();
        return;
    }
    Init();
    // Init has just turned the back on; an item is drawn by its own cell instead.
    SetShown(_back, false);
    if (Label* label = _count.Get()) {
        // A count of 0 reads as a single item: 0 shows "1", 5 shows "5".
        label->SetText(std::to_string(item.Count == 0 ? 1 : item.Count));
        label->GetNode().SetActive(true);
    }
    if (ItemCellUI* cell = _itemUI.Get()) {
        cell->Draw(item);
        cell->GetNode().SetActive(true);
    }
}

// Only the icon depends on the item; the name is the same fixed key for every value. The count
// stays hidden and _reward is not changed.
RewardContainer& RewardContainer::Init(ItemTypeOLD item) {
    Init();
    if (UiImage* icon = _icon.Get()) {
        icon->SetSprite(CellSprite(EnumName(item)));
        icon->GetNode().SetActive(true);
    }
    if (Label* name = _name.Get()) {
        name->SetText(Localization::Localized(OLD_ITEM_NAME));
    }
    return *this;
}

RewardContainer& RewardContainer::InitInfoPopup() {
    Popup* popup = _popup.Get();
    if (popup == nullptr) {
        return *this;
    }
    const ItemData* item = _reward.Type == RewardType::Item ? _reward.Item() : nullptr;
    // The cast gives null for a config of another kind and for a null config, so the tooltip is
    // emptied in those cases rather than left with old text.
    const auto* equip = item != nullptr ? dynamic_cast<const EquipItemConfig*>(item->Config()) : nullptr;
    popup->LocalizedText = equip != nullptr ? Localization::Localized(equip->Modifiers, TextColorType::Orange) : "";
    return *this;
}

// Call it after drawing, since Init shows the bottom info again.
RewardContainer& RewardContainer::HideBottomInfo() {
    SetShown(_bottomInfo, false);
    return *this;
}

// Gives the label's text even while the label is hidden, because Init hides it without clearing
// it; CountShown tells whether it is on display.
std::string RewardContainer::CountText() const {
    const Label* label = _count.Get();
    return label != nullptr ? label->Text() : std::string();
}

bool RewardContainer::CountShown() const { return IsShown(_count); }
bool RewardContainer::StarsShown() const { return IsShown(_starsContainer); }
bool RewardContainer::ItemShown() const { return IsShown(_itemUI); }
bool RewardContainer::IconShown() const { return IsShown(_icon); }

bool RewardContainer::AvatarShown() const {
    const UiImage* avatar = _charIcon.Get();
    // IsShown is false for a missing avatar, so the pointer is read only when it is there.
    return IsShown(_charIcon) && avatar->GetSprite() != nullptr;
}

std::string RewardContainer::TooltipText() const {
    const Popup* popup = _popup.Get();
    return popup != nullptr ? popup->LocalizedText : std::string();
}

}  // namespace vh
