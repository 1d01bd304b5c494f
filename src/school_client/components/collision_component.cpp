/*
 * Turns a screen point into a world ray and finds the touchable object or room it meets. RayFor
 * builds the ray from the camera cached in Start, and both public queries give null when it fails.
 * Touches try the items layer before the rooms layer, while the room query looks at rooms alone.
 */
#include "school_client/components/collision_component.h"

#include <glm/geometric.hpp>

#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/views/scene_layers.h"
#include "school_client/views/touch_target.h"

namespace vh {

void CollisionComponent::Start() {
    _camera = GameCamera::EngineCamera();
}

// Fails, leaving `ray` untouched, when the camera is gone or no screen size source is set. Success
// also tells the callers that `_camera` can be dereferenced.
bool CollisionComponent::RayFor(glm::vec2 screenPoint, Ray& ray) const {
    const Camera* camera = _camera.Get();
    if (camera == nullptr || !GameCamera::ScreenSize) {
        return false;
    }
    ray = camera->View(GameCamera::ScreenSize()).ScreenPointToRay(screenPoint);
    return true;
}

ITouchable* CollisionComponent::LayerTest(World& world, const Ray& ray, uint32_t layerMask) {
    const std::vector<RaycastHit> hits = Raycast::All(world, ray, kMaxDistance, layerMask);
    if (hits.empty()) {
        return nullptr;
    }
    // With several hits, the one whose node's origin lies closest to the first hit's point wins,
    // so overlapping colliders resolve to the object centred nearest the touch. Squared distances
    // suffice for comparing, and a tie goes to the later hit.
    const RaycastHit* chosen = &hits.front();
    if (hits.size() > 1) {
        const glm::vec3 reference = hits.front().point;
        float best = 0.0f;
        bool first = true;
        for (const RaycastHit& hit : hits) {
            const glm::vec3 d = hit.node->WorldPosition() - reference;
            const float distance = glm::dot(d, d);
            if (first || distance <= best) {
                best = distance;
                chosen = &hit;
                first = false;
            }
        }
    }
    const auto* target = chosen->node->GetComponent<TouchTarget>();
    return target != nullptr ? target->Touchable : nullptr;
}

ITouchable* CollisionComponent::Collided(World& world, const Ray& ray) {
    if (ITouchable* item = LayerTest(world, ray, ITEMS_LAYER)) {
        return item;
    }
    // Reached also when the chosen item has no TouchTarget.
    return LayerTest(world, ray, ROOMS_LAYER);
}

RoomModel* CollisionComponent::CollidedRoom(World& world, const Ray& ray) {
    const std::optional<RaycastHit> hit = Raycast::Nearest(world, ray, kMaxDistance, ROOMS_LAYER);
    if (!hit) {
        return nullptr;
    }
    // Only the nearest hit counts: if it carries no room, nothing behind it is tried.
    const auto* target = hit->node->GetComponent<TouchTarget>();
    return target != nullptr ? dynamic_cast<RoomModel*>(target->Model.Get()) : nullptr;
}

ITouchable* CollisionComponent::GetCollided(glm::vec2 screenPoint) const {
    Ray ray;
    return RayFor(screenPoint, ray) ? Collided(_camera->GetWorld(), ray) : nullptr;
}

RoomModel* CollisionComponent::GetCollidedRoom(glm::vec2 screenPoint) const {
    Ray ray;
    return RayFor(screenPoint, ray) ? CollidedRoom(_camera->GetWorld(), ray) : nullptr;
}

}  // namespace vh
