/*
 * Grants a finished fight's experience to the battle team and shows each unit's gain on the slot
 * for its field position. Init gathers the slots and wires the buttons; UpdateData clears the
 * slots, matches units to them, adds the experience and hands the result to the slot's bar. The
 * buttons lead on to BattleUIController, which handles both the way back and the replay.
 */
#include "school_screens/battle_view/levelup/team_level_up.h"

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/levelup/multi_level_progress_bar_ui.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(TeamLevelUp);

void TeamLevelUp::Init() {
    BaseWindow::Init();
    for (auto [label, token] : {std::pair{_title.Get(), "team_level_up"},
                                std::pair{_continueCaption.Get(), "team_continue"},
                                std::pair{_replayCaption.Get(), "team_replay"}}) {
        if (label != nullptr) {
            label->SetText(Localization::Localized(token));
        }
    }
    if (ContinueAndReplayButtons* buttons = _continueAndReplay.Get()) {
        buttons->SetListeners([this] { ReturnToMeta(); }, [this] { Replay(); });
    }
    _unitView.clear();
    for (TeamUnitViewUI* slot : GetNode().GetComponentsInChildren<TeamUnitViewUI>(true)) {
        slot->Init(nullptr);
        _unitView.emplace_back(slot);
    }
}

// Each call adds the experience again, so it must run once per fight. Without a battle model or a
// last reward the amount is 0, and the slots are still filled.
void TeamLevelUp::UpdateData(bool win) {
    if (IsNotInitialized()) {
        Init();
    }
    ClearViews();
    const BattleBalance& balance = battle::BattleData::Balance();
    const auto battle = Models::Get<battle::BattleModel>();
    const float experience =
        battle != nullptr && battle->LastLevelReward ? static_cast<float>(battle->LastLevelReward->Experience) : 0.0f;
    for (const auto& unit : battle::BattleData::Team()) {
        TeamUnitViewUI* slot = nullptr;
        for (const Ref<TeamUnitViewUI>& place : _unitView) {
            if (place.Get() != nullptr && place->Position() == unit->FieldPos) {
                slot = place.Get();
                break;
            }
        }
        if (slot == nullptr) {
            // Skipping here also passes over AddExp below, so a unit without a slot gains no
            // experience.
            continue;  // the places cover every field position; a unit beyond them cannot be shown
        }
        slot->GetNode().SetActive(true);
        slot->Init(unit.get());
        if (_showWinLose) {
            // Both nodes belong to the window and not to the slot, so every unit shown sets them
            // to the same state.
            if (Node* shown = _win.Get()) {
                shown->SetActive(win);
            }
            if (Node* shown = _lose.Get()) {
                shown->SetActive(!win);
            }
        }
        // The Disabled flag counts only after a win; a defeat gives everyone the same share. With
        // 100 experience and a DeadExpK of 0.5, a disabled unit gets 50 and the others 100.
        const float k = win ? (unit->HasFlag(UnitFlag::Disabled) ? balance.DeadExpK : 1.0f) : balance.DefeatExpK;
        const auto result = unit->AddExp(k * experience, UnitParam::FighterSkill);
        if (MultiLevelProgressBarUI* bar = slot->ProgressBar()) {
            // The bar is made active before Play because its OnDisable kills the tween and drops
            // the segments.
            bar->GetNode().SetActive(true);
            bar->Play(*unit, result);
        }
    }
    if (ContinueAndReplayButtons* buttons = _continueAndReplay.Get()) {
        // Replay is offered only after a win.
        buttons->Redraw(win, true);
    }
}

void TeamLevelUp::ReturnToMeta() {
    Close();
    BattleUIController::Instance().ReturnToMeta();
}

void TeamLevelUp::Replay() {
    // The flow closes this screen on its way back to the level; with no attempts left it only says so, and the
    // screen stays.
    BattleUIController::Instance().ReplayLastLevel();
}

void TeamLevelUp::Close() {
    ClearViews();
    BaseWindow::Close();
}

// Hides and empties the slots but keeps the list, so the next UpdateData can fill them again
// without another Init.
void TeamLevelUp::ClearViews() {
    for (const Ref<TeamUnitViewUI>& slot : _unitView) {
        if (TeamUnitViewUI* found = slot.Get()) {
            found->GetNode().SetActive(false);
            found->Clear();
        }
    }
}

}  // namespace vh::battle_view
