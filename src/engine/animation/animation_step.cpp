/*
 * Registers one system that advances the world's animated objects in the animation step of a
 * frame. Animators go first, then figures, particle emitters and shield ripples, so later kinds
 * see what the earlier ones changed in that frame.
 */
#include "engine/animation/animation_step.h"

#include "engine/animation/animator.h"
#include "engine/figures/figure.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/shield_ripple.h"
#include "engine/scene/world.h"

namespace vh {
namespace {

template <typename T>
void AdvanceAll(World& world, std::string_view what, float seconds) {
    for (T* found : *world.ObjectsOfType<T>()) {
        Ref<T> ref = found;
        world.Guard(what, [&] {
            // Tested just before the call, since an earlier object's Advance may have destroyed or
            // disabled this one.
            if (ref && ref->ActiveAndEnabled()) {
                ref->Advance(seconds);
            }
        });
    }
}

}  // namespace

int AnimationStep::Install(World& world) {
    // The lambda keeps a reference to world, which must outlive the registered system.
    return world.AddSystem(FrameStep::Animation, [&world](const FrameTime& time) {
        for (Animator* animator : *world.ObjectsOfType<Animator>()) {
            Ref<Animator> ref = animator;
            world.Guard("animator", [&] {
                if (ref && ref->ActiveAndEnabled()) {
                    // Only animators can choose unscaled time; the other three kinds always follow
                    // the scaled dt.
                    ref->Advance(ref->Unscaled() ? time.unscaledDt : time.dt);
                }
            });
        }
        for (Figure* figure : *world.ObjectsOfType<Figure>()) {
            Ref<Figure> ref = figure;
            world.Guard("figure", [&] {
                if (ref && ref->ActiveAndEnabled()) {
                    ref->Advance(time.dt);
                }
            });
        }
        AdvanceAll<ParticleEmitter>(world, "particle emitter", time.dt);
        AdvanceAll<ShieldRipple>(world, "shield ripple", time.dt);
    });
}

}  // namespace vh
