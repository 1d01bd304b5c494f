#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace vh {

/// Decides how long the window loop waits between frames. A screen keeps its full frame rate while its frames
/// change; once it has shown the same picture for a while it rests, waiting for input until the first thing
/// that may change the picture on its own is due, and looks again then. The first frame that changes brings the
/// full rate back.
class FramePace final {
public:
    /// Seconds until something changes the picture on its own (a timer's end, a delayed tween, an answer in
    /// flight): 0 or less for at once, nothing while it waits for nothing.
    using DueSource = std::function<std::optional<double>()>;

    /// Unchanged frames in a row before the screen rests.
    static constexpr int kStillFramesBeforeRest = 30;
    /// The shortest rest, one frame: a resting screen never looks more often than a running one draws.
    static constexpr double kShortestRestSeconds = 1.0 / 60.0;

    void AddSource(DueSource source) { _sources.push_back(std::move(source)); }

    /// Counts a frame that was drawn (`kept` false) or left as it was because nothing in it had changed.
    void Frame(bool kept) { _stillFrames = kept ? _stillFrames + 1 : 0; }
    [[nodiscard]] bool Resting() const { return _stillFrames >= kStillFramesBeforeRest; }

    /// How long a resting screen waits for input before it looks again: until the first source is due, and never
    /// past `longestSeconds` (the next whole second of the wall clock, where clocks and countdowns change).
    [[nodiscard]] double RestSeconds(double longestSeconds) const;

private:
    std::vector<DueSource> _sources;
    int _stillFrames = 0;
};

}  // namespace vh
