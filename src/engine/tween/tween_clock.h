#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace vh {

class World;

/// Advances a set of tweens. There are two: the default clock, which the frame's tween step advances, and the
/// manual clock, which the application advances itself inside its update. Each is given scaled and unscaled
/// seconds; a tween marked independent takes the unscaled ones.
class TweenClock final {
public:
    TweenClock() = default;
    TweenClock(const TweenClock&) = delete;
    TweenClock& operator=(const TweenClock&) = delete;

    [[nodiscard]] static TweenClock& Default();
    [[nodiscard]] static TweenClock& Manual();

    void Advance(float scaledSeconds, float unscaledSeconds);

    /// The tweens on this clock that are still active.
    [[nodiscard]] std::size_t ActiveCount() const;
    /// Kills every tween on this clock, without completions.
    void KillAll();

    /// Seconds until the first tween on either clock ends its delay or completes (the tween's own seconds; an
    /// endless loop never does); nothing when none will. A screen that rests while nothing it shows changes wakes
    /// for it.
    [[nodiscard]] static std::optional<double> SecondsUntilDue();

    /// Kills every tween on both clocks and reseeds the shake stream: the one place tween state resets.
    static void ResetAll(uint32_t shakeSeed = 1);

    /// Makes the default clock run in the tween step of this world's frame. Returns the system id.
    static int Install(World& world);

private:
    friend class Tween;
    friend struct detail::TweenState;
    void Add(std::shared_ptr<detail::TweenState> state);
    void Remove(const detail::TweenState& state);
    void Prune();
    static void ForEachState(const std::function<void(const std::shared_ptr<detail::TweenState>&)>& fn);

    std::vector<std::shared_ptr<detail::TweenState>> _tweens;
    int _advancing = 0;
};

}  // namespace vh
