#pragma once

#include <string_view>

#include "balance/battle/battle_enums.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_image.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/room_windows/congratulations_widget.h"

namespace vh {

class MetaUnitModel;

/// A new student, or a student who earned a star: the avatar, the stars (the new one pops in) and the ability
/// that star unlocks, faded in after it.
class CongratulationsNewUnitUI final : public ComponentOf<CongratulationsNewUnitUI, CongratulationsWidget> {
public:
    static constexpr std::string_view kTypeName = "CongratulationsNewUnitUI";

    CongratulationsNewUnitUI() = default;
    CongratulationsNewUnitUI(const CongratulationsNewUnitUI& other)
        : ComponentOf<CongratulationsNewUnitUI, CongratulationsWidget>(other),
          _stars(other._stars),
          _unitIcon(other._unitIcon),
          _unitName(other._unitName),
          _abilityIcon(other._abilityIcon),
          _abilityDesc(other._abilityDesc),
          _abilityCanvas(other._abilityCanvas),
          _abilityAnimDuration(other._abilityAnimDuration),
          _abilityAnimDelay(other._abilityAnimDelay) {}

    [[nodiscard]] bool IsPlayingAnim() const override;
    void ForceAnims() override;
    void Show(MetaUnitModel& unit, bool isNew);

    [[nodiscard]] AbilityType UnlockedAbility() const { return _unlockedAbility; }
    [[nodiscard]] std::string AbilityText() const {
        return _abilityDesc.Get() != nullptr ? _abilityDesc->Text() : std::string();
    }
    [[nodiscard]] AlphaGroup* AbilityCanvas() const { return _abilityCanvas.Get(); }
    [[nodiscard]] StarsContainer* Stars() const { return _stars.Get(); }

    Ref<StarsContainer> _stars;
    Ref<UiImage> _unitIcon;
    /// The student's or the prototype's name beside the portrait.
    Ref<Label> _unitName;
    Ref<UiImage> _abilityIcon;
    Ref<Label> _abilityDesc;
    Ref<AlphaGroup> _abilityCanvas;
    float _abilityAnimDuration = 0.5f;
    float _abilityAnimDelay = 0.5f;
    VH_FIELDS_DERIVED(CongratulationsNewUnitUI, CongratulationsWidget, _stars, _unitIcon, _unitName, _abilityIcon,
                      _abilityDesc, _abilityCanvas, _abilityAnimDuration, _abilityAnimDelay);

private:
    /// Draws the ability the unit's star count unlocks and answers whether there is one.
    bool DrawUnlockedAbility(const MetaUnitModel& unit);

    AbilityType _unlockedAbility = AbilityType::None;
};

}  // namespace vh
