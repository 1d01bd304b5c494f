/*
 * Lets a battle run with nothing drawn, by turning runs, clips and effects into timers whose end
 * calls the battle back, and by noting shown texts and status effects in lists. A run keeps its
 * start, its end and its timer, and the fighter's place in between is worked out from the timer's
 * progress. Stun and battle pause hold the run through separate flags, while the attack clip has a
 * pause flag of its own. Effects under way are kept in a list so that a pause or a death can drop
 * them together. The factory at the end hands these views to the battle.
 */
#include "battle/headless_views.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/ability_component.h"
#include "battle/battle_data.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"
#include "core/tools/random.h"

namespace vh::battle {

namespace {

/// The field's fade without drawing: it completes after its duration.
class HeadlessAreaView final : public IBattleAreaView, public Owned {
public:
    ~HeadlessAreaView() override { EndLifetime(); }
    void CreateLocationObject(bool random) override { (void)random; }
    void FadeTo(float value, float duration, std::function<void()> done) override {
        (void)value;
        // Without a duration no timer is started: `done` runs before FadeTo returns, so the caller
        // must be ready for it at once.
        if (duration <= 0.0f) {
            done();
            return;
        }
        TimerManager::StartTimer(duration, *this, std::move(done));
    }
};

// These words form the last part of the "text:" entries in Shown; a colour without a case of its
// own reads "none".
const char* ColorName(TextColor color) {
    switch (color) {
        case TextColor::Red:
            return "red";
        case TextColor::Green:
            return "green";
        case TextColor::Blue:
            return "blue";
        default:
            return "none";
    }
}

}  // namespace

HeadlessUnitView::HeadlessUnitView(BattleUnitModel& unit, HeadlessViewSettings settings)
    : _unit(unit), _settings(settings) {}

HeadlessUnitView::~HeadlessUnitView() {
    // Done here rather than left to a base class, because base destructors run only after this
    // class's members are gone, and the timers' callbacks use those members.
    EndLifetime();
}

// The sides mirror each other in X only; a lane has the same Y on both. Slot 4 of the player's
// side is at (-1.5, 1), slot 1 of the other side at (4.5, -1) and its slot 3 at (3, 0).
FieldPoint HeadlessUnitView::SlotPosition(int position, PlayerType side) {
    const float sign = side == PlayerType::Player ? -1.0f : 1.0f;
    // Slots 4 and 5 are the front line, 3 the centre, 1 and 2 the back line.
    const float depth = position >= 4 ? 1.5f : (position == 3 ? 3.0f : 4.5f);
    const float lane = position == 3 ? 0.0f : ((position % 2) == 0 ? 1.0f : -1.0f);
    return FieldPoint{sign * depth, lane};
}

void HeadlessUnitView::SetPosition(int position, PlayerType side) {
    _position = SlotPosition(position, side);
}

// `_position` keeps the run's starting place until arrival, so the place during a run is
// interpolated. A run from X -4.5 to -0.5 stands at -2.5 when half its time has passed. The
// duration check also prevents a division by zero.
FieldPoint HeadlessUnitView::GetWorldPosition() const {
    if (_move == nullptr || _move->Duration() <= 0.0f) {
        return _position;
    }
    const float t = std::clamp(_move->Elapsed() / _move->Duration(), 0.0f, 1.0f);
    return FieldPoint{_moveFrom.X + (_moveTo.X - _moveFrom.X) * t, _moveFrom.Y + (_moveTo.Y - _moveFrom.Y) * t};
}

void HeadlessUnitView::StartMove(FieldPoint to, float speed, std::function<void()> onArrived) {
    _moveFrom = _position;
    _moveTo = to;
    const float distance = std::hypot(to.X - _position.X, to.Y - _position.Y);
    // Distance over speed gives seconds: 3 units at speed 2 take 1.5. A speed of 0 or less gives a
    // run of no length instead of a division by zero.
    const float duration = speed > 0.0f ? distance / speed : 0.0f;
    _move = TimerManager::StartTimer(duration, *this, [this, onArrived = std::move(onArrived)] {
        // The run is closed before `onArrived` is called: the callback then sees IsMove() false
        // and the final place, and may start another run. Resetting `_move` afterwards would drop
        // that new run's timer.
        _position = _moveTo;
        _move.reset();
        onArrived();
    });
    // The holds outlast single runs, so one started during a stun or a pause has to begin held.
    ApplyMoveHold();
}

// Either hold is enough to stop the run, and both must be lifted before it goes on. If a stun ends
// while the battle is paused, the fighter still stands.
void HeadlessUnitView::ApplyMoveHold() {
    if (_move != nullptr) {
        _move->SetIsPaused(_stunHold || _pauseHold);
    }
}

// Ends the run `offset` short of the enemy, on the line between the two. From X -4.5 to an enemy
// at 1.5 with an offset of 1, it ends at 0.5. The goal is taken once, from the enemy's present
// place, and does not follow it.
void HeadlessUnitView::MoveToEnemy(BattleUnitModel& enemy, std::function<void()> onArrived) {
    const FieldPoint target = enemy.View->GetWorldPosition();
    const float dx = _position.X - target.X;
    const float dy = _position.Y - target.Y;
    const float length = std::hypot(dx, dy);
    const float offset = BattleData::Config.MOVE_TO_ENEMY_OFFSET;
    FieldPoint end = target;
    // When both stand on the same point there is no direction to divide out, and the target itself
    // stays the goal.
    if (length > 0.0f) {
        end = FieldPoint{target.X + dx / length * offset, target.Y + dy / length * offset};
    }
    // The configured value goes in as StartMove's speed, so a larger one makes the run shorter.
    StartMove(end, BattleData::Config.MOVE_TO_ENEMY_DURATION_PER_UNIT, std::move(onArrived));
}

void HeadlessUnitView::MoveToFront(std::function<void()> onArrived) {
    // Toward the middle of the field: a fighter at negative X moves right, any other moves left,
    // and the lane stays the same.
    const float toward = _position.X < 0.0f ? 1.0f : -1.0f;
    const FieldPoint end{_position.X + toward * BattleData::Config.MOVE_TO_FRONT_OFFSET, _position.Y};
    StartMove(end, BattleData::Config.MOVE_TO_FRONT_DURATION, std::move(onArrived));
}

void HeadlessUnitView::PauseMovement(bool pause) {
    _stunHold = pause;
    ApplyMoveHold();
}

void HeadlessUnitView::PauseVFXs(bool pause) {
    _pauseHold = pause;
    ApplyMoveHold();
    if (pause) {
        // A pause destroys the effects still under way: their hits are lost.
        DismissProjectiles();
    }
}

void HeadlessUnitView::PlaySpecialAttackVFX(UnitAnimationAttackType type, BattleUnitModel* target, float duration,
                                            std::function<void(bool, UnitAnimationAttackType)> onEnd) {
    // A negative HitDelay puts the hit at half the given duration, so 1.0 lands at 0.5.
    const float delay = _settings.HitDelay >= 0.0f ? _settings.HitDelay : duration * 0.5f;
    // The timer's own callback reaches the timer through a weak reference: a strong one would keep the timer, its
    // callback and everything the callback holds alive for ever, in a ring.
    auto effect = std::make_shared<std::weak_ptr<Timer>>();
    std::shared_ptr<Timer> timer =
        TimerManager::StartTimer(delay, *this, [this, type, target, onEnd = std::move(onEnd), effect] {
            // The effect leaves the list before the hit is reported, so that whatever `onEnd` sets
            // off no longer finds it there. Death is checked at landing, not at launch: a target
            // that died meanwhile, or none at all, reports false. `target` is a plain pointer and
            // must stay valid until then.
            std::erase(_effects, effect->lock());
            onEnd(target != nullptr && !target->IsDead(), type);
        });
    *effect = timer;
    _effects.push_back(std::move(timer));
}

VFXPosition HeadlessUnitView::PlayUltimateVFX(BattleUnitModel* target, float duration, const AbilityData* data) {
    (void)target;
    (void)duration;
    if (_settings.UltimatePosition) {
        return *_settings.UltimatePosition;
    }
    const AbilityType type = data != nullptr ? data->AbilityType : AbilityType::None;
    if (AbilityComponent::IsHeal(type) || AbilityComponent::IsShield(type)) {
        return VFXPosition::Allies;
    }
    return AbilityComponent::IsAvoid(type) ? VFXPosition::Source : VFXPosition::Enemies;
}

void HeadlessUnitView::ShowText(std::string_view text, TextColor color) {
    Shown.push_back(fmt::format("text:{}:{}", text, ColorName(color)));
}

void HeadlessUnitView::ShowHint(std::string_view text, bool isAi) {
    (void)isAi;
    Shown.push_back(fmt::format("hint:{}", text));
}

void HeadlessUnitView::ShowTakeDamageHint(std::string_view text, bool isAi) {
    (void)isAi;
    Shown.push_back(fmt::format("damage:{}", text));
}

void HeadlessUnitView::DismissProjectiles() {
    for (const auto& effect : _effects) {
        TimerManager::Remove(effect);
    }
    _effects.clear();
}

// The list may hold an effect more than once, and a stop takes out one entry: two starts and one
// stop leave it listed. A stop without a start changes nothing.
void HeadlessUnitView::PlayPerUnitVFX(FXPerUnit fx, bool active) {
    if (active) {
        PerUnit.push_back(fx);
    } else if (const auto found = std::ranges::find(PerUnit, fx); found != PerUnit.end()) {
        PerUnit.erase(found);
    }
}

// Ends the run and the effects but leaves the attack clip's timer alone; Clear removes that as
// well.
void HeadlessUnitView::OnDeath() {
    if (_move != nullptr) {
        TimerManager::Remove(_move);
        _move.reset();
    }
    DismissProjectiles();
}

void HeadlessUnitView::Clear() {
    OnDeath();
    if (_clip != nullptr) {
        TimerManager::Remove(_clip);
        _clip.reset();
    }
}

float HeadlessUnitView::GetAnimationDuration(UnitAnimationAttackType type) const {
    switch (type) {
        case UnitAnimationAttackType::Strong:
            return _settings.StrongClip;
        case UnitAnimationAttackType::Ultimate:
            return _settings.UltimateClip;
        default:
            return _settings.AttackClip;
    }
}

void HeadlessUnitView::PlayAttack(UnitAnimationAttackType type, std::function<void()> onShootEnd) {
    // A new attack replaces the clip still playing.
    if (_clip != nullptr) {
        TimerManager::Remove(_clip);
    }
    _clip = TimerManager::StartTimer(GetAnimationDuration(type), *this, [this, onShootEnd = std::move(onShootEnd)] {
        // Cleared before the shot's end is scheduled, so that `_clip` is set only while a clip
        // runs. An empty `onShootEnd` is allowed and ends the attack quietly.
        _clip.reset();
        if (!onShootEnd) {
            return;
        }
        // The figure reports the shot's end a few frames after the clip's, back in its idle pose.
        TimerManager::ExecDelayedAction(TimerManager::DelayedAction(*this, onShootEnd, Random::Range(2, 6)));
    });
    // A clip started while the animation is paused must wait too, since SetAnimationPause reaches
    // only the clip that exists when it is called.
    _clip->SetIsPaused(_animationPaused);
}

void HeadlessUnitView::SetAnimationPause(bool pause) {
    _animationPaused = pause;
    if (_clip != nullptr) {
        _clip->SetIsPaused(pause);
    }
}

std::unique_ptr<IBattleUnitView> HeadlessBattleViews::CreateUnitView(BattleUnitModel& unit) {
    // The default constructor leaves `_settings` empty, and calling an empty std::function throws;
    // such a factory gives each fighter the default settings.
    return std::make_unique<HeadlessUnitView>(unit, _settings ? _settings(unit) : HeadlessViewSettings{});
}

std::unique_ptr<IBattleAreaView> HeadlessBattleViews::CreateAreaView() {
    return std::make_unique<HeadlessAreaView>();
}

std::unique_ptr<IBattleLeaderView> HeadlessBattleViews::CreateLeaderView(PlayerType side, const std::string& skeleton) {
    // A leader only poses: no rule waits on it.
    (void)side;
    (void)skeleton;
    return nullptr;
}

}  // namespace vh::battle
