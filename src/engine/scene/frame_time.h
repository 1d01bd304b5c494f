#pragma once

#include <cstdint>

namespace vh {

/// What every hook of one frame sees about time. Scaled values follow the time scale; unscaled ones do not.
struct FrameTime {
    float dt = 0.0f;          ///< scaled seconds since the last frame
    float unscaledDt = 0.0f;  ///< real seconds since the last frame
    float timeScale = 1.0f;
    double time = 0.0;      ///< scaled seconds since start
    double realTime = 0.0;  ///< real seconds since start
    uint64_t frame = 0;     ///< the same number in every step of one frame
};

/// The steps of a frame, in order. Systems (tweens, animators, layout, drawing) register for one of them.
enum class FrameStep : uint8_t {
    SceneEvents,   ///< finished scene loads, focus lost or gained, quit
    Input,         ///< input state, then UI events
    Start,         ///< first-activation and start hooks of newly active objects
    Update,        ///< update hooks
    Tweens,        ///< default-clock tweens; timed destruction
    Animation,     ///< animators, then figures and particles
    Late,          ///< late hooks
    Layout,        ///< UI layout
    Draw,          ///< cameras draw
    EndOfFrame,    ///< deferred destruction
};

}  // namespace vh
