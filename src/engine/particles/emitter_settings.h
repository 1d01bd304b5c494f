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
};
VH_ENUM(EmitterShape, Circle, Cone);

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
///     </Emitter>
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

    /// The colour-over-life factor at a point of the life (0..1).
    [[nodiscard]] glm::vec4 ColorAt(float life) const;
    [[nodiscard]] float SizeFactorAt(float life) const;

    /// Reads an effect; each fault is one error with file and line and the rest loads. Null without an <Emitter>.
    [[nodiscard]] static std::shared_ptr<const EmitterSettings> Parse(DataFile& source);
    [[nodiscard]] static std::shared_ptr<const EmitterSettings> ParseText(std::string_view text, std::string name);
    [[nodiscard]] static std::shared_ptr<const EmitterSettings> Load(const std::string& path);
};

}  // namespace vh
