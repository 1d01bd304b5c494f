#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "base/ref.h"
#include "core/framework/model_base.h"

namespace vh {

class Camera;
class ITouchable;
class MetaModel;
class RoomModel;
class World;
struct Ray;

/// Ray casts into the scene: the unit and room under a screen point.
class CollisionComponent final : public ComponentBaseOf<MetaModel> {
public:
    /// Rays reach no farther than this, in world units.
    static constexpr float kMaxDistance = 100.0f;

    explicit CollisionComponent(MetaModel& model) : ComponentBaseOf(model) {}

    /// Takes the scene's camera.
    void Start() override;

    /// The touchable under a screen point: units before rooms.
    [[nodiscard]] ITouchable* GetCollided(glm::vec2 screenPoint) const;
    /// The client room under a screen point.
    [[nodiscard]] RoomModel* GetCollidedRoom(glm::vec2 screenPoint) const;

    /// The touchable of one layer along a ray. Among several hits the one whose object lies nearest to the first
    /// hit's point wins, the later one on a tie; a hit object without a touch target hides the rest of the layer.
    [[nodiscard]] static ITouchable* LayerTest(World& world, const Ray& ray, uint32_t layerMask);
    /// The touchable along a ray, items before rooms.
    [[nodiscard]] static ITouchable* Collided(World& world, const Ray& ray);
    /// The client room along a ray: the nearest room collider's target, if it names a client room.
    [[nodiscard]] static RoomModel* CollidedRoom(World& world, const Ray& ray);

private:
    [[nodiscard]] bool RayFor(glm::vec2 screenPoint, Ray& ray) const;

    Ref<Camera> _camera;
};

}  // namespace vh
