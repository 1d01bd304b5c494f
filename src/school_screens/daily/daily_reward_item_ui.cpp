/*
 * Draws one calendar cell and passes a press on its button to the callback given in Init. Init
 * must come first, since it finds the container that Redraw fills and sets the click listener.
 * Redraw stores the day and its reward and turns the button and the mark off, so the owner
 * switches them on afterwards with SetButtonState and SetReadyState.
 */
#include "school_screens/daily/daily_reward_item_ui.h"

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "school_screens/rewards/reward_container.h"

namespace vh {

VH_REGISTER_COMPONENT(DailyRewardItemUI);

// Copies only the authored references. The callback, reward and container start empty, so a copied
// cell needs its own Init and Redraw.
DailyRewardItemUI::DailyRewardItemUI(const DailyRewardItemUI& other)
    : ComponentOf<DailyRewardItemUI, BaseGUIBehaviour>(other),
      _dayLabel(other._dayLabel),
      _readyObj(other._readyObj),
      _baseBtn(other._baseBtn) {}

void DailyRewardItemUI::Init(std::function<void(const ::vh::Reward&)> onRewardPressed) {
    _onRewardPressed = std::move(onRewardPressed);
    _rewardContainer = GetNode().GetComponentInChildren<RewardContainer>(true);
    if (BaseButton* button = _baseBtn.Get()) {
        // The reward is read when the button is pressed, not here, so one Init serves every later
        // Redraw. The callback gets a reference into this cell, whose value the next Redraw
        // replaces.
        button->SetListener([this] {
            if (_reward && _onRewardPressed) {
                _onRewardPressed(*_reward);
            }
        });
    }
}

DailyRewardItemUI& DailyRewardItemUI::Redraw(int day, const std::optional<::vh::Reward>& reward) {
    _day = day;
    // A day that does not resolve keeps nothing to collect: its cell stays empty.
    _reward = reward && reward->Type != RewardType::None ? reward : std::nullopt;
    if (Label* label = _dayLabel.Get()) {
        label->SetText(fmt::to_string(day));
    }
    if (RewardContainer* container = _rewardContainer.Get()) {
        container->GetNode().SetActive(_reward.has_value());
        if (_reward) {
            container->Init(*_reward);
        }
    }
    SetButtonState(false);
    SetReadyState(false);
    return *this;
}

DailyRewardItemUI& DailyRewardItemUI::SetButtonState(bool active) {
    if (BaseButton* button = _baseBtn.Get()) {
        button->GetNode().SetActive(active && _reward.has_value());
    }
    return *this;
}

DailyRewardItemUI& DailyRewardItemUI::SetReadyState(bool active) {
    if (Node* ready = _readyObj.Get()) {
        ready->SetActive(active);
    }
    return *this;
}

bool DailyRewardItemUI::ButtonShown() const {
    const BaseButton* button = _baseBtn.Get();
    return button != nullptr && button->GetNode().ActiveSelf();
}

bool DailyRewardItemUI::ReadyShown() const {
    const Node* ready = _readyObj.Get();
    return ready != nullptr && ready->ActiveSelf();
}

}  // namespace vh
