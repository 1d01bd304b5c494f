/*
 * Holds a copy of a unit's figure and tilts it around z in a damped swing as the container is
 * moved. Init must run while the node has its authored scale, since PlayScale starts from zero and
 * grows back to the stored value. InitUnit fills the container, StarAt places and shows it, and
 * UpdateHanging then advances the swing by one step per call. Stop resets the swing and destroys
 * the copy.
 */
#include "school_client/components/drag_container.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "characters/visual/meta_unit_asset.h"
#include "engine/figures/figure_outline.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_clock.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/views/units/meta_unit_view.h"
#include "school_client/views/units/meta_unit_views.h"

namespace vh {

namespace {

constexpr float kRestEpsilon = 0.000001f;
// Movement per step, in the parent's units, above which the swing is started afresh.
constexpr float kJerkDistance = 0.05f;

}  // namespace

VH_REGISTER_COMPONENT(DragContainer);

DragContainer& DragContainer::Init() {
    if (Node* node = transform()) {
        _startScale = node->LocalScale();
    }
    return *this;
}

// Leaves the node active and a running scale tween untouched.
void DragContainer::Stop() {
    _targetAngle = 0.0f;
    _speed = 0.0f;
    _angle = 0.0f;
    if (Node* node = transform()) {
        node->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    if (MetaUnitView* copy = _unitView.Get()) {
        copy->Clear();
        copy->GetNode().Destroy();
    }
    _unitView = nullptr;
}

DragContainer& DragContainer::InitUnit(const MetaUnitModel& unit, std::optional<Direction> direction) {
    // The earlier copy goes first, so the container never holds two; if no new copy can be made it
    // stays empty.
    if (MetaUnitView* previous = _unitView.Get()) {
        previous->GetNode().Destroy();
    }
    _unitView = nullptr;
    Node* node = transform();
    if (node == nullptr) {
        return *this;
    }
    MetaUnitView* copy =
        MetaUnitViews::GetViewCopy(unit, direction.value_or(unit.Direction()), false, false, true, *node);
    if (copy == nullptr) {
        return *this;
    }
    copy->GetNode().SetParent(node, false);
    copy->GetNode().SetLocalPosition(glm::vec3(0.0f));
    if (characters::MetaUnitAsset* asset = copy->Asset()) {
        if (FigureOutline* outline = asset->Outline()) {
            outline->SetEnabled(true);
        }
    }
    copy->HideHealthBar();
    _unitView = copy;
    return *this;
}

DragContainer& DragContainer::PlayScale(float duration) {
    Node* node = transform();
    if (_dontScale || node == nullptr) {
        return *this;
    }
    _scale.Kill();
    // Set at once, not by the tween, so that the container is invisible during the delay too.
    node->SetLocalScale(glm::vec3(0.0f));
    // The callbacks hold a Ref and test it, because the node may be destroyed before the tween
    // ends.
    Ref<Node> target(node);
    _scale = Tween::Vec3(
                 *this, [target] { return target ? target->LocalScale() : glm::vec3(0.0f); },
                 [target](glm::vec3 scale) {
                     if (target) {
                         target->SetLocalScale(scale);
                     }
                 },
                 _startScale, duration)
                 .SetEase(Ease::InCubic)
                 .SetDelay(GameSettings::Meta().DragContainerScaleDelay())
                 .SetClock(TweenClock::Manual());
    return *this;
}

DragContainer& DragContainer::StarAt(glm::vec2 position) {
    Node* node = transform();
    if (node == nullptr) {
        return *this;
    }
    const glm::vec3 local(position.x, position.y, node->LocalPosition().z);
    node->SetLocalPosition(local);
    // Makes the placement itself count as no movement; otherwise the jump here would set off a
    // swing.
    _prevPos = local;
    node->SetActive(true);
    return *this;
}

// With the default fields, a step of 0.1 in x sets the angle to -4 and the target to 2.4. The
// angle then goes to -0.8 in the same call and to 3.2 in the next, which passes the target and
// flips it to -1.44. Two calls later the angle is -4.8, the new target of 0.86 is under
// `_minAngle`, and the swing ends at 0.
void DragContainer::UpdateHanging(float /*deltaTime*/) {
    Node* node = transform();
    if (node == nullptr) {
        return;
    }
    const glm::vec3 position = node->LocalPosition();
    const glm::vec3 d = position - _prevPos;
    _prevPos = position;

    // The length covers all axes, but only x changes the angle. Each further jerk resets the speed
    // and the count of turns.
    if (glm::length(d) > kJerkDistance) {
        _angle = std::clamp(_angle - d.x * _k, -_maxAngle, _maxAngle);
        _speed = _minSpeed;
        _targetAngle = -_angle * _friction;
        _changeNum = _changeAngleNum;
    } else if (std::abs(_angle) <= kRestEpsilon && std::abs(_targetAngle) <= kRestEpsilon) {
        return;
    }

    if (_targetAngle != _angle) {
        _speed = std::clamp(_speed * _acceleration, _minSpeed, _maxSpeed);
        _angle += _targetAngle > _angle ? _speed : -_speed;
    }

    const bool reached = _targetAngle < 0.0f ? _angle <= _targetAngle : _angle >= _targetAngle;
    if (reached) {
        _targetAngle = -_targetAngle * _friction;
        --_changeNum;
        if (std::abs(_targetAngle) < _minAngle) {
            _angle = 0.0f;
            _targetAngle = 0.0f;
        } else {
            // The default count of 3 reaches 0 at the third turn, which damps the target a second
            // time. The fourth sets it to 0, so the swing ends at the next one even if `_minAngle`
            // is tiny.
            if (_changeNum == 0) {
                _targetAngle *= _friction;
            }
            if (_changeNum < 0) {
                _targetAngle = 0.0f;
            }
        }
    }

    glm::vec3 euler = node->LocalEulerAngles();
    euler.z = _angle;
    node->SetLocalEulerAngles(euler);
}

}  // namespace vh
