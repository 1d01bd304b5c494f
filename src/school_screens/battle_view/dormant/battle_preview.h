#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "school_screens/battle_view/flow/base_panel.h"
#include "school_screens/battle_view/team/team_power.h"

namespace vh::battle_view {

/// A look at the coming fight before it starts: both sides' power, the food it costs, the way to the team and the
/// fight button. The level popup does this job in play, so nothing opens it.
class BattlePreview final : public ComponentOf<BattlePreview, BasePanel> {
public:
    static constexpr std::string_view kTypeName = "BattlePreview";

    BattlePreview() = default;
    BattlePreview(const BattlePreview& other)
        : ComponentOf<BattlePreview, BasePanel>(other),
          _backButtons(other._backButtons),
          _playBtn(other._playBtn),
          _teamButtons(other._teamButtons),
          _costText(other._costText),
          _teamPower(other._teamPower),
          _enemyTeamPower(other._enemyTeamPower) {}

    void Init() override;
    BattlePreview& Open(int level);
    void Play();

    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] std::string CostText() const;
    [[nodiscard]] TeamPower* Power() const { return _teamPower.Get(); }
    [[nodiscard]] TeamPower* EnemyPower() const { return _enemyTeamPower.Get(); }

private:
    void RedrawCost();

    Ref<BaseButton> _backButtons;
    Ref<BaseButton> _playBtn;
    std::vector<Ref<BaseButton>> _teamButtons;
    Ref<Label> _costText;
    Ref<TeamPower> _teamPower;
    Ref<TeamPower> _enemyTeamPower;
    VH_FIELDS_DERIVED(BattlePreview, BasePanel, _backButtons, _playBtn, _teamButtons, _costText, _teamPower,
                      _enemyTeamPower);

    int _level = 0;
};

}  // namespace vh::battle_view
