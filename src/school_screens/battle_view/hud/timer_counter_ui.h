#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "engine/tween/tween.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_screens/battle_view/hud/timer_element_ui.h"

namespace vh::battle_view {

/// One number of the battle clock. A change flips it: the new number drops in from above while the old one drops
/// out below.
class TimerCounterUI : public ComponentOf<TimerCounterUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TimerCounterUI";

    TimerCounterUI() = default;
    TimerCounterUI(const TimerCounterUI& other)
        : ComponentOf<TimerCounterUI, BaseGUIBehaviour>(other),
          _topItem(other._topItem),
          _centerItem(other._centerItem),
          _duration(other._duration) {}

    void OnEnable() override;

    /// Both labels show `number` at once; `Number` stays as it was.
    void SetNumber(int number);
    /// Flips to `number`; nothing when the counter already stands there.
    virtual void ChangeTo(int number);
    /// Back to 0, with no flip left running.
    void Clear();

    [[nodiscard]] int Number() const { return _number; }
    [[nodiscard]] bool IsFlipping() const { return _topTween.IsActive() || _centerTween.IsActive(); }
    [[nodiscard]] TimerElementUI* TopItem() const { return _topItem.Get(); }
    [[nodiscard]] TimerElementUI* CenterItem() const { return _centerItem.Get(); }

private:
    void TakeRestPositions();
    void ResetLabels();
    [[nodiscard]] static RectTransform* RectOf(TimerElementUI* item);

    Ref<TimerElementUI> _topItem;
    Ref<TimerElementUI> _centerItem;
    float _duration = 0.4f;
    VH_FIELDS(TimerCounterUI, _topItem, _centerItem, _duration);

    glm::vec2 _topPosition{0.0f};
    glm::vec2 _centerPosition{0.0f};
    glm::vec2 _botPosition{0.0f};
    bool _positionsTaken = false;
    int _number = 0;
    Tween _topTween;
    Tween _centerTween;
};

}  // namespace vh::battle_view
