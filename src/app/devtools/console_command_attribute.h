#pragma once

#include <string>

namespace vh {

/// Marks a method of a command class as a console command. A command class lists its marked methods by name in a
/// static ConsoleCommands(); the method itself is found through the class's method table.
struct ConsoleCommandAttribute {
    /// The command's name; empty means the method's own name.
    std::string Name;
};

}  // namespace vh
