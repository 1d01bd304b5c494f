/*
 * Prepares the imported tutorial steps and adds the soft steps to the end of both step lists.
 * TutorialStep::OnParsed works out the derived fields of one step, and IsEmpty then decides
 * whether the step is kept. The order matters, because IsEmpty reads Actions, which is filled only
 * by that preparation.
 */
#include "balance/quests/tutorial_balance.h"

#include <algorithm>

namespace vh {

bool TutorialStep::IsEmpty() const {
    return ID < 0 || (Target == TutorialElementType::None && Tips.empty() && UIUnlocks.empty() &&
                      Condition == TutorialNextStepCondition::None && Actions.empty());
}

void TutorialStep::OnParsed() {
    // Each call removes one None only, so a second preparation can still change the list.
    if (auto it = std::find(UIUnlocks.begin(), UIUnlocks.end(), TutorialElementType::None); it != UIUnlocks.end()) {
        UIUnlocks.erase(it);
    }
    if (Condition == TutorialNextStepCondition::Tap && BackState == TutorialBackState::Inactive && !Tips.empty()) {
        BackState = TutorialBackState::Transparent;
    }
    Actions = {_action1, _action2, _action3};
    ActionParams = {_actionParam1, _actionParam2, _actionParam3};
    // Going backwards keeps the indexes still to visit valid after an erase. Both lists lose the
    // same index, so every action keeps its own parameter.
    for (std::size_t i = Actions.size(); i-- > 0;) {
        if (Actions[i] == TutorialCustomAction::None) {
            Actions.erase(Actions.begin() + static_cast<std::ptrdiff_t>(i));
            ActionParams.erase(ActionParams.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void TutorialBalance::OnParsed() {
    // The soft steps join both step lists as the same steps, so they are prepared twice and both lists see the
    // result of the second preparation; the main list was filtered after the first.
    const auto isEmpty = [](const TutorialStep& step) { return step.IsEmpty(); };
    for (auto& step : Steps) {
        step.OnParsed();
    }
    for (auto& step : SoftTutorial) {
        step.OnParsed();
    }
    std::vector<bool> keptInSteps;
    for (const auto& step : SoftTutorial) {
        // Recorded before the second preparation: a soft step holding only the unlocks {None,
        // None} still has one None here and is kept in Steps, but is empty by the time StepsDev is
        // filtered.
        keptInSteps.push_back(!step.IsEmpty());
    }
    std::erase_if(Steps, isEmpty);
    for (auto& step : StepsDev) {
        step.OnParsed();
    }
    for (auto& step : SoftTutorial) {
        step.OnParsed();
    }
    for (std::size_t i = 0; i < SoftTutorial.size(); ++i) {
        if (keptInSteps[i]) {
            Steps.push_back(SoftTutorial[i]);
        }
    }
    StepsDev.insert(StepsDev.end(), SoftTutorial.begin(), SoftTutorial.end());
    std::erase_if(StepsDev, isEmpty);
}

}  // namespace vh
