#pragma once

namespace vh {

class World;

/// The frame's animation step: animators first (queued plays, exit then entry, transitions, clip events), then
/// skeletal figures, then particle emitters and ripples.
namespace AnimationStep {
/// Registers the step's systems with a world. Returns the system id.
int Install(World& world);
}  // namespace AnimationStep

}  // namespace vh
