#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "app/devtools/console_command_attribute.h"
#include "base/reflection.h"
#include "base/signal.h"

namespace vh {

/// The console commands of the game.
class TestCommands final {
public:
    /// Raised by StartAssault: the school's assault mode starts as if for the first time, past its cooldown.
    static inline Signal<> AssaultRequested;

    /// The shell connects the school's assault component, which starts with force on and first-time off.
    void StartAssault() { AssaultRequested(); }

    VH_METHODS(TestCommands, StartAssault);

    /// The methods marked as console commands, each with its marker.
    static std::vector<std::pair<std::string_view, ConsoleCommandAttribute>> ConsoleCommands() {
        return {{"StartAssault", ConsoleCommandAttribute{}}};
    }
};

}  // namespace vh
