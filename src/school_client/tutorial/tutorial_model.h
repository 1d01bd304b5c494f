#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "balance/quests/tutorial_balance.h"
#include "core/framework/model_base.h"

namespace vh {

class GameData;
class MetaModel;

/// Plays the scripted tutorial of the school scene. Steps are grouped by thousands: ids below 1000 are the
/// first-run tutorial every new school plays once, each further thousand one short soft tutorial.
class TutorialModel final : public ModelBase {
public:
    static constexpr int TUTORIAL_GROUP = 1000;
    static constexpr float TAP_DELAY = 0.2f;
    /// The developer tools' skip cheat; set by the shell.
    static inline std::function<bool()> SkipCheat;

    /// Starts the group that holds the step. With the skip switches on, the first-run group is skipped: the
    /// school is marked as through it and gets the students its steps would have brought.
    void Start(int stepId);
    using ModelBase::Start;

    [[nodiscard]] int CurrentStepId() const;

private:
    void SkipFirstRunTutorial();
    [[nodiscard]] const std::vector<TutorialStep>& Steps() const;

    std::shared_ptr<GameData> _gameData;
    std::shared_ptr<MetaModel> _meta;
};

}  // namespace vh
