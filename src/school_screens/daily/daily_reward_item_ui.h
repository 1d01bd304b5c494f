#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "balance/rewards/reward.h"
#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class RewardContainer;

/// One day of the calendar: its number, its reward, the mark of a day already collected and the button that
/// collects it. A day whose reward does not resolve is drawn empty and can never be collected.
class DailyRewardItemUI final : public ComponentOf<DailyRewardItemUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "DailyRewardItemUI";

    DailyRewardItemUI() = default;
    DailyRewardItemUI(const DailyRewardItemUI& other);

    /// Finds the reward cell and the collect button, whose click hands `onRewardPressed` this cell's reward.
    void Init(std::function<void(const Reward&)> onRewardPressed);
    DailyRewardItemUI& Redraw(int day, const std::optional<Reward>& reward);
    DailyRewardItemUI& SetButtonState(bool active);
    DailyRewardItemUI& SetReadyState(bool active);

    [[nodiscard]] const std::optional<::vh::Reward>& Reward() const { return _reward; }
    [[nodiscard]] int Day() const { return _day; }
    [[nodiscard]] bool ButtonShown() const;
    [[nodiscard]] bool ReadyShown() const;
    [[nodiscard]] BaseButton* Button() const { return _baseBtn.Get(); }
    [[nodiscard]] RewardContainer* Container() const { return _rewardContainer.Get(); }

    // Authored in the template.
    Ref<Label> _dayLabel;
    Ref<Node> _readyObj;
    Ref<BaseButton> _baseBtn;
    VH_FIELDS(DailyRewardItemUI, _dayLabel, _readyObj, _baseBtn);

private:
    Ref<RewardContainer> _rewardContainer;
    std::optional<::vh::Reward> _reward;
    int _day = 0;
    std::function<void(const ::vh::Reward&)> _onRewardPressed;
};

}  // namespace vh
