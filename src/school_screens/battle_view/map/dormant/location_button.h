#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "school_screens/battle_view/map/dormant/person_animation_tween.h"

namespace vh::battle_view {

/// One location of the location list: its names, its boss, how many of its levels are passed, or why it is shut;
/// the location being played also shows a few figures that fly off when the button is played.
class LocationButton final : public ComponentOf<LocationButton, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "LocationButton";
    /// Locations from here on are not built yet.
    static constexpr int FIRST_UNBUILT_LOCATION = 4;

    LocationButton() = default;
    LocationButton(const LocationButton& other)
        : ComponentOf<LocationButton, BaseButton>(other),
          _location(other._location),
          _locked(other._locked),
          _unlocked(other._unlocked),
          _personsAnimation(other._personsAnimation),
          _levelText(other._levelText),
          _lockedText(other._lockedText),
          _locationName(other._locationName),
          _locationName1(other._locationName1),
          _boss(other._boss),
          _personAnimationTweens(other._personAnimationTweens) {}

    [[nodiscard]] int Location() const { return _location; }
    [[nodiscard]] bool Unlocked() const;
    /// The levels of every location before this one.
    [[nodiscard]] int GetPreviousLevels() const;
    /// Sends the location's figures flying off the button and hides the list's way back meanwhile.
    void PlayAnimation();
    void Redraw();
    /// Shown again, the button redraws.
    void OnEnable() override;

    [[nodiscard]] std::string LevelText() const;
    [[nodiscard]] std::string LockedText() const;
    [[nodiscard]] std::string LocationName() const;
    [[nodiscard]] bool PersonsShown() const;

private:
    int _location = 0;
    Ref<Node> _locked;
    Ref<Node> _unlocked;
    Ref<Node> _personsAnimation;
    Ref<Label> _levelText;
    Ref<Label> _lockedText;
    Ref<Label> _locationName;
    Ref<Label> _locationName1;
    Ref<UiImage> _boss;
    std::vector<Ref<PersonAnimationTween>> _personAnimationTweens;
    VH_FIELDS_DERIVED(LocationButton, BaseButton, _location, _locked, _unlocked, _personsAnimation, _levelText, _lockedText,
                      _locationName, _locationName1, _boss, _personAnimationTweens);
    VH_METHODS(LocationButton, PlayAnimation);

    bool _tweensCollected = false;
};

}  // namespace vh::battle_view
