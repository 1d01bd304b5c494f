/*
 * Fills the star panel from the battle model's result. Show copies that result, then rewrites
 * three task rows (0 the win, 1 everyone alive, 2 the time limit) and hands the star count to the
 * row of stars. The redraws and StarsShown read the copy, so it has to be set before them, and
 * Hide drops it.
 */
#include "school_screens/battle_view/result/battle_stars_result_ui.h"

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "school_screens/cards/stars_container.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleStarsResultUI);

void BattleStarsResultUI::Show(bool playAnim, std::function<void()> onPlayed) {
    GetNode().SetActive(true);
    const auto battle = Models::Get<battle::BattleModel>();
    if (battle == nullptr || !battle->StarsResult.IsWin) {
        Hide();
        return;
    }
    _currentResult = battle->StarsResult;
    // The task lines follow the fight just won, so a star missed says which task missed it.
    RedrawWin();
    RedrawAllAlive();
    RedrawInTime();
    StarsContainer* stars = _stars.Get();
    if (stars == nullptr) {
        // With no star row there is no animation to wait for, so the callback runs at once and the
        // caller's sequence goes on.
        if (onPlayed) {
            onPlayed();
        }
        return;
    }
    stars->Redraw(_currentResult->Stars);
    if (playAnim) {
        stars->PlayAnim(0, std::move(onPlayed));
    }
}

void BattleStarsResultUI::Hide() {
    _currentResult.reset();
    GetNode().SetActive(false);
}

void BattleStarsResultUI::HideActiveStars() {
    if (StarsContainer* stars = _stars.Get()) {
        stars->HideActiveStars();
    }
}

void BattleStarsResultUI::CompleteAnims() {
    if (StarsContainer* stars = _stars.Get()) {
        stars->ForceAnims();
    }
}

// Label and icon are checked apart, so a layout with fewer icons than labels still gets its texts.
void BattleStarsResultUI::RedrawTask(std::size_t task, const std::string& text, bool met) {
    if (task < _tasksLabels.size()) {
        if (Label* label = _tasksLabels[task].Get()) {
            label->SetText(text);
        }
    }
    if (task < _tasksIcons.size()) {
        if (UiImage* icon = _tasksIcons[task].Get()) {
            icon->SetSpriteName(met ? _success : _fail);
        }
    }
}

void BattleStarsResultUI::RedrawWin() {
    RedrawTask(0, Localization::Localized("stars_task_win"), _currentResult && _currentResult->IsWin);
}

void BattleStarsResultUI::RedrawAllAlive() {
    RedrawTask(1, Localization::Localized("stars_task_all_alive"), _currentResult && _currentResult->AllAlive);
}

void BattleStarsResultUI::RedrawInTime() {
    // The cast drops a fraction: a limit of 45.9 would read as 45.
    const int seconds = static_cast<int>(battle::BattleData::Balance().BattleTimeForStar);
    RedrawTask(2, Localization::Localized("stars_task_in_time", seconds), _currentResult && _currentResult->InTime);
}

// Tests the copied result too, so a hidden panel reports 0 whatever count the star row still
// holds.
int BattleStarsResultUI::StarsShown() const {
    const StarsContainer* stars = _stars.Get();
    return stars != nullptr && _currentResult ? stars->Count() : 0;
}

// Reads the answer back from the icon's sprite, so it holds only after a redraw and while the two
// sprite names differ.
bool BattleStarsResultUI::TaskMet(std::size_t task) const {
    const UiImage* icon = task < _tasksIcons.size() ? _tasksIcons[task].Get() : nullptr;
    return icon != nullptr && icon->SpriteName() == _success;
}

}  // namespace vh::battle_view
