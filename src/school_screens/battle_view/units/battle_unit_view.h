#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "battle/battle_types.h"
#include "battle/battle_views.h"
#include "characters/visual/skins_additional_data.h"
#include "engine/render/color.h"
#include "engine/tween/tween.h"
#include "presentation/framework/base_view.h"

namespace vh {
class FigureData;
class ParticleEmitter;
class Label;
}  // namespace vh

namespace vh::battle {
class BattleModel;
class BattleUnitModel;
}  // namespace vh::battle

namespace vh::characters {
class RigAnimationBattleModel;
}

namespace vh::battle_view {

using battle::UnitAnimationAttackType;
using battle::VFXPosition;

class BattleUnitGUI;
class BattleUnitVisualizationComponent;
class VFXBase;
class VFXPerUnit;
class VFXUltimate;

/// The scene object of one fighter: it stands in its field slot facing the other side, runs in, runs to its
/// target and to the front, is knocked back, shows floating texts, bursts and status effects, and plays its attack
/// and ultimate effects from the battle's store. It never changes the fight: it calls back the continuations the
/// fighter gives it.
class BattleUnitView final : public ComponentOf<BattleUnitView, BaseView<battle::BattleUnitModel>> {
public:
    static constexpr std::string_view kTypeName = "BattleUnitView";
    static constexpr float AREA_BORDER = 2.9f;
    static constexpr std::string_view VFX_LAYER = "UI_VFX";
    static constexpr std::string_view UNIT_LAYER = "Unit";

    enum class Direction : int32_t { Left = 0, Right = 1 };
    VH_ENUM_MEMBER(Direction, Left, Right);

    BattleUnitView() = default;
    BattleUnitView(const BattleUnitView& other);
    ~BattleUnitView() override;

    /// Binds the fighter and its figure's animation; the entry run starts when the view first shows.
    void Bind(std::shared_ptr<battle::BattleUnitModel> unit,
              std::shared_ptr<characters::RigAnimationBattleModel> animation);

    /// What the fighter's looks decide: a boss stands in its slot from the start, the plant hero raises no dust,
    /// and a computer's fighter shoots with its weapon's effect.
    void SetLooks(bool standsInSlot, bool raisesDust, std::string weaponTag, bool hasWeapons);

    void Start() override;
    void Update(const FrameTime& time) override;
    void OnDestroy() override;

    // Placement and motion.
    void SetPosition(int position, battle::PlayerType playerType);
    void SetDirection(Direction direction);
    [[nodiscard]] Direction GetDirection() const { return _direction; }
    void MoveToEnemy(battle::BattleUnitModel& enemy, std::function<void()> action);
    void MoveToFront(std::function<void()> action);
    void DamageImpact(Direction direction, bool setDefault);
    /// The stun's hold on the running moves.
    void PauseMovement(bool value);
    [[nodiscard]] bool IsMove() const { return _moving; }

    // Texts.
    void ShowText(std::string_view text, std::optional<Color> color);
    void ShowHint(std::string_view text, std::optional<Color> color) { ShowText(text, color); }
    void ShowHint(std::string_view text, bool isEnemy);
    void ShowTakeDamageHint(std::string_view text, bool isEnemy);

    // Bursts and status effects.
    static void PlayVFX(ParticleEmitter* system);
    void PlayHitVFX();
    void PlayHealVFX();
    void PlayStunVFX();
    void PlayShieldVFX();
    void StopStunVFX();
    void StopShieldVFX();
    void StopVfxs();
    /// Copies the shield ultimate under the unit and starts it as the unit's shield.
    void PlayShieldVFX(const VFXBase& vfx);
    void PlayShieldAbsorb();
    void RemoveShield();
    void PlayPerUnitVFX(FXPerUnit fx);
    void StopPerUnitVFX(FXPerUnit fx);
    void DisableShadow();
    void DestroyTweeners();

    // Effects.
    void PauseVFXs(bool pause);
    void DismissProjectiles();
    void PlaySpecialAttackVFX(UnitAnimationAttackType attackType, battle::BattleUnitModel* target,
                              float animationDuration, std::function<void(bool, UnitAnimationAttackType)> onEnd);
    VFXPosition PlayUltimateVFX(UnitAnimationAttackType attackType, battle::BattleUnitModel* target,
                                float animationDuration, std::function<void(bool)> onEnd,
                                const AbilityData* abilityData);
    void SetVFXLayer(bool vfxLayer);
    void RotateByUltimate(float duration, int turns);
    void Clear();

    // Queries the effects make.
    [[nodiscard]] glm::vec3 GetWorldPosition() const;
    [[nodiscard]] glm::vec3 GetLocalPosition() const;
    [[nodiscard]] glm::vec3 GetBonePosition(characters::Bone bone) const;
    void ApplyScale(glm::vec3 scale);
    [[nodiscard]] Node* Container() const { return _container.Get(); }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] int BattleFieldLine() const { return _fieldLine; }
    [[nodiscard]] bool IsAi() const;
    [[nodiscard]] characters::RigAnimationBattleModel* Animation() const { return _animation.get(); }
    [[nodiscard]] BattleUnitGUI* UnitGUI() const { return _unitGUI.Get(); }
    /// The figure's node, which the model dresses and animates.
    [[nodiscard]] Node* Body() const { return _body.Get(); }
    /// The live effects, for tests and the dismissal rules.
    [[nodiscard]] std::size_t LiveEffects() const { return _vfxs.size(); }
    [[nodiscard]] bool HasPerUnitFx(FXPerUnit fx) const { return _perUnitFxs.contains(fx); }
    [[nodiscard]] bool HasShield() const { return _vfx != nullptr; }
    /// Texts floating now, as shown.
    [[nodiscard]] std::vector<std::string> FloatingTexts() const;

    /// The battle model of the running fight; null when none.
    [[nodiscard]] static std::shared_ptr<battle::BattleModel> BattleModel();

private:
    /// A tween of the container's local x, on the default clock until the caller moves it.
    Tween TweenContainerX(float to, float seconds);
    void EntryRun();
    void PlayDust();
    void PlayRun();
    void PlayIdle();
    /// Adds a move to the runs the stun and the battle's pause hold.
    void AddRun(Tween tween);
    void ApplyRunHolds();
    void OnBattlePause(bool pause);
    [[nodiscard]] std::pair<float, float> GetMoveToEnemyZAndDeltaX(const battle::BattleUnitModel& enemy) const;
    [[nodiscard]] BattleUnitView* ViewOf(battle::BattleUnitModel* unit) const;
    void AddVfx(VFXBase* vfx);
    void OnVFXEnd(VFXBase* vfx);
    /// Shows a cast's look of the caster's own, for an ultimate that has no effect of its own to play while it
    /// lasts: a copy of `look` under the container for `seconds`. It reports nothing to the fight.
    void ShowCastLook(const Node* look, float seconds);
    [[nodiscard]] bool IsDisabled() const;

    Ref<Node> _container;
    Ref<Node> _body;
    Ref<Node> _hintText;
    Ref<BattleUnitGUI> _unitGUI;
    Ref<Node> _shadow;
    Ref<Node> _abilityHint;
    Ref<ParticleEmitter> _hitVFX;
    Ref<ParticleEmitter> _healVFX;
    Ref<ParticleEmitter> _stunVFX;
    Ref<ParticleEmitter> _shieldVFX;
    Ref<Node> _moveDustVFX;
    Color _enemyDamageHint{1.0f, 0.36f, 0.36f, 1.0f};
    Color _allyDamageHint{1.0f, 1.0f, 1.0f, 1.0f};
    float _containerScale = 1.0f;
    float _abilityOffset = 0.2f;
    float _showDustPeriod = 0.25f;
    float _hintLineStep = 0.45f;  // how far apart texts shown together start, in world units
    float _barsOverHead = 0.3f;   // the bars' gap above the top of the figure's head
    VH_FIELDS(BattleUnitView, _container, _body, _hintText, _unitGUI, _shadow, _abilityHint, _hitVFX, _healVFX,
              _stunVFX, _shieldVFX, _moveDustVFX, _enemyDamageHint, _allyDamageHint, _containerScale, _abilityOffset,
              _showDustPeriod, _hintLineStep, _barsOverHead);

    struct Run {
        Tween tween;
    };

    std::shared_ptr<characters::RigAnimationBattleModel> _animation;
    Direction _direction = Direction::Right;
    int _sortingOrder = 0;
    int _fieldLine = 0;
    bool _moving = false;
    bool _started = false;
    bool _stunHold = false;
    bool _pauseHold = false;
    float _dustTime = 0.0f;
    glm::vec3 _startHintPosition{0.0f};
    /// Moves the bars to just over the figure's head (eased, so a swing does not shake them); false without a head.
    bool KeepBarsOverHead(float seconds);
    bool _barsPlaced = false;
    const FigureData* _barsFigure = nullptr;  // the figure data the bars' bone was looked up in
    int _barsBone = -1;
    /// A run's arrival: the fighter stands idle and its finished run tweens are dropped.
    void EndRun();
    /// Where a new text starts rising: the text's own place, or a line above every live text that would cover it.
    [[nodiscard]] float FreeHintHeight() const;
    /// Where a new text starting at that height stands across: over the fighter, or beside a close neighbour's
    /// text that it would cross.
    [[nodiscard]] float SideFreeHintX(float worldY) const;

public:
    /// The lowest place from `start` up that lies at least `step` from each place taken.
    [[nodiscard]] static float FreeHeight(float start, float step, const std::vector<float>& taken);

private:
    glm::vec3 _startContainerPosition{0.0f};
    std::vector<Run> _runTweeners;
    std::vector<Tween> _yTweeners;
    std::vector<Ref<Node>> _texts;
    std::vector<Ref<VFXBase>> _vfxs;
    Ref<VFXUltimate> _vfx;
    std::map<FXPerUnit, Ref<VFXPerUnit>> _perUnitFxs;
    int _laserCount = 0;
    std::function<bool()> _runStopCheck;
    bool _skipEntryRun = false;
    bool _noDust = false;
    std::string _weaponTag;
    bool _hasWeapons = true;
    Connection _pauseConnection;
};

}  // namespace vh::battle_view
