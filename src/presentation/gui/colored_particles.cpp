/*
 * Looks up the emitter on the component's own object when first played, keeps it, and activates
 * that object before starting the emitter.
 */
#include "presentation/gui/colored_particles.h"

#include "engine/particles/particle_emitter.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(ColoredParticles);

void ColoredParticles::Play() {
    if (!_particles) {
        _particles = Ref<ParticleEmitter>(GetNode().GetComponent<ParticleEmitter>());
    }
    _particles->GetNode().SetActive(true);
    _particles->Play();
}

}  // namespace vh
