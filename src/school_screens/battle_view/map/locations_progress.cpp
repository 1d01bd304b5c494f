/*
 * Fills the row of location items and passes the player's progress to them. Init gathers the items
 * under this node and copies the first one until each entry of the location-to-boss table has its
 * own; Redraw then hands them all the furthest unlocked location and level. Init must run first,
 * or Redraw has no items to update.
 */
#include "school_screens/battle_view/map/locations_progress.h"

#include <fmt/format.h>

#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node_copy.h"
#include "presentation/catalogue/game_resources.h"
#include "school_screens/battle_view/map/locations_progress_item.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LocationsProgress);

using battle::BattleData;

LocationsProgress& LocationsProgress::Init() {
    // The list is rebuilt from the node tree, so a repeated Init does not list an item twice.
    _items.clear();
    for (LocationsProgressItem* item : GetNode().GetComponentsInChildren<LocationsProgressItem>(true)) {
        _items.emplace_back(item);
    }
    _locationsCount = static_cast<int>(GameResources::LocationToNPC().size());
    for (int location = 0; location < _locationsCount && !_items.empty(); ++location) {
        // With 3 items in place and 5 locations, copies are made for indices 3 and 4, named
        // Location4 and Location5. An empty row has nothing to copy, and the loop does not start.
        if (static_cast<std::size_t>(location) >= _items.size()) {
            Node& copy = Instantiate(_items.front()->GetNode(), _items.front()->GetNode().Parent(),
                                     fmt::format("Location{}", location + 1));
            auto* item = copy.GetComponent<LocationsProgressItem>();
            if (item == nullptr) {
                break;
            }
            _items.emplace_back(item);
        }
        _items[static_cast<std::size_t>(location)]->Init(location);
    }
    return *this;
}

void LocationsProgress::Redraw() {
    if (BattleData::HardTutorial) {
        GetNode().SetActive(false);
        return;
    }
    // The row is switched on again here because an earlier Redraw may have hidden it during the
    // tutorial.
    GetNode().SetActive(true);
    const int location = BattleData::MaxUnlockedPVELocation();
    const int level = BattleData::MaxUnlockedPVELevel();
    for (const Ref<LocationsProgressItem>& item : _items) {
        if (LocationsProgressItem* found = item.Get()) {
            found->Redraw(location, level);
        }
    }
}

}  // namespace vh::battle_view
