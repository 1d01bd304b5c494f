#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/particles/effect_random.h"
#include "engine/particles/emitter_settings.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace vh {

/// One particle of an emitter's pool, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    float rotation = 0.0f;  // degrees about the view axis
    float spin = 0.0f;      // degrees a second
    bool alive = false;
};

/// Emits particles as its settings say, from a pool that never grows past the settings' maximum, and draws them as
/// flat quads facing along the view axis. Particles are born in world space at the node and then move freely.
///
/// The emitter runs in the frame's animation step on scaled time and draws from its own generator, seeded from the
/// effects' random stream.
class ParticleEmitter final : public ComponentOf<ParticleEmitter>, public Drawable {
public:
    ParticleEmitter() = default;
    /// A copy has the same effect and settings, an empty pool and its own generator.
    ParticleEmitter(const ParticleEmitter& other);

    void SetSettings(std::shared_ptr<const EmitterSettings> settings);
    [[nodiscard]] const EmitterSettings* Settings() const { return _settings.get(); }

    /// Starts emitting from time 0, unless already emitting; with children, every emitter below does too.
    void Play(bool withChildren = true);
    /// Stops emitting; the living particles play out.
    void Stop(bool withChildren = true);
    /// Removes every particle now.
    void Clear(bool withChildren = true);
    /// Moves the emission clock (0: from the start, so the bursts come again).
    void SetTime(float seconds);
    [[nodiscard]] float Time() const { return static_cast<float>(_time); }
    [[nodiscard]] float Duration() const { return _settings ? _settings->duration : 0.0f; }

    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    /// Emitting, or particles still alive.
    [[nodiscard]] bool IsAlive() const { return _emitting || _alive > 0; }
    [[nodiscard]] std::size_t ParticleCount() const { return _alive; }
    /// The whole pool, dead particles included.
    [[nodiscard]] std::span<const Particle> Pool() const { return _pool; }

    void SetEmissionRate(float perSecond) { _rate = std::max(0.0f, perSecond); }
    [[nodiscard]] float EmissionRate() const;
    void SetShapeRadius(float radius) { _radius = std::max(0.0f, radius); }
    [[nodiscard]] float ShapeRadius() const;

    /// One step of emission and motion by the given scaled seconds.
    void Advance(float seconds);

    void Awake() override;

    // Drawable
    [[nodiscard]] const Node& DrawNode() const override { return GetNode(); }
    [[nodiscard]] bool IsVisible() const override;
    [[nodiscard]] int SortingLayer() const override;
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    void SetOrderInLayer(int order) { _orderInLayer = order; }
    [[nodiscard]] int OrderInLayer() const override { return _orderInLayer; }
    /// Under a canvas the effect is part of the UI: the canvas paints it in tree order, so it shows in front of the
    /// graphics before it and behind those after it, and no camera draws it again.
    [[nodiscard]] DrawStage Stage() const override;
    void Draw(DrawList& list) const override;
    void PaintInCanvas(UiPainter& painter) const override;

private:
    std::string _effect;  ///< effect file
    std::string _sortingLayer = "Default";
    int _orderInLayer = 0;
    VH_FIELDS(ParticleEmitter, _effect, _sortingLayer, _orderInLayer);

    template <typename Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void Emit(int count);
    void Simulate(float seconds);
    /// Every live particle as a world-space quad.
    template <typename Sink>
    void ForEachQuad(Sink&& sink) const;

    std::shared_ptr<const EmitterSettings> _settings;
    std::vector<Particle> _pool;
    std::size_t _alive = 0;
    std::size_t _cursor = 0;
    EffectGenerator _random;
    bool _seeded = false;
    bool _emitting = false;
    double _time = 0.0;
    double _burstMark = -1.0;  // bursts after this time are still to come
    double _owed = 0.0;        // fractional particles carried between steps
    std::optional<float> _rate;
    std::optional<float> _radius;
};

}  // namespace vh
