#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vh {

class BuildingModelBase;
class CommandsContainer;

/// Replays commands on a building, each checked against the building's rules first.
class GameCommandsParser final {
public:
    GameCommandsParser() = delete;

    using Logger = std::function<void(const std::string& text, bool ok)>;

    /// True when every command applied; nothing when there was nothing to replay. The container is empty after.
    static std::optional<bool> ParseCommands(BuildingModelBase* building, CommandsContainer* commands,
                                             const Logger& logger = {});
};

}  // namespace vh
