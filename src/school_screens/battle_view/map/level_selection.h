#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "presentation/gui/base_button.h"
#include "school_screens/battle_view/flow/base_panel.h"
#include "school_screens/battle_view/map/level_on_map_ui.h"
#include "school_screens/battle_view/map/location_levels_ui.h"
#include "school_screens/battle_view/map/locations_progress.h"
#include "school_screens/battle_view/popup/ui_level_info.h"

namespace vh::battle_view {


/// The campaign level map, where every campaign fight begins: one location's strip at a time, the level popup over
/// the selected level, the row of location bosses, and the way back to the school.
class LevelSelection final : public ComponentOf<LevelSelection, BasePanel> {
public:
    static constexpr std::string_view kTypeName = "LevelSelection";

    LevelSelection() = default;
    LevelSelection(const LevelSelection& other)
        : ComponentOf<LevelSelection, BasePanel>(other),
          _backButton(other._backButton),
          _mapButton(other._mapButton),
          _locations(other._locations),
          _tutorialLevels(other._tutorialLevels),
          _levelInfo(other._levelInfo) {}

    void Init() override;
    LevelSelection& Open(int location);
    LevelSelection& Open(int location, int level);
    [[nodiscard]] LevelOnMapUI* GetLevelOnMap(int location, int level) const;
    [[nodiscard]] std::optional<UiRect> GetLevelRect(int index) const;
    void SetScrollPosition(float value);

    [[nodiscard]] LocationLevelsUI* Strip(int location) const;
    /// The strip that is open now, or null.
    [[nodiscard]] LocationLevelsUI* OpenStrip() const;
    [[nodiscard]] UILevelInfo* LevelInfo() const { return _levelInfo.Get(); }
    [[nodiscard]] LocationsProgress* Progress() const { return _locationsProgress.Get(); }

private:
    Ref<BaseButton> _backButton;
    Ref<BaseButton> _mapButton;
    std::vector<Ref<LocationLevelsUI>> _locations;
    Ref<LocationLevelsUI> _tutorialLevels;
    Ref<UILevelInfo> _levelInfo;
    VH_FIELDS_DERIVED(LevelSelection, BaseWindow, _backButton, _mapButton, _locations, _tutorialLevels, _levelInfo);

    Ref<LocationsProgress> _locationsProgress;
};

}  // namespace vh::battle_view
