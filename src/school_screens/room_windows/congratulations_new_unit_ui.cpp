/*
 * Shows a new or upgraded unit with its stars and the ability its star count unlocks. Show draws
 * the final state first and then starts the animations, so ForceAnims and IsPlayingAnim have to
 * cover both the star container and the tweens of the base widget.
 */
#include "school_screens/room_windows/congratulations_new_unit_ui.h"

#include "balance/battle/ability_data.h"
#include "balance/localization/localization.h"
#include "core/tools/text_case.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/alpha_group.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/game_gui.h"
#include "school_client/units/meta_unit_model.h"
#include "school_screens/cards/stars_container.h"

namespace vh {

VH_REGISTER_COMPONENT(CongratulationsNewUnitUI);

// The stars animate on their own, outside the base widget, so the window would take the notice for
// finished if they were not asked too.
bool CongratulationsNewUnitUI::IsPlayingAnim() const {
    const StarsContainer* stars = _stars.Get();
    return CongratulationsWidget::IsPlayingAnim() || (stars != nullptr && stars->IsPlayingAnim());
}

void CongratulationsNewUnitUI::ForceAnims() {
    if (StarsContainer* stars = _stars.Get()) {
        stars->ForceAnims();
    }
    CongratulationsWidget::ForceAnims();
}

void CongratulationsNewUnitUI::Show(MetaUnitModel& unit, bool isNew) {
    SetTitle(isNew ? "congratulations_new_unit" : "congratulations_unit_upgrade");
    if (UiImage* icon = _unitIcon.Get(); icon != nullptr && unit.Prototype() != nullptr) {
        icon->SetSprite(GameResources::IsLoaded() ? presentation::AvatarsManager::Get(*unit.Prototype(), false)
                                                  : nullptr);
    }
    if (Label* name = _unitName.Get()) {
        name->SetText(unit.LocalizedName());
    }
    // Runs before any fade starts, because it sets the ability's alpha to 0, the state the fade
    // begins from.
    const bool unlocked = DrawUnlockedAbility(unit);
    StarsContainer* stars = _stars.Get();
    if (stars != nullptr) {
        stars->Redraw(unit.Stars());
    }
    AlphaGroup* canvas = _abilityCanvas.Get();
    // A new unit has no single star to celebrate, so the ability waits only for its own delay.
    if (isNew) {
        if (unlocked && canvas != nullptr) {
            PlayAlpha(*canvas, _abilityAnimDuration, _abilityAnimDelay);
        }
        return;
    }
    float after = 0.0f;
    if (stars != nullptr) {
        stars->PlayAnimForLastStar({});
        // The fade is timed from the star's length. With a star of 0.4 s and the default delay of
        // 0.5 s it starts at 0.9 s; without a star container it starts at 0.5 s.
        after = stars->OnStarDuration();
    }
    if (unlocked && canvas != nullptr) {
        PlayAlpha(*canvas, _abilityAnimDuration, after + _abilityAnimDelay);
    }
}

bool CongratulationsNewUnitUI::DrawUnlockedAbility(const MetaUnitModel& unit) {
    AlphaGroup* canvas = _abilityCanvas.Get();
    if (canvas != nullptr) {
        canvas->SetAlpha(0.0f);
    }
    // Cleared first, so a widget used again does not keep the ability of the previous unit.
    _unlockedAbility = AbilityType::None;
    for (const AbilityData* ability : unit.Abilities()) {
        // The star count must match exactly, and the first match wins. With abilities at 1, 3 and
        // 5 stars, a unit with 3 stars shows the second one and a unit with 4 shows none.
        if (ability != nullptr && ability->Stars == unit.Stars()) {
            _unlockedAbility = ability->AbilityType;
            break;
        }
    }
    if (canvas != nullptr) {
        canvas->GetNode().SetActive(_unlockedAbility != AbilityType::None);
    }
    if (_unlockedAbility == AbilityType::None) {
        return false;
    }
    if (UiImage* icon = _abilityIcon.Get()) {
        icon->SetSpriteName("ability_" + TextCase::ToLower(EnumName(_unlockedAbility)));
    }
    if (Label* desc = _abilityDesc.Get()) {
        const std::string name = GameGUI::GetColorTag(TextColorType::Gold) + GameGUI::GetSizeTag(TextSizeType::_150) +
                                 Localization::Localized(_unlockedAbility) + "</voffset></size></color>";
        desc->SetText(Localization::Localized("ability_unlocked", name));
    }
    return true;
}

}  // namespace vh
