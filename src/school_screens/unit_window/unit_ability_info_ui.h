#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "balance/battle/battle_enums.h"
#include "base/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class Animator;
class MetaUnitModel;

/// One ability row of the unit window: the ability of one group with its icon, name, level and value in its
/// description, its upgrade button with the skill-point price, or the stars that unlock it.
class UnitAbilityInfoUI final : public ComponentOf<UnitAbilityInfoUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "UnitAbilityInfoUI";
    static constexpr std::string_view VALUE_PREFIX = "<color=#99F853><mspace=0.6em>";
    static constexpr std::string_view VALUE_SUFFIX = "</mspace></color>";
    static constexpr std::string_view VALUE_SUFFIX_PERCENT = "</mspace>%</color>";
    static constexpr std::string_view VALUE_CHAR = "##";
    static constexpr std::string_view NOT_ENOUGH_SKILLPOINTS = "<color=#EF3131>";
    static constexpr std::string_view PULSING = "pulsing";
    /// How long the value takes to count up to its new level.
    static constexpr float COUNT_UP_SECONDS = 0.2f;

    UnitAbilityInfoUI() = default;
    UnitAbilityInfoUI(const UnitAbilityInfoUI& other);

    void SetListener(std::function<void(AbilityGroup)> listener);
    /// The row for the unit; `actionable` false keeps the upgrade button hidden (a prototype, a unit waiting for
    /// its destiny).
    void Redraw(MetaUnitModel& unit, bool actionable = true);
    /// Counts the value up from the one drawn before the last redraw.
    void AnimateUpgrade();
    void DisableUpgradeButton();

    [[nodiscard]] BaseButton* UpgradeBtn() const { return _upgradeBtn.Get(); }
    [[nodiscard]] AbilityGroup Group() const { return _abilityGroup; }
    [[nodiscard]] AbilityType Type() const { return _abilityType; }
    [[nodiscard]] int32_t CurrentValue() const { return _currentValue; }
    [[nodiscard]] int32_t PreviousValue() const { return _prevValue; }
    [[nodiscard]] bool IsCounting() const { return _tween.IsActive(); }
    [[nodiscard]] bool IsPulsing() const { return _pulsing; }
    [[nodiscard]] std::string DescriptionText() const;
    [[nodiscard]] std::string ButtonText() const { return _buttonText; }
    [[nodiscard]] std::string LockText() const;

    // Authored in the template.
    AbilityGroup _abilityGroup = AbilityGroup::Ultimate;
    Ref<UiImage> _icon;
    Ref<Label> _name;
    Ref<Label> _description;
    Ref<Label> _level;
    Ref<Label> _lockText;
    Ref<BaseButton> _upgradeBtn;
    float _lockedIconAlpha = 0.5f;
    VH_FIELDS(UnitAbilityInfoUI, _abilityGroup, _icon, _name, _description, _level, _lockText, _upgradeBtn,
              _lockedIconAlpha);

private:
    static void SetShown(const Ref<Label>& label, bool shown);
    void SetPulsing(bool pulsing);
    [[nodiscard]] std::string DescriptionWith(const std::string& value) const;

    std::function<void(AbilityGroup)> _listener;
    Ref<Animator> _upgradeBtnAnimator;
    AbilityType _abilityType = AbilityType::None;
    int32_t _prevValue = 0;
    int32_t _currentValue = 0;
    std::string _suffix;
    std::string _buttonText;
    bool _pulsing = false;
    Tween _tween;
};

}  // namespace vh
