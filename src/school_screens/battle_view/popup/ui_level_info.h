#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "balance/rewards/reward.h"
#include "base/ref.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/cards/unit_card_ui.h"
#include "school_screens/rewards/level_rewards.h"

namespace vh::battle_view {

class LevelOnMapUI;

/// The popup over the selected level of the campaign map: the level's number, the location's boss, the best stars,
/// the enemy team's power and units, the rewards (first time or replay), the replays left, and the team button,
/// which leads on to the team after two checks. Choosing a level here also decides whether the fight is a replay.
class UILevelInfo final : public ComponentOf<UILevelInfo, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "UILevelInfo";

    UILevelInfo() = default;
    UILevelInfo(const UILevelInfo& other)
        : ComponentOf<UILevelInfo, BaseGUI>(other),
          _rewards(other._rewards),
          _bossAvatar(other._bossAvatar),
          _level(other._level),
          _enemyPower(other._enemyPower),
          _nextStepInfo(other._nextStepInfo),
          _rewardsTitle(other._rewardsTitle),
          _teamButton(other._teamButton),
          _size(other._size),
          _offset(other._offset),
          _starsContainer(other._starsContainer) {}

    void Init() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnLevelSelected(LevelOnMapUI& levelUI);
    void SetAvatar();
    void RedrawLeftAttempts();
    void RedrawLockedLevels();
    void RedrawEnemies();
    void Place(LevelOnMapUI& levelUI);
    /// The team button: replays left, then whether the rewards fit, then on to the team.
    void ShowTeam();
    [[nodiscard]] static std::string GetExtraRewardText(const std::vector<Reward>& extra);

    [[nodiscard]] int SelectedLevel() const { return _selectedLevel; }
    [[nodiscard]] BaseButton* TeamButton() const { return _teamButton.Get(); }
    [[nodiscard]] std::string LevelText() const;
    [[nodiscard]] std::string RewardsTitleText() const;
    [[nodiscard]] std::string NextStepText() const;
    [[nodiscard]] bool NextStepShown() const;
    [[nodiscard]] std::string EnemyPowerText() const;
    /// The reward cells of the level shown.
    [[nodiscard]] LevelRewards* Rewards() const { return _rewards.Get(); }
    /// How many enemy cards show.
    [[nodiscard]] int EnemiesShown() const;

private:
    void OpenTeam();

    Ref<LevelRewards> _rewards;
    Ref<UiImage> _bossAvatar;
    Ref<Label> _level;
    Ref<Label> _enemyPower;
    Ref<Label> _nextStepInfo;
    Ref<Label> _rewardsTitle;
    Ref<BaseButton> _teamButton;
    glm::vec2 _size{740.0f, 760.0f};
    glm::vec2 _offset{0.0f, 500.0f};
    Ref<StarsContainer> _starsContainer;
    VH_FIELDS_DERIVED(UILevelInfo, BaseGUI, _rewards, _bossAvatar, _level, _enemyPower, _nextStepInfo, _rewardsTitle,
                      _teamButton, _size, _offset, _starsContainer);

    std::vector<Ref<UnitCardUI>> _enemyAvatars;
    Ref<Node> _home;
    int _selectedLevel = -1;
    bool _initialised = false;
};

}  // namespace vh::battle_view
