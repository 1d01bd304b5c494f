/*
 * Draws one ability row for a unit and counts its value up after an upgrade. Redraw asks the unit
 * for the upgrade state of the row's ability group, then hides the row, shows it as locked, or
 * fills in name, level, value and button caption. It also keeps the value it drew before, which
 * AnimateUpgrade uses as its starting number, so Redraw has to come first. Presses go to a
 * listener that receives the ability group.
 */
#include "school_screens/unit_window/unit_ability_info_ui.h"

#include <fmt/format.h>

#include "balance/battle/ability_data.h"
#include "balance/data/enum_text.h"
#include "balance/localization/localization.h"
#include "balance/localization/token.h"
#include "battle/ability_component.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitAbilityInfoUI);

using AbilityUpgradeError = MetaUnitModelBase::AbilityUpgradeError;

// Copies the authored fields and leaves the listener, animator, values and tween at their
// defaults. A copied row therefore needs its own SetListener call before its button does anything.
UnitAbilityInfoUI::UnitAbilityInfoUI(const UnitAbilityInfoUI& other)
    : ComponentOf<UnitAbilityInfoUI, BaseGUIBehaviour>(other),
      _abilityGroup(other._abilityGroup),
      _icon(other._icon),
      _name(other._name),
      _description(other._description),
      _level(other._level),
      _lockText(other._lockText),
      _upgradeBtn(other._upgradeBtn),
      _lockedIconAlpha(other._lockedIconAlpha) {}

// The button's callback reads the stored listener and group at press time, through a Ref that is
// checked first. A vanished row or an empty listener makes the press do nothing.
void UnitAbilityInfoUI::SetListener(std::function<void(AbilityGroup)> listener) {
    _listener = std::move(listener);
    if (BaseButton* button = _upgradeBtn.Get()) {
        Ref<UnitAbilityInfoUI> self(this);
        button->SetListener([self] {
            if (UnitAbilityInfoUI* row = self.Get(); row != nullptr && row->_listener) {
                row->_listener(row->_abilityGroup);
            }
        });
    }
}

void UnitAbilityInfoUI::SetShown(const Ref<Label>& label, bool shown) {
    if (Label* found = label.Get()) {
        found->GetNode().SetActive(shown);
    }
}

// The animator is looked up on first need and then kept. The flag is stored even when no animator
// is found, so IsPulsing reports what was last asked for.
void UnitAbilityInfoUI::SetPulsing(bool pulsing) {
    _pulsing = pulsing;
    if (_upgradeBtnAnimator.Get() == nullptr) {
        _upgradeBtnAnimator = Ref<Animator>(GetNode().GetComponentInChildren<Animator>(true));
    }
    if (Animator* animator = _upgradeBtnAnimator.Get()) {
        animator->SetBool(PULSING, pulsing);
    }
}

// Stops the pulse only; the button's visibility, caption and listener stay as they are.
void UnitAbilityInfoUI::DisableUpgradeButton() {
    SetPulsing(false);
}

// Wraps the value in the opening style and the current suffix, which closes that style and may add
// a percent sign. Redraw must set the suffix before calling this.
std::string UnitAbilityInfoUI::DescriptionWith(const std::string& value) const {
    return Localization::LocalizedDescription(_abilityType, std::string(VALUE_PREFIX) + value + _suffix);
}

void UnitAbilityInfoUI::Redraw(MetaUnitModel& unit, bool actionable) {
    // A count-up still running would keep writing its old text over the labels drawn below.
    _tween.Kill();
    const auto info = unit.GetAbilityUpgradeInfo(_abilityGroup, 1);
    _abilityType = info.Ability;
    // A unit without an ability in this group (its prototype gone, or none given) shows no row for it.
    GetNode().SetActive(_abilityType != AbilityType::None);
    if (_abilityType == AbilityType::None) {
        if (BaseButton* button = _upgradeBtn.Get()) {
            button->GetNode().SetActive(false);
        }
        return;
    }
    const bool lockedByStar = info.Error == AbilityUpgradeError::LockedByStar;
    // These labels are switched both ways on each redraw, since the same row can go from locked to
    // unlocked and back.
    SetShown(_name, !lockedByStar);
    SetShown(_level, !lockedByStar);
    SetShown(_description, !lockedByStar);
    SetShown(_lockText, lockedByStar);
    BaseButton* button = _upgradeBtn.Get();
    if (button != nullptr) {
        // Reaching the maximum level or lacking skill points does not hide the button; those cases
        // change its caption and pulse instead.
        button->GetNode().SetActive(actionable && info.Error != AbilityUpgradeError::Error && !lockedByStar);
    }
    if (UiImage* icon = _icon.Get()) {
        icon->SetSpriteName("ability_" + AsciiLowerText(EnumName(_abilityType)));
        icon->SetVariant(lockedByStar ? SpriteVariant::Grey : SpriteVariant::Normal);
        icon->SetColor(Color{1.0f, 1.0f, 1.0f, lockedByStar ? _lockedIconAlpha : 1.0f});
    }
    if (lockedByStar) {
        const int stars = info.AbilityData != nullptr ? info.AbilityData->Stars : 0;
        if (Label* lock = _lockText.Get()) {
            lock->SetText(Localization::Localized(Token::locked_ability, stars));
        }
        return;
    }
    if (Label* name = _name.Get()) {
        name->SetText(Localization::Localized(_abilityType));
    }
    if (Label* level = _level.Get()) {
        level->SetText(fmt::format("{} <size=140%><voffset=-0.03em>{}/{}", Localization::Localized(Token::lvl),
                                   info.CurrentLevel, info.MaxLevel));
    }
    // The old value must be saved before the new one is computed. If the row showed 120 and now
    // gets 135, AnimateUpgrade counts from 120 to 135. A second redraw with nothing changed makes
    // both 135, leaving nothing to count.
    _prevValue = _currentValue;
    const float modifier = battle::AbilityComponent::GetAbilityModifier(unit, _abilityType);
    // Damage-based abilities show an absolute amount: modifier 1.5 with damage 200 gives 300.
    // Others show a percentage: modifier 0.25 gives 25 and the percent suffix. Both casts drop the
    // fraction.
    if (battle::AbilityComponent::IsBasedOnDamage(_abilityType)) {
        _currentValue = static_cast<int32_t>(modifier * unit[CalculatedUnitParam::Damage]);
        _suffix = VALUE_SUFFIX;
    } else {
        _currentValue = static_cast<int32_t>(modifier * 100.0f);
        _suffix = VALUE_SUFFIX_PERCENT;
    }
    if (Label* description = _description.Get()) {
        description->SetText(DescriptionWith(std::to_string(_currentValue)));
    }
    _buttonText = Localization::Localized(Token::upgrade);
    // A cost below 1 or a reached maximum level leaves only the upgrade word. When points are
    // short, the colour is opened before the price line so that it applies to the price.
    if (info.Cost >= 1 && info.Error != AbilityUpgradeError::MaxLevelReached) {
        if (info.NotEnoughSkillPoints) {
            _buttonText += NOT_ENOUGH_SKILLPOINTS;
        }
        _buttonText += "\n" + GameResourcesTools::AddIcon(info.Cost, CurrencyType::SkillPoints);
    }
    if (button != nullptr) {
        button->SetCaption(_buttonText);
    }
    // The button pulses only when the upgrade reports no error at all.
    SetPulsing(info.Error == AbilityUpgradeError::None);
}

void UnitAbilityInfoUI::AnimateUpgrade() {
    Label* description = _description.Get();
    if (description == nullptr) {
        return;
    }
    // The text round the value is made once; each step writes only the number into it.
    const std::string pattern = DescriptionWith(std::string(VALUE_CHAR));
    Ref<Label> label(description);
    const auto write = [label, pattern](int value) {
        if (Label* target = label.Get()) {
            target->SetText(Localization::ReplaceValues(pattern, {std::to_string(value)}));
        }
    };
    // The earlier count is stopped first so that two tweens never write to the same label. Writing
    // the old value at once replaces the final number Redraw left there, before the tween takes
    // its first step.
    _tween.Kill();
    write(_prevValue);
    _tween = Tween::Int(*this, _prevValue, _currentValue, COUNT_UP_SECONDS, write).SetEase(Ease::Linear);
}

// Reads the label itself, so during a count-up it returns the number shown at that moment, while
// CurrentValue already holds the final one.
std::string UnitAbilityInfoUI::DescriptionText() const {
    const Label* description = _description.Get();
    return description != nullptr ? description->Text() : std::string();
}

std::string UnitAbilityInfoUI::LockText() const {
    const Label* lock = _lockText.Get();
    return lock != nullptr ? lock->Text() : std::string();
}

}  // namespace vh
