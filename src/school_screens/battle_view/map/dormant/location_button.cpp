/*
 * Draws one location's button from the player's campaign progress and sends its figures flying on
 * request. Redraw derives everything from _location and the balance, and runs whenever the button
 * is enabled, so progress made in between shows up then. PlayAnimation hides the figures on the
 * button and animates copies placed beside it, after asking the surrounding LocationSelection to
 * hide its back button.
 */
#include "school_screens/battle_view/map/dormant/location_button.h"

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "school_screens/battle_view/map/dormant/location_selection.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LocationButton);

using battle::BattleData;

bool LocationButton::Unlocked() const {
    // Reaching a location is not enough: with the player at location 4, buttons 0 to 3 are open
    // and 4 stays shut as unbuilt.
    return BattleData::PVELocation() >= _location && _location < FIRST_UNBUILT_LOCATION;
}

// Level numbers run on across locations, so this sum is the offset of the location's first level.
// If locations 0 and 1 have 10 and 12 levels, location 2 gets 22; location 0 gets 0.
int LocationButton::GetPreviousLevels() const {
    int levels = 0;
    for (int location = 0; location < _location; ++location) {
        levels += BattleData::GetLevelsCountInLocation(location);
    }
    return levels;
}

void LocationButton::OnEnable() {
    BaseButton::OnEnable();
    Redraw();
}

void LocationButton::Redraw() {
    if (GameBalance::Battle() == nullptr) {
        return;  // a list made before the balance is loaded redraws when it shows again
    }
    const bool unlocked = Unlocked();
    SetInteractable(unlocked);
    if (Node* locked = _locked.Get()) {
        locked->SetActive(!unlocked);
    }
    if (Node* open = _unlocked.Get()) {
        open->SetActive(unlocked);
    }
    // A locked boss keeps whatever colour it has; only unlocking sets it to full white.
    if (UiImage* boss = _boss.Get(); boss != nullptr && unlocked) {
        boss->SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    // Kept in one byte as the save keeps it: a location ahead of the player wraps round and reads as completed.
    const auto done = static_cast<uint8_t>(BattleData::PVELevel() - GetPreviousLevels());
    const int count = BattleData::GetLevelsCountInLocation(_location);
    if (Label* level = _levelText.Get()) {
        // With 22 levels before and 12 here, player level 25 reads 3/12 and level 34 reads 12/12,
        // the last level still being played. Level 35 gives 13 and reads as completed, and level 5
        // gives -17, which wraps to 239 and does too.
        level->SetText(done > count ? Localization::Localized("completed")
                                    : Localization::Localized("level") + fmt::format(": {}/{}", done, count));
    }
    if (Node* persons = _personsAnimation.Get()) {
        persons->SetActive(unlocked && _location == BattleData::PVELocation());
    }
    // Localization keys count from 1, so location 0 uses "location1".
    const std::string name = Localization::Localized(fmt::format("location{}", _location + 1));
    for (Label* label : {_locationName.Get(), _locationName1.Get()}) {
        if (label != nullptr) {
            label->SetText(name);
        }
    }
    if (Label* lockedText = _lockedText.Get()) {
        lockedText->SetText(Localization::Localized(_location >= FIRST_UNBUILT_LOCATION ? "coming_soon" : "locked"));
    }
}

void LocationButton::PlayAnimation() {
    // The children are searched once, and only if the fields name no figures; later calls reuse
    // the list.
    if (!_tweensCollected) {
        _tweensCollected = true;
        if (_personAnimationTweens.empty()) {
            for (PersonAnimationTween* tween : GetNode().GetComponentsInChildren<PersonAnimationTween>(true)) {
                _personAnimationTweens.emplace_back(tween);
            }
        }
    }
    if (LocationSelection* list = GetNode().GetComponentInParent<LocationSelection>()) {
        list->DisableBackButton();
    }
    if (Node* persons = _personsAnimation.Get()) {
        persons->SetActive(false);
    }
    Node* parent = GetNode().Parent();
    for (const Ref<PersonAnimationTween>& tween : _personAnimationTweens) {
        const PersonAnimationTween* original = tween.Get();
        if (original == nullptr || parent == nullptr) {
            continue;
        }
        // The figures fly over the whole list, not inside the button that hides them.
        Node& copy = Instantiate(original->GetNode(), parent);
        // The copy hangs under another parent, so it is put back at the original's world position,
        // and made active in case the original was hidden.
        copy.SetWorldPosition(original->GetNode().WorldPosition());
        copy.SetActive(true);
        if (auto* flying = copy.GetComponent<PersonAnimationTween>()) {
            flying->PlayAnimation();
        }
    }
}

std::string LocationButton::LevelText() const {
    return _levelText.Get() != nullptr ? _levelText->Text() : std::string();
}
std::string LocationButton::LockedText() const {
    return _lockedText.Get() != nullptr ? _lockedText->Text() : std::string();
}
std::string LocationButton::LocationName() const {
    return _locationName.Get() != nullptr ? _locationName->Text() : std::string();
}
bool LocationButton::PersonsShown() const {
    return _personsAnimation.Get() != nullptr && _personsAnimation->ActiveSelf();
}

}  // namespace vh::battle_view
