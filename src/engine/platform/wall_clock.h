#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

struct FrameTime;

/// The date and time the game reads, as local time in seconds since 1970-01-01T00:00:00 (of the local calendar,
/// so that days and hours read off it directly). Either the system's, or one injected at launch that advances with
/// the frames' real time, so that a driven run sees the same dates every time.
class WallClock final {
public:
    /// The machine's local time.
    static WallClock System();
    /// Starts at a local time written "2027-01-31T12:00:00" and advances with the frames. Empty when the text is
    /// not such a time.
    static std::optional<WallClock> Injected(std::string_view localTime);

    /// Local seconds now, given the frame's time (real seconds since start).
    [[nodiscard]] int64_t Now(const FrameTime& time) const;
    /// Moves the clock on without frames (the game was away in the background).
    void Skip(double seconds) { _skipped += seconds; }

    /// "2027-01-31T12:00:00" for local seconds.
    [[nodiscard]] static std::string Format(int64_t localSeconds);

private:
    WallClock(bool injected, int64_t start) : _injected(injected), _start(start) {}

    bool _injected;
    int64_t _start;  // local seconds at the start, when injected
    double _skipped = 0.0;
};

}  // namespace vh
