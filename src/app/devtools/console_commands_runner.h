#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// Runs a named console command, ignoring case. The commands are the methods the command classes list for
/// reflection, in their declaration order.
class ConsoleCommandsRunner final {
public:
    ConsoleCommandsRunner() = delete;

    /// Runs the first command of that name; logs a plain line when there is none.
    static void Run(std::string_view command);
    /// The command names in table order.
    [[nodiscard]] static std::vector<std::string> Names();
};

}  // namespace vh
