#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "core/enums/room_enums.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {

class ParticleEmitter;

/// The smoke over a room while it is built or upgraded. A two-cell room smokes thinly over a small spot, a four-cell
/// one densely over a wider one; other sizes keep the template's smoke.
class Room_Building_VFX final : public ComponentOf<Room_Building_VFX, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "Room_Building_VFX";

    static constexpr float SMALL_RATE = 50.0f;
    static constexpr float SMALL_RADIUS = 0.5f;
    static constexpr float MEDIUM_RATE = 100.0f;
    static constexpr float MEDIUM_RADIUS = 1.3f;

    /// Moves to the middle of the room's area (it is made at the room's corner) and fits the smoke to its size.
    void Init(float width, float height, RoomSize size);
    [[nodiscard]] ParticleEmitter* Smoke() const { return _smokeParticle.Get(); }

private:
    Ref<ParticleEmitter> _smokeParticle;
    VH_FIELDS(Room_Building_VFX, _smokeParticle);
};

}  // namespace vh
