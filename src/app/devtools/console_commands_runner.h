#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/devtools/console_command_attribute.h"

namespace vh {

/// Runs a named console command, ignoring case. The commands are the methods of the command classes that carry a
/// ConsoleCommandAttribute, in the order of each class's method table.
class ConsoleCommandsRunner final {
public:
    ConsoleCommandsRunner() = delete;

    /// Runs the first command of that name; logs a plain line when there is none.
    static void Run(std::string_view command);
    /// The command names in table order.
    [[nodiscard]] static std::vector<std::string> Names();

private:
    /// Fills the table once, before its first use.
    static void Build();
    template <typename Commands>
    static void AddCommands();

    static inline bool _built = false;
    static inline std::vector<std::function<void()>> _methods;
    static inline std::vector<ConsoleCommandAttribute> _consoleCommands;  // in the order of _methods
};

}  // namespace vh
