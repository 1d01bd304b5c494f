#include "app/devtools/console_commands_runner.h"

#include <functional>

#include "app/devtools/test_commands.h"
#include "base/logging/debug.h"

namespace vh {
namespace {

struct Command {
    std::string name;
    std::function<void()> run;
};

template <typename Commands>
void AddCommands(std::vector<Command>& table) {
    for (const auto& method : Access::Methods<Commands>()) {
        if (method.noArgument) {
            table.push_back({std::string(method.name), [call = method.noArgument] {
                                 Commands commands;
                                 (commands.*call)();
                             }});
        }
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = detail::AsciiLower(c);
    }
    return lower;
}

const std::vector<Command>& Table() {
    static const std::vector<Command> table = [] {
        std::vector<Command> built;
        AddCommands<TestCommands>(built);
        return built;
    }();
    return table;
}

}  // namespace

void ConsoleCommandsRunner::Run(std::string_view command) {
    const std::string lower = Lower(command);
    for (const Command& entry : Table()) {
        if (Lower(entry.name) == lower) {
            entry.run();
            return;
        }
    }
    Debug::Log("There is no \"" + lower + "\" registered");
}

std::vector<std::string> ConsoleCommandsRunner::Names() {
    std::vector<std::string> names;
    for (const Command& entry : Table()) {
        names.push_back(entry.name);
    }
    return names;
}

}  // namespace vh
