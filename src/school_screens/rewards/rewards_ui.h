#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "presentation/gui/base_gui.h"

namespace vh {

class RewardContainer;

/// A fixed row of reward cells that shows what the current campaign level pays, drawn each time it is shown.
class RewardsUI final : public ComponentOf<RewardsUI, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "RewardsUI";

    RewardsUI() = default;
    RewardsUI(const RewardsUI& other) : ComponentOf<RewardsUI, BaseGUI>(other), _rewards(other._rewards) {}

    void OnEnable() override;

    // Authored in the template.
    std::vector<Ref<RewardContainer>> _rewards;
    VH_FIELDS(RewardsUI, _rewards);
};

}  // namespace vh
