/*
 * Flips a number by sliding two labels and then snapping them back. ChangeTo gives the top label
 * the new number and sends it to the centre while the centre label leaves below; on completion
 * ResetLabels returns both to rest with the same number, so the swap does not show. The rest
 * positions must be recorded before the first slide.
 */
#include "school_screens/battle_view/hud/timer_counter_ui.h"

#include "engine/scene/component_registry.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/rect_transform.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(TimerCounterUI);

RectTransform* TimerCounterUI::RectOf(TimerElementUI* item) {
    return item != nullptr ? item->GetNode().GetComponent<RectTransform>() : nullptr;
}

void TimerCounterUI::OnEnable() {
    TakeRestPositions();
}

void TimerCounterUI::TakeRestPositions() {
    // Recorded once only: a later enable could come in mid-flip and take a moving label's place
    // for its rest.
    if (_positionsTaken) {
        return;
    }
    _positionsTaken = true;
    if (RectTransform* top = RectOf(_topItem.Get())) {
        _topPosition = top->AnchoredPosition();
    }
    if (RectTransform* center = RectOf(_centerItem.Get())) {
        _centerPosition = center->AnchoredPosition();
    }
    // The old number leaves as far below as the new one starts above.
    _botPosition = {_topPosition.x, -_topPosition.y};
}

void TimerCounterUI::SetNumber(int number) {
    for (TimerElementUI* item : {_topItem.Get(), _centerItem.Get()}) {
        if (item != nullptr) {
            item->SetNumber(number);
        }
    }
}

void TimerCounterUI::ResetLabels() {
    if (RectTransform* top = RectOf(_topItem.Get())) {
        top->SetAnchoredPosition(_topPosition);
    }
    if (RectTransform* center = RectOf(_centerItem.Get())) {
        center->SetAnchoredPosition(_centerPosition);
    }
    SetNumber(_number);
}

void TimerCounterUI::ChangeTo(int number) {
    if (number == _number) {
        return;
    }
    TakeRestPositions();
    // A flip still running lands at once, so the new one starts from the rest positions.
    _topTween.Kill();
    _centerTween.Kill();
    // Runs while _number is still the old one, so the centre label leaves with the old number and
    // only the top label gets the new one.
    ResetLabels();
    _number = number;
    if (TimerElementUI* top = _topItem.Get()) {
        top->SetNumber(number);
    }
    auto flip = [this](TimerElementUI* item, glm::vec2 to) {
        RectTransform* rect = RectOf(item);
        if (rect == nullptr) {
            return Tween();
        }
        Ref<RectTransform> target(rect);
        return Tween::Vec2(
                   *this, [target] { return target.Get() != nullptr ? target->AnchoredPosition() : glm::vec2(0.0f); },
                   [target](glm::vec2 value) {
                       if (RectTransform* moved = target.Get()) {
                           moved->SetAnchoredPosition(value);
                       }
                   },
                   to, _duration)
            .SetEase(Ease::InExpo)
            .SetClock(TweenClock::Manual())
            .OnComplete([this] { ResetLabels(); });
    };
    _topTween = flip(_topItem.Get(), _centerPosition);
    _centerTween = flip(_centerItem.Get(), _botPosition);
    // With no label to move there is no completion to wait for, so the reset is done here.
    if (!_topTween.Valid() && !_centerTween.Valid()) {
        ResetLabels();
    }
}

void TimerCounterUI::Clear() {
    _topTween.Kill();
    _centerTween.Kill();
    _number = 0;
    // Until the positions are taken they are all zero, and ResetLabels would move the labels
    // there, so only the number is written.
    if (_positionsTaken) {
        ResetLabels();
    } else {
        SetNumber(0);
    }
}

}  // namespace vh::battle_view
