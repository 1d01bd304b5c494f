#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "battle/battle_stars_result.h"
#include "battle/battle_types.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"

namespace vh::battle_view {

/// The window after a fight until the full result screen exists: the outcome, the stars with the three star tasks,
/// and an ok button that leads back to the school. Every way of closing it leads there, so the player is never left
/// on the battle field.
class BattleOutcomeUI final : public ComponentOf<BattleOutcomeUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "BattleOutcomeUI";

    BattleOutcomeUI() = default;
    BattleOutcomeUI(const BattleOutcomeUI& other)
        : ComponentOf<BattleOutcomeUI, BaseWindow>(other),
          _title(other._title),
          _taskTexts(other._taskTexts),
          _taskMarks(other._taskMarks),
          _ok(other._ok),
          _okCaption(other._okCaption),
          _stars(other._stars),
          _starOn(other._starOn),
          _starOff(other._starOff) {}

    void Init() override;
    /// Shows the fight's outcome; `onOk` runs once when the player leaves.
    BattleOutcomeUI& Open(battle::PlayerType winner, const battle::BattleStarsResult& stars, float starSeconds,
                          std::function<void()> onOk);
    void OnPressedClose() override { Leave(); }

    /// The three star tasks, a line each.
    [[nodiscard]] std::string InfoText() const;
    /// Whether a star task (win, all standing, in time) is marked done.
    [[nodiscard]] bool TaskDone(std::size_t task) const;
    [[nodiscard]] BaseButton* OkButton() const { return _ok.Get(); }
    /// How many of the big stars are lit.
    [[nodiscard]] int LitStars() const;

private:
    void Leave();

    // TODO(BattleResultWindow): the result screen's stars animation, the level's rewards, the replay and the
    // rewarded video after a loss.
    Ref<Label> _title;
    std::vector<Ref<Label>> _taskTexts;
    std::vector<Ref<UiImage>> _taskMarks;
    Ref<BaseButton> _ok;
    Ref<Label> _okCaption;
    std::vector<Ref<UiImage>> _stars;
    std::string _starOn;
    std::string _starOff;
    VH_FIELDS_DERIVED(BattleOutcomeUI, BaseWindow, _title, _taskTexts, _taskMarks, _ok, _okCaption, _stars, _starOn,
                      _starOff);

    std::function<void()> _onOk;
};

}  // namespace vh::battle_view
