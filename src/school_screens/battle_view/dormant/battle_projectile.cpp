/*
 * Flies a projectile from shooter to target along a straight line with a height curve added, and
 * switches its particle looks. `Create()` copies the prefab under one shared parent node, and the
 * long `Play()` waits out a start delay before handing over to the short one, which runs the
 * tween. Completion raises `Ended`, calls the end callback and enters `Disable()`, which stops the
 * visuals and raises `Disabled` half a second later. `VFXSettings` picks one `PojectileVFX` per
 * launch and remembers it, so the later shutdown calls act on that same look.
 */
#include "school_screens/battle_view/dormant/battle_projectile.h"

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "battle/battle_fighter.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/prefabs.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(PojectileVFX);
VH_REGISTER_COMPONENT(VFXSettings);
VH_REGISTER_COMPONENT(BattleProjectile);

namespace {

Ref<Node>& SharedParent() {
    static Ref<Node> parent;
    return parent;
}

}  // namespace

// The main emitters are re-enabled whichever way the node is switched. This undoes an earlier
// `DisableMain()`, so the next launch does not start with its body particles still off.
void PojectileVFX::SetActive(bool active) {
    for (const Ref<ParticleEmitter>& main : _mains) {
        if (main) {
            main->SetEnabled(true);
        }
    }
    GetNode().SetActive(active);
}

void PojectileVFX::DisableMain() {
    for (const Ref<ParticleEmitter>& main : _mains) {
        if (main) {
            main->SetEnabled(false);
        }
    }
}

// The enemy flag wins over the unit type: a Geek on the enemy side gets `_enemyFX`, not `_geekFX`.
// A type with no branch here leaves `_current` as it was, which after `DisableAll()` means no look
// is shown.
void VFXSettings::EnableFX(UnitType unitType, bool enemy) {
    if (enemy) {
        _current = _enemyFX;
    } else if (unitType == UnitType::Bully) {
        _current = _bullyFX;
    } else if (unitType == UnitType::Geek) {
        _current = _geekFX;
    } else if (unitType == UnitType::Muscles) {
        _current = _musslesFX;
    }
    if (_current) {
        _current->SetActive(true);
    }
}

void VFXSettings::DisableMain() {
    if (_current) {
        _current->DisableMain();
    }
}

void VFXSettings::DisableAll() {
    // `_current` is normally also one of the four named looks, so it may be disabled twice with
    // the same result. Clearing it afterwards keeps a later `DisableMain()` from reaching a look
    // of the finished flight.
    for (const Ref<PojectileVFX>& look : {_current, _bullyFX, _geekFX, _musslesFX, _enemyFX}) {
        if (look) {
            look->Disable();
        }
    }
    _current = Ref<PojectileVFX>();
}

void VFXSettings::OnDisable() {
    for (const Ref<PojectileVFX>& look : {_bullyFX, _geekFX, _musslesFX, _enemyFX}) {
        if (look) {
            look->GetNode().SetActive(false);
        }
    }
}

void VFXSettings::ApplySettings() {
    for (ParticleEmitter* emitter : GetNode().GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->SetSortingLayerName(_sortingLayer);
    }
    for (Node* child : GetNode().Children()) {
        child->SetLocalPosition(_position);
    }
    Debug::Log(fmt::format("[{}]: Settings updated", GetNode().Name()));
}

BattleProjectile* BattleProjectile::Create(UnitType unitType, Node& viewRoot) {
    if (!SharedParent()) {
        SharedParent() = &viewRoot.CreateChild(fmt::format("Projectiles_{}", EnumName(unitType)));
    }
    // The copy may come back null, and that null is passed on, so callers must check the result.
    BattleProjectile* projectile = Prefabs::CopyPrefab<BattleProjectile>(SharedParent().Get(), {}, false);
    if (projectile != nullptr) {
        projectile->Type = unitType;
    }
    return projectile;
}

void BattleProjectile::Play(battle::BattleUnitModel& source, glm::vec3 from, glm::vec3 to, UnitType unitType,
                            std::function<void()> onStart, std::function<void(bool)> onEnd, bool critical,
                            bool isEnemy) {
    _onEnd = std::move(onEnd);
    _onStart = std::move(onStart);
    _unit = &source;
    GetNode().SetLocalPosition(from);
    GetNode().SetActive(true);
    _startTimer = TimerManager::StartTimer(_startDelay, *this, [this, from, to, unitType, critical, isEnemy] {
        // The shooter is checked when the delay runs out, not when the shot was ordered. Leaving
        // here means the flight never begins, so neither `onStart` nor `onEnd` is called.
        if (_unit == nullptr || _unit->IsDead()) {
            GetNode().SetActive(false);  // the shooter fell while it waited
            return;
        }
        if (_mainProjectile) {
            _mainProjectile->SetActive(true);
        }
        if (_criticalVFX) {
            _criticalVFX->SetActive(critical);
        }
        if (_vfxSettings) {
            _vfxSettings->EnableFX(unitType, isEnemy);
        }
        Play(from, to);
    });
}

void BattleProjectile::Play(glm::vec3 from, glm::vec3 to) {
    _playedTime = 0.0f;
    _duration = duration;
    const float height = _height;
    // A curve text that cannot be parsed falls back to a linear curve instead of stopping the
    // launch.
    const Curve curve = Curve::Parse(_heightCurve).value_or(Curve::Linear());
    _position = {from.x, from.y + yOffsetFrom, from.z};
    GetNode().SetLocalPosition(_position);
    Started();
    if (_onStart) {
        _onStart();
    }
    // The previous flight is killed first; otherwise two tweens would write `_position` at once.
    _tweener.Kill();
    // The tween reads and writes `_position`, the straight path without the arc. Reading the
    // node's own position instead would feed the added height back into the path.
    _tweener = Tween::Vec3(
                   *this, [this] { return _position; },
                   [this, height, curve](glm::vec3 value) {
                       _position = value;
                       UpdatePos(height, curve);
                   },
                   {to.x, to.y + yOffsetTo, to.z}, duration)
                   .SetEase(Ease::Linear)
                   .SetClock(TweenClock::Manual())
                   .OnComplete([this] { OnCompleted(); });
}

// Adds one frame's `dt` per call, so it must run once per frame to stay in step with the tween. At
// 0.5 s of a 2 s flight `t` is 0.25; if the curve gives 0.4 there and the height is 1.5, the node
// is lifted by 0.6. A zero duration uses the curve's end, `t` = 1, and avoids the division.
void BattleProjectile::UpdatePos(float height, const Curve& curve) {
    _playedTime += GetWorld().Time().dt;
    const float t = _duration > 0.0f ? _playedTime / _duration : 1.0f;
    GetNode().SetLocalPosition(_position + glm::vec3(0.0f, curve.Evaluate(t) * height, 0.0f));
}

void BattleProjectile::OnCompleted() {
    Ended(true);
    if (_onEnd) {
        _onEnd(true);
    }
    Disable();
}

void BattleProjectile::Disable() {
    if (_mainProjectile) {
        _mainProjectile->SetActive(false);
    }
    if (_criticalVFX) {
        _criticalVFX->SetActive(false);
    }
    if (_vfxSettings) {
        _vfxSettings->DisableMain();
    }
    _tweener.Kill();
    // The node stays active for another half second with the chosen look's main emitters off, so
    // particles already in the air can finish. `Disabled` comes last, when the node is already
    // inactive and its listeners may take the projectile back.
    TimerManager::StartTimer(0.5f, *this, [this] {
        if (_vfxSettings) {
            _vfxSettings->DisableAll();
        }
        GetNode().SetActive(false);
        Disabled(*this);
    });
}

void BattleProjectile::Pause(bool value) {
    if (!GetNode().ActiveInHierarchy()) {
        return;
    }
    if (_startTimer) {
        _startTimer->SetIsPaused(value);
    }
    TogglePause();
}

void BattleProjectile::TogglePause() {
    _tweener.TogglePause();
}

}  // namespace vh::battle_view
