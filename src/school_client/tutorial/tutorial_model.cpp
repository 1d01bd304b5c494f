/*
 * Starts the tutorial at a step or skips the first-run group. Start fetches the school and its
 * saved data from Models and goes no further unless both exist; the skip path relies on that and
 * uses them unchecked.
 */
#include "school_client/tutorial/tutorial_model.h"

#include "balance/data/game_balance.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "school_client/components/badges_component.h"
#include "school_client/model/meta_model.h"
#include "school_model/meta/game_data.h"

namespace vh {

const std::vector<TutorialStep>& TutorialModel::Steps() const {
    static const std::vector<TutorialStep> none;
    const TutorialBalance* balance = GameBalance::Tutorial();
    if (balance == nullptr) {
        return none;
    }
    return DevFlags::USE_DEV_TUTORIAL ? balance->StepsDev : balance->Steps;
}

int TutorialModel::CurrentStepId() const {
    return _gameData != nullptr ? _gameData->TutorialStep : -1;
}

void TutorialModel::Start(int stepId) {
    _meta = Models::Get<MetaModel>();
    _gameData = Models::Get<GameData>();
    if (_meta == nullptr || _gameData == nullptr) {
        Debug::LogError("The tutorial has no school to run in");
        return;
    }
    // Only ids below 1000 can be skipped: 999 qualifies, 1000 does not. SkipCheat may be unset, so
    // it is tested before it is called.
    if (stepId < TUTORIAL_GROUP && (DevFlags::SKIP_TUTORIAL || DevFlags::CUSTOM_TEST || (SkipCheat && SkipCheat()))) {
        SkipFirstRunTutorial();
        return;
    }
    // TODO(Tutorial): the steps of the group run: frames, tips, locks, custom actions and their conditions.
}

void TutorialModel::SkipFirstRunTutorial() {
    _gameData->TutorialStep = -1;
    _gameData->SetFlag(GameData::Flag::TutorialFinished);
    // TODO(Quests): the quests model runs the tasks that wait for no locker.
    if (const auto badges = _meta->Get<BadgesComponent>()) {
        badges->Update(BadgeNotificationType::None, true);
    }
    for (const TutorialStep& step : Steps()) {
        // Ending at the first id of 1000 or more relies on the steps being listed in ascending
        // order.
        if (step.ID >= TUTORIAL_GROUP) {
            break;
        }
        for (std::size_t i = 0; i < step.Actions.size(); ++i) {
            // Actions and ActionParams pair up by index; a spawn action without a parameter at its
            // index is passed over.
            if (step.Actions[i] == TutorialCustomAction::SpawnUnit && i < step.ActionParams.size()) {
                _meta->TrySpawnUnit(step.ActionParams[i], nullptr, 0);
            }
        }
    }
}

}  // namespace vh
