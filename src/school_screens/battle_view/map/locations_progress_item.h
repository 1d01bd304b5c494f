#pragma once

#include <string_view>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "presentation/framework/base_behaviour.h"

namespace vh::battle_view {

/// One location in the row of location bosses: passed ones crossed out, the current one large with its progress,
/// later ones greyed behind a question mark.
class LocationsProgressItem final : public ComponentOf<LocationsProgressItem, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "LocationsProgressItem";

    LocationsProgressItem() = default;
    LocationsProgressItem(const LocationsProgressItem& other)
        : ComponentOf<LocationsProgressItem, BaseBehaviour>(other),
          _avatar(other._avatar),
          _avatarBack(other._avatarBack),
          _cross(other._cross),
          _question(other._question),
          _slider(other._slider),
          _smallScale(other._smallScale),
          _bigScale(other._bigScale) {}

    void Init(int location);
    void Redraw(int currentLocation, int currentLevel);
    /// The share of the location's levels passed before `currentLevel`.
    [[nodiscard]] float GetLocationProgress(int currentLevel) const;

    [[nodiscard]] int Location() const { return _location; }
    [[nodiscard]] float Progress() const;
    [[nodiscard]] bool Crossed() const;
    [[nodiscard]] bool Questioned() const;

private:
    Ref<UiImage> _avatar;
    Ref<UiImage> _avatarBack;
    Ref<Node> _cross;
    Ref<Node> _question;
    Ref<Slider> _slider;
    float _smallScale = 0.9f;
    float _bigScale = 1.2f;
    VH_FIELDS(LocationsProgressItem, _avatar, _avatarBack, _cross, _question, _slider, _smallScale, _bigScale);

    int _location = 0;
    int _levelsInLocation = 0;
};

}  // namespace vh::battle_view
