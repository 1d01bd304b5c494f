#pragma once

#include <memory>

#include "battle/battle_views.h"

namespace vh::battle {
class BattleModel;
}

namespace vh::battle_view {

class BattleHUD;

/// The screen flow round a fight, in its least form: entering battle mode for the campaign launches the current
/// level with the saved battle team, a team too small or a level the campaign has no row for goes straight back to
/// the school, and the end of a fight shows its outcome until the player taps ok.
class BattleUIController final : public battle::IBattleScreens {
public:
    [[nodiscard]] static BattleUIController& Instance();

    void Open(battle::UIType type, int level, int location, battle::PlayerType winner) override;
    // TODO(BattleScreens): the level map's redraw, the pre-battle panel and the developer read-out belong to the
    // campaign screens; until they exist there is nothing to redraw or show.
    void Redraw(bool manual) override { (void)manual; }
    void ShowPreBattle() override {}
    void ClosePreBattle() override {}
    void EnableDebugInfo(bool value) { (void)value; }
    /// Launches the current campaign level with the saved team after the checks a fight needs.
    void StartBattle(int price) override;
    /// Leaves the battle screens for the school.
    void ReturnToMeta();

    /// The fight's HUD: the clock, the cards and the message; null when the screens have none.
    [[nodiscard]] static BattleHUD* HUD();
    void ShowBattleUI() override;
    void UpdateTimer(float elapsed) override;
    void TimerSetActive(bool value) override;
    void SetActiveCards(bool value) override;

private:
    [[nodiscard]] static std::shared_ptr<battle::BattleModel> Battle();
};

}  // namespace vh::battle_view
