#pragma once

#include <map>
#include <memory>

#include "school_model/commands/command_base.h"

namespace vh {

/// The queued commands, saved as one container record.
class CommandsContainer final : public ISerializedDataContainer<CommandBase> {
public:
    CommandsContainer();

    [[nodiscard]] bool HasCommands() const { return !Deserialized.empty(); }
    void PushCommand(std::shared_ptr<CommandBase> command);
    /// The first command, taken off the queue; null when it is empty.
    std::shared_ptr<CommandBase> PopCommand();
    void Clear() { Deserialized.clear(); }

    [[nodiscard]] const std::map<uint8_t, Factory>& DataTypes() const override { return _dataTypes; }
    [[nodiscard]] uint8_t SerializedDataType() const override;
    Bytes Serialize() override;
    /// Reads a container record; the commands are read as of data version 0, whatever the version given.
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    void PrepareForSerialization() override;
    void OnDeserialized() override;

private:
    std::map<uint8_t, Factory> _dataTypes;
};

/// The queue of building commands, flushed into one block at most once per delay.
class GameCommands final {
public:
    GameCommands() = delete;

    static void Init(float delay);
    [[nodiscard]] static CommandsContainer* Commands() { return _commands.get(); }
    /// Queues a command; before Init it is dropped.
    static void PushCommand(std::shared_ptr<CommandBase> command);
    static void Update(float deltaTime, float delay);
    static void ForceSerialize();
    /// Empties the queue, queues the command and flushes at once.
    static void StartNewAndPush(std::shared_ptr<CommandBase> command);

    /// The block formed by the last flush; nothing else reads it.
    [[nodiscard]] static const Bytes& LastBlock() { return _lastBlock; }
    [[nodiscard]] static float LeftDelay() { return _leftDelay; }
    static void Reset();

private:
    static std::unique_ptr<CommandsContainer> _commands;
    static float _leftDelay;
    static Bytes _lastBlock;
};

}  // namespace vh
