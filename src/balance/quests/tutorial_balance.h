/*
 * Holds the tutorial steps and meta tips as imported, with the step fields worked out afterwards.
 * TutorialBalance::OnParsed prepares every step, drops the empty ones from Steps and StepsDev, and
 * appends the soft steps to both. SoftTutorial itself is not filtered, so it may still hold empty
 * steps.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "balance/data/balance_enums.h"
#include "balance/data/parsable.h"
#include "balance/import/sheet_marks.h"

namespace vh {

/// One tutorial step: what it points at, its hint, what moves on, and up to three actions.
struct TutorialStep final {
    // A negative ID makes the step count as empty, whatever else it holds.
    int32_t ID = 0;
    std::string AnalyticsComment;
    TutorialElementType Target = TutorialElementType::None;
    bool HideTargetArrow = false;
    std::string Tips;
    TutorialTipPos TipPos = TutorialTipPos::Regular;
    // OnParsed turns Inactive into Transparent for a step that has a tip and waits for a tap.
    TutorialBackState BackState = TutorialBackState::Inactive;
    std::string TipSpeaker;
    std::vector<TutorialElementType> UIUnlocks;
    TutorialNextStepCondition Condition = TutorialNextStepCondition::None;
    std::string ConditionParam;
    // The three action columns may have gaps: with only the first and third set, Actions ends up
    // with two entries.
    TutorialCustomAction _action1 = TutorialCustomAction::None;
    std::string _actionParam1;
    TutorialCustomAction _action2 = TutorialCustomAction::None;
    std::string _actionParam2;
    TutorialCustomAction _action3 = TutorialCustomAction::None;
    std::string _actionParam3;
    // Built by OnParsed, not imported. ActionParams[i] belongs to Actions[i], so change both lists
    // together.
    std::vector<TutorialCustomAction> Actions;
    std::vector<std::string> ActionParams;
    VH_FIELDS(TutorialStep, ID, AnalyticsComment, Target, HideTargetArrow, Tips, TipPos, BackState, TipSpeaker,
              UIUnlocks, Condition, ConditionParam, _action1, _actionParam1, _action2, _actionParam2, _action3,
              _actionParam3, Actions, ActionParams);
    VH_FIELD_MARKS(TutorialStep, sheet::NoColumn("Actions"), sheet::NoColumn("ActionParams"));

    // Meaningful only after OnParsed, as a step with nothing but actions looks empty before it.
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] std::string ToString() const { return "Tutorial step " + std::to_string(ID); }
    // Runs twice on soft steps, so it must rebuild Actions rather than append to it.
    void OnParsed();
};

// Inside this type the name TutorialStep means the number below, not the struct above.
struct MetaTipConfig final {
    MetaTip Tip = MetaTip::None;
    int32_t TutorialStep = 0;
    VH_FIELDS(MetaTipConfig, Tip, TutorialStep);
};

/// The tutorial steps and the hints shown outside the tutorial.
class TutorialBalance final : public IParsable {
public:
    std::vector<TutorialStep> Steps;
    std::vector<TutorialStep> SoftTutorial;
    std::vector<TutorialStep> StepsDev;
    std::vector<MetaTipConfig> MetaTips;
    VH_FIELDS(TutorialBalance, Steps, SoftTutorial, StepsDev, MetaTips);

    void OnParsed() override;
};

}  // namespace vh
