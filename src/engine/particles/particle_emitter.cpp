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

void ParticleEmitter::SetSettings(std::shared_ptr<const EmitterSettings> settings) {
    _settings = std::move(settings);
    _pool.assign(_settings ? static_cast<std::size_t>(_settings->maxParticles) : 0u, Particle{});
    _alive = 0;
    _cursor = 0;
    _emitting = false;
}

float ParticleEmitter::EmissionRate() const {
    return _rate.value_or(_settings ? _settings->rate : 0.0f);
}
float ParticleEmitter::ShapeRadius() const {
    return _radius.value_or(_settings ? _settings->radius : 0.0f);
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

void ParticleEmitter::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& emitter) {
        if (emitter._emitting || !emitter._settings) {
            return;
        }
        if (!emitter._seeded) {
            emitter._random.Seed(EffectRandom::NextSeed());
            emitter._seeded = true;
        }
        emitter._emitting = true;
        emitter.SetTime(0.0f);
    });
}

void ParticleEmitter::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& emitter) { emitter._emitting = false; });
}

void ParticleEmitter::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleEmitter& emitter) {
        for (Particle& particle : emitter._pool) {
            particle.alive = false;
        }
        emitter._alive = 0;
    });
}

void ParticleEmitter::SetTime(float seconds) {
    _time = std::max(0.0f, seconds);
    _burstMark = _time > 0.0 ? _time : -1.0;  // from the start, a burst at 0 comes too
    _owed = 0.0;
}

void ParticleEmitter::Advance(float seconds) {
    if (!_settings || seconds < 0.0f) {
        return;
    }
    Simulate(seconds);
    if (!_emitting) {
        return;
    }
    const EmitterSettings& s = *_settings;
    const double duration = s.duration;
    const double before = _time;
    _time += seconds;
    double emitUntil = _time;
    if (!s.loop && _time >= duration) {
        emitUntil = duration;
        _emitting = false;
    }

    // Bursts whose time was passed, in every loop that was passed.
    int burst = 0;
    if (s.loop && duration > 0.0) {
        const auto first = static_cast<int64_t>(std::floor(std::max(0.0, _burstMark) / duration));
        const auto last = static_cast<int64_t>(std::floor(emitUntil / duration));
        for (int64_t loop = first; loop <= last; ++loop) {
            for (const auto& b : s.bursts) {
                const double at = static_cast<double>(loop) * duration + b.time;
                burst += (_burstMark < at && at <= emitUntil) ? b.count : 0;
            }
        }
    } else {
        for (const auto& b : s.bursts) {
            burst += (_burstMark < b.time && b.time <= emitUntil) ? b.count : 0;
        }
    }
    _burstMark = emitUntil;

    _owed += EmissionRate() * std::max(0.0, emitUntil - before);
    const auto steady = static_cast<int>(std::floor(_owed));
    _owed -= steady;
    Emit(burst + steady);
}

void ParticleEmitter::Simulate(float seconds) {
    const glm::vec3 gravity = _settings->gravity;
    for (Particle& particle : _pool) {
        if (!particle.alive) {
            continue;
        }
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            particle.alive = false;
            --_alive;
            continue;
        }
        // Exact for constant gravity, whatever the step.
        particle.position += particle.velocity * seconds + 0.5f * gravity * seconds * seconds;
        particle.velocity += gravity * seconds;
        particle.rotation += particle.spin * seconds;
    }
}

void ParticleEmitter::Emit(int count) {
    const EmitterSettings& s = *_settings;
    const Node& node = GetNode();
    const glm::quat turn = node.WorldRotation();
    const float radius = ShapeRadius();
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    for (int n = 0; n < count && _alive < _pool.size(); ++n) {
        while (_pool[_cursor].alive) {
            _cursor = (_cursor + 1) % _pool.size();
        }
        Particle& particle = _pool[_cursor];
        glm::vec3 offset{0.0f};
        glm::vec3 direction{0.0f, 1.0f, 0.0f};
        if (s.shape == EmitterShape::Circle) {
            const float angle = _random.Range(0.0f, kTau);
            const float distance = radius * std::sqrt(_random.Unit());
            direction = {std::cos(angle), std::sin(angle), 0.0f};
            offset = direction * distance;
        } else {
            const float spread = glm::radians(_random.Range(-s.angle, s.angle));
            offset = {_random.Range(-radius, radius), 0.0f, 0.0f};
            direction = {-std::sin(spread), std::cos(spread), 0.0f};
        }
        particle.position = node.TransformPoint(offset);
        particle.velocity = turn * direction * _random.Range(s.speed.low, s.speed.high);
        particle.age = 0.0f;
        particle.lifetime = std::max(1e-4f, _random.Range(s.lifetime.low, s.lifetime.high));
        particle.size = _random.Range(s.size.low, s.size.high);
        particle.rotation = _random.Range(s.rotation.low, s.rotation.high);
        particle.spin = _random.Range(s.spin.low, s.spin.high);
        particle.alive = true;
        ++_alive;
    }
}

// --- Drawing ----------------------------------------------------------------------------------------------------

bool ParticleEmitter::IsVisible() const {
    return ActiveAndEnabled() && _alive > 0;
}

int ParticleEmitter::SortingLayer() const {
    return SortingLayers::Index(_sortingLayer);
}

DrawStage ParticleEmitter::Stage() const {
    return GetNode().GetComponentInParent<Canvas>() ? DrawStage::InCanvas : DrawStage::World;
}

template <typename Sink>
void ParticleEmitter::ForEachQuad(Sink&& sink) const {
    const EmitterSettings& s = *_settings;
    const SpriteHandle sprite = s.sprite.empty() ? nullptr : SpriteLibrary::Instance().Get(s.sprite);
    const TextureHandle texture = sprite ? sprite->Texture() : TextureHandle{};
    const Rect uv = sprite ? sprite->uv : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const std::array<glm::vec2, 4> uvs = {glm::vec2(uv.x, uv.Top()), glm::vec2(uv.Right(), uv.Top()),
                                          glm::vec2(uv.Right(), uv.y), glm::vec2(uv.x, uv.y)};
    constexpr std::array<glm::vec2, 4> kCorners = {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                                                   glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, 0.5f)};
    for (const Particle& particle : _pool) {
        if (!particle.alive) {
            continue;
        }
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * s.SizeFactorAt(life);
        const glm::vec4 rgba = s.color * s.ColorAt(life);
        const Color32 color = Color32::From(Color{rgba.r, rgba.g, rgba.b, rgba.a});
        const float radians = glm::radians(particle.rotation);
        const float c = std::cos(radians) * size;
        const float sn = std::sin(radians) * size;
        std::array<WorldVertex, 4> quad;
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 k = kCorners[i];
            quad[i] = {particle.position + glm::vec3(c * k.x - sn * k.y, sn * k.x + c * k.y, 0.0f), color, uvs[i]};
        }
        sink(texture, s.blend, quad);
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
    ForEachQuad([&](const TextureHandle& texture, BlendMode blend, std::array<WorldVertex, 4> quad) {
        for (WorldVertex& corner : quad) {
            corner.position = origin + (corner.position - origin) * scale;
        }
        painter.AddWorldTriangles(texture, blend, quad, kQuad);
    });
}

}  // namespace vh
