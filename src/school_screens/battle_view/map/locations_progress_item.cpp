/*
 * Draws one location's boss in one of three looks, chosen by comparing its location with the
 * furthest unlocked one. A passed location is grey and crossed with a full slider, the current one
 * has its normal colours and a partly filled slider, and a later one is grey with a question mark
 * and an empty slider. Init must set the location and its level count before Redraw uses them.
 */
#include "school_screens/battle_view/map/locations_progress_item.h"

#include <algorithm>

#include "balance/battle/battle_balance.h"
#include "battle/battle_data.h"
#include "core/tools/text_case.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/game_resources.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LocationsProgressItem);

using battle::BattleData;

void LocationsProgressItem::Init(int location) {
    _location = location;
    const auto& counts = BattleData::Balance().LevelsInLocationsCount;
    // A location beyond the balance's list gets no levels, and GetLocationProgress then returns 0
    // instead of dividing by zero.
    _levelsInLocation = static_cast<std::size_t>(location) < counts.size() ? counts[static_cast<std::size_t>(location)]
                                                                            : 0;
    const auto& bosses = GameResources::LocationToNPC();
    // The sprite name is the boss's enum name in lower case, so the sprites must be named to
    // match. A location without a boss keeps the sprite it has.
    if (const auto found = bosses.find(location); found != bosses.end()) {
        if (UiImage* avatar = _avatar.Get()) {
            avatar->SetSpriteName(TextCase::ToLower(EnumName(found->second)));
        }
    }
}

float LocationsProgressItem::GetLocationProgress(int currentLevel) const {
    if (_levelsInLocation <= 0) {
        return 0.0f;
    }
    // The relative level is divided by the location's level count: level 3 of 10 gives 0.3. The
    // location found is not compared with `_location`, so the result only fits the current item,
    // the one case in which Redraw asks for it.
    const auto [location, relative] = BattleData::Balance().GetLocationAndRelativeLevelByAbsolute(currentLevel);
    if (location < 0) {
        return 1.0f;  // past the last level: the campaign is finished
    }
    return std::clamp(static_cast<float>(relative) / static_cast<float>(_levelsInLocation), 0.0f, 1.0f);
}

void LocationsProgressItem::Redraw(int currentLocation, int currentLevel) {
    const bool current = _location == currentLocation;
    const bool later = _location > currentLocation;
    const SpriteVariant variant = current ? SpriteVariant::Normal : SpriteVariant::Grey;
    for (const Ref<UiImage>* image : {&_avatar, &_avatarBack}) {
        if (UiImage* found = image->Get()) {
            found->SetVariant(variant);
        }
    }
    if (Node* cross = _cross.Get()) {
        cross->SetActive(_location < currentLocation);
    }
    if (Node* question = _question.Get()) {
        question->SetActive(later);
    }
    if (Slider* slider = _slider.Get()) {
        // Only the current location needs a computed share; the others are either full or empty.
        slider->SetValue(current ? GetLocationProgress(currentLevel) : (later ? 0.0f : 1.0f), false);
    }
    if (UiImage* back = _avatarBack.Get()) {
        const float scale = current ? _bigScale : _smallScale;
        back->GetNode().SetLocalScale({scale, scale, 1.0f});
    }
}

// The value is read back from the slider, so it reflects the last Redraw and is 0 when there is no
// slider.
float LocationsProgressItem::Progress() const {
    const Slider* slider = _slider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

bool LocationsProgressItem::Crossed() const {
    const Node* cross = _cross.Get();
    return cross != nullptr && cross->ActiveSelf();
}

bool LocationsProgressItem::Questioned() const {
    const Node* question = _question.Get();
    return question != nullptr && question->ActiveSelf();
}

}  // namespace vh::battle_view
