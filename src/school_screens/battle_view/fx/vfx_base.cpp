/*
 * Turns a battle unit plus a bone or placement kind into world points, mirrors offsets and
 * rotations for the computer's side, and spawns sub-effects that destroy themselves after a fixed
 * delay. Derived effects leave their ability data and current timer in the base fields, where the
 * camera shake and the pause pick them up. Points are worked out from the live views on each call,
 * so a result is only as fresh as its call. Two small components at the end set a renderer's
 * sorting and forward an animator's end event.
 */
#include "school_screens/battle_view/fx/vfx_base.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/timer_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera_follow.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/tools/engine_extension_methods.h"
#include "school_screens/battle_view/field/battle_area_view.h"
#include "school_screens/battle_view/units/battle_unit_view.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(VFXPerUnit);
VH_REGISTER_COMPONENT(VFXLightning);
VH_REGISTER_COMPONENT(SetSortingLayer);
VH_REGISTER_COMPONENT(VFXAnimatorCallback);

void VFXBase::SetPause(bool pause) {
    _isPaused = pause;
    // Only the timer stored last is held, so a derived effect that moves to a new phase must put
    // that phase's timer in this field.
    if (timer != nullptr) {
        timer->SetIsPaused(pause);
    }
}

float VFXBase::CameraShake() {
    if (_abilityData == nullptr || !_abilityData->CameraShake) {
        return 0.0f;
    }
    BattleAreaView* area = BattleAreaView::Current();
    // Null when no battle area is current. The callback tests it again, because the shake starts
    // only after the delay.
    Ref<CameraFollow> shaker(area != nullptr ? area->Shaker() : nullptr);
    const float duration = _cameraShakeDuration;
    const float strength = _cameraShakeStrenght;
    TimerManager::StartTimer(_cameraShakeDelay, *this, [shaker, duration, strength] {
        if (!shaker || shaker->IsShaking()) {
            return;  // a shake asked for while another runs is dropped
        }
        std::optional<ShakePreset> preset = shaker->Presets().Find("BattleShakePreset");
        if (!preset) {
            return;
        }
        // The default strength 1 and duration -1 play the preset untouched. Strength 2 with
        // duration 0.5 doubles the strength and lasts 0.5, while strength 2 with duration -1 keeps
        // the preset's length. The changes go to a local copy, not to the stored preset.
        if (strength == 1.0f && duration <= -1.0f) {
            shaker->Shake(*preset);
            return;
        }
        // A strength of its own with the preset's length when no length is given.
        if (duration > 0.0f) {
            preset->duration = duration;
        }
        preset->strength *= strength;
        shaker->Shake(*preset);
    });
    return _cameraShakeDelay;
}

void VFXBase::Reset() {
    GetNode().SetActive(false);
}

glm::vec3 VFXBase::GetBonePosition(const BattleUnitView& view, Bone bone) {
    switch (bone) {
        case Bone::None:
            return view.GetWorldPosition();
        case Bone::Head:
        case Bone::Eye:
        case Bone::Body:
        case Bone::Hand:
        case Bone::Arm:
        case Bone::Item:
        case Bone::Drone:
            return view.GetBonePosition(bone);
    }
    // Only a bone without a case above gets here, such as an enumerator added later.
    throw std::out_of_range("bone");
}

Direction VFXBase::GetDirection(const BattleUnitView& view) {
    return view.IsAi() ? Direction::Left : Direction::Right;
}

// The half turn about y replaces the node's whole local rotation instead of adding to it, so
// turning left twice gives the same result as once.
void VFXBase::SetDirection(Node& transform, Direction direction) {
    if (direction == Direction::Left) {
        transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
}

// Only x changes sign: (2, 1, 0) becomes (-2, 1, 0) for Left and stays as it is for Right.
glm::vec3 VFXBase::CalcOffset(Direction direction, glm::vec3 offset) {
    if (direction == Direction::Left) {
        offset.x = -offset.x;
    }
    return offset;
}

glm::vec3 VFXBase::Mirrored(const BattleUnitView& view, glm::vec3 offset) {
    return CalcOffset(GetDirection(view), offset);
}

void VFXBase::MirrorFor(const BattleUnitView& view) {
    if (_setDirection) {
        SetDirection(GetNode(), GetDirection(view));
    }
}

std::vector<glm::vec3> VFXBase::GetPosition(VFXPosition position, const BattleUnitView& view,
                                            const BattleUnitView* target) {
    switch (position) {
        case VFXPosition::None:
            return {GetNode().WorldPosition()};
        case VFXPosition::Source:
            return {view.GetWorldPosition()};
        case VFXPosition::Target:
            // An effect aimed at a target falls back to the unit's own place when there is none.
            return {target != nullptr ? target->GetWorldPosition() : view.GetWorldPosition()};
        case VFXPosition::Enemies:
        case VFXPosition::Allies: {
            std::vector<glm::vec3> points;
            const auto battle = BattleUnitView::BattleModel();
            const auto unit = view.Model();
            // The group kinds can answer an empty list, here or when no member qualifies, so a
            // caller must not take the first point unchecked.
            if (battle == nullptr || unit == nullptr) {
                return points;
            }
            const bool enemies = position == VFXPosition::Enemies;
            battle::BattlePlayerModel& side = enemies ? battle->GetEnemy(*unit) : battle->GetOwner(*unit);
            for (const auto& member : side.Units) {
                // The enemies' places are those still standing; the allies' take in the fallen too.
                if (enemies && member->IsDead()) {
                    continue;
                }
                // A member without a view adds no point, so the list can be shorter than the side
                // and its indexes do not match the unit order.
                if (const BattleUnitView* other = BattleAreaView::ViewOf(*member)) {
                    points.push_back(other->GetWorldPosition());
                }
            }
            return points;
        }
        case VFXPosition::EnemiesCenter:
        case VFXPosition::AlliesCenter: {
            BattleAreaView* area = BattleAreaView::Current();
            if (area == nullptr) {
                return {view.GetWorldPosition()};
            }
            // The centres are named from the player's side; the computer's side sees them swapped.
            const bool enemies = (position == VFXPosition::EnemiesCenter) != view.IsAi();
            // For a computer unit asking for EnemiesCenter the test above is true != true, which
            // is false, so it gets the node named AlliesCenter.
            Node* centre = enemies ? area->EnemiesCenter() : area->AlliesCenter();
            return {centre != nullptr ? centre->WorldPosition() : glm::vec3(0.0f)};
        }
        default:
            throw std::out_of_range("position");
    }
}

Node* VFXBase::ViewRoot() {
    BattleAreaView* area = BattleAreaView::Current();
    // Without a battle area, loose copies go beside the effect, under its own parent.
    return area != nullptr ? &area->GetNode() : GetNode().Parent();
}

Node* VFXBase::InstantiateFX(const Node* source, glm::vec3 position, Direction direction, bool active) {
    if (source == nullptr) {
        return nullptr;
    }
    Node* parent = ViewRoot();
    Node* holder = nullptr;
    if (_setDirection && parent != nullptr) {
        // The turn goes on a holder, so the copy keeps its own local rotation and is mirrored
        // through its parent. For Right the holder is still made but stays unturned.
        holder = &parent->CreateChild("Parent: " + source->Name());
        SetDirection(*holder, direction);
        parent = holder;
    }
    Node* copy = EngineExtensionMethods::Copy(source, parent, source->Name(), false);
    if (copy == nullptr) {
        // Without this a failed copy would leave an empty holder in the scene.
        if (holder != nullptr) {
            holder->Destroy();
        }
        return nullptr;
    }
    // The place is set in world space after parenting, so the holder's turn does not shift it.
    copy->SetWorldPosition(position);
    copy->SetActive(active);
    if (active) {
        PlayParticles(*copy);
    }
    // The holder goes with its copy.
    (holder != nullptr ? holder : copy)->Destroy(VFX_DESTROY_DELAY);
    return copy;
}

// Scales the node from _upscale.x to _upscale.y and shifts it by the same amount along x, which
// keeps one edge still. For an object 2 wide at scale 1 growing to 1.5 towards the Right, x moves
// by 0.5 and the half width grows by 0.5, so the left edge stays put.
void VFXBase::Upscale(std::function<void()> onEnd) {
    if (_upscale == glm::vec2(1.0f, 1.0f) || !_upscaleObject) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    Node& node = GetNode();
    const float sign = _upscaleDirection == Direction::Right ? 1.0f : -1.0f;
    node.SetLocalScale(glm::vec3(_upscale.x));
    // An earlier growth is stopped first, or two tweens would write the same scale and position.
    _upscaleTween.Kill();
    _upscaleTween = Tween::Float(*this, _upscale.x, _upscale.y, _upscaleDuration,
                                 [this, sign](float a) {
                                     Node& self = GetNode();
                                     glm::vec3 position = self.LocalPosition();
                                     // The shift is measured against the scale of the previous
                                     // step, so the position must be set before the new scale; in
                                     // the other order the difference would be zero.
                                     position.x += sign * (a - self.LocalScale().x);
                                     self.SetLocalPosition(position);
                                     self.SetLocalScale(glm::vec3(a));
                                 })
                        .SetClock(TweenClock::Manual())
                        .OnComplete([this, onEnd = std::move(onEnd)] {
                            _upscaleTween.Kill();
                            if (onEnd) {
                                onEnd();
                            }
                        });
}

void VFXBase::EnableRenderers() {
    for (ParticleEmitter* emitter : GetNode().GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->SetEnabled(true);
    }
}

// An emitter on the node itself wins over those below it. Clearing and rewinding first lets a
// reused effect start from its beginning instead of going on where it stopped.
void VFXBase::PlayParticles(Node& node) {
    if (auto* emitter = node.GetComponent<ParticleEmitter>()) {
        emitter->Clear();
        emitter->SetTime(0.0f);
        emitter->Play();
        return;
    }
    if (auto* emitter = node.GetComponentInChildren<ParticleEmitter>(true)) {
        emitter->Clear();
        emitter->SetTime(0.0f);
        emitter->Play();
    }
}

float VFXBase::ParticlesDuration(const Node& node) {
    if (const auto* emitter = node.GetComponentInChildren<ParticleEmitter>(true)) {
        return emitter->Duration();
    }
    return 0.0f;
}

void SetSortingLayer::Set() {
    // Without a layer name the order is left alone too, so the renderer keeps its own settings.
    if (_sortingLayerName.empty() || !_renderer) {
        return;
    }
    _renderer->SetSortingLayerName(_sortingLayerName);
    _renderer->SetOrderInLayer(_orderInLayer);
}

void VFXAnimatorCallback::OnEnd() {
    if (_vfx) {
        // The base handler does nothing, so only an effect that overrides it reacts to the event.
        _vfx->OnAnimatorEnd();
    }
}

}  // namespace vh::battle_view
