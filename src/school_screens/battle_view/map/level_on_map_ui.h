#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh::battle_view {

/// One level on a location's strip: its number, a mark for passed, current or locked, its best stars, a unit it
/// rewards, and on a location's last level the boss's picture. Tapping an unlocked level selects it, and the level
/// popup opens over it.
class LevelOnMapUI final : public ComponentOf<LevelOnMapUI, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "LevelOnMapUI";

    enum class State : int32_t { None = 0, Completed = 1, Current = 2, Locked = 3 };

    LevelOnMapUI() = default;
    LevelOnMapUI(const LevelOnMapUI& other)
        : ComponentOf<LevelOnMapUI, BaseButton>(other),
          _levelNumber(other._levelNumber),
          _completedImg(other._completedImg),
          _currentImg(other._currentImg),
          _lockedImg(other._lockedImg),
          _line(other._line),
          _stars(other._stars),
          _rewardContainer(other._rewardContainer),
          _bossImage(other._bossImage) {}

    /// Raised when a node is selected; the level popup listens.
    static Signal<LevelOnMapUI&>& LevelSelected();
    [[nodiscard]] static LevelOnMapUI* Current() { return _current.Get(); }
    /// Setting the selected node first redraws the previous one as not selected.
    static void SetCurrent(LevelOnMapUI* node);

    /// `level` is the absolute level.
    LevelOnMapUI& Init(int level);
    LevelOnMapUI& SetLocationAndRelativeLevel(int location, int level);
    /// The last node of its strip: no line onwards.
    LevelOnMapUI& SetAsLast();
    void SetLineSize(float width);
    void ShowBoss(int location);
    void RedrawState(int currentLevel, int maxUnlockedLevel);
    void UpdateStarsAndReward();
    void UpdateViewState(std::optional<bool> isCurrent = std::nullopt);
    /// Ignored on a locked node; otherwise selects it and raises `LevelSelected`.
    void Select();
    void Clear();

    int Location = -1;
    int AbsoluteLevel = -1;
    int RelativeLevel = -1;
    State CurrentState = State::None;

    [[nodiscard]] bool ShowsReward() const { return _hasRewards; }
    [[nodiscard]] UnitCardUI* RewardCard() const;
    [[nodiscard]] int ShowingBoss() const { return _showingBoss; }
    [[nodiscard]] bool BossShown() const;
    [[nodiscard]] int StarsShown() const;
    [[nodiscard]] bool StarsVisible() const;

private:
    static inline Ref<LevelOnMapUI> _current;

    std::vector<Ref<Label>> _levelNumber;
    Ref<Node> _completedImg;
    Ref<Node> _currentImg;
    Ref<Node> _lockedImg;
    Ref<RectTransform> _line;
    Ref<StarsContainer> _stars;
    Ref<UnitCardUI> _rewardContainer;
    Ref<UiImage> _bossImage;
    VH_FIELDS_DERIVED(LevelOnMapUI, BaseButton, _levelNumber, _completedImg, _currentImg, _lockedImg, _line, _stars,
                      _rewardContainer, _bossImage);

    int _showingBoss = -1;
    bool _hasRewards = false;
};

}  // namespace vh::battle_view
