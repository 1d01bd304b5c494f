#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// The one place where the program's failures gather for a test or the driver to read: every error line of the log,
/// which takes in the failures the frame loop catches round each hook, every missing sprite, clip, template, text or
/// asset, and the game's own error lines; the warnings too once `GatherWarnings` is on (the game counts them as
/// faults). The few lines written on a normal path by design are left out.
class ErrorSink final {
public:
    /// Starts collecting; with `echo`, lines also go to standard error, as they would with no sink installed.
    explicit ErrorSink(bool echo = false);
    ~ErrorSink();
    ErrorSink(const ErrorSink&) = delete;
    ErrorSink& operator=(const ErrorSink&) = delete;

    /// The lines collected since the last call.
    [[nodiscard]] std::vector<std::string> Take();
    [[nodiscard]] std::size_t Pending() const;
    /// Leaves out lines that contain this text, beside the built-in list.
    void Expect(std::string text);

    /// Warnings gathered beside the errors from now on.
    void GatherWarnings(bool gather);
    void SetEcho(bool echo);

    /// Whether a line is one of those written on a normal path by design.
    [[nodiscard]] bool IsExpected(std::string_view line) const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _expected;
    std::atomic<bool> _echo;
    std::atomic<bool> _warnings = false;
    int _sink = 0;
};

}  // namespace vh
