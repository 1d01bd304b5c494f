#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_views.h"
#include "base/ref.h"

namespace vh {
class BaseGUI;
class BaseWindow;
}  // namespace vh

namespace vh::battle {
class BattleModel;
}

namespace vh::battle_view {

class BattleHUD;
class BattleEndGUI;
class DebugUnitInfoPanel;
class LevelSelection;
class PreBattlePanel;

/// Decides which battle screen shows and carries the player from the campaign level map through team building into
/// a fight, from the fight to the result and the team's experience, and back to the school. It runs the checks
/// before a fight with their dialogs and spends the food price only once every check has passed.
///
/// One for the whole run. Every screen but the level map is a window of the registry; the level map is made from its
/// template when a level screen opens and destroyed before the fight and on the way home.
class BattleUIController final : public battle::IBattleScreens, public Owned {
public:
    [[nodiscard]] static BattleUIController& Instance();

    [[nodiscard]] battle::UIType CurrentType() const { return _currentType; }
    [[nodiscard]] battle::UIType PreviousType() const { return _previousType; }
    [[nodiscard]] BaseGUI* Current() const;

    void Open(battle::UIType type, int level, int location, battle::PlayerType winner) override;
    void OnOpenLevels(int level, int location);
    /// Opens the level map at a location, centred on a level, and selects that level's node when it is unlocked.
    void OpenLevelAndLocation(int location, int level);
    /// Moves the level map to the neighbouring location (the strip's previous and next buttons).
    void SwitchLocation(int currentLocation, int delta);
    void Back();
    void CloseCurrent();
    void CloseAll();
    void CloseHUD();
    /// Makes the level map from its template; `action` runs `skipFrames` frames later.
    void LoadLocationMap(std::function<void()> action, int skipFrames);
    void UnloadLocationsMap();
    [[nodiscard]] LevelSelection* LevelMap() const;

    void Redraw(bool manual) override { (void)manual; }
    void ShowPreBattle() override;
    void ClosePreBattle() override;
    /// A Yes/No dialog with `text` as its content.
    static void ShowNotification(const std::string& text, std::function<void()> yesAction,
                                 std::function<void()> noAction);

    /// The first checks before a fight: the team's size, then whether a tired team goes anyway.
    void Play();
    /// The food price, then whether a team smaller than it could be goes anyway.
    void PlayNext();
    /// The No of the tired-team question: nothing changes.
    void Unlock() {}
    /// Spends the food price and starts the fight.
    void StartBattle(int price) override;
    /// Leaves the battle screens for the school.
    void ReturnToMeta();
    /// Fights the last level again, when it has replays left.
    void ReplayLastLevel();
    /// Shows or hides the developer read-out of both sides' units, the panel fetched on first use.
    void EnableDebugInfo(bool value) override;

    /// The fight's HUD: the clock, the cards and the message; null when the screens have none.
    [[nodiscard]] static BattleHUD* HUD();
    void ShowBattleUI() override;
    void UpdateTimer(float elapsed) override;
    void TimerSetActive(bool value) override;
    void SetActiveCards(bool value) override;

    /// Forgets the screens of a run (the registry was reset).
    void Reset();

private:
    BattleUIController();
    [[nodiscard]] static std::shared_ptr<battle::BattleModel> Battle();
    void OpenTeam(bool fromPvP);
    void OpenLevelUp(bool win);
    /// The windows `CloseAll` closes: team building, the live level map, the result and the team's level-up.
    [[nodiscard]] std::vector<BaseWindow*> Panels() const;

    battle::UIType _currentType = battle::UIType::None;
    battle::UIType _previousType = battle::UIType::None;
    Ref<BaseGUI> _current;
    Ref<LevelSelection> _levelSelection;
    Ref<DebugUnitInfoPanel> _debugUnitInfoPanel;
};

}  // namespace vh::battle_view
