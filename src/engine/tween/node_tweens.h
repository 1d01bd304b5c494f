#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

#include "engine/tween/tween.h"

namespace vh {

class Node;

enum class Axis : uint8_t { X, Y, Z };

/// Tweens of a node's transform. Each is owned by the node and reads its start when it begins, after any delay.
namespace NodeTweens {

Tween MoveLocal(Node& node, glm::vec3 to, float seconds);
Tween MoveWorld(Node& node, glm::vec3 to, float seconds);
/// One axis of the local or world position; the other axes stay free for other tweens.
Tween MoveLocalAxis(Node& node, Axis axis, float to, float seconds);
Tween MoveWorldAxis(Node& node, Axis axis, float to, float seconds);
Tween ScaleTo(Node& node, glm::vec3 to, float seconds);
/// Turns the local rotation to another the shortest way.
Tween RotateTo(Node& node, glm::quat to, float seconds);
Tween RotateTo(Node& node, glm::vec3 eulerDegrees, float seconds);
/// Turns by Euler angles in the node's own axes, from wherever it stands when the tween begins; turns of more than
/// half a circle go the long way, as asked.
Tween RotateLocalBy(Node& node, glm::vec3 eulerDegrees, float seconds);

/// Pushes the local position by punch and springs back, vibrato swings in all, each smaller by elasticity (0..1).
Tween PunchPosition(Node& node, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Node& node, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
/// The punch in Euler degrees.
Tween PunchRotation(Node& node, glm::vec3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);

struct ShakeSettings {
    glm::vec3 strength{1.0f, 1.0f, 0.0f};  ///< the largest offset on each axis
    float vibrato = 10.0f;                 ///< shakes per second
    float randomness = 90.0f;              ///< degrees a shake may turn away from straight back, 0..180
    bool fadeOut = true;                   ///< each shake smaller than the last
};

/// Shakes the local position round where it stands and ends there. Draws from the tweens' own random stream, never
/// the game's.
Tween ShakePosition(Node& node, float seconds, const ShakeSettings& settings);
Tween ShakePosition(Node& node, float seconds, float strength, float vibrato = 10.0f, float randomness = 90.0f,
                    bool fadeOut = true);

}  // namespace NodeTweens

namespace detail {
void SeedShakeStream(uint32_t seed);
}

}  // namespace vh
