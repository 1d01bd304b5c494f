/*
 * Runs an effect from its settings to quads on screen. SetSettings builds one Layer, with pool and
 * clock, for the root and for each further layer; Play starts the clocks, and Advance moves the
 * living particles and then adds those that have come due. Draw and PaintInCanvas both take their
 * quads from ForEachQuad and differ in where they send them. Settings must be in place before
 * Play, which otherwise does nothing. Each layer's `alive` count has to match the flags in its
 * pool, because emission, drawing and visibility trust it.
 */
#include "engine/particles/particle_emitter.h"

#include <cmath>
#include <numbers>

#include "base/logging/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_painter.h"

namespace vh {

VH_REGISTER_COMPONENT(ParticleEmitter);

// Members not listed here start at their defaults, so the copy is stopped, at time 0, and takes a
// fresh seed on its first Play. A new field that copies should share has to be added by hand.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : ComponentOf<ParticleEmitter>(other),
      Drawable(other),
      _effect(other._effect),
      _sortingLayer(other._sortingLayer),
      _orderInLayer(other._orderInLayer),
      _rate(other._rate),
      _radius(other._radius) {
    SetSettings(other._settings);
}

void ParticleEmitter::Awake() {
    // Settings given beforehand win over the effect path, so a copy of a loaded emitter does not
    // load again.
    if (!_settings && !_effect.empty()) {
        auto settings = EmitterSettings::Load(_effect);
        if (!settings) {
            Log::ErrorOnce(fmt::format("emitter on '{}': effect '{}' did not load", GetNode().Path(), _effect));
        }
        SetSettings(std::move(settings));
    }
    if (_settings && _settings->playOnAwake) {
        Play(false);
    }
}

// Layers hold raw pointers into the settings tree, which `_settings` keeps alive, so the two are
// replaced together. Living particles are dropped and emission stops until the next Play; the rate
// and radius overrides stay.
void ParticleEmitter::SetSettings(std::shared_ptr<const EmitterSettings> settings) {
    _settings = std::move(settings);
    _layers.clear();
    _emitting = false;
    if (!_settings) {
        return;
    }
    const auto add = [this](const EmitterSettings& layer) {
        Layer& state = _layers.emplace_back();
        state.settings = &layer;
        // The whole pool is allocated here, and Emit only reuses dead slots.
        state.pool.assign(static_cast<std::size_t>(layer.maxParticles), Particle{});
    };
    // The root must come first: Advance treats index 0 as the layer that takes the overrides.
    add(*_settings);
    for (const EmitterSettings& layer : _settings->layers) {
        add(layer);
    }
}

float ParticleEmitter::EmissionRate() const {
    return _rate.value_or(_settings ? _settings->rate : 0.0f);
}
float ParticleEmitter::ShapeRadius() const {
    return _radius.value_or(_settings ? _settings->radius : 0.0f);
}

std::size_t ParticleEmitter::ParticleCount() const {
    std::size_t count = 0;
    for (const Layer& layer : _layers) {
        count += layer.alive;
    }
    return count;
}

std::span<const Particle> ParticleEmitter::LayerPool(std::size_t index) const {
    return index < _layers.size() ? std::span<const Particle>(_layers[index].pool) : std::span<const Particle>();
}

template <typename Fn>
void ParticleEmitter::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleEmitter* emitter : GetNode().GetComponentsInChildren<ParticleEmitter>(true)) {
        fn(*emitter);
    }
}

// An emitter that still emits is left alone, clock included. After Stop or a natural end it starts
// again from 0, while particles from the earlier run live on.
void ParticleEmitter::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& emitter) {
        if (emitter._emitting || !emitter._settings) {
            return;
        }
        // Seeded once, so a replay continues the random sequence instead of repeating the same
        // particles.
        if (!emitter._seeded) {
            emitter._random.Seed(EffectRandom::NextSeed());
            emitter._seeded = true;
        }
        emitter._emitting = true;
        for (Layer& layer : emitter._layers) {
            layer.emitting = true;
        }
        emitter.SetTime(0.0f);
    });
}

void ParticleEmitter::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& emitter) {
        emitter._emitting = false;
        for (Layer& layer : emitter._layers) {
            layer.emitting = false;
        }
    });
}

// Leaves the clocks and emitting flags as they are, so a playing emitter fills its pool again.
void ParticleEmitter::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& emitter) {
        for (Layer& layer : emitter._layers) {
            for (Particle& particle : layer.pool) {
                particle.alive = false;
            }
            layer.alive = 0;
        }
    });
}

// Leaves the emitting flags alone, so moving an ended effect back to 0 does not restart it; Play
// does both.
void ParticleEmitter::SetTime(float seconds) {
    _time = std::max(0.0f, seconds);
    for (Layer& layer : _layers) {
        SetLayerTime(layer, static_cast<float>(_time));
    }
}

void ParticleEmitter::SetLayerTime(Layer& layer, float seconds) {
    // With a delay of 0.5, second 0 puts the layer at -0.5 with its mark at -1, and second 2 puts
    // both at 1.5, so bursts up to 1.5 are skipped rather than fired late.
    layer.time = static_cast<double>(seconds) - layer.settings->delay;
    layer.burstMark = layer.time > 0.0 ? layer.time : -1.0;  // from the start, a burst at 0 comes too
    layer.owed = 0.0;
}

void ParticleEmitter::Advance(float seconds) {
    if (!_settings || seconds < 0.0f) {
        return;
    }
    if (_emitting) {
        _time += seconds;
    }
    const float scale = FollowedScale();
    bool emitting = false;
    // Layers that have stopped emitting are stepped too, so that their living particles move and
    // die.
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        AdvanceLayer(_layers[i], i == 0, seconds, scale);
        emitting = emitting || _layers[i].emitting;
    }
    _emitting = emitting;
}

float ParticleEmitter::FollowedScale() const {
    if (!_settings || !_settings->followScale || Stage() != DrawStage::World) {
        return 1.0f;  // under a canvas the painter scales the effect already
    }
    const glm::vec3 scale = GetNode().LossyScale();
    // The mean of both axes without sign: a scale of (3, 1) gives 2, and a mirrored node keeps a
    // positive size.
    return (std::abs(scale.x) + std::abs(scale.y)) * 0.5f;
}

void ParticleEmitter::AdvanceLayer(Layer& layer, bool root, float seconds, float scale) {
    // Comes before emission, so newborn particles are not moved or aged in the step that bears
    // them.
    Simulate(layer, seconds, scale);
    if (!layer.emitting) {
        return;
    }
    const EmitterSettings& s = *layer.settings;
    const double duration = s.duration;
    // A step that crosses the end of the delay pays only for the part after it: from -0.5 to 0.25
    // at a rate of 8, it owes 2 particles.
    const double before = std::max(0.0, layer.time);  // a delay still running emits nothing
    layer.time += seconds;
    double emitUntil = layer.time;
    // Returning before the mark moves keeps it at -1, so a burst at 0 still fires when the delay
    // ends.
    if (emitUntil < 0.0) {
        return;
    }
    if (!s.loop && layer.time >= duration) {
        emitUntil = duration;
        layer.emitting = false;
    }

    // Bursts whose time was passed, in every loop that was passed.
    int burst = 0;
    // The window excludes the mark and includes the end, so adjoining steps do not fire a burst
    // twice. With duration 1, bursts at 0 and 0.5 and a step from 0.9 to 2.2, loops 0 to 2 are
    // checked and those at 1, 1.5 and 2 fire.
    if (s.loop && duration > 0.0) {
        const auto first = static_cast<int64_t>(std::floor(std::max(0.0, layer.burstMark) / duration));
        const auto last = static_cast<int64_t>(std::floor(emitUntil / duration));
        for (int64_t loop = first; loop <= last; ++loop) {
            for (const auto& b : s.bursts) {
                const double at = static_cast<double>(loop) * duration + b.time;
                burst += (layer.burstMark < at && at <= emitUntil) ? b.count : 0;
            }
        }
    } else {
        // A looping layer of zero duration comes here as well, which avoids dividing by it.
        for (const auto& b : s.bursts) {
            burst += (layer.burstMark < b.time && b.time <= emitUntil) ? b.count : 0;
        }
    }
    layer.burstMark = emitUntil;

    const float rate = root ? EmissionRate() : s.rate;
    // The fraction is carried over: at a rate of 10 and steps of 0.125, each step adds 1.25, so
    // three steps emit one particle and the fourth emits two. The inner max matters when the clock
    // was set past a one-shot's duration, where the difference is negative.
    layer.owed += rate * std::max(0.0, emitUntil - before);
    const auto steady = static_cast<int>(std::floor(layer.owed));
    layer.owed -= steady;
    Emit(layer, root, burst + steady, scale);
}

void ParticleEmitter::Simulate(Layer& layer, float seconds, float scale) {
    // A local layer moves in the node's space, which carries the node's scale already.
    const glm::vec3 gravity = layer.settings->gravity * (layer.settings->local ? 1.0f : scale);
    const float drag = layer.settings->drag;
    // Exact for constant gravity and drag, whatever the step: with drag k the velocity eases toward g / k.
    const float fade = drag > 0.0f ? std::exp(-drag * seconds) : 1.0f;
    for (Particle& particle : layer.pool) {
        if (!particle.alive) {
            continue;
        }
        particle.age += seconds;
        // Dying before the move keeps age below lifetime for every living particle, so the life
        // used in drawing stays under 1.
        if (particle.age >= particle.lifetime) {
            particle.alive = false;
            --layer.alive;
            continue;
        }
        if (drag > 0.0f) {
            const glm::vec3 terminal = gravity / drag;
            // The part of the velocity above the terminal one decays, and this is its integral.
            // Without gravity, a particle thrown at 4 with drag 3 comes to rest 4/3 away.
            particle.position += terminal * seconds + (particle.velocity - terminal) * ((1.0f - fade) / drag);
            particle.velocity = terminal + (particle.velocity - terminal) * fade;
        } else {
            particle.position += particle.velocity * seconds + 0.5f * gravity * seconds * seconds;
            particle.velocity += gravity * seconds;
        }
        // Velocity turns by the same angle as position, so outward motion becomes a spiral. At 90
        // degrees a second, a step of 0.5 turns both by 45.
        if (layer.settings->orbit != 0.0f) {
            const float turn = glm::radians(layer.settings->orbit * seconds);
            const float c = std::cos(turn);
            const float sn = std::sin(turn);
            const glm::vec3 around = particle.position - layer.settings->offset;
            particle.position = layer.settings->offset +
                                glm::vec3(around.x * c - around.y * sn, around.x * sn + around.y * c, around.z);
            particle.velocity = {particle.velocity.x * c - particle.velocity.y * sn,
                                 particle.velocity.x * sn + particle.velocity.y * c, particle.velocity.z};
        }
        particle.rotation += particle.spin * seconds;
        // A particle almost at rest keeps its last heading, as the angle of a near-zero vector
        // would make an aligned quad jump.
        if (std::abs(particle.velocity.x) + std::abs(particle.velocity.y) > 1e-4f) {
            particle.heading = glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
        }
    }
}

void ParticleEmitter::Emit(Layer& layer, bool root, int count, float scale) {
    const EmitterSettings& s = *layer.settings;
    const Node& node = GetNode();
    const glm::quat turn = node.WorldRotation();
    const float radius = root ? ShapeRadius() : s.radius;
    const float direction = glm::radians(s.direction);
    const float dc = std::cos(direction);
    const float ds = std::sin(direction);
    const auto rotate = [&](glm::vec3 v) { return glm::vec3(v.x * dc - v.y * ds, v.x * ds + v.y * dc, v.z); };
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    std::vector<Particle>& pool = layer.pool;
    // The check on `alive` guarantees that the search below finds a dead slot, and keeps an empty
    // pool from reaching the modulo. Particles that do not fit are dropped, not owed to a later
    // step.
    for (int n = 0; n < count && layer.alive < pool.size(); ++n) {
        while (pool[layer.cursor].alive) {
            layer.cursor = (layer.cursor + 1) % pool.size();
        }
        Particle& particle = pool[layer.cursor];
        glm::vec3 offset{0.0f};
        glm::vec3 heading{0.0f, 1.0f, 0.0f};
        if (s.shape == EmitterShape::Cone) {
            const float spread = glm::radians(_random.Range(-s.angle, s.angle));
            offset = {_random.Range(-radius, radius), 0.0f, 0.0f};
            heading = {-std::sin(spread), std::cos(spread), 0.0f};
        } else {
            const float angle = _random.Range(0.0f, kTau);
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands
            // at half the radius, which encloses a quarter of the area. Without it they would
            // crowd the centre.
            const float distance = s.shape == EmitterShape::Ring ? radius : radius * std::sqrt(_random.Unit());
            heading = {std::cos(angle), std::sin(angle), 0.0f};
            offset = heading * distance;
        }
        const float speed = _random.Range(s.speed.low, s.speed.high);
        // A local particle stays in node space and takes the node's transform when drawn. A world
        // particle takes position, rotation and scale once, at birth, so later changes to the node
        // do not reach it.
        if (s.local) {
            particle.position = s.offset + rotate(offset);
            particle.velocity = rotate(heading) * speed;
        } else {
            particle.position = node.TransformPoint(s.offset + rotate(offset));
            particle.velocity = turn * rotate(heading) * (speed * scale);
        }
        particle.heading = glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
        particle.age = 0.0f;
        // Drawing divides age by this, so it must stay above zero.
        particle.lifetime = std::max(1e-4f, _random.Range(s.lifetime.low, s.lifetime.high));
        particle.size = _random.Range(s.size.low, s.size.high) * (s.local ? 1.0f : scale);
        particle.rotation = _random.Range(s.rotation.low, s.rotation.high);
        particle.spin = _random.Range(s.spin.low, s.spin.high);
        particle.alive = true;
        ++layer.alive;
    }
}

// --- Drawing ----------------------------------------------------------------------------------------------------

bool ParticleEmitter::IsVisible() const {
    return ActiveAndEnabled() && ParticleCount() > 0;
}

int ParticleEmitter::SortingLayer() const {
    return SortingLayers::Index(_sortingLayer);
}

DrawStage ParticleEmitter::Stage() const {
    return GetNode().GetComponentInParent<Canvas>() ? DrawStage::InCanvas : DrawStage::World;
}

template <typename Sink>
void ParticleEmitter::ForEachQuad(Sink&& sink) const {
    // Counter-clockwise from the lower left; `uvs` below and the triangle indices in PaintInCanvas
    // depend on this order.
    constexpr std::array<glm::vec2, 4> kCorners = {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                                                   glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, 0.5f)};
    for (const Layer& layer : _layers) {
        if (layer.alive == 0) {
            continue;
        }
        const EmitterSettings& s = *layer.settings;
        const SpriteHandle sprite = s.sprite.empty() ? nullptr : SpriteLibrary::Instance().Get(s.sprite);
        const TextureHandle texture = sprite ? sprite->Texture() : TextureHandle{};
        const Rect uv = sprite ? sprite->uv : Rect{0.0f, 0.0f, 1.0f, 1.0f};
        const std::array<glm::vec2, 4> uvs = {glm::vec2(uv.x, uv.Top()), glm::vec2(uv.Right(), uv.Top()),
                                              glm::vec2(uv.Right(), uv.y), glm::vec2(uv.x, uv.y)};
        const Node& node = GetNode();
        const glm::quat turn = node.WorldRotation();
        // A local layer is drawn where the node now is, at its scale when the effect follows it.
        const float localScale = s.local ? FollowedScale() : 1.0f;
        for (const Particle& particle : layer.pool) {
            if (!particle.alive) {
                continue;
            }
            glm::vec3 position = particle.position;
            float heading = particle.heading;
            if (s.local) {
                glm::vec3 around = position - s.offset;
                // Applied to the drawn position alone, so the simulated orbit stays a circle. With
                // the offset at height 1 and squash 0.5, a particle at height 3 is drawn at 2.
                around.y *= s.squash;
                position = node.TransformPoint(s.offset + around);
                const glm::vec3 motion = turn * particle.velocity;
                if (std::abs(motion.x) + std::abs(motion.y) > 1e-4f) {
                    heading = glm::degrees(std::atan2(motion.y, motion.x));
                }
            }
            const float life = particle.age / particle.lifetime;
            const float size = particle.size * localScale * s.SizeFactorAt(life);
            const glm::vec4 rgba = s.color * s.ColorAt(life);
            const Color32 color = Color32::From(Color{rgba.r, rgba.g, rgba.b, rgba.a});
            const float degrees = particle.rotation + (s.alignToVelocity ? heading : 0.0f);
            const float radians = glm::radians(degrees);
            // Sine and cosine carry the size, so one step turns and scales each corner. Aspect
            // widens the x side, which lies along the motion when aligned: size 0.2 with aspect 4
            // gives a streak 0.8 long and 0.2 thick.
            const float c = std::cos(radians) * size;
            const float sn = std::sin(radians) * size;
            std::array<WorldVertex, 4> quad;
            for (std::size_t i = 0; i < 4; ++i) {
                const glm::vec2 k{kCorners[i].x * s.aspect, kCorners[i].y};
                quad[i] = {position + glm::vec3(c * k.x - sn * k.y, sn * k.x + c * k.y, 0.0f), color, uvs[i]};
            }
            sink(texture, s.blend, quad);
        }
    }
}

void ParticleEmitter::Draw(DrawList& list) const {
    ForEachQuad([&](const TextureHandle& texture, BlendMode blend, const std::array<WorldVertex, 4>& quad) {
        list.AddWorldQuad(texture, blend, quad);
    });
}

void ParticleEmitter::PaintInCanvas(UiPainter& painter) const {
    static constexpr std::array<uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
    // A UI effect is authored in canvas units: sizes and paths scale round the emitter with the canvas, so it
    // looks the same at every screen size.
    const glm::vec3 origin = GetNode().WorldPosition();
    const glm::vec3 scale = GetNode().LossyScale();
    // The quad is taken by value because its corners are moved before painting.
    ForEachQuad([&](const TextureHandle& texture, BlendMode blend, std::array<WorldVertex, 4> quad) {
        for (WorldVertex& corner : quad) {
            corner.position = origin + (corner.position - origin) * scale;
        }
        painter.AddWorldTriangles(texture, blend, quad, kQuad);
    });
}

}  // namespace vh
