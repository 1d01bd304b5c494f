#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/reflection.h"

namespace vh {

/// The standard easing functions. Each maps progress 0..1 to eased progress, 0 to 0 and 1 to 1.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
VH_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
        OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
        InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// The ease a tween gets when none is chosen.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for progress t in 0..1.
[[nodiscard]] float Evaluate(Ease ease, float t);

/// An ease by the name content writes: "OutQuad", "outQuad", "out-quad" and "out_quad" all name the same one.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

}  // namespace vh
