#pragma once

#include <cstdint>
#include <string>

#include "base/reflection.h"
#include "core/serialization/serializable_data.h"

namespace vh {

class BuildingModelBase;

/// The kinds of command; a command record starts with its kind.
enum class CommandType : uint8_t { None = 0, NewGame = 1, RoomBuilding = 10, RoomDestruction = 11, RoomCombining = 12 };
VH_ENUM(CommandType, None, NewGame, RoomBuilding, RoomDestruction, RoomCombining);

/// One recorded change of the school, which can be checked against a building and applied to it again.
class CommandBase : public ISerializableData {
public:
    explicit CommandBase(::vh::CommandType type) : CommandType(type) {}

    [[nodiscard]] virtual std::string ToString() const = 0;
    [[nodiscard]] uint8_t SerializedDataType() const override { return static_cast<uint8_t>(CommandType); }
    Bytes Serialize() override { return Bytes{SerializedDataType()}; }
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override {
        (void)bytes;
        (void)dataVersion;
        return pointer + 1;
    }
    virtual bool CheckCorrect(BuildingModelBase& building) = 0;
    /// Applies the command when it fits the building; a command never logs a new command while it is applied.
    virtual bool TryApply(BuildingModelBase& building) = 0;

    ::vh::CommandType CommandType;
};

}  // namespace vh
