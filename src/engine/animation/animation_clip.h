#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/reflection.h"

namespace vh {

/// What a clip track keys on its node.
enum class ClipProperty : uint8_t {
    Active,    ///< the node's own active flag; stepped
    Position,  ///< local position
    Scale,     ///< local scale
    Rotation,  ///< local Euler angles in degrees
    Alpha,     ///< through the first AlphaTarget component
    Color,     ///< through the first ColorTarget component
    Field,     ///< a float field of a named component class, by its reflected name
};
VH_ENUM(ClipProperty, Active, Position, Scale, Rotation, Alpha, Color, Field);

struct ClipKey {
    float time = 0.0f;
    glm::vec4 value{0.0f};
};

struct ClipTrack {
    std::string path;  ///< node path below the animator's node; empty for the node itself
    ClipProperty property = ClipProperty::Position;
    std::string component;  ///< for Field: the component's class name
    std::string field;      ///< for Field: the field's name
    bool stepped = false;
    std::vector<ClipKey> keys;  // sorted by time

    /// The keyed value at a time: linear between keys (held when stepped), flat outside them.
    [[nodiscard]] glm::vec4 Sample(float time) const;
};

/// A named method call at a time of the clip, with an optional int.
struct ClipEvent {
    float time = 0.0f;
    std::string method;
    std::optional<int> argument;
};

/// Keyed changes of a screen's nodes over time, with events.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // sorted by time
};

}  // namespace vh
