#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "base/signal.h"
#include "battle/battle_types.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "school_screens/battle_view/result/battle_stars_result_ui.h"
#include "school_screens/battle_view/levelup/continue_and_replay_buttons.h"
#include "school_screens/rewards/level_rewards.h"

namespace vh {
class Timer;
}

namespace vh::battle_view {


/// The window that closes a fight. A win plays a short reveal (the stars, then the rewards, then the continue
/// button), which a tap on the dark back skips; anything else shows the lose view with the replay button.
/// Continue leads to the team's level-up after a campaign win, else home.
class BattleEndGUI final : public ComponentOf<BattleEndGUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "BattleEndGUI";

    BattleEndGUI() = default;
    BattleEndGUI(const BattleEndGUI& other)
        : ComponentOf<BattleEndGUI, BaseWindow>(other),
          _lose(other._lose),
          _win(other._win),
          _rewards(other._rewards),
          _continueAndReplay(other._continueAndReplay),
          _vfxs(other._vfxs),
          _starsResult(other._starsResult),
          _winAnimsDurations(other._winAnimsDurations),
          _restoreResoucesObj(other._restoreResoucesObj),
          _restoreResourcesBtn(other._restoreResourcesBtn),
          _restoreText(other._restoreText),
          _title(other._title) {}

    void Init() override;
    /// Shows the outcome; an open window is returned as it is.
    BattleEndGUI& Open(battle::PlayerType winner);
    using BaseWindow::Open;
    /// Continue.
    void ReturnToMeta();
    void Replay();
    /// Skips the win reveal: everything shows at once.
    void ForceAnims();
    void OnPressedClose() override { ReturnToMeta(); }
    /// Closing drops the lose view's video handlers, so a later video elsewhere finds none of them.
    void Close() override;

    [[nodiscard]] battle::PlayerType Winner() const { return _winner; }
    [[nodiscard]] bool WinShown() const;
    [[nodiscard]] bool LoseShown() const;
    [[nodiscard]] bool ButtonsShown() const;
    [[nodiscard]] bool RestoreShown() const;
    [[nodiscard]] BaseButton* RestoreButton() const { return _restoreResourcesBtn.Get(); }
    [[nodiscard]] float StarsAlpha() const;
    [[nodiscard]] float RewardsAlpha() const;
    /// The cells of the rewards won.
    [[nodiscard]] LevelRewards* Rewards() const { return _rewards.Get(); }
    [[nodiscard]] BattleStarsResultUI* StarsResult() const { return _starsResult.Get(); }
    [[nodiscard]] ContinueAndReplayButtons* Buttons() const { return _continueAndReplay.Get(); }

private:
    void OpenLose();
    void OfferRestore();
    void DropVideoHandlers();
    void PlayWinAnims();
    void PlayNext();
    void PlayCanvasAnim();
    void PlayStars();
    void PlayRewardsAlpha();
    void PlayRewards();
    void PlayContinueBtn();
    void DrawRewards();
    void ShowButtons(float scale);

    Ref<Node> _lose;
    Ref<Node> _win;
    Ref<LevelRewards> _rewards;
    Ref<ContinueAndReplayButtons> _continueAndReplay;
    Ref<Node> _vfxs;
    Ref<BattleStarsResultUI> _starsResult;
    float _winAnimsDurations = 0.3f;
    Ref<Node> _restoreResoucesObj;
    Ref<BaseButton> _restoreResourcesBtn;
    Ref<Label> _restoreText;
    Ref<Label> _title;
    VH_FIELDS_DERIVED(BattleEndGUI, BaseWindow, _lose, _win, _rewards, _continueAndReplay, _vfxs, _starsResult,
                      _winAnimsDurations, _restoreResoucesObj, _restoreResourcesBtn, _restoreText, _title);

    Ref<AlphaGroup> _starsCanvasGroup;
    Ref<AlphaGroup> _rewardsCanvasGroup;
    Tween _animsTween;
    std::shared_ptr<Timer> _animsTimer;
    bool _animsForced = false;
    battle::PlayerType _winner = battle::PlayerType::None;
    Connection _videoShown;
    Connection _videoClosed;
};

}  // namespace vh::battle_view
