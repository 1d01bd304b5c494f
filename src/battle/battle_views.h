#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "balance/battle/ability_data.h"
#include "battle/battle_types.h"

namespace vh {
class PveReward;
}

namespace vh::battle {

class BattleUnitModel;

/// The colour of a floating text over a unit.
enum class TextColor : int32_t { None = 0, Red = 1, Green = 2, Blue = 3 };

/// What a fighter's view and its figure do for the model. The model waits on its answers: an attack lands, a clip
/// ends and a run arrives through the callbacks it hands over, and the view's moving state steers the rules.
class IBattleUnitView {
public:
    virtual ~IBattleUnitView() = default;

    // The view.
    /// Moves into the field slot of that position (1 to 5) and side.
    virtual void SetPosition(int position, PlayerType side) = 0;
    [[nodiscard]] virtual FieldPoint GetWorldPosition() const = 0;
    [[nodiscard]] virtual bool IsMove() const = 0;
    virtual void MoveToEnemy(BattleUnitModel& enemy, std::function<void()> onArrived) = 0;
    virtual void MoveToFront(std::function<void()> onArrived) = 0;
    /// The stun's hold on a running move; the move runs only while neither the stun nor the battle's pause holds.
    virtual void PauseMovement(bool pause) = 0;
    /// The battle's hold on running moves and effects.
    virtual void PauseVFXs(bool pause) = 0;
    /// Plays an attack's effect on the target over `duration`; `onEnd(true, type)` when the hit lands, false when
    /// the target is already dead. A dismissed effect never calls back.
    virtual void PlaySpecialAttackVFX(UnitAnimationAttackType type, BattleUnitModel* target, float duration,
                                      std::function<void(bool, UnitAnimationAttackType)> onEnd) = 0;
    /// Plays the ultimate and answers where it is placed, which decides whom it reaches.
    virtual VFXPosition PlayUltimateVFX(BattleUnitModel* target, float duration, const AbilityData* data) = 0;
    virtual void SetVFXLayer(bool value) = 0;
    /// A text token or a ready number, floating up in a colour.
    virtual void ShowText(std::string_view text, TextColor color) = 0;
    virtual void ShowHint(std::string_view text, bool isAi) = 0;
    virtual void ShowTakeDamageHint(std::string_view text, bool isAi) = 0;
    virtual void DismissProjectiles() = 0;
    virtual void PlayShieldAbsorb() = 0;
    virtual void ShowShield(bool active) = 0;
    virtual void PlayStun(bool active) = 0;
    virtual void PlayHeal() = 0;
    virtual void PlayPerUnitVFX(FXPerUnit fx, bool active) = 0;
    /// Death: the shadow off, the tweens and effects stopped.
    virtual void OnDeath() = 0;
    virtual void Clear() = 0;

    // The figure.
    /// The length of an attack clip of that kind, in seconds.
    [[nodiscard]] virtual float GetAnimationDuration(UnitAnimationAttackType type) const = 0;
    /// Plays an attack clip; `onShootEnd` when it reaches its shot end.
    virtual void PlayAttack(UnitAnimationAttackType type, std::function<void()> onShootEnd) = 0;
    virtual void SetAnimationPause(bool pause) = 0;
    /// The red tint of a hit, for a number of frames.
    virtual void Colorize(int frames) = 0;
    virtual void PlayDeath() = 0;
    virtual void PlayWin() = 0;
    virtual void PlayLose() = 0;
};

/// The field's view: the location's background and the fade of a pause.
class IBattleAreaView {
public:
    virtual ~IBattleAreaView() = default;
    /// Shows the background of the current campaign location, or of an earlier one drawn at random.
    virtual void CreateLocationObject(bool random) = 0;
    /// Points the field's camera as the fight's settings say, its background by the current campaign location.
    virtual void ApplyCameraSettings() {}
    virtual void FadeTo(float value, float duration, std::function<void()> done) = 0;
};

/// A side's leader figure, standing at its side's spawn point behind the fighters.
class IBattleLeaderView {
public:
    virtual ~IBattleLeaderView() = default;
    virtual void PlayWin() = 0;
    virtual void PlayLose() = 0;
};

/// The screens around a fight: the flow controller that opens them (the level map, team building, the result and
/// the level-up) and the HUD's clock and cards.
class IBattleScreens {
public:
    virtual ~IBattleScreens() = default;
    virtual void Open(UIType type, int level, int location, PlayerType winner) = 0;
    virtual void Redraw(bool manual) = 0;
    virtual void ShowPreBattle() = 0;
    virtual void ClosePreBattle() = 0;
    /// Launches the chosen campaign level with the saved team (the single fight of the tutorial and the cheats).
    virtual void StartBattle(int price) = 0;
    virtual void ShowBattleUI() = 0;
    virtual void UpdateTimer(float elapsed) = 0;
    virtual void TimerSetActive(bool value) = 0;
    virtual void SetActiveCards(bool value) = 0;
    /// Shows or hides the developer read-out of both sides' units; screens without one ignore it.
    virtual void EnableDebugInfo(bool value) { (void)value; }
};

/// The school the fight is entered from and returns to.
class IBattleSchool {
public:
    virtual ~IBattleSchool() = default;
    /// Hides the school and enters battle mode, which starts the battle's screens.
    virtual void SwitchToBattleMode(BattleType type, bool single) = 0;
    virtual void ReturnFromBattle() = 0;
    /// Clears the team's fighting flags, grants the reward (none after a loss) and saves.
    virtual void OnBattleFinished(const PveReward* reward) = 0;
    /// The lost fight's refund was paid: the school queues its notice.
    virtual void OnBattleResourcesRestored(const std::string& notice) = 0;
    /// An assault fight ended: the school sends the attackers off and counts the assault.
    virtual void OnAssaultFinished(bool win) { (void)win; }
};

/// Makes a view for each fighter as the side builds it.
class IBattleViewFactory {
public:
    virtual ~IBattleViewFactory() = default;
    virtual std::unique_ptr<IBattleUnitView> CreateUnitView(BattleUnitModel& unit) = 0;
    virtual std::unique_ptr<IBattleAreaView> CreateAreaView() = 0;
    /// The leader of a side in its idle, dressed as the skeleton of that name; none when nothing shows it.
    virtual std::unique_ptr<IBattleLeaderView> CreateLeaderView(PlayerType side, const std::string& skeleton) = 0;
    /// The fight's music, looped, from the launch of a fight.
    virtual void PlayBattleMusic() {}
    /// At a fight's end: the fight's music fades out over a second, then the school's plays again.
    virtual void EndBattleMusic() {}
    /// Once a fight is finished and its sides are gone: what the views keep from one fight to the next is let go.
    virtual void FlushViews() {}
};

}  // namespace vh::battle
