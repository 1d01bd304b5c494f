#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "presentation/gui/base_button.h"
#include "school_screens/battle_view/flow/base_panel.h"
#include "school_screens/battle_view/map/dormant/location_button.h"

namespace vh::battle_view {

/// The list of locations, one button each, leading to a location's levels on the map; the level map's strips move
/// between locations by themselves, so play never opens it.
class LocationSelection final : public ComponentOf<LocationSelection, BasePanel> {
public:
    static constexpr std::string_view kTypeName = "LocationSelection";

    LocationSelection() = default;
    LocationSelection(const LocationSelection& other)
        : ComponentOf<LocationSelection, BasePanel>(other),
          _backButton(other._backButton),
          _teamButton(other._teamButton) {}

    void Init() override;
    BaseWindow& Open() override;
    /// The map of a location that is open to the player; a later one is only logged.
    void ShowLocation(int location);
    void DisableBackButton();
    void ReturnToMeta();

    std::function<void()> OnReturnToMetaButton;

    [[nodiscard]] const std::vector<Ref<LocationButton>>& Buttons() const { return _locationsButton; }
    [[nodiscard]] BaseButton* BackButton() const { return _backButton.Get(); }

private:
    Ref<BaseButton> _backButton;
    Ref<BaseButton> _teamButton;
    VH_FIELDS_DERIVED(LocationSelection, BasePanel, _backButton, _teamButton);

    std::vector<Ref<LocationButton>> _locationsButton;
};

}  // namespace vh::battle_view
