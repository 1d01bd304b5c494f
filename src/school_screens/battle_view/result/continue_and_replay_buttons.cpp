/*
 * Drives the continue and replay buttons and the label of replays left. The owner passes both
 * actions through SetListeners and picks what shows through Redraw; a button or label that isn't
 * set is skipped.
 */
#include "school_screens/battle_view/result/continue_and_replay_buttons.h"

#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "school_model/meta/game_data.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(ContinueAndReplayButtons);

using battle::BattleData;

void ContinueAndReplayButtons::SetListeners(std::function<void()> onContinue, std::function<void()> onReplay) {
    if (BaseButton* button = _continue.Get()) {
        button->SetListener(std::move(onContinue));
    }
    if (BaseButton* button = _replay.Get()) {
        button->SetListener(std::move(onReplay));
    }
}

// The label depends on the replay button: showReplay without showAttempts gives the button alone,
// while showAttempts without showReplay hides both.
void ContinueAndReplayButtons::Redraw(bool showReplay, bool showAttempts) {
    const bool replay = showReplay && !BattleData::HardTutorial;
    if (BaseButton* button = _replay.Get()) {
        button->GetNode().SetActive(replay);
    }
    Label* attempts = _attempts.Get();
    if (attempts == nullptr) {
        return;
    }
    attempts->GetNode().SetActive(replay && showAttempts);
    const auto data = BattleData::Data();
    const auto battle = Models::Get<battle::BattleModel>();
    // The count belongs to the level last played, so it needs both the player's data and the
    // battle model; without either, the label keeps its former text.
    if (replay && showAttempts && data != nullptr && battle != nullptr) {
        attempts->SetText(
            Localization::Localized("left_attempts", data->GetBattleReplayAttemptsCountStr(battle->LastPlayedLevel)));
    }
}

bool ContinueAndReplayButtons::ReplayShown() const {
    const BaseButton* button = _replay.Get();
    return button != nullptr && button->GetNode().ActiveSelf();
}

// A hidden label may still hold an old text, so it reads as empty here.
std::string ContinueAndReplayButtons::AttemptsText() const {
    const Label* attempts = _attempts.Get();
    return attempts != nullptr && attempts->GetNode().ActiveSelf() ? attempts->Text() : std::string();
}

}  // namespace vh::battle_view
