/*
 * Fills a table of console commands on first use and calls them by name. Build hands each command
 * class to AddCommands, which appends to two parallel vectors, one of callables and one of names.
 * Run and Names go through Build first, and Run uses the index of the matching name to pick the
 * callable.
 */
#include "app/devtools/console_commands_runner.h"

#include <algorithm>
#include <functional>

#include "app/devtools/test_commands.h"
#include "base/logging/debug.h"

namespace vh {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = detail::AsciiLower(c);
    }
    return lower;
}

}  // namespace

template <typename Commands>
void ConsoleCommandsRunner::AddCommands() {
    const auto marked = Commands::ConsoleCommands();
    for (const auto& method : Access::Methods<Commands>()) {
        const auto mark = std::ranges::find(marked, method.name, [](const auto& entry) { return entry.first; });
        // Run has no arguments to pass, so a marked method without a no-argument form is left out
        // too.
        if (mark == marked.end() || !method.noArgument) {
            continue;
        }
        ConsoleCommandAttribute attribute = mark->second;
        if (attribute.Name.empty()) {
            attribute.Name = std::string(method.name);
        }
        // Each call makes a fresh command object, so nothing kept in its members lasts from one
        // run to the next.
        _methods.push_back([call = method.noArgument] {
            Commands commands;
            (commands.*call)();
        });
        _consoleCommands.push_back(std::move(attribute));
    }
}

void ConsoleCommandsRunner::Build() {
    if (_built) {
        return;
    }
    _built = true;
    AddCommands<TestCommands>();
}

void ConsoleCommandsRunner::Run(std::string_view command) {
    Build();
    const std::string lower = Lower(command);
    for (std::size_t i = 0; i < _consoleCommands.size(); ++i) {
        if (Lower(_consoleCommands[i].Name) == lower) {
            _methods[i]();
            return;
        }
    }
    Debug::Log("There is no \"" + lower + "\" registered");
}

std::vector<std::string> ConsoleCommandsRunner::Names() {
    Build();
    std::vector<std::string> names;
    for (const ConsoleCommandAttribute& attribute : _consoleCommands) {
        names.push_back(attribute.Name);
    }
    return names;
}

}  // namespace vh
