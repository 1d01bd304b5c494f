/*
 * Fills a small unit card from either a battle unit or a school unit. Both Init overloads pass
 * through DrawCommon for the avatar, back and type name, but only the school one remembers its
 * unit, and the level, stars, taps and health overlay depend on that. UpdateMe then keeps the
 * overlay current while the card is active, and Clear turns the card into an empty place.
 */
#include "school_screens/units_list/meta_unit_card_ui.h"

#include "balance/localization/localization.h"
#include "battle/battle_fighter.h"
#include "battle/battle_unit_model.h"
#include "engine/scene/component_registry.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

VH_REGISTER_COMPONENT(MetaUnitCardUI);

namespace {

// An unassigned reference is skipped, so a template may leave parts of the card out.
void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* found = node.Get()) {
        found->SetActive(shown);
    }
}

// Switches the component's whole node. For a Ref<Node> the plain overload above is the better
// match, so this one serves components only.
template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (T* found = component.Get()) {
        found->GetNode().SetActive(shown);
    }
}

}  // namespace

MetaUnitCardUI::MetaUnitCardUI(const MetaUnitCardUI& other)
    : ComponentOf<MetaUnitCardUI, BaseButton>(other),
      _background(other._background),
      _unitIcon(other._unitIcon),
      _hpProgress(other._hpProgress),
      _type(other._type),
      _level(other._level),
      _showHP(other._showHP),
      _hp(other._hp),
      _empty(other._empty),
      _stars(other._stars),
      _baseButton(other._baseButton) {}

void MetaUnitCardUI::DrawCommon(::vh::UnitType type, SpriteHandle avatar) {
    SetShown(_empty, false);
    if (UiImage* icon = _unitIcon.Get()) {
        // Without an avatar the icon is hidden rather than left showing the previous unit's
        // sprite.
        icon->GetNode().SetActive(avatar != nullptr);
        if (avatar) {
            icon->SetSprite(std::move(avatar));
        }
    }
    if (UiImage* back = _background.Get()) {
        // Until the resources are loaded the back keeps the sprite it has, but it is still
        // switched on, since Clear may have hidden it.
        if (GameResources::IsLoaded()) {
            back->SetSprite(GameResources::Me().GetUnitBackground(type));
        }
        back->GetNode().SetActive(true);
    }
    if (Label* label = _type.Get()) {
        label->SetText(Localization::Localized(type));
    }
}

void MetaUnitCardUI::Init(const battle::BattleUnitModel& unit) {
    // With no school unit remembered, UnitType() gives None and StarsLevel() gives 0 even though
    // the type is drawn below. The level, stars and health overlay are left as they were.
    _unit = nullptr;
    SpriteHandle avatar;
    ::vh::UnitType type = unit.MetaUnit ? unit.MetaUnit->Type() : ::vh::UnitType::None;
    // An avatar is found only for a school fighter that wraps a MetaUnitModel; for anything else
    // it stays null and DrawCommon hides the icon.
    if (const auto* fighter = dynamic_cast<const battle::SchoolFighter*>(unit.MetaUnit.get())) {
        if (const auto* school = dynamic_cast<const MetaUnitModel*>(fighter->Unit().get());
            school != nullptr && GameResources::IsLoaded()) {
            avatar = presentation::AvatarsManager::Get(school->ToAvatarUnit(), false);
        }
    }
    DrawCommon(type, std::move(avatar));
}

void MetaUnitCardUI::Init(MetaUnitModel& unit, std::function<void(MetaUnitModel&)> unitSelected) {
    // Set before the drawing below, because StarsLevel and RedrawHp read the unit from this field.
    _unit = Ref<MetaUnitModel>(&unit);
    UnitSelected = std::move(unitSelected);
    SpriteHandle avatar =
        GameResources::IsLoaded() ? presentation::AvatarsManager::Get(unit.ToAvatarUnit(), false) : nullptr;
    // The authored reference only decides whether this method sets up taps; the button that gets
    // the listener comes from the search.
    if (_baseButton.Get() != nullptr) {
        // The card's own button, or the first one under it, answers the tap.
        _baseButton = Ref<BaseButton>(GetNode().GetComponentInChildren<BaseButton>(true));
        Ref<MetaUnitCardUI> self(this);
        // The listener looks up the card, callback and unit at the moment of the tap, so a tap
        // after Clear does nothing.
        _baseButton->SetListener([self] {
            MetaUnitCardUI* card = self.Get();
            if (card != nullptr && card->UnitSelected && card->_unit.Get() != nullptr) {
                card->UnitSelected(*card->_unit);
            }
        });
    }
    DrawCommon(unit.UnitType, std::move(avatar));
    if (Label* level = _level.Get()) {
        level->SetText(std::to_string(unit.GetParamInt(UnitParam::FighterSkill)));
    }
    SetShown(_hp, _showHP);
    if (Node* stars = _stars.Get()) {
        const int filled = StarsLevel();
        int index = 0;
        // At level 3 the children 0, 1 and 2 show their mark and the rest hide it. A star without
        // a child has no mark to switch but still takes up an index.
        for (Node* star : stars->Children()) {
            if (star->ChildCount() > 0) {
                star->Child(0).SetActive(index < filled);
            }
            ++index;
        }
    }
    RedrawHp();
}

// The labels and stars keep their last content. A later Init of either kind brings back the back
// and hides the empty mark, but only the school one switches the health block again.
void MetaUnitCardUI::Clear() {
    SetShown(_background, false);
    SetShown(_unitIcon, false);
    SetShown(_hp, false);
    SetShown(_empty, true);
    _unit = nullptr;
}

::vh::UnitType MetaUnitCardUI::UnitType() const {
    const MetaUnitModel* unit = _unit.Get();
    return unit != nullptr ? unit->UnitType : ::vh::UnitType::None;
}

int MetaUnitCardUI::StarsLevel() const {
    const MetaUnitModel* unit = _unit.Get();
    return unit != nullptr ? unit->GetParamInt(UnitParam::StarsLevel) : 0;
}

int MetaUnitCardUI::FilledStars() const {
    const Node* stars = _stars.Get();
    if (stars == nullptr) {
        return 0;
    }
    // Counts what is drawn, not the unit's level: level 7 over five star nodes gives 5 here and 7
    // from StarsLevel.
    int filled = 0;
    for (const Node* star : stars->Children()) {
        if (star->ChildCount() > 0 && star->Child(0).ActiveSelf()) {
            ++filled;
        }
    }
    return filled;
}

void MetaUnitCardUI::RedrawHp() {
    UiImage* overlay = _hpProgress.Get();
    MetaUnitModel* unit = _unit.Get();
    if (overlay == nullptr || unit == nullptr) {
        return;
    }
    const float maximum = unit->MaxHealth();
    // The fill is the share of health lost: 30 of 120 gives 1 - 0.25 = 0.75. A maximum of zero
    // gives an empty overlay instead of a division by zero.
    overlay->SetFillAmount(maximum > 0.0f ? 1.0f - unit->Health() / maximum : 0.0f);
}

float MetaUnitCardUI::HpFill() const {
    const UiImage* overlay = _hpProgress.Get();
    return overlay != nullptr ? overlay->FillAmount() : 0.0f;
}

void MetaUnitCardUI::UpdateMe(float deltaTime) {
    BaseButton::UpdateMe(deltaTime);
    if (GetNode().ActiveInHierarchy()) {
        RedrawHp();
    }
}

}  // namespace vh
