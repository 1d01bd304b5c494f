/*
 * Centres the building smoke on a room and sets its rate and radius by room size.
 */
#include "school_client/views/rooms/room_building_vfx.h"

#include <glm/vec3.hpp>

#include "engine/particles/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(Room_Building_VFX);

void Room_Building_VFX::Init(float width, float height, RoomSize size) {
    Node& node = GetNode();
    // The shift is added to the present position, so Init belongs once per copy: a 4 by 2 room at
    // (10, 0) puts it at (12, 1), and a second call would move it again.
    node.SetLocalPosition(node.LocalPosition() + glm::vec3(width * 0.5f, height * 0.5f, 0.0f));
    ParticleEmitter* smoke = Smoke();
    if (smoke == nullptr) {
        return;
    }
    if (size == RoomSize::Medium) {
        smoke->SetEmissionRate(MEDIUM_RATE);
        smoke->SetShapeRadius(MEDIUM_RADIUS);
    } else if (size == RoomSize::Small) {
        smoke->SetEmissionRate(SMALL_RATE);
        smoke->SetShapeRadius(SMALL_RADIUS);
    }
}

}  // namespace vh
