/*
 * Plays effects that reach from an attacker to a target: a travelling shot, a laser drawn as a
 * growing line, and a beam that is switched on in place. Each Play stores the view and starts a
 * delay timer. When it fires, the travelling effect picks one mode (already in range, lightning,
 * simulated move or tweened flight), while the lasers first check for a cancel, a dead attacker
 * and a paused battle. Outcomes go back through onEnd, with false for a dead attacker. LateUpdate
 * keeps the ends on bones that move in the meantime.
 */
#include "school_screens/battle_view/fx/vfx_linear_move.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"
#include "engine/render/line_strip.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/tools/engine_extension_methods.h"
#include "school_screens/battle_view/field/battle_area_view.h"
#include "school_screens/battle_view/fx/vfx_ultimate.h"
#include "school_screens/battle_view/units/battle_unit_view.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(VFXLinearMove);
VH_REGISTER_COMPONENT(VFXBullyStrongLaser);
VH_REGISTER_COMPONENT(VFXLaser);

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// A missing view or model counts as dead, so callers need no null check of their own.
bool AttackerDead(const BattleUnitView* view) {
    const auto unit = view != nullptr ? view->Model() : nullptr;
    return unit == nullptr || unit->IsDead();
}

void HideManaTip() {
    if (battle::BattleData::TutorialIsNotFinished) {
        // TODO(TutorialOverlay): the tutorial's mana tip hides here once the overlay exists.
    }
}

}  // namespace

// The travelling effect.

VFXLinearMove::VFXLinearMove()
    : _endOffsetByPosition{{0, {0.0f, 3.0f, 0.0f}},
                           {1, {0.0f, 4.0f, 0.0f}},
                           {2, {0.0f, 5.0f, 0.0f}},
                           {3, {0.0f, 3.0f, 0.0f}},
                           {4, {0.0f, 4.0f, 0.0f}}} {}

glm::vec3 VFXLinearMove::GetLaserSimulationRotation(bool isAi) {
    return isAi ? glm::vec3(0.0f, 300.0f, -90.0f) : glm::vec3(0.0f, 90.0f, -90.0f);
}

// Read afresh from the bone on each call, so it follows the figure's animation. The offset is
// mirrored: (1, 0, 0) becomes (-1, 0, 0) for a computer unit. Without a view the answer is the
// world origin.
glm::vec3 VFXLinearMove::StartPoint() const {
    const BattleUnitView* view = _unitView.Get();
    return view != nullptr ? GetBonePosition(*view, _sourceBone) + Mirrored(*view, _startOffset) : glm::vec3(0.0f);
}

glm::vec3 VFXLinearMove::EndPoint() const {
    const BattleUnitView* target = _targetUnitView.Get();
    if (target == nullptr) {
        // Without a target the path has no length, and the effect ends where it starts.
        return StartPoint();
    }
    return GetBonePosition(*target, _targetBone) + _endOffset;
}

glm::vec3 VFXLinearMove::SimulatedPoint() const {
    const BattleUnitView* view = _unitView.Get();
    glm::vec3 point = StartPoint() + _simulationOffset;
    if (view != nullptr && view->IsAi()) {
        point += _aiSpecialOffset;
    }
    return point;
}

float VFXLinearMove::CurrentHeight() {
    // Guards the division below as well as skipping flat shots.
    if (_duration <= 0.0f || _height == 0.0f) {
        return 0.0f;
    }
    // The curve text is parsed on first use and the result kept; text that does not parse gives a
    // linear curve.
    if (!_curve) {
        _curve = Curve::Parse(_heightCurve).value_or(Curve::Linear());
    }
    // With height 2, duration 0.5 and 0.25 played, this is 2 times the curve's value at 0.5.
    return _height * _curve->Evaluate(_playedTime / _duration);
}

void VFXLinearMove::Play(BattleUnitView& unitView, BattleUnitView* targetUnitView, float animationDuration,
                         std::function<void(bool)> onEnd, const AbilityData* abilityData) {
    (void)animationDuration;
    // Must be set before CameraShake is called below, which does nothing without ability data.
    _abilityData = abilityData;
    MirrorFor(unitView);
    EnableRenderers();
    for (const Ref<Node>& additional : _additionals) {
        if (!additional) {
            continue;
        }
        // Each extra is copied under the attacker's node, and only a copy with a VFXAdditional
        // component is played.
        Node* copy = EngineExtensionMethods::Copy(additional.Get(), &unitView.GetNode(), additional->Name(), false);
        if (auto* follower = copy != nullptr ? copy->GetComponent<VFXAdditional>() : nullptr) {
            follower->Play(unitView, targetUnitView, nullptr);
        }
    }
    _unitView = &unitView;
    _targetUnitView = targetUnitView;
    _launched = false;
    // A charging effect shows at the bone before it flies. With a charge delay of 0.2 and a start
    // delay of 0.8, it is placed for the charge at 0.2 and launched at 0.8.
    if (_isCharge) {
        _chargeTimer = TimerManager::StartTimer(_chargeStartDelay, *this, [this] {
            // Zero marks the charge as begun: LateUpdate pins the node to the bone only while this
            // is above zero, and would otherwise keep pulling it back during the flight.
            _chargeStartDelay = 0.0f;
            GetNode().SetWorldPosition(StartPoint());
            GetNode().SetActive(true);
        });
    }
    // Anything but a charge stays hidden until Launch shows it.
    GetNode().SetActive(_isCharge);
    _startPlayTimer = TimerManager::StartTimer(_animationStartDelay, *this,
                                               [this, onEnd = std::move(onEnd)]() mutable { Launch(std::move(onEnd)); });
    timer = _startPlayTimer;
    // The delay counts from Play, not from the launch: a shake delay of 0.5 with a start delay of
    // 0.3 shakes 0.2 after the launch. The default of -1 means no shake.
    if (_cameraShakeDelay >= 0.0f) {
        CameraShake();
    }
}

// Runs when the start delay ends. The modes are tried in order, so an attack in range skips the
// rest and lightning wins over the simulated move; the flight is what remains.
void VFXLinearMove::Launch(std::function<void(bool)> onEnd) {
    _launched = true;
    for (const Ref<Node>& node : _setActiveOnPlay) {
        if (node) {
            node->SetActive(true);
        }
    }
    for (const Ref<Node>& node : _disableOnPlay) {
        if (node) {
            node->SetActive(false);
        }
    }
    BattleUnitView* view = _unitView.Get();
    BattleUnitView* target = _targetUnitView.Get();
    const float distance =
        view != nullptr && target != nullptr ? glm::distance(view->GetWorldPosition(), target->GetWorldPosition()) : 0.0f;
    // A range of 2 with the units 1.5 apart reports the landing at once, without a flight. Zero
    // turns the check off. A missing view gives distance 0, which any positive range accepts.
    if (_playTweenRange != 0.0f && distance <= _playTweenRange) {
        if (onEnd) {
            onEnd(true);
        }
        OnComplete();
        return;
    }
    Upscale(nullptr);
    Node& node = GetNode();
    const glm::vec3 start = StartPoint();
    // Lightning does not travel: the node stands at the start and the markers span the gap for the
    // whole of _duration.
    if (_isLightning) {
        node.SetWorldPosition(start);
        node.SetActive(true);
        PlayParticles(node);
        for (const Ref<Node>& marker : _lightningStart) {
            if (marker) {
                marker->SetWorldPosition(start);
            }
        }
        for (const Ref<Node>& marker : _lightningEnd) {
            if (marker) {
                marker->SetWorldPosition(EndPoint());
            }
        }
        // The receiver is told before OnComplete, so it acts before the hit is spawned and the
        // node hidden.
        timer = TimerManager::StartTimer(_duration, *this, [this, onEnd = std::move(onEnd)] {
            if (onEnd) {
                onEnd(true);
            }
            OnComplete();
        });
        return;
    }
    // The node stands at its simulated place while its particles suggest the movement. This mode
    // lasts _simulateDuration, not _duration.
    if (_simulateMove) {
        node.SetWorldPosition(SimulatedPoint());
        if (node.ChildCount() > 0) {
            node.Child(0).SetActive(true);
        }
        node.SetActive(true);
        PlayParticles(node);
        timer = TimerManager::StartTimer(_simulateDuration, *this, [this, onEnd = std::move(onEnd)] {
            if (onEnd) {
                onEnd(true);
            }
            OnComplete();
        });
        return;
    }
    if (AttackerDead(view) && onEnd) {
        onEnd(false);  // the shot flies on and reports its landing as well
    }
    InstantiateFX(_flash.Get(), start + _startFlashOffset, view != nullptr ? GetDirection(*view) : Direction::Right,
                  true);
    // The node must be at its start before TurnToward, which measures the angle from the node's
    // own position.
    node.SetWorldPosition(start);
    // The end is fixed here, so a target that moves later does not bend the path, though the
    // effect can still turn towards it.
    _to = EndPoint();
    if (_rotateToTarget) {
        TurnToward(_to);
    }
    node.SetActive(true);
    PlayParticles(node);
    // A pooled effect flies each launch from the start of its arc.
    _playedTime = 0.0f;
    // The tween's getter reads this field, so it must hold the start before the tween is made.
    _position = start;
    _tweener.Kill();
    _tweener = Tween::Vec3(
                   *this, [this] { return _position; },
                   [this](glm::vec3 value) {
                       // Keeps the straight line only. The arc's height is added when the node is
                       // placed, so it never builds up from step to step.
                       _position = value;
                       // A step taken during a pause moves neither the node nor the arc's clock.
                       if (IsPaused()) {
                           return;
                       }
                       if (_rotateToTarget && _updateRotation) {
                           if (BattleUnitView* aim = _targetUnitView.Get()) {
                               TurnToward(GetBonePosition(*aim, _targetBone));
                           }
                       }
                       _playedTime += GetWorld().Time().dt;
                       GetNode().SetWorldPosition(_position + glm::vec3(0.0f, CurrentHeight(), 0.0f));
                   },
                   _to, _duration)
                   .SetEase(Ease::Linear)
                   .SetClock(TweenClock::Manual())
                   .OnComplete([this, onEnd = std::move(onEnd)] {
                       if (onEnd) {
                           onEnd(true);
                       }
                       OnComplete();
                   });
}

// Turns about z in the xy plane, ignoring depth. From (0, 0) to (3, 3) the arc tangent is about
// 0.785 radians, so 45 degrees, or -45 when inverted. The x and y angles are kept, so a mirroring
// turn about y survives.
void VFXLinearMove::TurnToward(glm::vec3 point) {
    Node& node = GetNode();
    const glm::vec3 from = node.WorldPosition();
    float angle = std::atan2(point.y - from.y, point.x - from.x) * kDegreesPerRadian;
    if (_inverseRotate) {
        angle = -angle;
    }
    const glm::vec3 euler = node.LocalEulerAngles();
    node.SetLocalEulerAngles({euler.x, euler.y, angle});
}

// The common end of the launch modes. The target's place is read again, so the hit appears where
// the target is now. The hit offset is subtracted: (0, 1, 0) puts it one unit lower.
void VFXLinearMove::OnComplete() {
    if (_hit) {
        InstantiateFX(_hit.Get(), EndPoint() - _endHitOffset, Direction::Right, true);
    }
    if (_disableOnCompleted) {
        _tweener.Kill();
        if (_startPlayTimer) {
            _startPlayTimer->Stop();
        }
        // A charge delay longer than the start delay may still be running, and its callback would
        // show the node again.
        if (_chargeTimer) {
            _chargeTimer->Stop();
        }
        GetNode().SetActive(false);
    }
}

// Updates the modes that stay with a bone. The tweened flight has no branch here, because its
// tween places the node.
void VFXLinearMove::LateUpdate(const FrameTime& time) {
    (void)time;
    BattleUnitView* view = _unitView.Get();
    if (view == nullptr) {
        return;
    }
    Node& node = GetNode();
    if (_isLightning && _launched) {
        for (const Ref<Node>& marker : _lightningStart) {
            if (marker) {
                marker->SetWorldPosition(StartPoint());
            }
        }
        for (const Ref<Node>& marker : _lightningEnd) {
            if (marker) {
                marker->SetWorldPosition(EndPoint());
            }
        }
    } else if (_isCharge && _chargeStartDelay > 0.0f) {
        node.SetWorldPosition(StartPoint());
    } else if (_simulateMove && _launched) {
        node.SetWorldPosition(SimulatedPoint());
        if (!view->IsAi()) {
            glm::vec3 aim(0.0f);
            if (BattleAreaView* area = BattleAreaView::Current(); area != nullptr && area->EnemiesCenter() != nullptr) {
                aim = area->EnemiesCenter()->WorldPosition();
            }
            // The origin doubles as the sign that no centre was found, and the target's bone is
            // used in its place.
            if (aim == glm::vec3(0.0f) && _targetUnitView) {
                aim = GetBonePosition(*_targetUnitView, _targetBone);
            }
            const auto unit = view->Model();
            // The attacker's own field position picks the extra offset. With the default table
            // position 1 raises the aim by 4; a position without an entry leaves it as it is.
            const int slot = unit != nullptr ? unit->MetaUnit->FieldPos() : 0;
            if (const auto found = _endOffsetByPosition.find(slot); found != _endOffsetByPosition.end()) {
                aim += found->second;
            }
            TurnToward(aim);
        }
    }
}

void VFXLinearMove::SetPause(bool pause) {
    // Comes first because it sets the flag that the flight's setter reads.
    VFXBase::SetPause(pause);
    if (_tweener.IsActive()) {
        if (pause) {
            _tweener.Pause();
        } else {
            _tweener.Play();
        }
        return;
    }
    if (pause) {
        Dismiss();  // not launched yet, or standing still: a pause takes it away
    }
}

bool VFXLinearMove::Dismiss() {
    _tweener.Kill();
    if (_startPlayTimer) {
        _startPlayTimer->Stop();
    }
    if (_chargeTimer) {
        _chargeTimer->Stop();
    }
    // The object is destroyed, not hidden, so the effect must not be used after this. Nothing here
    // calls onEnd, so whoever dismisses a shot must not wait for its landing.
    GetNode().Destroy();
    return true;
}

// The strong laser.

void VFXBullyStrongLaser::Reset() {
    _currentOffset = glm::vec3(0.0f);
    if (_hitEffect) {
        _hitEffect->SetWorldPosition(glm::vec3(0.0f));
    }
    if (_flashEffect) {
        _flashEffect->SetWorldPosition(glm::vec3(0.0f));
    }
    // Two equal points collapse the line, so the beam of the last shot cannot show when the node
    // is next switched on.
    for (LineStrip* line : {_laser.Get(), _laserCenter.Get()}) {
        if (line != nullptr) {
            line->SetPoints({glm::vec3(0.0f), glm::vec3(0.0f)});
        }
    }
    _tweener.Kill();
    _tweenerOffset.Kill();
    VFXBase::Reset();
}

void VFXBullyStrongLaser::Play(BattleUnitView& view, Bone bone, glm::vec3 endPosition, float time,
                               std::function<void(bool)> onEnd, bool ultimate) {
    (void)time;
    // Clears what the last shot left before new state is stored; the view, bone and callback set
    // below replace the old ones.
    Reset();
    _canceled = false;
    _ultimate = ultimate;
    _bone = bone;
    _view = &view;
    _onEnd = std::move(onEnd);
    _position = GetBonePosition(view, bone) + _startOffset;
    // The end rests on the start through the delay, so the line has no length until it is drawn.
    _endPosition = _position;
    HideManaTip();
    // With Bone::None, LateUpdate skips the ends as well, and they are placed only once, by
    // DrawLine.
    if (bone != Bone::None) {
        PlaceEnds();
    }
    TimerManager::StartTimer(_animationStartDelay, *this, [this, endPosition] {
        // The timer's handle is not kept, so this flag is how Dismiss stops a shot that is still
        // waiting.
        if (_canceled) {
            return;
        }
        if (AttackerDead(_view.Get())) {
            if (_onEnd) {
                _onEnd(false);
            }
            return;
        }
        const auto battle = BattleUnitView::BattleModel();
        if (battle != nullptr && battle->Pause() && !_ultimate) {
            return;  // a normal laser that falls into a pause neither draws nor reports
        }
        _endPosition = _position;
        Tween::KillAll(*this);
        // Moves the far end from the bone to the target point, which makes the line grow. The node
        // is hidden before the callback runs, so a receiver that plays the laser again does not
        // have it hidden by this ending.
        _tweener = Tween::Vec3(
                       *this, [this] { return _position; },
                       [this](glm::vec3 value) {
                           _position = value;
                           _endPosition = value;
                       },
                       endPosition, _drawLineDuration)
                       .SetEase(Ease::Linear)
                       .SetClock(TweenClock::Manual())
                       .OnComplete([this] {
                           GetNode().SetActive(false);
                           if (_onEnd) {
                               _onEnd(true);
                           }
                       });
        // Must follow KillAll, which would otherwise end the offset tween started in here.
        DrawLine();
    });
    if (_cameraShakeDelay >= 0.0f) {
        CameraShake();
    }
}

void VFXBullyStrongLaser::DrawLine() {
    GetNode().SetActive(true);
    if (_laser) {
        _laser->GetNode().SetActive(true);
    }
    if (_laserCenter) {
        _laserCenter->GetNode().SetActive(_useCenter);
    }
    for (Node* end : {_hitEffect.Get(), _flashEffect.Get()}) {
        if (end != nullptr) {
            end->SetActive(true);
            PlayParticles(*end);
        }
    }
    // The tip drifts towards _endOffset while the line grows. Halfway from (0, 0, 0) to (6, 0, 0)
    // with an end offset of (0, 2, 0), the line ends at (3, 1, 0).
    _tweenerOffset = Tween::Vec3(
                         *this, [this] { return _currentOffset; }, [this](glm::vec3 value) { _currentOffset = value; },
                         _endOffset, _drawLineDuration)
                         .SetEase(Ease::Linear)
                         .SetClock(TweenClock::Manual());
    // Places the ends at once, without waiting for the next LateUpdate.
    PlaceEnds();
}

void VFXBullyStrongLaser::PlaceEnds() {
    BattleUnitView* view = _view.Get();
    if (view == nullptr) {
        return;
    }
    // Read from the bone each time, so the near end stays on a moving hand while the far end
    // follows the tweens.
    const glm::vec3 start = GetBonePosition(*view, _bone) + _startOffset;
    const glm::vec3 end = _endPosition + _currentOffset;
    if (_flashEffect) {
        _flashEffect->SetWorldPosition(start);
    }
    if (_hitEffect) {
        _hitEffect->SetWorldPosition(end);
    }
    for (LineStrip* line : {_laser.Get(), _laserCenter.Get()}) {
        if (line != nullptr) {
            // The points are world positions; in local space the node's own transform would be
            // applied on top of them.
            line->SetWorldSpace(true);
            line->SetPoints({start, end});
        }
    }
}

void VFXBullyStrongLaser::LateUpdate(const FrameTime& time) {
    (void)time;
    if (_bone != Bone::None) {
        PlaceEnds();
    }
}

bool VFXBullyStrongLaser::Dismiss() {
    if (_ultimate) {
        return false;
    }
    // Hidden and not destroyed, so the same laser can be played again. The callback is not called.
    GetNode().SetActive(false);
    _tweener.Kill();
    _tweenerOffset.Kill();
    _canceled = true;
    return true;
}

void VFXBullyStrongLaser::SetPause(bool pause) {
    for (Tween* tween : {&_tweener, &_tweenerOffset}) {
        // Finished or unstarted tweens are left alone. The start delay is not held here; Play's
        // callback deals with a delay that ends during a pause.
        if (tween->IsActive()) {
            pause ? tween->Pause() : tween->Play();
        }
    }
    VFXBase::SetPause(pause);
}

// The delayed beam.

void VFXLaser::Play(BattleUnitView& view, Bone bone, glm::vec3 endPosition, float time,
                    std::function<void(bool)> onEnd, bool ultimate) {
    (void)endPosition;
    (void)time;
    // The beam is hidden for the length of its delay, and the timer below shows it.
    Reset();
    _view = &view;
    _bone = bone;
    _onEnd = std::move(onEnd);
    _ultimate = ultimate;
    _canceled = false;
    HideManaTip();
    TimerManager::StartTimer(_animationStartDelay, *this, [this] {
        if (_canceled) {
            return;
        }
        // Checked after the delay, since the attacker can fall while the beam waits. The beam then
        // stays hidden and the receiver gets false.
        if (AttackerDead(_view.Get())) {
            if (_onEnd) {
                _onEnd(false);
            }
            return;
        }
        const auto battle = BattleUnitView::BattleModel();
        // No battle counts as not paused, and an ultimate shows even in a pause. Showing the beam
        // reports nothing from here.
        if (battle == nullptr || !battle->Pause() || _ultimate) {
            GetNode().SetActive(true);
        }
    });
    if (_cameraShakeDelay >= 0.0f) {
        CameraShake();
    }
}

bool VFXLaser::Dismiss() {
    if (_ultimate) {
        return false;
    }
    // Stops a beam whose delay is still running, which hiding the node alone would not do, since
    // the timer would show it again.
    _canceled = true;
    GetNode().SetActive(false);
    return true;
}

}  // namespace vh::battle_view
