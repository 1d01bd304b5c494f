/*
 * Drives one fighter's figure on the battle field: it places it in a slot, runs it to and fro,
 * floats texts over it and launches its attack effects. Bind, SetLooks and SetPosition have to
 * come before Start, because Start hands the direction to the unit's GUI and begins the entry run
 * from what they stored. Movement works on the inner container while the node itself stays at the
 * slot, and the runs are kept in _runTweeners, where the stun hold and the pause hold can stop
 * them together. Effects in flight are listed in _vfxs until their end callback removes them, and
 * that callback is also what reports the blow back to the caller.
 */
#include "school_screens/battle_view/units/battle_unit_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "characters/animation/rig_animation_battle_model.h"
#include "core/framework/models.h"
#include "core/framework/timer_manager.h"
#include "engine/figures/figure.h"
#include "engine/figures/figure_data.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "presentation/tools/engine_extension_methods.h"
#include "school_screens/battle_view/field/battle_area_view.h"
#include "school_screens/battle_view/field/battle_unit_gui.h"
#include "school_screens/battle_view/fx/battle_fx.h"
#include "school_screens/battle_view/fx/vfx_linear_move.h"
#include "school_screens/battle_view/fx/vfx_ultimate.h"
#include "school_screens/battle_view/units/battle_unit_visualization_component.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleUnitView);

namespace {

const battle::BattleMainConfig& Config() {
    return battle::BattleData::Config;
}

}  // namespace

// Copies the settings and node references a template carries. The animation, the run and text
// lists, the hold flags and the listed effects are left out and start from their defaults, so a
// copy needs its own Bind. A new field that is configured on the template has to be added to this
// list too, or copies will silently lose it.
BattleUnitView::BattleUnitView(const BattleUnitView& other)
    : ComponentOf<BattleUnitView, BaseView<battle::BattleUnitModel>>(other),
      _container(other._container),
      _body(other._body),
      _hintText(other._hintText),
      _unitGUI(other._unitGUI),
      _shadow(other._shadow),
      _abilityHint(other._abilityHint),
      _hitVFX(other._hitVFX),
      _healVFX(other._healVFX),
      _stunVFX(other._stunVFX),
      _shieldVFX(other._shieldVFX),
      _moveDustVFX(other._moveDustVFX),
      _enemyDamageHint(other._enemyDamageHint),
      _allyDamageHint(other._allyDamageHint),
      _containerScale(other._containerScale),
      _abilityOffset(other._abilityOffset),
      _showDustPeriod(other._showDustPeriod),
      _hintLineStep(other._hintLineStep),
      _barsOverHead(other._barsOverHead) {}

BattleUnitView::~BattleUnitView() = default;

std::shared_ptr<battle::BattleModel> BattleUnitView::BattleModel() {
    return Models::Get<battle::BattleModel>();
}

// Has to run before Start, which stops at once when there is no model. The hint node is hidden
// here because it serves only as a template: ShowText copies it and activates the copy.
void BattleUnitView::Bind(std::shared_ptr<battle::BattleUnitModel> unit,
                          std::shared_ptr<characters::RigAnimationBattleModel> animation) {
    SetModel(std::move(unit));
    _animation = std::move(animation);
    if (_hintText) {
        // The template only gives the text its place and look.
        if (auto* label = _hintText->GetComponentInChildren<Label>(true)) {
            label->SetText(std::string());
        }
        _hintText->SetActive(false);
    }
}

// Stores choices that are read later. standsInSlot and raisesDust steer EntryRun, so they must be
// set before Start; raisesDust governs only the puffs along the entry run, while MoveToEnemy and
// MoveToFront raise theirs regardless. The weapon values matter only in PlaySpecialAttackVFX, when
// the effect is chosen by weapon.
void BattleUnitView::SetLooks(bool standsInSlot, bool raisesDust, std::string weaponTag, bool hasWeapons) {
    _skipEntryRun = standsInSlot;
    _noDust = !raisesDust;
    _weaponTag = std::move(weaponTag);
    _hasWeapons = hasWeapons;
}

bool BattleUnitView::IsAi() const {
    const auto unit = Model();
    return unit != nullptr && unit->IsAi;
}

// A view without a model counts as disabled, just as a dead unit does, so PauseMovement and
// PauseVFXs leave the hold flags alone in both cases.
bool BattleUnitView::IsDisabled() const {
    const auto unit = Model();
    return unit == nullptr || unit->IsDead();
}

// Without a model nothing is set up and _started is not raised. The template's resting place is
// recorded here because FreeHintHeight stacks every later text upward from it.
void BattleUnitView::Start() {
    const auto unit = Model();
    if (unit == nullptr) {
        Debug::LogError("Unit model not found!");
        return;
    }
    if (_unitGUI) {
        _unitGUI->Init(*unit, _direction);
    }
    if (_hintText) {
        _startHintPosition = _hintText->LocalPosition();
    }
    _started = true;
    EntryRun();
}

// The setters of the listed tweens capture this view by plain pointer, so they are killed here
// before the view goes away.
void BattleUnitView::OnDestroy() {
    _pauseConnection.Disconnect();
    DestroyTweeners();
}

// Placement.

void BattleUnitView::SetPosition(int position, battle::PlayerType playerType) {
    BattleAreaView* area = BattleAreaView::Current();
    // When there is no area or no such slot, the parent, sorting order and field line stay as they
    // were, but the unit is still turned to face the enemy side.
    BattleFieldContainer* slot = area != nullptr ? area->GetUnitContainer(position, playerType) : nullptr;
    if (slot != nullptr) {
        GetNode().SetParent(&slot->GetNode(), false);
        GetNode().SetLocalPosition(glm::vec3(0.0f));
        _sortingOrder = slot->SortingOrder() + Config().UnitSortingOrder;
        // GetMoveToEnemyZAndDeltaX measures from this line to the target line, so a unit moved to
        // another slot has to get its line anew.
        _fieldLine = slot->FieldLine();
    }
    SetDirection(playerType == battle::PlayerType::Player ? Direction::Right : Direction::Left);
}

// Facing left is done by mirroring: a scale of 1.2 becomes -1.2 on x and stays 1.2 on y and z.
// Start passes the direction to the GUI, and the run and impact code takes its signs from it.
void BattleUnitView::SetDirection(Direction direction) {
    _direction = direction;
    if (Node* container = _container.Get()) {
        const float x = direction == Direction::Left ? -_containerScale : _containerScale;
        container->SetLocalScale({x, _containerScale, _containerScale});
    }
}

// Runs and knocks move the container and not the node, so the container is what tells where the
// fighter is really seen. The node is the answer only when there is no container.
glm::vec3 BattleUnitView::GetWorldPosition() const {
    return _container ? _container->WorldPosition() : GetNode().WorldPosition();
}

glm::vec3 BattleUnitView::GetLocalPosition() const {
    return _container ? _container->LocalPosition() : glm::vec3(0.0f);
}

// Replaces the whole scale, including the sign that SetDirection puts on x. A caller that wants a
// left-facing unit to stay mirrored has to pass a negative x itself.
void BattleUnitView::ApplyScale(glm::vec3 scale) {
    if (_container) {
        _container->SetLocalScale(scale);
    }
}

// Looks up the bone's name in the animation and asks the figure for its place in the world. With
// no animation, no figure, an empty name or an unknown bone, the answer is a point above the
// container: 3.5 units at scale 1, 7 units at scale 2. A bone kind outside the switch gives the
// container's own position instead.
glm::vec3 BattleUnitView::GetBonePosition(characters::Bone bone) const {
    const glm::vec3 fallback = GetWorldPosition() + glm::vec3(0.0f, 3.5f * _containerScale, 0.0f);
    if (_animation == nullptr) {
        return fallback;
    }
    // Each case sets the pointer and the default returns, so it is never null when it is read
    // below. A new case must keep to that.
    const std::string* name = nullptr;
    switch (bone) {
        case characters::Bone::Head: name = &_animation->Head; break;
        case characters::Bone::Eye: name = &_animation->Eye1; break;
        case characters::Bone::Body: name = &_animation->Body; break;
        case characters::Bone::Hand: name = &_animation->Hand; break;
        case characters::Bone::Arm: name = &_animation->Arm; break;
        case characters::Bone::Item: name = &_animation->Item; break;
        case characters::Bone::Drone: name = &_animation->Drone; break;
        default: return GetWorldPosition();
    }
    const Figure* figure = _animation->Skeleton();
    if (figure == nullptr || name->empty()) {
        return fallback;
    }
    return figure->BoneWorldPosition(*name).value_or(fallback);
}

// Motion.

void BattleUnitView::PlayRun() {
    if (_animation != nullptr) {
        _animation->Run();
    }
}

void BattleUnitView::PlayIdle() {
    if (_animation != nullptr) {
        _animation->PlayDefault();
    }
}

// The holds are applied as soon as the run is listed, so a run that starts while the unit is
// stunned or the battle is paused stands still from its first moment and does not slip a few steps
// ahead.
void BattleUnitView::AddRun(Tween tween) {
    _runTweeners.push_back({std::move(tween)});
    ApplyRunHolds();
}

// Works from both flags together, so the order in which they are raised and lowered does not
// matter. If a stun comes, then a pause, and the pause ends first, hold is still true through
// _stunHold and the run keeps standing.
void BattleUnitView::ApplyRunHolds() {
    // A run stands still while the stun or the battle's pause holds it, and goes on only when neither does.
    const bool hold = _stunHold || _pauseHold;
    for (Run& run : _runTweeners) {
        // Finished runs can stay listed until the next clean-up, and they must be neither paused
        // nor played again.
        if (!run.tween.IsActive()) {
            continue;
        }
        if (hold) {
            run.tween.Pause();
        } else {
            run.tween.Play();
        }
    }
}

// Reads the position afresh at each step and replaces only x, so a change of height made
// meanwhile, such as the lift in RotateByUltimate, is kept. The container must exist, since both
// getter and setter use it unchecked.
Tween BattleUnitView::TweenContainerX(float to, float seconds) {
    return Tween::Float(
        *this, [this] { return _container->LocalPosition().x; },
        [this](float x) {
            glm::vec3 position = _container->LocalPosition();
            position.x = x;
            _container->SetLocalPosition(position);
        },
        to, seconds);
}

// Sets the fighter back outside its slot and runs it in. With an offset of 10, a right-facing unit
// resting at x 0 gets offset -10, starts at -10 and has the target -10 - (-10) = 0; a left-facing
// one starts at 10 and also ends at 0. The run thus always ends where the container stood before
// the call.
void BattleUnitView::EntryRun() {
    const auto unit = Model();
    Node* container = _container.Get();
    if (unit == nullptr || container == nullptr) {
        return;
    }
    if (_skipEntryRun) {
        return;  // the bosses stand in their slots from the start
    }
    float offset = Config().RUN_TWEEN_OFFSET;
    if (_direction == Direction::Right) {
        offset = -offset;
    }
    glm::vec3 start = container->LocalPosition();
    start.x += offset;
    container->SetLocalPosition(start);
    _startContainerPosition = start;
    // The run animation is started before the tween is listed; PlayIdle in the completion callback
    // ends it again.
    PlayRun();
    const bool dusty = !_noDust;
    const float target = start.x - offset;
    auto tween = Tween::Float(
                     *this, [this] { return _container->LocalPosition().x; },
                     [this, dusty](float x) {
                         glm::vec3 position = _container->LocalPosition();
                         position.x = x;
                         _container->SetLocalPosition(position);
                         if (!dusty) {
                             return;
                         }
                         // The countdown sits in the tween's setter, so puffs come only while the
                         // run really advances. Each puff sets the time back to _showDustPeriod,
                         // which therefore is the shortest gap between two puffs.
                         _dustTime -= GetWorld().Time().dt;
                         if (_dustTime <= 0.0f) {
                             _dustTime = _showDustPeriod;
                             PlayDust();
                         }
                     },
                     target, Config().RUN_TWEEN_DURATION)
                     .SetEase(Ease::Linear)
                     .SetSpeedBased()
                     .SetClock(TweenClock::Manual());
    tween.OnComplete([this] {
        PlayIdle();
        // Only runs that are no longer active are dropped, so another run still under way stays
        // listed and within reach of the holds.
        std::erase_if(_runTweeners, [](const Run& run) { return !run.tween.IsActive(); });
    });
    AddRun(std::move(tween));
}

// The puff is copied beside the container and not under it, so it stays on the ground where it was
// raised while the fighter runs on. It is placed by local position, which fits because both share
// one parent. Its life is the particles' duration plus 0.6 seconds: particles of 0.4 seconds give
// 1.0.
void BattleUnitView::PlayDust() {
    Node* container = _container.Get();
    if (!_moveDustVFX || container == nullptr || container->Parent() == nullptr) {
        return;
    }
    Node* copy = EngineExtensionMethods::Copy(_moveDustVFX.Get(), container->Parent(), "Dust", false);
    if (copy == nullptr) {
        return;
    }
    copy->SetLocalPosition(container->LocalPosition());
    copy->SetActive(true);
    VFXBase::PlayParticles(*copy);
    // The puff ends itself: its own life is the emitter's.
    copy->Destroy(std::max(0.5f, VFXBase::ParticlesDuration(*copy) + 0.6f));
}

// Returns the world depth to run to and an extra sideways distance to keep. Without an area or a
// known line depth it gives the unit's own depth and no extra distance, so the run stays in its
// present plane.
std::pair<float, float> BattleUnitView::GetMoveToEnemyZAndDeltaX(const battle::BattleUnitModel& enemy) const {
    BattleAreaView* area = BattleAreaView::Current();
    const BattleUnitView* enemyView = BattleAreaView::ViewOf(enemy);
    if (area == nullptr) {
        return {GetWorldPosition().z, 0.0f};
    }
    // A melee enemy is met on the centre line, and so is an enemy that has no view to take a line
    // from. Any other enemy is met on its own line.
    const int line = enemy.IsMelee() || enemyView == nullptr ? area->CenterLine() : enemyView->BattleFieldLine();
    const std::optional<float> depth = area->GetBattleFieldLineZ(line);
    if (!depth) {
        return {GetWorldPosition().z, 0.0f};
    }
    const int d = line - _fieldLine;
    const float z = *depth + area->ZOffsetForLine() * static_cast<float>(d);
    // The test is against zero and not against one, because the remainder of a negative odd number
    // is -1 in C++. Units coming from either side of the line therefore get the same sideways
    // step.
    const float step = (d % 2) != 0 ? area->XOffsetForLine() : 0.0f;
    // The line depth is the slots' local depth; the field stands at the area's own depth.
    return {area->GetNode().TransformPoint({0.0f, 0.0f, z}).z, step};
}

void BattleUnitView::MoveToEnemy(battle::BattleUnitModel& enemy, std::function<void()> action) {
    PlayDust();
    _moving = true;
    const BattleUnitView* enemyView = BattleAreaView::ViewOf(enemy);
    const glm::vec3 enemyPosition = enemyView != nullptr ? enemyView->GetWorldPosition() : GetWorldPosition();
    float offset = Config().MOVE_TO_ENEMY_OFFSET;
    float baseX = enemyPosition.x;
    if (enemy.IsMelee()) {
        baseX = 0.0f;  // melee fighters meet in the middle of the field
        const auto unit = Model();
        // When both fighters are melee each keeps half the distance from the middle. With an
        // offset of 4 and no line step, one stops at x -2 and the other at 2, which leaves the
        // full 4 between them. Against an enemy that is not melee, standing at x 6, a right-facing
        // unit keeps the whole offset and stops at 2.
        if (unit != nullptr && unit->IsMelee()) {
            offset *= 0.5f;
        }
    }
    const auto [z, step] = GetMoveToEnemyZAndDeltaX(enemy);
    // The line step widens the distance to the enemy, whichever way the unit faces, so it always
    // carries the same sign as the offset.
    const float x = _direction == Direction::Right ? baseX - (offset + step) : baseX + (offset + step);
    const glm::vec3 target{x, enemyPosition.y, z};
    PlayRun();
    battle::BattleUnitModel* enemyModel = &enemy;
    auto tween = Tween::Vec3(
                     *this, [this] { return _container->WorldPosition(); },
                     [this](glm::vec3 value) { _container->SetWorldPosition(value); }, target,
                     Config().MOVE_TO_ENEMY_DURATION_PER_UNIT)
                     .SetEase(Ease::Linear)
                     .SetSpeedBased()
                     .SetClock(TweenClock::Manual());
    tween.OnComplete([this, action = std::move(action)] {
        EndRun();
        // The timer is started on this view, and the idle animation is already playing while it
        // runs.
        TimerManager::StartTimer(0.1f, *this, action);
    });
    // A run cut by the fight's end stops where it is and never arrives.
    _runStopCheck = [enemyModel] { return enemyModel->Owner().Stopped; };
    AddRun(std::move(tween));
}

// Lowering _moving lets impacts push the unit again and stops Update from asking the stop check.
void BattleUnitView::EndRun() {
    _moving = false;
    PlayIdle();
    std::erase_if(_runTweeners, [](const Run& run) { return !run.tween.IsActive(); });
}

// Steps forward from wherever the container stands, not from the slot: with an offset of 1.5 a
// right-facing unit at x 0 goes to 1.5 and a left-facing one to -1.5. Unlike in MoveToEnemy the
// action follows at once on arrival, and it may be empty.
void BattleUnitView::MoveToFront(std::function<void()> action) {
    PlayDust();
    _moving = true;
    PlayRun();
    const float step = _direction == Direction::Right ? Config().MOVE_TO_FRONT_OFFSET : -Config().MOVE_TO_FRONT_OFFSET;
    const float target = _container->LocalPosition().x + step;
    auto tween = TweenContainerX(target, Config().MOVE_TO_FRONT_DURATION)
                     .SetEase(Ease::Linear)
                     .SetSpeedBased()
                     .SetClock(TweenClock::Manual());
    tween.OnComplete([this, action = std::move(action)] {
        EndRun();
        if (action) {
            action();
        }
    });
    AddRun(std::move(tween));
}

// Keeps the health bars above the moving top of the figure. The return value tells whether the
// bars were placed; false means that a part needed for the measurement is not there, and the bars
// stay where they are.
bool BattleUnitView::KeepBarsOverHead(float seconds) {
    Node* container = _container.Get();
    Figure* figure = _animation != nullptr ? _animation->Skeleton() : nullptr;
    if (container == nullptr || figure == nullptr || !_unitGUI) {
        return false;
    }
    // The hair sits on the crown; a figure without one is measured at its head. Looked up by name once a figure.
    if (figure->Data() != _barsFigure) {
        _barsFigure = figure->Data();
        _barsBone = _barsFigure != nullptr ? _barsFigure->FindBone("hair") : -1;
        if (_barsBone < 0 && _barsFigure != nullptr) {
            _barsBone = _barsFigure->FindBone("head");
        }
    }
    const std::optional<glm::vec3> top = figure->BoneWorldPosition(_barsBone);
    if (!top) {
        return false;
    }
    Node& bars = _unitGUI->GetNode();
    if (bars.Parent() == nullptr) {
        return false;
    }
    // The bone is known in world space but the bars are moved in their parent's space, so the
    // point is converted first and the gap over the head is added in the parent's units.
    const float target = bars.Parent()->InverseTransformPoint(*top).y + _barsOverHead;
    glm::vec3 position = bars.LocalPosition();
    // The first placing jumps straight to the target; later ones close part of the gap, so the
    // bars do not shake with the animation. A frame of 0.05 seconds closes 0.3 of it: from 10
    // towards 12 the bars go to 10.6. The cap at 1 keeps a long frame from overshooting.
    position.y = _barsPlaced ? position.y + (target - position.y) * std::min(1.0f, seconds * 6.0f) : target;
    bars.SetLocalPosition(position);
    _barsPlaced = true;
    return true;
}

// The bars follow in every frame, whether the unit runs or not. The rest acts only when a run is
// under way and its stop check reports that the fight has ended.
void BattleUnitView::Update(const FrameTime& time) {
    KeepBarsOverHead(time.dt);
    if (!_moving || !_runStopCheck || !_runStopCheck()) {
        return;
    }
    // The fight ended under a run to an enemy: it stops and its arrival never comes.
    for (Run& run : _runTweeners) {
        run.tween.Kill();
    }
    // Emptying the list also lets go of the completion callbacks held by its handles, and clearing
    // the check and _moving makes this branch run once for a stopped run.
    _runTweeners.clear();
    _runStopCheck = nullptr;
    _moving = false;
    PlayIdle();
}

// Knocks the figure sideways. The direction is given as for a right-facing unit and is turned
// round for a left-facing one, so Right always means forward: a left-facing unit hit with Right is
// moved towards smaller x. setDefault has no effect.
void BattleUnitView::DamageImpact(Direction direction, bool setDefault) {
    (void)setDefault;
    Node* container = _container.Get();
    // A run already writes the container's x, and a second tween on the same value would fight
    // with it, so a moving unit takes no knock.
    if (_moving || !Config().IMPACT_ENABLED || container == nullptr) {
        return;
    }
    const float x = container->LocalPosition().x;
    // The knock starts from the present x, so several in a row add up. The border ends that: once
    // x lies beyond it, further knocks are ignored. A unit exactly on the border can still be
    // moved.
    if (x < -AREA_BORDER || x > AREA_BORDER) {
        return;  // away from its slot
    }
    if (_direction == Direction::Left) {
        direction = direction == Direction::Right ? Direction::Left : Direction::Right;
    }
    const float target = direction == Direction::Right ? x + Config().IMPACT_TWEEN_OFFSET : x - Config().IMPACT_TWEEN_OFFSET;
    TweenContainerX(target, Config().IMPACT_TWEEN_DURATION)
        .SetDelay(Config().IMPACT_DELAY)
        .SetEase(Ease::OutQuad)
        .SetClock(TweenClock::Manual());
}

// Sets the stun's share of the hold. When it is lifted in mid-run the run animation is started
// again, since the unit may have been showing another one meanwhile.
void BattleUnitView::PauseMovement(bool value) {
    if (IsDisabled()) {
        return;
    }
    _stunHold = value;
    ApplyRunHolds();
    if (!value && _moving) {
        PlayRun();
    }
}

// Texts.

void BattleUnitView::ShowText(std::string_view text, std::optional<Color> color) {
    Node* source = _hintText.Get();
    if (source == nullptr || source->Parent() == nullptr) {
        return;
    }
    Node* copy = EngineExtensionMethods::Copy(source, source->Parent(), "Hint", false);
    if (copy == nullptr) {
        return;
    }
    // The height is settled first because the sideways search needs the world height that follows
    // from it. Both searches run before the copy joins _texts; otherwise the new text would find
    // itself in the way.
    const float startY = FreeHintHeight();
    glm::vec3 local = copy->LocalPosition();
    local.y = startY;
    copy->SetLocalPosition(local);
    glm::vec3 world = copy->WorldPosition();
    world.x = SideFreeHintX(world.y);
    copy->SetWorldPosition(world);
    // The copy's canvas is given the battle area's camera, or none when there is no area.
    if (auto* canvas = copy->GetComponentInChildren<Canvas>(true)) {
        BattleAreaView* area = BattleAreaView::Current();
        canvas->SetCamera(area != nullptr ? area->GetCamera() : nullptr);
    }
    Label* label = copy->GetComponentInChildren<Label>(true);
    const Color shown = color.value_or(Color{1.0f, 1.0f, 1.0f, 1.0f});
    if (label != nullptr) {
        label->SetText(Localization::Localized(text));
        label->SetColor(shown);
    }
    copy->SetActive(true);
    _texts.push_back(copy);
    // The tweens may outlast the text or its label, so they hold references that can be tested and
    // do nothing once the target is gone.
    Ref<Node> held(copy);
    Ref<Label> labelRef(label);
    const float duration = Config().TEXT_TWEEN_DURATION;
    auto rise = Tween::Float(
                    *this, [held] { return held ? held->LocalPosition().y : 0.0f; },
                    [held](float y) {
                        if (held) {
                            glm::vec3 position = held->LocalPosition();
                            position.y = y;
                            held->SetLocalPosition(position);
                        }
                    },
                    startY + Config().TEXT_TWEEN_OFFSET, duration)
                    .SetEase(Ease::OutCubic)
                    .SetClock(TweenClock::Manual());
    // The rise owns the end of the text: it destroys the node and takes it off the list. The node
    // is still reachable right after Destroy, which is why the clean-up also looks at
    // IsDestroying.
    rise.OnComplete([this, held] {
        if (held) {
            held->Destroy();
        }
        std::erase_if(_texts, [](const Ref<Node>& text) { return !text || text->IsDestroying(); });
    });
    _yTweeners.push_back(rise);
    // The fade shares the rise's duration but has the opposite curve. At half time the text has
    // made 0.875 of its way up and its alpha is still 0.75, so it is read mostly near the top and
    // fades late.
    _yTweeners.push_back(Tween::Float(*this, 1.0f, 0.0f, duration,
                                      [labelRef](float alpha) {
                                          if (labelRef) {
                                              labelRef->SetAlpha(alpha);
                                          }
                                      })
                             .SetEase(Ease::InQuad)
                             .SetClock(TweenClock::Manual()));
    // Finished tweens are swept whenever a text is shown, so the list does not grow through a long
    // fight.
    std::erase_if(_yTweeners, [](const Tween& tween) { return !tween.IsActive(); });
}

void BattleUnitView::ShowHint(std::string_view text, bool isEnemy) {
    ShowText(text, isEnemy ? _enemyDamageHint : _allyDamageHint);
}

// Only puts the minus sign in front: 12 is shown as -12, in the colour ShowHint picks for the
// side.
void BattleUnitView::ShowTakeDamageHint(std::string_view text, bool isEnemy) {
    ShowHint(fmt::format("-{}", text), isEnemy);
}

float BattleUnitView::FreeHeight(float start, float step, const std::vector<float>& taken) {
    // Texts that rise together keep a line apart; a later one starts above any it would cover, and since the
    // newer text rises faster on its eased curve the gap only grows. A place only ever moves up: a line above a
    // text, taken back down by rounding, may again look like it covers that text, and must not move it again.
    float y = start;
    // A text can lift the place only once, since afterwards the place is no lower than that text
    // plus a step. As many passes as there are texts are therefore enough, and the extra one
    // confirms that nothing moved.
    for (std::size_t pass = 0; pass <= taken.size(); ++pass) {
        bool moved = false;
        for (const float other : taken) {
            const float above = other + step;
            if (other > y - step && other < y + step && above > y) {
                y = above;
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
    return y;
}

// Looks only at this unit's own texts, whose local heights can be compared because all the copies
// share the template's parent. Texts of neighbours are dealt with sideways in SideFreeHintX.
float BattleUnitView::FreeHintHeight() const {
    std::vector<float> taken;
    for (const Ref<Node>& text : _texts) {
        if (text && !text->IsDestroying()) {
            taken.push_back(text->LocalPosition().y);
        }
    }
    return FreeHeight(_startHintPosition.y, _hintLineStep, taken);
}

// Returns a world x for a text that starts at the given world height. The unit's own texts are
// asked first, then those of the others, and the first one in the way decides; the new place is
// not tested again.
float BattleUnitView::SideFreeHintX(float worldY) const {
    // A newer text rises faster on its eased curve than the older ones, so one that starts under an older text it
    // can reach on its way up would run into it; so would one that starts on a close neighbour's text. Such a text
    // steps aside, away from the one it would meet, rather than climbing over the top of the screen.
    constexpr float kWide = 0.9f;
    const float x = GetWorldPosition().x;
    const float reach = Config().TEXT_TWEEN_OFFSET + _hintLineStep;
    const auto meets = [&](const BattleUnitView& view) -> std::optional<float> {
        for (const Ref<Node>& text : view._texts) {
            if (!text || text->IsDestroying()) {
                continue;
            }
            const glm::vec3 at = text->WorldPosition();
            // One well below is left behind; one a line below is the line this text was placed over.
            if (std::abs(at.x - x) < kWide && at.y > worldY - 0.5f * _hintLineStep && at.y < worldY + reach) {
                // Steps to the side the unit is already on. With the unit at x 3.0 and the text at
                // 3.2 the result is 2.3; with the text at 2.8 it is 3.7. Equal positions go to the
                // right.
                return at.x + (x >= at.x ? kWide : -kWide);
            }
        }
        return std::nullopt;
    };
    if (const auto aside = meets(*this)) {
        return *aside;
    }
    if (const auto battle = BattleModel()) {
        for (battle::BattleUnitModel* unit : battle->Units()) {
            const BattleUnitView* other = BattleAreaView::ViewOf(*unit);
            if (other == nullptr || other == this) {
                continue;
            }
            if (const auto aside = meets(*other)) {
                return *aside;
            }
        }
    }
    return x;
}

// Gives the texts still on screen, oldest first, because ShowText adds new ones at the end. Texts
// already being destroyed are left out.
std::vector<std::string> BattleUnitView::FloatingTexts() const {
    std::vector<std::string> shown;
    for (const Ref<Node>& text : _texts) {
        if (!text || text->IsDestroying()) {
            continue;
        }
        if (const auto* label = text->GetComponentInChildren<Label>(true)) {
            shown.push_back(label->Text());
        }
    }
    return shown;
}

// Bursts and status effects.

void BattleUnitView::PlayVFX(ParticleEmitter* system) {
    if (system == nullptr) {
        return;
    }
    if (!system->GetNode().ActiveSelf()) {
        system->GetNode().SetActive(true);
    }
    system->Clear();
    system->SetTime(0.0f);
    system->Play();
}

void BattleUnitView::PlayHitVFX() {
    PlayVFX(_hitVFX.Get());
}

void BattleUnitView::PlayHealVFX() {
    PlayVFX(_healVFX.Get());
}

void BattleUnitView::PlayStunVFX() {
    PlayVFX(_stunVFX.Get());
}

void BattleUnitView::PlayShieldVFX() {
    PlayVFX(_shieldVFX.Get());
}

// Stop ends the emission and Clear removes the particles already in the air, so the effect
// vanishes at once. The node stays active, unlike after StopVfxs.
void BattleUnitView::StopStunVFX() {
    if (_stunVFX) {
        _stunVFX->Stop();
        _stunVFX->Clear();
    }
}

void BattleUnitView::StopShieldVFX() {
    if (_shieldVFX) {
        _shieldVFX->Stop();
        _shieldVFX->Clear();
    }
}

// Covers just the two lasting effects; the hit and heal bursts are left to run out. The nodes are
// switched off as well, and PlayVFX switches them on again when needed.
void BattleUnitView::StopVfxs() {
    for (ParticleEmitter* system : {_shieldVFX.Get(), _stunVFX.Get()}) {
        if (system != nullptr) {
            system->Stop();
            system->Clear();
            system->GetNode().SetActive(false);
        }
    }
}

// A unit carries one such shield at a time, so the old one is removed before the new one is
// copied. If the copy cannot be made the unit is left without a shield, and a copy that lacks the
// expected component is destroyed again.
void BattleUnitView::PlayShieldVFX(const VFXBase& vfx) {
    RemoveShield();
    Node* copy = EngineExtensionMethods::Copy(&vfx.GetNode(), _container.Get(), "Torch ultimate", false);
    if (copy == nullptr) {
        return;
    }
    if (auto* shield = copy->GetComponent<VFXUltimate>()) {
        _vfx = shield;
        shield->StartShield(*this);
    } else {
        copy->Destroy();
    }
}

void BattleUnitView::PlayShieldAbsorb() {
    if (_vfx) {
        _vfx->HitShield();
    }
}

void BattleUnitView::RemoveShield() {
    if (_vfx) {
        _vfx->GetNode().Destroy();
    }
    // The reference is emptied together with the destruction, so that PlayShieldAbsorb cannot
    // reach a shield that is on its way out.
    _vfx = Ref<VFXUltimate>();
}

// Keeps at most one copy of each kind under the container. A second request for the same kind is
// logged and ignored, so every successful play needs its StopPerUnitVFX before the kind can be
// played again.
void BattleUnitView::PlayPerUnitVFX(FXPerUnit fx) {
    if (_perUnitFxs.contains(fx)) {
        Debug::LogError(fmt::format("Unit contains effect: {}", EnumName(fx)));
        return;
    }
    BattleFX* store = BattleFX::Instance();
    const VFXPerUnit* source = store != nullptr ? store->GetPerUnitFx(fx) : nullptr;
    if (source == nullptr) {
        return;
    }
    Node* copy = EngineExtensionMethods::Copy(&source->GetNode(), _container.Get(), EnumName(fx), true);
    if (copy == nullptr) {
        return;
    }
    VFXBase::PlayParticles(*copy);
    _perUnitFxs[fx] = copy->GetComponent<VFXPerUnit>();
}

void BattleUnitView::StopPerUnitVFX(FXPerUnit fx) {
    const auto found = _perUnitFxs.find(fx);
    if (found == _perUnitFxs.end()) {
        Debug::LogError(fmt::format("Unit does not contains effect: {}", EnumName(fx)));
        return;
    }
    // The effect's node may have gone on its own in the meantime. The entry is erased either way,
    // since it would block the next play of this kind.
    if (found->second) {
        found->second->GetNode().Destroy();
    }
    _perUnitFxs.erase(found);
}

void BattleUnitView::DisableShadow() {
    if (_shadow) {
        _shadow->SetActive(false);
    }
}

// Kills before clearing, because dropping a handle does not stop its tween: DamageImpact and
// RotateByUltimate let their handles go and count on the motion going on.
void BattleUnitView::DestroyTweeners() {
    for (Tween& tween : _yTweeners) {
        tween.Kill();
    }
    for (Run& run : _runTweeners) {
        run.tween.Kill();
    }
    _yTweeners.clear();
    _runTweeners.clear();
    _moving = false;
}

// Effects.

void BattleUnitView::AddVfx(VFXBase* vfx) {
    if (vfx != nullptr) {
        _vfxs.push_back(vfx);
    }
}

// Removes the effect by address and sweeps out references that have died. Calling it for an effect
// that is no longer listed does no harm.
void BattleUnitView::OnVFXEnd(VFXBase* vfx) {
    std::erase_if(_vfxs, [vfx](const Ref<VFXBase>& held) { return !held || held.Get() == vfx; });
}

// Pauses the run and the listed effects. A dead unit's run hold is left as it is, but its effects
// are still paused and resumed, because they may be flying on after it.
void BattleUnitView::PauseVFXs(bool pause) {
    if (!IsDisabled()) {
        _pauseHold = pause;
        ApplyRunHolds();
        if (_moving) {
            PlayRun();
        }
    }
    std::erase_if(_vfxs, [](const Ref<VFXBase>& vfx) { return !vfx || vfx->GetNode().IsDestroying(); });
    // Goes through a copy of the list, since an effect that ends inside the loop calls OnVFXEnd,
    // which erases from _vfxs and would spoil the iteration.
    const std::vector<Ref<VFXBase>> live = _vfxs;
    for (const Ref<VFXBase>& vfx : live) {
        if (vfx) {
            vfx->SetPause(pause);
        }
    }
}

// Asks each live effect to give up and drops only those that agree by returning true. The others
// stay listed and can still be paused. The loop runs over a copy because a dismissed effect may
// change _vfxs itself.
void BattleUnitView::DismissProjectiles() {
    std::erase_if(_vfxs, [](const Ref<VFXBase>& vfx) { return !vfx; });
    std::vector<Ref<VFXBase>> dismissed;
    const std::vector<Ref<VFXBase>> live = _vfxs;
    for (const Ref<VFXBase>& vfx : live) {
        if (vfx && vfx->Dismiss()) {
            dismissed.push_back(vfx);
        }
    }
    std::erase_if(_vfxs, [&](const Ref<VFXBase>& vfx) {
        return std::ranges::find(dismissed, vfx) != dismissed.end();
    });
}

BattleUnitView* BattleUnitView::ViewOf(battle::BattleUnitModel* unit) const {
    return unit != nullptr ? BattleAreaView::ViewOf(*unit) : nullptr;
}

// Picks one effect, as a melee strike, a projectile or a laser, plays it and reports through onEnd
// when it lands. When the model or the store is missing, the unit is disabled or no effect is
// found, it returns without calling onEnd, so a caller must not wait for the callback in every
// case.
void BattleUnitView::PlaySpecialAttackVFX(UnitAnimationAttackType attackType, battle::BattleUnitModel* target,
                                          float animationDuration,
                                          std::function<void(bool, UnitAnimationAttackType)> onEnd) {
    const auto unit = Model();
    BattleFX* store = BattleFX::Instance();
    if (unit == nullptr || unit->MetaUnit->IsDisabled() || store == nullptr) {
        return;
    }
    BattleUnitView* targetView = ViewOf(target);
    const glm::vec3 endPosition = targetView != nullptr ? targetView->GetWorldPosition() : GetWorldPosition();
    VFXLinearMove* projectile = nullptr;
    VFXMeleeAttack* melee = nullptr;
    VFXBullyStrongLaser* laser = nullptr;
    int copies = 1;
    float stagger = 0.0f;
    const UnitClass unitClass = unit->MetaUnit->Class();
    const UnitType unitType = unit->Type;
    const auto battle = BattleModel();
    // Computer fighters go by weapon except in an Assault battle, where they are served by class
    // as the player's are. With no battle at hand they also go by weapon.
    const bool byWeapon = unit->IsAi && (battle == nullptr || battle->Type != battle::BattleType::Assault);
    auto popClass = [&](UnitClass cls, bool curve, bool isMelee) -> VFXBase* {
        return store->Pop(cls, attackType, curve, isMelee);
    };
    if (byWeapon) {
        // The computer's fighters are served by their weapon, else by their class.
        if (VFXBase* weapon = store->Pop(_weaponTag)) {
            if (unit->IsMelee()) {
                melee = dynamic_cast<VFXMeleeAttack*>(weapon);
            } else {
                projectile = dynamic_cast<VFXLinearMove*>(weapon);
            }
            if (melee == nullptr && projectile == nullptr) {
                weapon->GetNode().Destroy();  // a weapon effect of the wrong kind is not kept aside
            }
        }
        // Reached when the weapon tag yields nothing or an effect of the wrong kind. A failed pop
        // gives null, and dynamic_cast of null is null again, so an empty result falls through to
        // the check further down.
        if (melee == nullptr && projectile == nullptr) {
            const UnitClass cls = unitClass == UnitClass::None ? UnitClass::Kid : unitClass;
            // The comparison with Teacher leans on the order of the enumeration: that class and
            // all the ones after it are served as Kid. A class inserted into the enumeration has
            // to be placed with this in mind.
            const UnitClass served = (cls == UnitClass::Kid || cls == UnitClass::Monster || cls >= UnitClass::Teacher)
                                         ? UnitClass::Kid
                                         : cls;
            VFXBase* effect = popClass(served, !_hasWeapons, unit->IsMelee());
            melee = dynamic_cast<VFXMeleeAttack*>(effect);
            projectile = dynamic_cast<VFXLinearMove*>(effect);
        }
    } else {
        switch (unitClass) {
            case UnitClass::Torch:
            case UnitClass::Lucky:
            case UnitClass::Saurus:
            case UnitClass::Cyborg:
            case UnitClass::Punkgirl:
                melee = dynamic_cast<VFXMeleeAttack*>(popClass(unitClass, false, false));
                break;
            case UnitClass::Static:
            case UnitClass::Flora:
            case UnitClass::Glitch:
            case UnitClass::Archer:
            case UnitClass::Laser:
            case UnitClass::Scientist:
            case UnitClass::Wanderer:
                projectile = dynamic_cast<VFXLinearMove*>(popClass(unitClass, false, false));
                break;
            case UnitClass::Rick:
                // Five shots, 0.1 seconds apart, give start delays of 0, 0.1, 0.2, 0.3 and 0.4 on
                // top of the projectile's own.
                copies = 5;
                stagger = 0.1f;
                projectile = dynamic_cast<VFXLinearMove*>(popClass(unitClass, false, false));
                break;
            case UnitClass::Gangster:
                copies = 5;
                // The last of the five shots starts 4 times 0.077, that is 0.308 seconds, after
                // the first.
                stagger = 0.077f;
                projectile = dynamic_cast<VFXLinearMove*>(popClass(unitClass, false, false));
                break;
            default:
                if (unitType == UnitType::Bully && attackType == UnitAnimationAttackType::Strong) {
                    laser = dynamic_cast<VFXBullyStrongLaser*>(store->Pop(unitType, attackType));
                } else if (unitType == UnitType::Bully || unitType == UnitType::Geek || unitType == UnitType::Muscles) {
                    projectile = dynamic_cast<VFXLinearMove*>(store->Pop(unitType, attackType));
                } else {
                    // A student of no stack of its own throws as a student does, so it still lands its hits.
                    VFXBase* effect = popClass(UnitClass::Kid, false, unit->IsMelee());
                    melee = dynamic_cast<VFXMeleeAttack*>(effect);
                    projectile = dynamic_cast<VFXLinearMove*>(effect);
                }
                break;
        }
    }
    if (melee == nullptr && projectile == nullptr && laser == nullptr) {
        return;  // nothing to play: the continuation is not called
    }
    // The finish callback is copied for every shot of a burst. Sharing the caller's function keeps
    // all those copies on one and the same object.
    auto shared = std::make_shared<std::function<void(bool, UnitAnimationAttackType)>>(std::move(onEnd));
    // A pooled effect outlives the fight that launched it: one still flying when the fight's views go calls
    // neither the gone view nor its gone fighter, and only goes back to a store that is still there.
    const auto finish = [view = Ref<BattleUnitView>(this), store = Ref<BattleFX>(store),
                         fighter = std::weak_ptr<battle::BattleUnitModel>(Model()), unitType, attackType,
                         shared](VFXBase* effect, bool last, bool flag) {
        if (BattleUnitView* self = view.Get()) {
            // The effect is taken off the list before the caller hears of the hit, so whatever the
            // caller does in response already sees the list without it.
            self->OnVFXEnd(effect);
            // The fight goes on with its fighters: a blow landing after them reports to nobody.
            if (last && *shared && !fighter.expired()) {
                (*shared)(flag, attackType);
            }
        }
        if (BattleFX* pool = store.Get()) {
            pool->Push(unitType, attackType, effect);
        }
    };
    if (laser != nullptr) {
        laser->GetNode().SetParent(&GetNode(), true);
        // Listed before Play, so that an effect ending right inside Play is found and removed by
        // its callback. The other way round it would be added after its end and stay listed.
        AddVfx(laser);
        laser->Play(*this, characters::Bone::Eye, endPosition, animationDuration,
                    [finish, laser](bool flag) { finish(laser, true, flag); }, false);
        return;
    }
    if (melee != nullptr) {
        melee->GetNode().SetParent(&GetNode(), true);
        AddVfx(melee);
        melee->Play(*this, targetView, animationDuration, [finish, melee](bool flag) { finish(melee, true, flag); });
        return;
    }
    // Rick's and the Gangster's shots come as a burst; the attack lands when the last one does.
    std::vector<VFXLinearMove*> shots{projectile};
    // All copies are made before any shot is played, so each is taken from the projectile in its
    // unstarted state and not from one already in flight.
    for (int i = 1; i < copies; ++i) {
        Node* copy = EngineExtensionMethods::Copy(&projectile->GetNode(), &GetNode(), projectile->GetNode().Name(), false);
        if (auto* shot = copy != nullptr ? copy->GetComponent<VFXLinearMove>() : nullptr) {
            shot->IncreaseStartDelay(stagger * static_cast<float>(i));
            shots.push_back(shot);
        }
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        VFXLinearMove* shot = shots[i];
        shot->GetNode().SetParent(&GetNode(), true);
        AddVfx(shot);
        // Counted from the shots that really exist and not from copies. If one copy fails, the
        // fourth shot becomes the last and the attack is still reported, once.
        const bool last = i + 1 == shots.size();
        shot->Play(*this, targetView, animationDuration, [finish, shot, last](bool flag) { finish(shot, last, flag); },
                   nullptr);
    }
}

// Plays the cast effect and tells the caller where it belongs. The unit's class is asked first,
// and its type only if the class has no cast of its own. Unlike the special attacks, the effects
// come from named fields of the store, played directly or as copies, and none are handed back to
// its pool.
VFXPosition BattleUnitView::PlayUltimateVFX(UnitAnimationAttackType attackType, battle::BattleUnitModel* target,
                                            float animationDuration, std::function<void(bool)> onEnd,
                                            const AbilityData* abilityData) {
    if (battle::BattleData::TutorialIsNotFinished) {
        // TODO(TutorialOverlay): the tutorial's mana tip hides here once the overlay exists.
    }
    const auto unit = Model();
    BattleFX* store = BattleFX::Instance();
    if (unit == nullptr || store == nullptr) {
        return VFXPosition::Target;
    }
    BattleUnitView* targetView = ViewOf(target);
    const glm::vec3 endPosition = targetView != nullptr ? targetView->GetWorldPosition() : GetWorldPosition();
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(onEnd));
    // Builds the end callback for one effect. It holds the view and the fighter weakly, so a cast
    // that outlasts either of them ends without calling anyone.
    const auto ended = [this, shared](VFXBase* effect) {
        return [view = Ref<BattleUnitView>(this), fighter = std::weak_ptr<battle::BattleUnitModel>(Model()), shared,
                effect](bool flag) {
            BattleUnitView* self = view.Get();
            if (self == nullptr || fighter.expired()) {
                return;  // the fight's views or fighters went while the cast still played
            }
            self->OnVFXEnd(effect);
            if (*shared) {
                (*shared)(flag);
            }
        };
    };
    // Tolerates an effect the store does not have: nothing is played, onEnd is not called and the
    // answer is Target. Otherwise the effect itself says where it belongs.
    const auto playUltimate = [&](VFXUltimate* effect, const AbilityData* data) {
        if (effect == nullptr) {
            return VFXPosition::Target;
        }
        AddVfx(effect);
        effect->Play(*this, targetView, animationDuration, ended(effect), data);
        return effect->Target();
    };
    switch (unit->MetaUnit->Class()) {
        case UnitClass::Torch:
            // Its shields come as the cast ends; until then the caster burns where it stands.
            if (!store->TorchUltimate) {
                return VFXPosition::Target;
            }
            // Only a look is shown here. No effect is listed and onEnd is not called on this path;
            // the shields are put on separately through PlayShieldVFX.
            ShowCastLook(store->TorchUltimate->GetNode().FindChild("Cast"), animationDuration);
            return store->TorchUltimate->Target();
        case UnitClass::Static: return playUltimate(store->StaticUltimate.Get(), abilityData);
        case UnitClass::Flora: return playUltimate(store->FloraUltimate.Get(), abilityData);
        case UnitClass::Glitch: return playUltimate(store->GlitchUltimate.Get(), abilityData);
        case UnitClass::Lucky: return playUltimate(store->LuckyUltimate.Get(), abilityData);
        case UnitClass::Archer: return playUltimate(store->ArcherUltimate.Get(), abilityData);
        case UnitClass::Rick: return playUltimate(store->RickUltimate.Get(), abilityData);
        case UnitClass::Saurus: return playUltimate(store->SaurusUltimate.Get(), abilityData);
        case UnitClass::Scientist:
            if (store->ScientistUltimate && abilityData != nullptr && abilityData->Effects.size() > 1) {
                // Takes half of K2 from the ability's second effect, so a K2 of 4 gives 2. It has
                // to be set before Play, and it is left untouched when there is no ability data or
                // only one effect.
                store->ScientistUltimate->SetByTickDuration(abilityData->Effects[1].K2 * 0.5f);
            }
            return playUltimate(store->ScientistUltimate.Get(), abilityData);
        case UnitClass::Wanderer: return playUltimate(store->WandererUltimate.Get(), nullptr);
        case UnitClass::Laser: {
            VFXLinearMove* source = store->LaserUltimate.Get();
            Node* copy = source != nullptr ? EngineExtensionMethods::Copy(&source->GetNode(), &GetNode(),
                                                                          source->GetNode().Name(), false)
                                           : nullptr;
            auto* laser = copy != nullptr ? copy->GetComponent<VFXLinearMove>() : nullptr;
            if (laser != nullptr) {
                AddVfx(laser);
                laser->Play(*this, targetView, animationDuration,
                            [this, shared, laser](bool flag) {
                                OnVFXEnd(laser);
                                if (*shared) {
                                    (*shared)(flag);
                                }
                                OnVFXEnd(laser);
                            },
                            abilityData);
            }
            return VFXPosition::Target;
        }
        case UnitClass::Cyborg:
            if (VFXLinearMove* cyborg = store->CyborgUltimate.Get()) {
                AddVfx(cyborg);
                cyborg->Play(*this, targetView, animationDuration, ended(cyborg), abilityData);
            }
            return VFXPosition::Target;
        case UnitClass::Gangster: {
            VFXLinearMove* source = store->GangsterUltimate.Get();
            if (source == nullptr) {
                return VFXPosition::Target;
            }
            constexpr int kCopies = 8;
            for (int i = 0; i < kCopies; ++i) {
                Node* copy = EngineExtensionMethods::Copy(&source->GetNode(), &GetNode(), source->GetNode().Name(), false);
                auto* shot = copy != nullptr ? copy->GetComponent<VFXLinearMove>() : nullptr;
                if (shot == nullptr) {
                    continue;
                }
                // The eight shots start 0.077 seconds apart, the last one 0.539 seconds after the
                // first.
                shot->IncreaseStartDelay(0.077f * static_cast<float>(i));
                const bool last = i == kCopies - 1;
                shot->Play(*this, targetView, animationDuration,
                           [shared, shot, last](bool flag) {
                               // Each shot removes its own node when it ends, and only the eighth
                               // reports to the caller, so onEnd does not come once per shot.
                               shot->GetNode().Destroy();
                               if (last && *shared) {
                                   (*shared)(flag);
                               }
                           },
                           abilityData);
            }
            return VFXPosition::Target;
        }
        case UnitClass::Punkgirl:
            if (VFXMeleeAttack* punk = store->PunkgirlUltimate.Get()) {
                AddVfx(punk);
                punk->Play(*this, targetView, animationDuration, ended(punk));
            }
            return VFXPosition::Target;
        default:
            break;
    }
    // Only classes without a case above get this far. For them a cast by type is played for the
    // Ultimate attack and for no other.
    if (attackType != UnitAnimationAttackType::Ultimate) {
        return VFXPosition::Target;
    }
    switch (unit->Type) {
        case UnitType::Muscles:
            // The effect's own position is dropped here and Target is returned in any case, unlike
            // for the Geek below.
            playUltimate(store->MusclesUltimate.Get(), nullptr);
            return VFXPosition::Target;
        case UnitType::Geek:
            return playUltimate(store->GeekUltimate.Get(), nullptr);
        case UnitType::Bully: {
            VFXBullyStrongLaser* source = store->BullyUltimate.Get();
            Node* copy = source != nullptr
                             ? EngineExtensionMethods::Copy(&source->GetNode(), &GetNode(),
                                                            fmt::format("LASER_{}", _laserCount++), false)
                             : nullptr;
            auto* laser = copy != nullptr ? copy->GetComponent<VFXBullyStrongLaser>() : nullptr;
            if (laser != nullptr) {
                AddVfx(laser);
                laser->Play(*this, characters::Bone::Eye, endPosition, animationDuration,
                            [this, shared, laser](bool flag) {
                                OnVFXEnd(laser);
                                if (*shared) {
                                    (*shared)(flag);
                                }
                                OnVFXEnd(laser);
                                laser->GetNode().Destroy();
                            },
                            true);
            }
            return VFXPosition::Target;
        }
        default:
            return VFXPosition::Target;
    }
}

// Shows a copy of the look on the fighter for the length of the cast. It hangs under the
// container, so it moves with the body, and it lives at least 0.1 seconds even if the cast time is
// zero. A missing look shows nothing.
void BattleUnitView::ShowCastLook(const Node* look, float seconds) {
    Node* parent = _container ? _container.Get() : &GetNode();
    Node* copy = look != nullptr ? EngineExtensionMethods::Copy(look, parent, "Cast look", false) : nullptr;
    if (copy == nullptr) {
        return;
    }
    copy->SetLocalPosition(glm::vec3(0.0f));
    copy->SetActive(true);
    VFXBase::PlayParticles(*copy);
    copy->Destroy(std::max(seconds, 0.1f));
}

// The layer is changed through the model's visualization component. A unit without a model or
// without that component keeps its layer.
void BattleUnitView::SetVFXLayer(bool vfxLayer) {
    const auto unit = Model();
    if (unit == nullptr) {
        return;
    }
    if (auto visual = unit->Get<BattleUnitVisualizationComponent>()) {
        visual->SetLayer(vfxLayer ? VFX_LAYER : UNIT_LAYER);
    }
}

// Spins the figure while it is lifted, then sets it down. With a duration of 2 and 4 turns it
// turns 1440 degrees in 2 seconds, rises 2 units in the first 0.5 and sinks back in 0.5 after the
// spin, 2.5 seconds in all. Zero or negative turns are refused, which also keeps the division
// below valid.
void BattleUnitView::RotateByUltimate(float duration, int turns) {
    Node* container = _container.Get();
    if (container == nullptr || turns <= 0 || duration <= 0.0f) {
        return;
    }
    if (_unitGUI) {
        _unitGUI->SetBarsVisible(false);
    }
    // One turn's share of the time serves for both the rise and the descent. With at least one
    // turn it is never longer than the spin, so the rise is over by the time the descent begins.
    const float lift = duration / static_cast<float>(turns);
    // Read before the rise starts, so that the descent returns to the true resting height and not
    // to a lifted one.
    const float restY = container->LocalPosition().y;
    Tween::Float(*this, 0.0f, static_cast<float>(turns) * 360.0f, duration,
                 [this](float degrees) { _container->SetLocalEulerAngles({0.0f, degrees, 0.0f}); })
        .SetEase(Ease::InOutQuad)
        .SetClock(TweenClock::Manual())
        .OnComplete([this, lift, restY] {
            // Whole turns end facing the same way as zero degrees, so the reset is not seen, and
            // it leaves no large angle behind.
            _container->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            Tween::Float(
                *this, [this] { return _container->LocalPosition().y; },
                [this](float y) {
                    glm::vec3 position = _container->LocalPosition();
                    position.y = y;
                    _container->SetLocalPosition(position);
                },
                restY, lift)
                .SetClock(TweenClock::Manual())
                .OnComplete([this] {
                    // The bars come back only once the figure is down again, not when the spin
                    // ends.
                    if (_unitGUI) {
                        _unitGUI->SetBarsVisible(true);
                    }
                });
        });
    // Runs beside the spin, not after it. It changes only the height while the spin changes only
    // the angles, so the two do not disturb each other.
    Tween::Float(
        *this, [this] { return _container->LocalPosition().y; },
        [this](float y) {
            glm::vec3 position = _container->LocalPosition();
            position.y = y;
            _container->SetLocalPosition(position);
        },
        restY + 2.0f, lift)
        .SetClock(TweenClock::Manual());
}

void BattleUnitView::Clear() {
    if (_unitGUI) {
        _unitGUI->Clear();
    }
}

}  // namespace vh::battle_view
