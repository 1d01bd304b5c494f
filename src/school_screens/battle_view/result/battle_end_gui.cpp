/*
 * Runs the window that ends a fight, with one branch for a win and one for a loss. A win plays a
 * chain in which each step starts the next: a wait, the stars' fade, the stars, the rewards' fade,
 * the rewards, then the buttons. A loss shows the buttons at once and may offer a video that
 * restores the price paid. Clicking the back jumps the win chain to its end state through a flag
 * that each step checks first.
 */
#include "school_screens/battle_view/result/battle_end_gui.h"

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "core/framework/timer_manager.h"
#include "engine/scene/component_registry.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/gui/colored_particles.h"
#include "presentation/gui/window_back.h"
#include "school_screens/ads/rewarded_videos.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/result/battle_stars_result_ui.h"
#include "school_screens/battle_view/levelup/continue_and_replay_buttons.h"
#include "school_screens/rewards/reward_container.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleEndGUI);

using battle::BattleData;
using battle::PlayerType;

namespace {

constexpr float kButtonsBounceSeconds = 0.3f;

// The search includes inactive nodes, since the stars and rewards may be hidden when Init runs.
AlphaGroup* FirstAlphaGroup(Node* under) {
    return under != nullptr ? under->GetComponentInChildren<AlphaGroup>(true) : nullptr;
}

}  // namespace

void BattleEndGUI::Init() {
    BaseWindow::Init();
    if (ContinueAndReplayButtons* buttons = _continueAndReplay.Get()) {
        // The listeners are set once here; Open only redraws the buttons for the result at hand.
        buttons->SetListeners([this] { ReturnToMeta(); }, [this] { Replay(); });
    }
    if (BattleStarsResultUI* stars = _starsResult.Get()) {
        _starsCanvasGroup = Ref<AlphaGroup>(FirstAlphaGroup(&stars->GetNode()));
    }
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->Init();  // its placeholder cell becomes pool stock rather than a blank beside the rewards
        _rewardsCanvasGroup = Ref<AlphaGroup>(FirstAlphaGroup(&rewards->GetNode()));
    }
    // The dark back skips the reveal; leaving is continue's alone, so the back never closes the window.
    if (CloseWindowButton* close = CloseButton()) {
        close->GetNode().SetActive(false);
    }
    if (WindowBack* back = Back()) {
        back->Clicked.Connect(*this, [this] { ForceAnims(); });
    }
}

// Opening a window that is already open changes nothing, so the first winner stands and the
// animations do not restart.
BattleEndGUI& BattleEndGUI::Open(PlayerType winner) {
    if (IsOpened()) {
        return *this;
    }
    if (IsNotInitialized()) {
        Init();
    }
    // Kept for ReturnToMeta, which chooses the way out by it after the player presses continue.
    _winner = winner;
    const bool won = winner == PlayerType::Player;
    if (Node* lose = _lose.Get()) {
        lose->SetActive(!won);
    }
    if (Node* win = _win.Get()) {
        win->SetActive(won);
    }
    if (Label* title = _title.Get()) {
        title->SetText(Localization::Localized(won ? "battle_victory" : "battle_defeat"));
    }
    if (won) {
        PlayWinAnims();
    } else {
        OpenLose();
    }
    if (Node* vfxs = _vfxs.Get()) {
        for (ColoredParticles* particles : vfxs->GetComponentsInChildren<ColoredParticles>(true)) {
            particles->GetNode().SetActive(false);
            particles->GetNode().SetActive(true);  // plays again from its start
        }
    }
    if (ContinueAndReplayButtons* buttons = _continueAndReplay.Get()) {
        if (BattleData::IsAssault()) {
            buttons->Redraw(false, false);
        } else {
            const auto battle = Models::Get<battle::BattleModel>();
            // A level below the highest unlocked one counts as replayed: with 7 unlocked, level 4
            // does and level 7 does not. A negative level means none was played.
            const bool replayed =
                battle != nullptr && battle->LastPlayedLevel >= 0 && battle->LastPlayedLevel < BattleData::MaxUnlockedPVELevel();
            buttons->Redraw(!won, replayed);
        }
    }
    BaseWindow::Open();
    return *this;
}

void BattleEndGUI::OpenLose() {
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->GetNode().SetActive(false);
    }
    if (BattleStarsResultUI* stars = _starsResult.Get()) {
        stars->Hide();
    }
    // A loss has no chain to wait for, so the buttons appear at full size immediately.
    ShowButtons(1.0f);
    OfferRestore();
}

void BattleEndGUI::OfferRestore() {
    // Handlers from an earlier loss go first, so they neither pile up nor outlive an offer that is
    // not made this time.
    DropVideoHandlers();
    Node* restore = _restoreResoucesObj.Get();
    if (restore == nullptr) {
        return;
    }
    RewardedVideos& videos = RewardedVideos::Instance();
    // Every refusal but "nothing to restore" keeps the offer: the videos explain it when it is pressed.
    const bool offered = !BattleData::IsAssault() &&
                         videos.GetAvailability(VideoAdType::LostBattleRestore) != AdAvailability::ConditionNotMet;
    restore->SetActive(offered);
    if (!offered) {
        return;
    }
    if (Label* text = _restoreText.Get()) {
        const auto battle = Models::Get<battle::BattleModel>();
        const auto& rows = BattleData::Balance().PVE;
        // Without a battle model the level is -1, and a level outside the table gives a price of 0
        // rather than a read past its end.
        const int level = battle != nullptr ? battle->LastPlayedLevel : -1;
        const int price = level >= 0 && static_cast<std::size_t>(level) < rows.size()
                              ? rows[static_cast<std::size_t>(level)].Price
                              : 0;
        text->SetText(Localization::Localized("battle_restore_offer", price));
    }
    // Only this window's own video leads home when it closes; a video of another kind, or one started after the
    // window closed, finds no handler here.
    _videoShown = videos.ShowEvent.Connect(*this, [this](VideoAdType type) {
        if (type != VideoAdType::LostBattleRestore) {
            return;
        }
        // The first matching show swaps this handler for one on the closing, so a closing counts
        // only after a restore video has been shown from this offer.
        _videoShown.Disconnect();
        _videoClosed = RewardedVideos::Instance().ClosedEvent.Connect(*this, [this](VideoAdType closed) {
            if (closed != VideoAdType::LostBattleRestore) {
                return;
            }
            _videoClosed.Disconnect();
            BattleUIController::Instance().ReturnToMeta();
        });
    });
    if (BaseButton* button = _restoreResourcesBtn.Get()) {
        button->SetListener([] { RewardedVideos::Instance().Show(VideoAdType::LostBattleRestore); });
    }
}

void BattleEndGUI::DropVideoHandlers() {
    _videoShown.Disconnect();
    _videoClosed.Disconnect();
}

// Also drops a handler still waiting for a video to end, so that video no longer leads home once
// the window is closed.
void BattleEndGUI::Close() {
    DropVideoHandlers();
    BaseWindow::Close();
}

bool BattleEndGUI::RestoreShown() const {
    const Node* restore = _restoreResoucesObj.Get();
    // The offer sits in a window that may be closed or show a win, so its own active flag is not
    // enough.
    return LoseShown() && restore != nullptr && restore->ActiveInHierarchy();
}

// Puts every animated part back to its hidden start before the chain begins, because the same
// window may have finished an earlier win.
void BattleEndGUI::PlayWinAnims() {
    // Must be cleared before PlayNext, or a chain skipped in an earlier fight would stop this one
    // at its first step.
    _animsForced = false;
    // ShowButtons also activates the node, so it has to be switched off after this call and not
    // before.
    ShowButtons(0.0f);
    if (ContinueAndReplayButtons* buttons = _continueAndReplay.Get()) {
        buttons->GetNode().SetActive(false);
    }
    if (BattleStarsResultUI* stars = _starsResult.Get()) {
        stars->GetNode().SetActive(true);
        stars->HideActiveStars();
    }
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->GetNode().SetActive(true);
    }
    if (Node* restore = _restoreResoucesObj.Get()) {
        restore->SetActive(false);
    }
    // The nodes are active but transparent, so the fades have something to bring in.
    for (Ref<AlphaGroup>* group : {&_starsCanvasGroup, &_rewardsCanvasGroup}) {
        if (AlphaGroup* found = group->Get()) {
            found->SetAlpha(0.0f);
        }
    }
    // The cells must be drawn before the chain starts: PlayRewards counts them and goes straight
    // to the buttons if there are none.
    DrawRewards();
    PlayNext();
}

void BattleEndGUI::PlayNext() {
    if (_animsForced) {
        return;
    }
    // One duration serves this opening wait, both fades and the rewards; the timer is kept so
    // ForceAnims can stop it.
    _animsTimer = TimerManager::StartTimer(_winAnimsDurations, *this, [this] { PlayCanvasAnim(); });
}

void BattleEndGUI::PlayCanvasAnim() {
    if (_animsForced) {
        return;
    }
    // With no group to fade, the step is passed over at once so the chain still reaches the
    // buttons.
    AlphaGroup* group = _starsCanvasGroup.Get();
    if (group == nullptr) {
        PlayStars();
        return;
    }
    _animsTween = Tween::Float(*this, 0.0f, 1.0f, _winAnimsDurations, [group](float alpha) { group->SetAlpha(alpha); });
    _animsTween.OnComplete([this] { PlayStars(); });
}

void BattleEndGUI::PlayStars() {
    if (_animsForced) {
        return;
    }
    if (BattleStarsResultUI* stars = _starsResult.Get()) {
        const auto battle = Models::Get<battle::BattleModel>();
        // Only a winning star result carries the chain on through its callback. Otherwise the
        // stars are shown without one and the rewards' fade starts right away, so the chain cannot
        // stall here.
        if (battle != nullptr && battle->StarsResult.IsWin) {
            stars->Show(true, [this] { PlayRewardsAlpha(); });
            return;
        }
        stars->Show(true, nullptr);
    }
    PlayRewardsAlpha();  // no star row to wait for
}

void BattleEndGUI::PlayRewardsAlpha() {
    if (_animsForced) {
        return;
    }
    AlphaGroup* group = _rewardsCanvasGroup.Get();
    // As with the stars, a missing group skips the fade but not the rewards themselves.
    if (group == nullptr) {
        PlayRewards();
        return;
    }
    _animsTween = Tween::Float(*this, 0.0f, 1.0f, _winAnimsDurations, [group](float alpha) { group->SetAlpha(alpha); });
    _animsTween.OnComplete([this] { PlayRewards(); });
}

void BattleEndGUI::PlayRewards() {
    if (_animsForced) {
        return;
    }
    LevelRewards* rewards = _rewards.Get();
    if (rewards == nullptr || rewards->RewardsCount() == 0) {
        PlayContinueBtn();  // no cell would ever call back
        return;
    }
    // The buttons wait for the cells' callback, so continue appears after the rewards.
    rewards->PlayAnims(_winAnimsDurations, [this] { PlayContinueBtn(); });
}

void BattleEndGUI::PlayContinueBtn() {
    if (_animsForced) {
        return;
    }
    ContinueAndReplayButtons* buttons = _continueAndReplay.Get();
    if (buttons == nullptr) {
        return;
    }
    // Activates the buttons at zero scale, so they do not flash at full size before the bounce
    // begins.
    ShowButtons(0.0f);
    Node& node = buttons->GetNode();
    // OutBack carries the scale a little past 1 before it settles there, which makes the bounce.
    _animsTween = Tween::Float(*this, 0.0f, 1.0f, kButtonsBounceSeconds, [&node](float scale) {
                      node.SetLocalScale({scale, scale, 1.0f});
                  }).SetEase(Ease::OutBack);
}

void BattleEndGUI::ShowButtons(float scale) {
    // The scale applies to the whole button group; z stays 1.
    if (ContinueAndReplayButtons* buttons = _continueAndReplay.Get()) {
        buttons->GetNode().SetActive(true);
        buttons->GetNode().SetLocalScale({scale, scale, 1.0f});
    }
}

void BattleEndGUI::DrawRewards() {
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->UpdateData(false, -1);
        // Comes after UpdateData so that the cells drawn for this level are the ones shrunk.
        rewards->ScaleRewardsToZero();  // they pop in after the stars
    }
}

// Finishes the win reveal at once from whatever step it has reached. The first click does the
// work; later clicks and clicks on a loss return early.
void BattleEndGUI::ForceAnims() {
    const Node* win = _win.Get();
    if (win == nullptr || !win->ActiveSelf() || _animsForced) {
        return;
    }
    // Set before anything is completed, so a chain step called by finishing a tween or an
    // animation returns instead of starting the next one.
    _animsForced = true;
    // The timer is live only if the skip comes during the opening wait or before it was cleared;
    // stopping it keeps the fade from starting later.
    if (_animsTimer) {
        _animsTimer->Stop();
        TimerManager::Remove(_animsTimer);
        _animsTimer.reset();
    }
    _animsTween.Complete();
    // Both groups are set directly, because the current tween covers one of them at most and the
    // other may not have begun.
    for (Ref<AlphaGroup>* group : {&_starsCanvasGroup, &_rewardsCanvasGroup}) {
        if (AlphaGroup* found = group->Get()) {
            found->SetAlpha(1.0f);
        }
    }
    // Follows the tween's completion, so the buttons end at full size even if their bounce never
    // started.
    ShowButtons(1.0f);
    if (BattleStarsResultUI* stars = _starsResult.Get()) {
        stars->CompleteAnims();
        // Draws the final stars without animation and without a callback, since nothing is left to
        // continue.
        stars->Show(false, nullptr);
    }
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->CompleteAnims();
        for (const Ref<RewardContainer>& cell : rewards->Containers()) {
            if (cell) {
                cell->GetNode().SetLocalScale({1.0f, 1.0f, 1.0f});  // cells whose pop-in had not started yet
            }
        }
    }
}

// An assault or a loss goes straight home; a campaign win goes through the level-up screen first,
// which receives the winner.
void BattleEndGUI::ReturnToMeta() {
    BattleUIController& controller = BattleUIController::Instance();
    if (BattleData::IsAssault() || _winner != PlayerType::Player) {
        controller.ReturnToMeta();
        return;
    }
    controller.Open(battle::UIType::LevelUp, -1, -1, _winner);
}

void BattleEndGUI::Replay() {
    BattleUIController::Instance().ReplayLastLevel();
}

bool BattleEndGUI::WinShown() const {
    const Node* win = _win.Get();
    return IsOpened() && win != nullptr && win->ActiveSelf();
}

bool BattleEndGUI::LoseShown() const {
    const Node* lose = _lose.Get();
    return IsOpened() && lose != nullptr && lose->ActiveSelf();
}

bool BattleEndGUI::ButtonsShown() const {
    const ContinueAndReplayButtons* buttons = _continueAndReplay.Get();
    // The threshold allows for float rounding. It can be met before the bounce ends, because
    // OutBack passes 1 on its way.
    return buttons != nullptr && buttons->GetNode().ActiveSelf() && buttons->GetNode().LocalScale().x >= 0.999f;
}

float BattleEndGUI::StarsAlpha() const {
    const AlphaGroup* group = _starsCanvasGroup.Get();
    // Without a group nothing is ever faded, so the stars count as fully visible.
    return group != nullptr ? group->Alpha() : 1.0f;
}

float BattleEndGUI::RewardsAlpha() const {
    const AlphaGroup* group = _rewardsCanvasGroup.Get();
    return group != nullptr ? group->Alpha() : 1.0f;
}

}  // namespace vh::battle_view
