#include "engine/animation/animation_step.h"

#include "engine/animation/animator.h"
#include "engine/figures/figure.h"
#include "engine/scene/world.h"

namespace vh {

int AnimationStep::Install(World& world) {
    return world.AddSystem(FrameStep::Animation, [&world](const FrameTime& time) {
        for (Animator* animator : world.FindObjectsOfType<Animator>()) {
            Ref<Animator> ref = animator;
            world.Guard("animator", [&] {
                if (ref && ref->ActiveAndEnabled()) {
                    ref->Advance(ref->Unscaled() ? time.unscaledDt : time.dt);
                }
            });
        }
        for (Figure* figure : world.FindObjectsOfType<Figure>()) {
            Ref<Figure> ref = figure;
            world.Guard("figure", [&] {
                if (ref && ref->ActiveAndEnabled()) {
                    ref->Advance(time.dt);
                }
            });
        }
    });
}

}  // namespace vh
