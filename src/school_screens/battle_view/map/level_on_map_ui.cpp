/*
 * Draws one level node and handles its selection. RedrawState compares the node's absolute level
 * with the current and the highest unlocked level, switches on one mark, then refreshes the stars
 * and the reward. Redraws and selection both end in UpdateViewState, which hides the stars, reward
 * card and boss picture of the selected node. The selection is one static reference shared by all
 * nodes, so choosing one deselects another. The level numbers and the boss must be set before
 * RedrawState, which depends on them.
 */
#include "school_screens/battle_view/map/level_on_map_ui.h"

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/battle/campaign_rows.h"
#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "school_model/meta/game_data.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(LevelOnMapUI);

using battle::BattleData;

Signal<LevelOnMapUI&>& LevelOnMapUI::LevelSelected() {
    static Signal<LevelOnMapUI&> signal;
    return signal;
}

// `_current` is replaced before the previous node redraws. The new node is not redrawn here, so
// callers follow up with UpdateViewState themselves; a null argument just clears the selection.
void LevelOnMapUI::SetCurrent(LevelOnMapUI* node) {
    LevelOnMapUI* previous = _current.Get();
    _current = Ref<LevelOnMapUI>(node);
    if (previous != nullptr && previous != node) {
        previous->UpdateViewState(false);
    }
}

LevelOnMapUI& LevelOnMapUI::Init(int level) {
    AbsoluteLevel = level;
    SetListener([this] { Select(); });
    return *this;
}

LevelOnMapUI& LevelOnMapUI::SetLocationAndRelativeLevel(int location, int level) {
    Location = location;
    RelativeLevel = level;
    for (const Ref<Label>& label : _levelNumber) {
        if (Label* found = label.Get()) {
            found->SetText(fmt::to_string(level));
        }
    }
    return *this;
}

LevelOnMapUI& LevelOnMapUI::SetAsLast() {
    if (RectTransform* line = _line.Get()) {
        line->GetNode().SetActive(false);
    }
    return *this;
}

// Half the width becomes the line's horizontal position: a width of 320 gives x = 160. The
// vertical position and the height keep their values.
void LevelOnMapUI::SetLineSize(float width) {
    if (RectTransform* line = _line.Get()) {
        line->SetAnchoredPosition({width * 0.5f, line->AnchoredPosition().y});
        line->SetSizeDelta({width, line->SizeDelta().y});
    }
}

void LevelOnMapUI::ShowBoss(int location) {
    // A node that shows a boss shows no reward card. `_showingBoss` stays at zero or above from
    // here on, and UpdateStarsAndReward reads it to keep the reward off in later redraws.
    _hasRewards = false;
    _showingBoss = location;
    if (UiImage* boss = _bossImage.Get()) {
        boss->SetSpriteName(fmt::format("boss_preview_{}", location));
    }
    UpdateViewState();
}

void LevelOnMapUI::Clear() {
    for (const Ref<Node>* mark : {&_completedImg, &_currentImg, &_lockedImg}) {
        if (Node* found = mark->Get()) {
            found->SetActive(false);
        }
    }
}

void LevelOnMapUI::RedrawState(int currentLevel, int maxUnlockedLevel) {
    Clear();
    // This must come before UpdateStarsAndReward, whose view update compares this node with
    // `_current`. Unlike Select, it raises no signal, so a redraw alone does not announce a
    // selection.
    if (AbsoluteLevel == currentLevel) {
        SetCurrent(this);
    }
    // `State::Current` marks the furthest unlocked level, which need not be the selected one. With
    // 7 as the highest unlocked level, 6 is completed, 7 current and 8 locked.
    CurrentState = AbsoluteLevel == maxUnlockedLevel ? State::Current
                   : AbsoluteLevel < maxUnlockedLevel ? State::Completed
                                                      : State::Locked;
    const Ref<Node>& mark = CurrentState == State::Current     ? _currentImg
                            : CurrentState == State::Completed ? _completedImg
                                                               : _lockedImg;
    if (Node* found = mark.Get()) {
        found->SetActive(true);
    }
    UpdateStarsAndReward();
}

void LevelOnMapUI::UpdateStarsAndReward() {
    const auto data = BattleData::Data();
    if (StarsContainer* stars = _stars.Get()) {
        stars->Redraw(data != nullptr ? data->GetLevelStars(AbsoluteLevel) : 0);
    }
    const BattleBalance& balance = BattleData::Balance();
    // The reward table depends on `CurrentState`, so the state has to be settled before this runs.
    // Both tables are indexed by absolute level, and a level outside the table shows no reward.
    const auto& rows = CurrentState == State::Completed ? balance.PveSubReward : balance.PveReward;
    _hasRewards = false;
    if (AbsoluteLevel >= 0 && static_cast<std::size_t>(AbsoluteLevel) < rows.size()) {
        for (const Reward& reward : rows[static_cast<std::size_t>(AbsoluteLevel)].Rewards()) {
            if (reward.Type != RewardType::Unit || reward.StrValue.empty()) {
                continue;
            }
            // Only the first unit reward with a name counts, and the loop stops there. On a boss
            // node it is found but not shown, and the card is left undrawn.
            _hasRewards = _showingBoss < 0;
            if (_hasRewards) {
                if (UnitCardUI* card = _rewardContainer.Get()) {
                    card->Draw(reward.StrValue, false).HideName();
                }
            }
            break;
        }
    }
    UpdateViewState();
}

void LevelOnMapUI::UpdateViewState(std::optional<bool> isCurrent) {
    // An explicit argument wins over the comparison with `_current`. SetCurrent passes false for
    // the node being left and Select passes true; other calls let the comparison decide.
    const bool selected = isCurrent.value_or(_current.Get() == this);
    if (StarsContainer* stars = _stars.Get()) {
        stars->GetNode().SetActive(!selected);
    }
    if (UnitCardUI* card = _rewardContainer.Get()) {
        card->GetNode().SetActive(!selected && _hasRewards);
    }
    if (UiImage* boss = _bossImage.Get()) {
        boss->GetNode().SetActive(!selected && _showingBoss >= 0);
    }
}

void LevelOnMapUI::Select() {
    // `None` is the state before the first RedrawState, so a node that has not been redrawn
    // ignores taps just as a locked one does.
    if (CurrentState == State::None || CurrentState == State::Locked) {
        return;
    }
    SetCurrent(this);
    // Listeners run after `_current` has changed but before this node redraws as selected, so they
    // can already read it through Current().
    LevelSelected()(*this);
    UpdateViewState(true);
}

UnitCardUI* LevelOnMapUI::RewardCard() const {
    return _rewardContainer.Get();
}

bool LevelOnMapUI::BossShown() const {
    const UiImage* boss = _bossImage.Get();
    return boss != nullptr && boss->GetNode().ActiveSelf();
}

int LevelOnMapUI::StarsShown() const {
    const StarsContainer* stars = _stars.Get();
    return stars != nullptr ? stars->Count() : 0;
}

bool LevelOnMapUI::StarsVisible() const {
    const StarsContainer* stars = _stars.Get();
    return stars != nullptr && stars->GetNode().ActiveSelf();
}

}  // namespace vh::battle_view
