#pragma once

namespace vh {

/// What a program asks of the device's screen: how many frames a second the windowed loop paces itself to, and
/// whether the screen may dim and sleep while the program runs. A driven run keeps its own fixed step; the frame
/// rate only paces the windowed loop.
class ScreenPolicy final {
public:
    ScreenPolicy() = delete;

    static constexpr int kDefaultFrameRate = 60;

    /// Frames a second for the windowed loop; a value below 1 is taken as 1, so the loop never spins unpaced.
    static void SetTargetFrameRate(int framesPerSecond);
    [[nodiscard]] static int TargetFrameRate() { return _frameRate; }

    /// Keeps the screen on (no screen saver, no sleep) or lets the system dim it again. Told to the video system
    /// when it is up; without video (a run with no display) only remembered.
    static void KeepScreenOn(bool on);
    [[nodiscard]] static bool ScreenKeptOn() { return _keptOn; }

    /// Back to the engine's defaults, for a new run.
    static void Reset();

private:
    static inline int _frameRate = kDefaultFrameRate;
    static inline bool _keptOn = false;
};

}  // namespace vh
