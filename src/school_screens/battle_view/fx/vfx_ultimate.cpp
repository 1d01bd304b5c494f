/*
 * Runs the ultimate, the melee blow and the small sub-effects that accompany them. Each Play
 * stores its units as Refs and leaves the visible work to timers, whose callbacks fetch the units
 * again and skip what needs a unit that has gone. The ultimate goes from Play to StartPlay, which
 * places the effect by its target kind, and then to End, which hides it and reports. The melee
 * blow chains two timers, one for the wind-up and one for the blow itself. A shield uses the
 * ultimate's component too, but enters through StartShield and bypasses that whole path.
 */
#include "school_screens/battle_view/fx/vfx_ultimate.h"

#include "battle/battle_data.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/shield_ripple.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/tools/engine_extension_methods.h"
#include "school_screens/battle_view/units/battle_unit_view.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(VFXUltimate);
VH_REGISTER_COMPONENT(VFXMeleeAttack);
VH_REGISTER_COMPONENT(VFXAdditional);
VH_REGISTER_COMPONENT(VFXPlayDelayed);

namespace {

void HideManaTip() {
    if (battle::BattleData::TutorialIsNotFinished) {
        // TODO(TutorialOverlay): the tutorial's mana tip hides here once the overlay exists.
    }
}

}  // namespace

// The ultimate.

float VFXUltimate::Length() const {
    // A positive authored delay wins over the particles: with 1.5 here and particles of 3 seconds
    // the result is 1.5, and with the default 0 it is 3.
    if (_destroyDelay > 0.0f) {
        return _destroyDelay;
    }
    if (_particleSystem) {
        return _particleSystem->Duration();
    }
    return ParticlesDuration(GetNode());
}

void VFXUltimate::Play(BattleUnitView& unitView, BattleUnitView* targetUnitView, float animationDuration,
                       std::function<void(bool)> onEnd, const AbilityData* abilityData) {
    (void)animationDuration;
    const auto caster = unitView.Model();
    // A missing model counts as a dead caster.
    if (caster == nullptr || caster->IsDead()) {
        if (onEnd) {
            onEnd(false);  // the cast still runs and reports its end as well
        }
    }
    MirrorFor(unitView);
    _abilityData = abilityData;
    _unitView = &unitView;
    _targetUnitView = targetUnitView;
    // Kept for the whole run and not cleared after a call, so the receiver must accept more than
    // one report for one Play.
    _onEnd = std::move(onEnd);
    HideManaTip();
    // Started only after the units and the callback are stored, since StartPlay reads them from
    // the members.
    TimerManager::StartTimer(_animationStartDelay, *this, [this] { StartPlay(); });
    // Zero still shakes the camera; only a negative delay turns the shake off.
    if (_cameraShakeDelay >= 0.0f) {
        CameraShake();
    }
    if (_flash) {
        for (int i = 0; i < _flashCount; ++i) {
            // Flashes are timed from Play, not from StartPlay, so _animationStartDelay does not
            // shift them. With the default 0.1 start and 0.1 gap, a count of 3 gives flashes at
            // 0.1, 0.2 and 0.3 seconds.
            TimerManager::StartTimer(_flashStartDelay + _delayBetweenFlash * static_cast<float>(i), *this, [this] {
                if (BattleUnitView* view = _unitView.Get()) {
                    InstantiateFX(_flash.Get(), GetBonePosition(*view, Bone::Hand) + Mirrored(*view, _hitOffset),
                                  GetDirection(*view), true);
                }
            });
        }
    }
    // The layer changes at once, before the start delay has passed. Its counterpart,
    // SetVFXLayer(false), is in the Target case of StartPlay.
    if (_rotateTarget && targetUnitView != nullptr) {
        targetUnitView->SetVFXLayer(true);
    }
}

void VFXUltimate::PlaceCopy(glm::vec3 at, float length) {
    BattleUnitView* view = _unitView.Get();
    if (!_vfxObject || view == nullptr) {
        return;
    }
    Node* copy = EngineExtensionMethods::Copy(_vfxObject.Get(), view->Container(), _vfxObject->Name(), false);
    if (copy == nullptr) {
        return;
    }
    copy->SetParent(ViewRoot(), true);
    // Set after the change of parent, so this world position is the one that stays. The offset is
    // used as authored here, without the mirroring of the Source case.
    copy->SetWorldPosition(at + _startOffset);
    copy->SetActive(true);
    PlayParticles(*copy);
    // The copy has its own lifetime and does not depend on this node being hidden by End.
    copy->Destroy(length);
}

void VFXUltimate::StartPlay() {
    BattleUnitView* view = _unitView.Get();
    // If the caster went away during the delay, nothing is shown, no end timer starts and the
    // callback is not called from here.
    if (view == nullptr) {
        return;
    }
    BattleUnitView* target = _targetUnitView.Get();
    Node& node = GetNode();
    // Measured once, so the copies, the spin and the end timer all work with the same length.
    const float length = Length();
    switch (_vfxPosition) {
        case VFXPosition::Enemies:
        case VFXPosition::Allies:
            // One copy for each point; this component's own node is not placed or switched on for
            // these two kinds.
            for (const glm::vec3& point : GetPosition(_vfxPosition, *view, target)) {
                PlaceCopy(point, length);
            }
            break;
        case VFXPosition::Source:
            node.SetWorldPosition(view->GetWorldPosition() + Mirrored(*view, _startOffset));
            node.SetActive(true);
            PlayParticles(node);
            break;
        case VFXPosition::Target: {
            // Without a target the effect plays at the caster's position.
            const glm::vec3 at = target != nullptr ? target->GetWorldPosition() : view->GetWorldPosition();
            node.SetWorldPosition(at + _startOffset);
            node.SetActive(true);
            PlayParticles(node);
            if (_rotateTarget && target != nullptr) {
                target->RotateByUltimate(length, 5);
                // This timer uses _duration while the spin was given length, so the layer can be
                // restored before or after the general end timer fires.
                TimerManager::StartTimer(_duration, *this, [this] {
                    if (BattleUnitView* spun = _targetUnitView.Get()) {
                        spun->SetVFXLayer(false);
                    }
                    if (_onEnd) {
                        _onEnd(true);
                    }
                    GetNode().SetActive(false);
                });
            }
            break;
        }
        case VFXPosition::EnemiesCenter:
        case VFXPosition::AlliesCenter: {
            // Relies on GetPosition returning at least one point for the centre kinds, because
            // front() on an empty container is undefined.
            const glm::vec3 centre = GetPosition(_vfxPosition, *view, target).front();
            // Two visuals share the centre: the copy is shifted by _startOffset and the node
            // itself by _endOffset.
            PlaceCopy(centre, length);
            node.SetWorldPosition(centre + _endOffset);
            node.SetActive(true);
            PlayParticles(node);
            break;
        }
        case VFXPosition::MoveToTarget: {
            _position = GetBonePosition(*view, _sourceBone);
            node.SetWorldPosition(_position);
            node.SetActive(true);
            PlayParticles(node);
            // The destination is read once, so a target that moves later is not followed. Without
            // a target the tween runs from the start to the same point, and its completion still
            // shows the hit and reports.
            const glm::vec3 to = target != nullptr ? GetBonePosition(*target, _targetBone) : _position;
            // Ends an earlier flight first, so that two tweens never write _position in turn.
            _tweener.Kill();
            _tweener = Tween::Vec3(
                           *this, [this] { return _position; },
                           [this](glm::vec3 value) {
                               _position = value;
                               GetNode().SetWorldPosition(value);
                           },
                           to, _duration)
                           .SetEase(_ease)
                           .SetClock(TweenClock::Manual())
                           .OnComplete([this] {
                               // Spawned while the node still stands at the point of arrival,
                               // which gives the hit its place.
                               InstantiateFX(_hit.Get(), GetNode().WorldPosition(), Direction::Right, true);
                               if (_onEnd) {
                                   _onEnd(true);
                               }
                               GetNode().SetActive(false);
                           });
            break;
        }
        case VFXPosition::None:
            break;
    }
    // A tick duration above zero replaces the measured length: 4 against a length of 1.5 ends the
    // effect after 4 seconds. The timer starts for every target kind, so a move with _duration 0.5
    // and length 2 reports at 0.5 and again at 2.
    const float end = _byTickDuration > 0.0f ? _byTickDuration : length;
    TimerManager::StartTimer(end, *this, [this] { End(); });
}

void VFXUltimate::End() {
    if (_animator) {
        _animator->SetTrigger("end");  // its end event then hides the effect
    } else {
        GetNode().SetActive(false);
    }
    if (_onEnd) {
        _onEnd(true);
    }
}

// Needs no earlier Play: it stores no unit or callback and starts no timer, so nothing in this
// method ends the shield.
void VFXUltimate::StartShield(BattleUnitView& unitView) {
    Node& node = GetNode();
    node.SetParent(unitView.Container(), false);
    // Local to the unit's container, so the shield moves along with the unit.
    node.SetLocalPosition(_startOffset);
    node.SetActive(true);
    if (_particleSystem) {
        _particleSystem->SetEnabled(true);
        _particleSystem->Play();
    } else {
        PlayParticles(node);
    }
}

void VFXUltimate::HitShield() {
    if (_shield) {
        // _hitPosition is authored in the node's own space and turned into a world point at the
        // moment of the hit, so the ripple stays right after the unit has moved.
        _shield->Show(GetNode().TransformPoint(_hitPosition), _hitScale);
    }
}

void VFXUltimate::OnAnimatorEnd() {
    GetNode().SetActive(false);
}

// The melee blow.

void VFXMeleeAttack::Play(BattleUnitView& unitView, BattleUnitView* targetUnitView, float animationDuration,
                          std::function<void(bool)> onEnd) {
    // The extras are spawned right away, ahead of _animationStartDelay; one that carries a
    // VFXPlayDelayed then waits for its own delay.
    for (const Ref<Node>& additional : _additionals) {
        Node* copy = InstantiateFX(additional.Get(), _startFlashOffset, GetDirection(unitView), false);
        if (auto* delayed = copy != nullptr ? copy->GetComponent<VFXPlayDelayed>() : nullptr) {
            delayed->Play();
        }
    }
    EnableRenderers();
    _unitView = &unitView;
    _targetUnitView = targetUnitView;
    _startPlayTimer = TimerManager::StartTimer(
        _animationStartDelay, *this,
        [this, animationDuration, onEnd = std::move(onEnd)]() mutable { PlayStart(animationDuration, std::move(onEnd)); });
    // The inherited handle points to the stage in progress: the wind-up here, then the blow once
    // PlayStart replaces it.
    timer = _startPlayTimer;
    if (_cameraShakeDelay >= 0.0f) {
        CameraShake();
    }
}

void VFXMeleeAttack::PlayStart(float animationDuration, std::function<void(bool)> onEnd) {
    // The only place that reads the flag. A blow dismissed during the wind-up is destroyed here
    // without calling onEnd; one dismissed later runs to its end.
    if (_deleted) {
        GetNode().Destroy();
        return;
    }
    if (BattleUnitView* view = _unitView.Get()) {
        InstantiateFX(_flash.Get(), GetBonePosition(*view, Bone::Hand) + _startOffset, GetDirection(*view), true);
    }
    if (_playHit == PlayOn::Start) {
        ShowHit();
    }
    // Counted from the end of the wind-up: a start delay of 0.2 and an animation of 0.6 bring
    // onEnd 0.8 seconds after Play.
    _endPlayTimer = TimerManager::StartTimer(animationDuration, *this, [this, onEnd = std::move(onEnd)] {
        if (_playHit == PlayOn::Completed) {
            ShowHit();
        }
        if (onEnd) {
            onEnd(true);
        }
    });
    timer = _endPlayTimer;
}

void VFXMeleeAttack::ShowHit() {
    BattleUnitView* target = _targetUnitView.Get();
    // A target that has gone costs only the hit visual, since the end timer still reports.
    if (!_hit || target == nullptr) {
        return;
    }
    InstantiateFX(_hit.Get(), GetBonePosition(*target, Bone::Head) + _endHitOffset, GetDirection(*target), true);
}

bool VFXMeleeAttack::Dismiss() {
    // Leaves the node and the timers alone; PlayStart acts on the flag when the wind-up ends.
    _deleted = true;
    return true;
}

// The followers.

void VFXAdditional::Play(BattleUnitView& unitView, BattleUnitView* targetUnitView, std::function<void(bool)> onEnd) {
    (void)targetUnitView;
    (void)onEnd;
    _unitView = &unitView;
    MirrorFor(unitView);
    TimerManager::StartTimer(_animationStartDelay, *this, [this] {
        BattleUnitView* view = _unitView.Get();
        if (view == nullptr) {
            return;
        }
        // Raised only once the delay is over, which keeps LateUpdate from moving the node before
        // it is shown.
        _following = true;
        GetNode().SetWorldPosition(GetBonePosition(*view, _sourceBone) + Mirrored(*view, _startOffset));
        GetNode().SetActive(true);
        PlayParticles(GetNode());
    });
    // Scheduled from Play, so the delay is added in: 0.3 plus 1.0 removes the node after 1.3
    // seconds, leaving 1.0 in view.
    GetNode().Destroy(_animationStartDelay + _animationDuration);
}

void VFXAdditional::LateUpdate(const FrameTime& time) {
    (void)time;
    BattleUnitView* view = _unitView.Get();
    if (!_following || view == nullptr) {
        return;
    }
    // Reads the bone again each frame, after the same formula as the first placement, so the
    // effect does not jump when following begins.
    GetNode().SetWorldPosition(GetBonePosition(*view, _sourceBone) + Mirrored(*view, _startOffset));
}

void VFXPlayDelayed::Play() {
    TimerManager::StartTimer(_delay, *this, [this] {
        Node& node = GetNode();
        // Added to the current local position, so each further call shifts the node again. This
        // overload does not raise _following, so by itself it leaves the node where the offset put
        // it.
        node.SetLocalPosition(node.LocalPosition() + _offset);
        node.SetActive(true);
        PlayParticles(node);
    });
}

}  // namespace vh::battle_view
