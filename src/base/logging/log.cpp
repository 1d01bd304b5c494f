/*
 * Passes each log line to the installed sinks, or writes warnings and errors to standard error
 * when there are none. One mutex guards the sinks, the ids and the remembered messages, and it is
 * released before a sink runs.
 */
#include "base/logging/log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vh {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    std::unordered_set<std::string> once;
    int nextId = 1;
};

LogState& State() {
    // Built on first use, so static initialisers in other files can already log or add sinks.
    static LogState state;
    return state;
}

}  // namespace

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back({state.nextId, std::move(sink)});
    return state.nextId++;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(state.mutex);
        sinks = state.sinks;  // A sink may log again or remove itself.
    }
    if (sinks.empty()) {
        if (level != LogLevel::Info) {
            // The explicit length is needed because a string_view need not end in a null
            // character.
            std::fprintf(stderr, "%s: %.*s\n", level == LogLevel::Error ? "error" : "warning",
                         static_cast<int>(message.size()), message.data());
        }
        return;
    }
    for (const auto& entry : sinks) {
        entry.sink(level, message);
    }
}

void Log::ErrorOnce(const std::string& message) {
    {
        // The block frees the mutex before Write locks it again; std::mutex is not recursive.
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (!state.once.insert(message).second) {
            return;
        }
    }
    Write(LogLevel::Error, message);
}

}  // namespace vh
