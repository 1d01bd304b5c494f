#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "presentation/framework/base_behaviour.h"

namespace vh::battle_view {

class LocationsProgressItem;

/// The row of location bosses over the level map: one item for each location that has a boss, however many the
/// campaign has levels for, so the locations still to come show as question marks.
class LocationsProgress final : public ComponentOf<LocationsProgress, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "LocationsProgress";

    LocationsProgress() = default;
    LocationsProgress(const LocationsProgress& other) : ComponentOf<LocationsProgress, BaseBehaviour>(other) {}

    LocationsProgress& Init();
    void Redraw();
    [[nodiscard]] const std::vector<Ref<LocationsProgressItem>>& Items() const { return _items; }

private:
    std::vector<Ref<LocationsProgressItem>> _items;
    int _locationsCount = 0;
};

}  // namespace vh::battle_view
