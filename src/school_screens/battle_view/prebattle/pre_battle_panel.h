#pragma once

#include <string_view>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "school_screens/battle_view/flow/base_panel.h"
#include "school_screens/battle_view/prebattle/boss_info_ui.h"
#include "school_screens/battle_view/prebattle/team_health_bar.h"

namespace vh::battle_view {

class BattleUIController;

/// The versus panel before a fight: the player's boss against the enemy's, each with its side's health under it.
/// "Show" plays it in over the fight's start delay and out again, so the fight is seen once it begins; "Wait" holds
/// it back until the next fight.
class PreBattlePanel final : public ComponentOf<PreBattlePanel, BasePanel> {
public:
    static constexpr std::string_view kTypeName = "PreBattlePanel";

    PreBattlePanel() = default;
    PreBattlePanel(const PreBattlePanel& other)
        : ComponentOf<PreBattlePanel, BasePanel>(other),
          _playerBoss(other._playerBoss),
          _enemyBoss(other._enemyBoss),
          _playerHealthBar(other._playerHealthBar),
          _enemyHealthBar(other._enemyHealthBar),
          _content(other._content),
          _showSeconds(other._showSeconds) {}

    PreBattlePanel& Init(BattleUIController& controller);
    using BasePanel::Init;
    /// "Show": the versus plate comes in, holds over the start delay and goes.
    void Play();
    /// "Wait": the plate stays out of sight.
    void Wait();

    [[nodiscard]] BossInfoUI* PlayerBoss() const { return _playerBoss.Get(); }
    [[nodiscard]] BossInfoUI* EnemyBoss() const { return _enemyBoss.Get(); }
    [[nodiscard]] TeamHealthBar* PlayerHealth() const { return _playerHealthBar.Get(); }
    [[nodiscard]] TeamHealthBar* EnemyHealth() const { return _enemyHealthBar.Get(); }
    [[nodiscard]] bool Showing() const;

private:
    Ref<BossInfoUI> _playerBoss;
    Ref<BossInfoUI> _enemyBoss;
    Ref<TeamHealthBar> _playerHealthBar;
    Ref<TeamHealthBar> _enemyHealthBar;
    Ref<Node> _content;
    float _showSeconds = 0.9f;
    VH_FIELDS_DERIVED(PreBattlePanel, BaseWindow, _playerBoss, _enemyBoss, _playerHealthBar, _enemyHealthBar, _content,
                      _showSeconds);

    Tween _show;
};

}  // namespace vh::battle_view
