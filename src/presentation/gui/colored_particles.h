#pragma once

#include <cstdint>
#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/particles/particle_emitter.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// A coloured UI particle effect; screens pick the effect of a colour and play it.
class ColoredParticles final : public ComponentOf<ColoredParticles, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ColoredParticles";
    enum class ParticlesColor : int32_t { None = 0, Yellow = 1, Blue = 2, Green = 3 };
    VH_ENUM_MEMBER(ParticlesColor, None, Yellow, Blue, Green);

    [[nodiscard]] ParticlesColor Color() const { return _color; }
    /// Shows the effect's object and plays it.
    void Play();

private:
    ParticlesColor _color = ParticlesColor::None;
    VH_FIELDS(ColoredParticles, _color);

    Ref<ParticleEmitter> _particles;
};

}  // namespace vh
