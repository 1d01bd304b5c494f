#pragma once

#include <optional>
#include <string>

#include "base/signal.h"
#include "core/events/event_args.h"

namespace vh::battle {

/// A recorder of the fight's events, one line each, for a tester's notes on a session. Nothing in play starts it,
/// and its Log keeps nothing yet, so a saved session holds no lines.
class BattleEventsHandler final {
public:
    BattleEventsHandler() = delete;

    /// Listens to the event bus and marks the session's start.
    static void Initialization();
    static void OnAction(const EventValue& type, const EventArgs& arguments);
    /// The line of one event: "[Start], time: 12.5", "[HitEnemy], Unit: Ann, AI: false, target: ..., damage: 30"; none
    /// for the events it does not record and for those of other enumerations.
    [[nodiscard]] static std::optional<std::string> FormatLine(const EventValue& type, const EventArgs& arguments);
    /// Writes the recorded text to `path`, or to "BattleLogs.txt" in `dataFolder` when no path is given.
    static void SaveSessionLog(const std::string& dataFolder, const std::string& path = {});

    /// Forgets the session and stops listening.
    static void Reset();

private:
    /// Where the lines go; it keeps nothing yet (TODO(BattleSessionLog): keep the lines once testers ask for them).
    static void Log(const std::string& line) { (void)line; }

    static inline std::string _text;
    static inline Connection _listening;
};

}  // namespace vh::battle
