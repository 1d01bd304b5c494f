/*
 * Drives a continue and replay button pair with a label for the replays left. SetListeners hands
 * over the callbacks; Redraw settles whether replay shows, lays the buttons out again and then
 * fills in the label, which depends on that same choice.
 */
#include "school_screens/battle_view/levelup/continue_and_replay_buttons.h"

#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_system.h"
#include "school_model/meta/game_data.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(ContinueAndReplayButtons);

void ContinueAndReplayButtons::SetListeners(std::function<void()> onContinue, std::function<void()> onReplay) {
    if (BaseButton* button = _continue.Get()) {
        button->SetListener(std::move(onContinue));
    }
    if (BaseButton* button = _replay.Get()) {
        button->SetListener(std::move(onReplay));
    }
}

void ContinueAndReplayButtons::Redraw(bool replayAvailable, bool drawAttempts) {
    // The hard tutorial hides replay whatever the caller asks for.
    const bool replay = replayAvailable && !battle::BattleData::HardTutorial;
    if (BaseButton* button = _replay.Get()) {
        button->GetNode().SetActive(replay);
    }
    // Laid out only after the replay button is switched, so the arrangement fits the buttons now
    // shown.
    if (Node* layout = _layout.Get()) {
        LayoutNow(*layout);
    }
    Label* attempts = _leftAttempts.Get();
    if (attempts == nullptr) {
        return;
    }
    const auto battle = Models::Get<battle::BattleModel>();
    const auto data = battle::BattleData::Data();
    // The text below reads both the battle and the data, so the label stays hidden if either is
    // missing, as it does when replay is not offered.
    const bool shown = drawAttempts && replay && battle != nullptr && data != nullptr;
    attempts->GetNode().SetActive(shown);
    if (shown) {
        attempts->SetText(Localization::Localized(
            "left_attempts", data->GetBattleReplayAttemptsCountStr(battle->LastPlayedLevel)));
    }
}

bool ContinueAndReplayButtons::ReplayShown() const {
    return _replay.Get() != nullptr && _replay->GetNode().ActiveSelf();
}

std::string ContinueAndReplayButtons::AttemptsText() const {
    // A hidden label may still hold text from an earlier Redraw, so it is reported as empty.
    return _leftAttempts.Get() != nullptr && _leftAttempts->GetNode().ActiveSelf() ? _leftAttempts->Text()
                                                                                     : std::string{};
}

}  // namespace vh::battle_view
