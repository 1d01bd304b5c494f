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

/// One particle of an emitter's pool, in world space (in the node's space for a local layer).
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    float rotation = 0.0f;  // degrees about the view axis
    float spin = 0.0f;      // degrees a second
    float heading = 0.0f;   // degrees of the last motion in the x-y plane, for quads that turn along it
    bool alive = false;
};

/// Emits particles as its settings say, from a pool that never grows past the settings' maximum, and draws them as
/// flat quads facing along the view axis. Particles are born in world space at the node and then move freely. An
/// effect with layers runs one pool and clock per layer, the root's first; the emission overrides (rate, radius)
/// act on the root's only.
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
    /// The effect's authored length: the root's duration, which its layers are written to fit in.
    [[nodiscard]] float Duration() const { return _settings ? _settings->duration : 0.0f; }

    /// Some layer still emits.
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    /// Emitting, or particles still alive.
    [[nodiscard]] bool IsAlive() const { return _emitting || ParticleCount() > 0; }
    /// The living particles of every layer.
    [[nodiscard]] std::size_t ParticleCount() const;
    /// The root's whole pool, dead particles included.
    [[nodiscard]] std::span<const Particle> Pool() const { return LayerPool(0); }
    /// The pool of layer `index` (0 the root, then the <Layer>s in order); empty past the last.
    [[nodiscard]] std::span<const Particle> LayerPool(std::size_t index) const;
    [[nodiscard]] std::size_t LayerCount() const { return _layers.size(); }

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

    /// One emitter of the effect with its own pool and clock.
    struct Layer {
        const EmitterSettings* settings = nullptr;
        std::vector<Particle> pool;
        std::size_t alive = 0;
        std::size_t cursor = 0;
        bool emitting = false;
        double time = 0.0;        // on the layer's own clock, negative while its delay runs
        double burstMark = -1.0;  // bursts after this time are still to come
        double owed = 0.0;        // fractional particles carried between steps
    };

    template <typename Fn>
    void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void AdvanceLayer(Layer& layer, bool root, float seconds, float scale);
    void Emit(Layer& layer, bool root, int count, float scale);
    static void Simulate(Layer& layer, float seconds, float scale);
    /// The factor on sizes, speeds and gravity: the node's world scale when the effect follows it, else 1.
    [[nodiscard]] float FollowedScale() const;
    void SetLayerTime(Layer& layer, float seconds);
    /// Every live particle as a world-space quad.
    template <typename Sink>
    void ForEachQuad(Sink&& sink) const;

    std::shared_ptr<const EmitterSettings> _settings;
    std::vector<Layer> _layers;
    EffectGenerator _random;
    bool _seeded = false;
    bool _emitting = false;
    double _time = 0.0;
    std::optional<float> _rate;
    std::optional<float> _radius;
};

}  // namespace vh
