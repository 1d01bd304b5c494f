/*
 * Draws one inventory or equipment cell: back, icon or name, quantity, level badge and a small
 * action mark. The item, equip state and empty draws all begin with `InitAndClear`, since cells
 * are reused and the last item's look must not show through. The item and equip state draws then
 * share the config overload for the back and the icon, and add their own marks after it. `Init`
 * looks up the cell's parts and forwards button presses to `Pressed` with the cell itself.
 */
#include "school_screens/inventory/item_cell_ui.h"

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/items/item_configs.h"
#include "balance/localization/localization.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/art_lookup.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/base_button.h"

namespace vh {

VH_REGISTER_COMPONENT(ItemCellUI);

namespace {

[[nodiscard]] SpriteHandle FindSprite(std::string_view name) { return FindArt(name); }

/// The back of a cell with no rarity of its own.
constexpr std::string_view kPlainBack = "item_rarity_common";

// Both overloads accept an empty reference and do nothing, so a template may leave parts out. This
// one takes a node, the template below a component whose node is switched.
void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* found = node.Get()) {
        found->SetActive(shown);
    }
}

template <typename T>
void SetShown(const Ref<T>& component, bool shown) {
    if (T* found = component.Get()) {
        found->GetNode().SetActive(shown);
    }
}

}  // namespace

// Copies what the template authors. The parts found by `Init`, the item and the initialised flag
// are left out, so a copied cell looks up its own parts on its first draw and doesn't point into
// the original.
ItemCellUI::ItemCellUI(const ItemCellUI& other)
    : ComponentOf<ItemCellUI, BaseGUIBehaviour>(other),
      _itemName(other._itemName),
      _neededLvl(other._neededLvl),
      _quantity(other._quantity),
      _icon(other._icon),
      _actionIcon(other._actionIcon),
      _grayscaleColor(other._grayscaleColor),
      _smallIconOffset(other._smallIconOffset),
      _smallIconSize(other._smallIconSize),
      _regularIconSize(other._regularIconSize),
      _particles(other._particles),
      _canFindSprite(other._canFindSprite),
      _canEquipSprite(other._canEquipSprite),
      _cannotEquipSprite(other._cannotEquipSprite),
      _canFindColor(other._canFindColor),
      _canEquipColor(other._canEquipColor),
      _cannotEquipColor(other._cannotEquipColor) {}

const ItemsBalance* ItemCellUI::Balance() {
    // Asked each time rather than kept: a reloaded balance replaces the table, and a kept pointer would dangle.
    return GameBalance::Items();
}

// A mark whose sprite can't be found is left out of the list; `SetActionIcon` then hides the mark
// for that type.
void ItemCellUI::BuildIcons() {
    _icons.clear();
    const auto add = [this](Icon type, const std::string& name, const glm::vec4& color) {
        if (SpriteHandle sprite = FindSprite(name)) {
            _icons.push_back({type, std::move(sprite), color});
        }
    };
    add(Icon::CanFind, _canFindSprite, _canFindColor);
    add(Icon::CanEquip, _canEquipSprite, _canEquipColor);
    add(Icon::CannotEquip, _cannotEquipSprite, _cannotEquipColor);
}

// Every clearing draw comes through here, so the flag makes the repeated calls cheap and keeps the
// listener from being set again.
void ItemCellUI::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _back = Ref<UiImage>(GetNode().GetComponent<UiImage>());
    _engineButton = Ref<Button>(GetNode().GetComponent<Button>());
    _btn = Ref<BaseButton>(GetNode().GetComponent<BaseButton>());
    if (UiImage* mark = _actionIcon.Get()) {
        _actionIconRect = Ref<RectTransform>(mark->GetNode().GetComponent<RectTransform>());
        _actionIcnAnimator = Ref<Animator>(mark->GetNode().GetComponent<Animator>());
    }
    if (Label* level = _neededLvl.Get()) {
        // The badge is the label's parent, so hiding it hides the plate and the text together.
        _neededLvlBack = Ref<Node>(level->GetNode().Parent());
    }
    if (BaseButton* button = _btn.Get()) {
        button->SetListener([this] { Pressed(this); });
    }
    BuildIcons();
}

// Puts back everything a draw may have changed, including the mark's offset and size. `Item` and
// `StateInfo` are emptied here, so a caller must set them after this call.
ItemCellUI& ItemCellUI::InitAndClear() {
    Init();
    SetGrayscaleState(false);
    SetShown(_neededLvlBack, false);
    ShowQuantity(false);
    SetActionIcon(Icon::None);
    if (RectTransform* rect = _actionIconRect.Get()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
    SetActionIconSize(true);
    Item.reset();
    StateInfo.reset();
    return *this;
}

ItemCellUI& ItemCellUI::Draw(const ItemData& item) {
    InitAndClear();
    // Stored before the config is drawn, because the config overload reads `Item` for the name of
    // an unknown item.
    Item = item;
    return Draw(item.Config());
}

// Draws the back and the icon only and clears nothing, so it keeps the `Item` that the calling
// overload has just set.
ItemCellUI& ItemCellUI::Draw(const IItemConfig* config) {
    UiImage* back = _back.Get();
    UiImage* icon = _icon.Get();
    if (config == nullptr) {
        // An item the balance no longer knows keeps a plain cell that still says what it is.
        if (back != nullptr) {
            back->SetSprite(FindSprite(kPlainBack));
        }
        SetShown(_icon, false);
        if (Label* name = _itemName.Get()) {
            name->GetNode().SetActive(true);
            // An item with Id 42 reads "#42"; with no item at all the cell shows the empty name.
            name->SetText(Item ? fmt::format("#{}", Item->Id) : std::string(EMPTY_NAME));
        }
        return *this;
    }
    if (back != nullptr) {
        // The back is an optional interface of a config, so the cast may give null; that case and
        // a back name without a sprite both end in the plain back.
        const auto* custom = dynamic_cast<const ICustomBack*>(config);
        SpriteHandle own = custom != nullptr ? FindSprite(custom->BackName()) : nullptr;
        back->SetSprite(own ? std::move(own) : FindSprite(kPlainBack));
    }
    // Icon and name replace each other: the short name appears only when there is no sprite for
    // the config or no image to put it on.
    if (SpriteHandle sprite = FindSprite(config->Name()); sprite && icon != nullptr) {
        icon->SetSprite(std::move(sprite));
        icon->GetNode().SetActive(true);
        SetShown(_itemName, false);
    } else {
        SetShown(_icon, false);
        if (Label* name = _itemName.Get()) {
            name->GetNode().SetActive(true);
            name->SetText(config->TokenShort());
        }
    }
    return *this;
}

void ItemCellUI::ShowQuantity(bool shown) {
    if (Label* quantity = _quantity.Get()) {
        // The count sits on a small plate when the template gives it one.
        Node* plate = quantity->GetNode().Parent();
        // A label placed directly in the cell has the cell's own node as its parent, and switching
        // that would hide the whole cell.
        if (plate != nullptr && plate != &GetNode()) {
            plate->SetActive(shown);
        }
        quantity->GetNode().SetActive(shown);
    }
}

// The text is written for any count but shown only from 2 up, so a single item has "1" in the
// label with the label hidden.
ItemCellUI& ItemCellUI::DrawQuantity() {
    const int count = Item ? Item->Count : 0;
    if (Label* quantity = _quantity.Get()) {
        quantity->SetText(fmt::to_string(count));
    }
    ShowQuantity(count > 1);
    return *this;
}

// The states are tested in order of weight: Equipped ends at once in full colour, a missing level
// comes next, and only then do the inventory and CanFind marks count. All but Equipped turn the
// cell grey.
ItemCellUI& ItemCellUI::Draw(const UnitEquipStateInfo& state) {
    InitAndClear();
    GetNode().SetActive(true);
    Item = state.InventoryItem;
    StateInfo = state;
    // The cast picks the config overload, which doesn't clear, so the item and state stored above
    // survive.
    Draw(static_cast<const IItemConfig*>(state.Config));
    if (state.Has(UnitEquipItemState::Equipped)) {
        return *this;
    }
    const bool inInventory = state.Has(UnitEquipItemState::ExistsInInventory);
    if (state.Has(UnitEquipItemState::LevelNeeded)) {
        SetShown(_neededLvlBack, true);
        if (Label* level = _neededLvl.Get()) {
            level->GetNode().SetActive(true);
            level->SetText(fmt::format("{0} {1}", state.Info, Localization::Localized("lvl")));
        }
        SetGrayscaleState(true);
        // An item the player owns but can't wear yet gets the small CannotEquip mark moved by the
        // offset; one not owned shows the level alone.
        SetActionIcon(inInventory ? Icon::CannotEquip : Icon::None);
        SetActionIconSize(false);
        if (RectTransform* rect = _actionIconRect.Get()) {
            rect->SetAnchoredPosition(_smallIconOffset);
        }
        return *this;
    }
    // Owning the item outranks CanFind, so an item with both states is marked as ready to equip.
    if (inInventory) {
        SetActionIcon(Icon::CanEquip);
    } else if (state.Has(UnitEquipItemState::CanFind)) {
        SetActionIcon(Icon::CanFind);
    } else {
        SetActionIcon(Icon::None);
    }
    SetGrayscaleState(true);
    return *this;
}

ItemCellUI& ItemCellUI::DrawEmpty() {
    InitAndClear();
    if (UiImage* back = _back.Get()) {
        back->SetSprite(FindSprite(kPlainBack));
    }
    if (Label* name = _itemName.Get()) {
        name->GetNode().SetActive(true);
        name->SetText(std::string(EMPTY_NAME));
    }
    if (UiImage* icon = _icon.Get()) {
        // Hidden through zero alpha and not by switching the node off. The next clearing draw
        // brings it back, as `SetGrayscaleState(false)` tints it opaque white.
        icon->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    return *this;
}

// Sets the sprite variant and the tint together, so returning to normal also drops any colour
// given through `SetColor`.
ItemCellUI& ItemCellUI::SetGrayscaleState(bool grey) {
    _isGrey = grey;
    const SpriteVariant variant = grey ? GameResources::GrayscaleSpriteMaterial : SpriteVariant::Normal;
    for (const Ref<UiImage>* image : {&_back, &_icon}) {
        if (UiImage* found = image->Get()) {
            found->SetVariant(variant);
        }
    }
    return SetColor(grey ? _grayscaleColor : glm::vec4(1.0f));
}

// Tints the back and the icon; the action mark keeps the colour of its own entry.
ItemCellUI& ItemCellUI::SetColor(const glm::vec4& color) {
    const vh::Color tint{color.r, color.g, color.b, color.a};
    for (const Ref<UiImage>* image : {&_back, &_icon}) {
        if (UiImage* found = image->Get()) {
            found->SetColor(tint);
        }
    }
    return *this;
}

ItemCellUI& ItemCellUI::SetActionIcon(Icon type) {
    // Reset first and set again only after a sprite was found, so `_shownIcon` tells what is
    // visible and not what was asked for.
    _shownIcon = Icon::None;
    UiImage* mark = _actionIcon.Get();
    if (mark == nullptr) {
        return *this;
    }
    const IconInfo* info = nullptr;
    for (const IconInfo& candidate : _icons) {
        if (type != Icon::None && candidate.Type == type) {
            info = &candidate;
            break;
        }
    }
    if (Animator* animator = _actionIcnAnimator.Get()) {
        // Written on every change, also when the mark is about to be hidden and before its node is
        // switched off, so the pulse of CanEquip doesn't carry over to another mark.
        animator->SetBool(PULSING, info != nullptr && type == Icon::CanEquip);
    }
    if (info == nullptr) {
        mark->GetNode().SetActive(false);
        return *this;
    }
    _shownIcon = type;
    mark->SetSprite(info->Sprite);
    mark->SetColor({info->Color.r, info->Color.g, info->Color.b, info->Color.a});
    mark->GetNode().SetActive(true);
    return *this;
}

ItemCellUI& ItemCellUI::SetActionIconSize(bool regular) {
    if (RectTransform* rect = _actionIconRect.Get()) {
        rect->SetSizeDelta(regular ? _regularIconSize : _smallIconSize);
    }
    return *this;
}

// Looks in the list made by `BuildIcons`, whatever the cell shows at the moment, so it gives null
// before `Init` or for a mark without a sprite.
SpriteHandle ItemCellUI::GetIcon(Icon type) const {
    for (const IconInfo& info : _icons) {
        if (info.Type == type) {
            return info.Sprite;
        }
    }
    return nullptr;
}

void ItemCellUI::PlayParticlesAnim() {
    if (ParticleEmitter* particles = _particles.Get()) {
        particles->GetNode().SetActive(true);
        particles->Play(true);
    }
}

// Gives an empty string while the name is hidden behind an icon; `QuantityText` differs and
// returns its text even when hidden, so ask `QuantityShown` as well.
std::string ItemCellUI::NameText() const {
    const Label* name = _itemName.Get();
    return name != nullptr && name->GetNode().ActiveSelf() ? name->Text() : std::string();
}

std::string ItemCellUI::QuantityText() const {
    const Label* quantity = _quantity.Get();
    return quantity != nullptr ? quantity->Text() : std::string();
}

bool ItemCellUI::QuantityShown() const {
    const Label* quantity = _quantity.Get();
    return quantity != nullptr && quantity->GetNode().ActiveSelf();
}

bool ItemCellUI::LevelBadgeShown() const {
    const Node* badge = _neededLvlBack.Get();
    return badge != nullptr && badge->ActiveSelf();
}

}  // namespace vh
