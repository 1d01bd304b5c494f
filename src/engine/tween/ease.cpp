/*
 * Computes eased progress from a small set of ease-in shapes. Evaluate clamps the progress, picks
 * the shape, and lets Out and InOut mirror it. Sine has its own formula for each form, and bounce
 * is built from its ease-out instead. Back and elastic results leave 0..1 on the way, so callers
 * must not rely on getting a fraction.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>
#include <string>

namespace vh {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual overshoot of about 10 %
// InOut halves the dip of the ease-in, so the constant is raised to make up for it: InBackInOut
// falls to about -0.2, which becomes -0.1, the same depth as InBack alone.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1. n is d squared, so the first reaches 1 at t = 1/d; the second,
// centred on 1.5/d, dips to 0.75 and is back at 1 when t = 2/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula below gives about -0.0005 at t = 0, so the ends are returned as exact values.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    constexpr float s = kElasticPeriod / 4.0f;
    const float p = t - 1.0f;
    return -std::pow(2.0f, 10.0f * p) * std::sin((p - s) * (2.0f * kPi) / kElasticPeriod);
}

// Mirrors an ease-in into the matching ease-out and ease-in-out.
template <typename In>
float Out(In in, float t) {
    // Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - in(1.0f - t);
}
template <typename In>
float InOut(In in, float t) {
    // The first half runs the ease-in at double speed and half height, the second runs it turned
    // round: quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InPower(float t, int power) {
    float r = 1.0f;
    for (int i = 0; i < power; ++i) {
        r *= t;
    }
    return r;
}

float InExpo(float t) {
    // 2^-10 is about 0.001, not 0, so the start needs its own case.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float InSine(float t) {
    return 1.0f - std::cos(t * kPi * 0.5f);
}
float InCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float InBack(float t) {
    // Negative until t = kBack / (kBack + 1), about 0.63; that dip is the pull back before the
    // move.
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float InBackInOut(float t) {
    return t * t * ((kBackInOut + 1.0f) * t - kBackInOut);
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto quad = [](float x) { return InPower(x, 2); };
    const auto cubic = [](float x) { return InPower(x, 3); };
    const auto quart = [](float x) { return InPower(x, 4); };
    const auto quint = [](float x) { return InPower(x, 5); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return Out(quad, t);
        case Ease::InOutQuad:
            return InOut(quad, t);
        case Ease::InCubic:
            return cubic(t);
        case Ease::OutCubic:
            return Out(cubic, t);
        case Ease::InOutCubic:
            return InOut(cubic, t);
        case Ease::InQuart:
            return quart(t);
        case Ease::OutQuart:
            return Out(quart, t);
        case Ease::InOutQuart:
            return InOut(quart, t);
        case Ease::InQuint:
            return quint(t);
        case Ease::OutQuint:
            return Out(quint, t);
        case Ease::InOutQuint:
            return InOut(quint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : Out(InExpo, t);
        case Ease::InOutExpo:
            return (t <= 0.0f || t >= 1.0f) ? t : InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBackInOut, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    // Reached only by a value outside the enum's list, which then moves linearly.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    std::string compact;
    // "out-quad" becomes "outquad"; separators are dropped wherever they stand.
    for (char c : name) {
        if (c != '-' && c != '_' && c != ' ') {
            compact.push_back(c);
        }
    }
    return EnumParse<Ease>(compact, true);
}

}  // namespace vh
