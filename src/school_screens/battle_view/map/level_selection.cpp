/*
 * Runs the campaign map panel: it shows one location's strip, reselects the current level and
 * refreshes the row of bosses. Init prepares the popup, the strips and the progress row, and has
 * to run before the row can be redrawn. Open with a location switches strips first and selects
 * second; the overload with a level builds on it, then hides the popup where needed and scrolls
 * the strip.
 */
#include "school_screens/battle_view/map/level_selection.h"

#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/map/locations_progress.h"
#include "school_screens/battle_view/popup/ui_level_info.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LevelSelection);

using battle::BattleData;

void LevelSelection::Init() {
    if (UILevelInfo* info = _levelInfo.Get()) {
        info->Init();
    }
    BaseWindow::Init();
    if (BaseButton* back = _backButton.Get()) {
        back->SetListener([this] {
            // The controller is looked up at each click, and a click without one does nothing.
            if (BattleUIController* controller = UIController()) {
                controller->ReturnToMeta();
            }
        });
    }
    // The location list is not part of play: the strips' own buttons move between locations.
    if (BaseButton* map = _mapButton.Get()) {
        map->GetNode().SetActive(false);
    }
    for (const Ref<LocationLevelsUI>& strip : _locations) {
        if (LocationLevelsUI* found = strip.Get()) {
            found->Init();
        }
    }
    // The row is found by search rather than through a registered field, so Init has to fill
    // `_locationsProgress`; while it is null, Open skips the redraw.
    if (auto* progress = GetNode().GetComponentInChildren<LocationsProgress>(true)) {
        _locationsProgress = Ref<LocationsProgress>(&progress->Init());
    }
}

LevelSelection& LevelSelection::Open(int location) {
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    const bool lockScroll = BattleData::HardTutorial;
    for (std::size_t i = 0; i < _locations.size(); ++i) {
        LocationLevelsUI* strip = _locations[i].Get();
        if (strip == nullptr) {
            continue;
        }
        // A strip's position in `_locations` is its location number, counted from zero, so the
        // order of the list matters. A strip that is already open is not opened again, and so
        // neither its nodes nor its scroll lock are refreshed here.
        if (static_cast<int>(i) == location) {
            if (!strip->IsOpened()) {
                strip->Open(lockScroll);
            }
        } else if (!strip->IsClosed()) {
            strip->Close();
        }
    }
    // This follows the strip loop because opening a strip redraws its nodes, which sets their
    // states and may change Current(). Select ignores a node without a state, and otherwise raises
    // `LevelSelected`.
    if (LevelOnMapUI* current = LevelOnMapUI::Current(); current != nullptr && current->Location == location) {
        current->Select();
    }
    if (LocationsProgress* progress = _locationsProgress.Get()) {
        progress->Redraw();
    }
    return *this;
}

LevelSelection& LevelSelection::Open(int location, int level) {
    Open(location);
    // The popup is hidden after the first Open, whose Select may have raised the selection signal,
    // so that it does not stay over a location other than the one in play.
    if (location != BattleData::PVELocation()) {
        if (UILevelInfo* info = _levelInfo.Get()) {
            info->GetNode().SetActive(false);
        }
    }
    if (LocationLevelsUI* strip = Strip(location)) {
        // `level` is absolute, and a negative one means the current level. CenterToItem does
        // nothing for a location other than the one in play.
        strip->CenterToItem(level);
    }
    return *this;
}

// The range is checked before the list is indexed, so a negative or too large location gives null,
// which callers must expect.
LocationLevelsUI* LevelSelection::Strip(int location) const {
    return location >= 0 && static_cast<std::size_t>(location) < _locations.size()
               ? _locations[static_cast<std::size_t>(location)].Get()
               : nullptr;
}

LocationLevelsUI* LevelSelection::OpenStrip() const {
    for (const Ref<LocationLevelsUI>& strip : _locations) {
        if (strip && strip->IsOpened()) {
            return strip.Get();
        }
    }
    return nullptr;
}

LevelOnMapUI* LevelSelection::GetLevelOnMap(int location, int level) const {
    LocationLevelsUI* strip = Strip(location);
    // A level on a strip that is switched off counts as not found, even though its node may exist.
    if (strip == nullptr || !strip->GetNode().ActiveSelf()) {
        return nullptr;
    }
    return strip->GetLevelOnMap(level);
}

// `index` is a zero-based place in the tutorial strip, not an absolute level. The strip has its
// own reference and need not be the open one.
std::optional<UiRect> LevelSelection::GetLevelRect(int index) const {
    const LocationLevelsUI* strip = _tutorialLevels.Get();
    return strip != nullptr ? strip->GetLevelRect(index) : std::nullopt;
}

void LevelSelection::SetScrollPosition(float value) {
    if (LocationLevelsUI* strip = OpenStrip()) {
        strip->SetScrollPosition(value);
    }
}

}  // namespace vh::battle_view
