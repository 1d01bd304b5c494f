#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string_view>
#include <vector>

#include "balance/rewards/reward.h"
#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "presentation/gui/base_gui.h"

namespace vh {

class RewardContainer;

/// A panel of pooled reward cells: units first, then items, then currencies, capped for a level's preview, and
/// popped in one after another when asked.
class LevelRewards final : public ComponentOf<LevelRewards, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "LevelRewards";
    /// The most cells a level's preview shows; only currencies give way to it.
    static constexpr int MAX_REWARDS_COUNT = 4;

    LevelRewards() = default;
    LevelRewards(const LevelRewards& other)
        : ComponentOf<LevelRewards, BaseGUI>(other),
          _layout(other._layout),
          _containerSize(other._containerSize),
          _animDuration(other._animDuration),
          _animDelay(other._animDelay) {}

    /// Raised each time one cell has popped in.
    static Signal<>& RewardAnimPlayed();

    /// The screen's set-up, then the template's placeholder cells become pool stock.
    void Init() override;
    [[nodiscard]] int RewardsCount() const { return static_cast<int>(_containers.size()); }
    /// The rewards of a campaign level (-1: the current one), or of the fight just won when there is one; a level's
    /// popup (`isLevelInfo`) draws them as a level selection does, capped.
    LevelRewards& UpdateData(bool isLevelInfo, int level);
    LevelRewards& DrawRewards(const std::vector<Reward>& rewards, bool isLevelSelect);
    /// Pops the cells in after `startDelay`, `_animDelay` apart; `onPlayed` when the last one is full size.
    LevelRewards& PlayAnims(float startDelay, std::function<void()> onPlayed);
    void ScaleRewardsToZero();
    void PauseAnims();
    void ContinueAnims();
    /// Jumps every running pop-in to its end; each cell's completion runs as if its tween had finished.
    void CompleteAnims();
    void Clear();

    [[nodiscard]] const std::vector<Ref<RewardContainer>>& Containers() const { return _containers; }

    // Authored in the template.
    Ref<Node> _layout;
    glm::vec2 _containerSize{0.0f};
    float _animDuration = 0.3f;
    float _animDelay = 0.2f;
    VH_FIELDS(LevelRewards, _layout, _containerSize, _animDuration, _animDelay);

private:
    RewardContainer& AddContainer(const Reward& reward);
    void KillTweens();

    std::vector<Ref<RewardContainer>> _containers;
    std::vector<Tween> _tweens;
};

}  // namespace vh
