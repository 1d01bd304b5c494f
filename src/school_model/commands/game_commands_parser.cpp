/*
 * Drains a command container in queue order and tries each command on the building, reporting each
 * result to the optional logger. A refused command does not stop the replay; it only turns the
 * overall result false.
 */
#include "school_model/commands/game_commands_parser.h"

#include "school_model/commands/commands_container.h"

namespace vh {

std::optional<bool> GameCommandsParser::ParseCommands(BuildingModelBase* building, CommandsContainer* commands,
                                                      const Logger& logger) {
    if (building == nullptr || commands == nullptr) {
        if (logger) {
            logger("GameCommandsParser: null building/commands", false);
        }
        return std::nullopt;
    }
    if (!commands->HasCommands()) {
        if (logger) {
            logger("GameCommandsParser: no commands", false);
        }
        return std::nullopt;
    }
    bool result = true;
    // PopCommand returns null on an empty queue, which ends the loop.
    while (const auto command = commands->PopCommand()) {
        // TryApply runs before the results are joined, so an earlier failure cannot short-circuit
        // it.
        const bool applied = command->TryApply(*building);
        if (logger) {
            logger(command->ToString(), applied);
        }
        result = result && applied;
    }
    return result;
}

}  // namespace vh
