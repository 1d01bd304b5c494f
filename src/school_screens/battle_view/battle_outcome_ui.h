#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "battle/battle_stars_result.h"
#include "battle/battle_types.h"
#include "engine/ui/label.h"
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
          _info(other._info),
          _ok(other._ok),
          _okCaption(other._okCaption) {}

    void Init() override;
    /// Shows the fight's outcome; `onOk` runs once when the player leaves.
    BattleOutcomeUI& Open(battle::PlayerType winner, const battle::BattleStarsResult& stars, float starSeconds,
                          std::function<void()> onOk);
    void OnPressedClose() override { Leave(); }

    [[nodiscard]] std::string InfoText() const;
    [[nodiscard]] BaseButton* OkButton() const { return _ok.Get(); }

private:
    void Leave();

    // TODO(BattleResultWindow): the result screen's stars animation, the level's rewards, the replay and the
    // rewarded video after a loss.
    Ref<Label> _title;
    Ref<Label> _info;
    Ref<BaseButton> _ok;
    Ref<Label> _okCaption;
    VH_FIELDS_DERIVED(BattleOutcomeUI, BaseWindow, _title, _info, _ok, _okCaption);

    std::function<void()> _onOk;
};

}  // namespace vh::battle_view
