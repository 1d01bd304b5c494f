#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/enums/unit_enums.h"
#include "school_client/units/bubbles/unit_bubble_type.h"

namespace vh {

class BaseBehaviour;
class MetaUnitModel;

/// One showing of a screen bubble. Bubbles are pooled and shown again for other objects, so a unit keeps the
/// showing it was given, never the widget: everything asked through a token that has lapsed (its bubble hid, or
/// now shows for someone else) does nothing.
using BubbleToken = uint64_t;
constexpr BubbleToken NO_BUBBLE = 0;

/// What the unit components ask of the school's screen bubbles. The bubbles' container fills these in when it is
/// made; with none filled in there is nothing to show bubbles on, and a unit shows none.
struct UnitBubbleScreens final {
    using Click = std::function<void()>;

    /// A head bubble with an emotion's icon; a negative duration waits for a tap.
    std::function<BubbleToken(MetaUnitModel& unit, Emotion emotion, float duration, Click onClick)> showEmotion;
    /// A head bubble with a skill's icon (`skill`, or `param` when the skill is None).
    std::function<BubbleToken(MetaUnitModel& unit, UnitParam param, UnitParam skill, bool isTrainingSkill,
                              float duration, Click onClick)>
        showSkill;
    /// An arrow at the screen's border towards the unit while it is out of view.
    std::function<BubbleToken(MetaUnitModel& unit, bool assault, Click onClick)> showPointer;
    /// Whether any unit's arrow is shown now.
    std::function<bool()> hasPointer;
    /// The progress bubble over a working unit.
    std::function<BubbleToken(MetaUnitModel& unit)> showProgress;
    std::function<void(BubbleToken token, const std::string& text)> setProgressText;
    std::function<void(BubbleToken token, float seconds)> setProgressLeftTime;
    /// Hides the bubble only while it still shows that showing.
    std::function<void(BubbleToken token)> hide;
    /// Whether that showing is still on screen.
    std::function<bool(BubbleToken token)> isShown;

    /// The unit's view, which its bubbles follow; set by the unit views. Until it is set the bubbles follow the
    /// unit's place in the scene.
    std::function<BaseBehaviour*(const MetaUnitModel& unit)> unitView;

    /// Whether bubbles can be shown for the unit: there are screens for them, and the unit has a view.
    [[nodiscard]] bool CanShowFor(const MetaUnitModel& unit) const;

    /// The ones in use; the container fills them in, the static reset empties them.
    static UnitBubbleScreens& Current();
};

}  // namespace vh
