#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"
#include "engine/render/vertex.h"
#include "engine/tween/curve.h"

namespace vh {

class DataFile;

/// A value drawn between two bounds for each particle; equal bounds give a constant.
struct ValueRange {
    float low = 0.0f;
    float high = 0.0f;
};

enum class EmitterShape : uint8_t {
    Circle,  ///< from a disc in the node's x-y plane, moving outwards
    Cone,    ///< from a disc across the node's x axis, moving along +y within the cone's half angle
    Ring,    ///< from the edge of a circle in the node's x-y plane, moving outwards
};
VH_ENUM(EmitterShape, Circle, Cone, Ring);

struct ColorKey {
    float time = 0.0f;  // 0..1 of a particle's life
    glm::vec4 color{1.0f};
};

/// How an effect emits and moves its particles, authored as data in assets/effects:
///
///     <Emitter duration="1" loop="false" rate="0" lifetime="0.4 0.8" speed="2 4" gravity="0 -6" size="0.1 0.2"
///              rotation="0 360" spin="-90 90" shape="Cone" radius="0.1" angle="25" blend="Additive" sprite="spark">
///       <Burst t="0" count="30"/>
///       <SizeOverLife curve="0 1; 1 0"/>
///       <ColorOverLife><Key t="0" color="#FFFFFF"/><Key t="1" color="#FF800000"/></ColorOverLife>
///       <Layer delay="0.1" offset="0 1" direction="180" drag="3" aspect="4" align="true" sprite="streak" .../>
///     </Emitter>
///
/// A <Layer> is a further emitter of the same effect, written with the same keys and children (but no layers of its
/// own), drawn over the ones before it. Each layer runs its own clock from the effect's start, `delay` seconds late,
/// and the effect's duration is the root's.
struct EmitterSettings {
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };

    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = true;
    float rate = 10.0f;  ///< particles per second
    std::vector<Burst> bursts;
    int maxParticles = 100;
    ValueRange lifetime{1.0f, 1.0f};
    ValueRange speed{1.0f, 1.0f};
    glm::vec3 gravity{0.0f};
    ValueRange size{0.1f, 0.1f};
    ValueRange rotation{0.0f, 0.0f};  ///< degrees at birth
    ValueRange spin{0.0f, 0.0f};      ///< degrees a second
    glm::vec4 color{1.0f};            ///< at birth, times the colour over life
    Curve sizeOverLife;               ///< a factor over 0..1 of the life; empty: 1
    std::vector<ColorKey> colorOverLife;
    EmitterShape shape = EmitterShape::Circle;
    float radius = 0.0f;
    float angle = 25.0f;  ///< the cone's half angle in degrees
    BlendMode blend = BlendMode::Alpha;
    std::string sprite;
    float delay = 0.0f;            ///< seconds after the effect starts before this layer emits
    glm::vec3 offset{0.0f};        ///< where the shape sits in the node's space
    float direction = 0.0f;        ///< degrees the shape is turned about the node's z axis
    float drag = 0.0f;             ///< the share of its speed a particle loses a second, continuously
    float aspect = 1.0f;           ///< a quad's width over its height (the size)
    bool alignToVelocity = false;  ///< a quad turns along its motion; `rotation` and `spin` add to that
    /// Particles live in the node's space and ride along when it moves (a projectile's head, a shield round a
    /// running unit); otherwise they are left in the world where they were born.
    bool local = false;
    float orbit = 0.0f;   ///< degrees a second that local particles circle the layer's offset in the x-y plane
    float squash = 1.0f;  ///< local particles' heights about the offset are drawn this much lower: a tilted orbit
    std::vector<EmitterSettings> layers;  ///< the further emitters drawn over this one (only on the root)
    /// Sizes, speeds and gravity follow the node's world scale (on the root, for every layer), so a grown or
    /// shrunk effect keeps its look; shapes and offsets always do, being in the node's space.
    bool followScale = false;

    /// The colour-over-life factor at a point of the life (0..1).
    [[nodiscard]] glm::vec4 ColorAt(float life) const;
    [[nodiscard]] float SizeFactorAt(float life) const;

    /// Reads an effect; each fault is one error with file and line and the rest loads. Null without an <Emitter>.
    [[nodiscard]] static std::shared_ptr<const EmitterSettings> Parse(DataFile& source);
    [[nodiscard]] static std::shared_ptr<const EmitterSettings> ParseText(std::string_view text, std::string name);
    [[nodiscard]] static std::shared_ptr<const EmitterSettings> Load(const std::string& path);
};

}  // namespace vh
