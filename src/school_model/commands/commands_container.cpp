/*
 * Collects the building commands of play and turns them into byte blocks. GameCommands keeps one
 * static CommandsContainer, which exists from Init until Reset. PushCommand adds to it, and Update
 * lets a timer run down, then has ForceSerialize write the whole queue into _lastBlock and empty
 * it. The container leaves the record layout to GameSerializer and supplies the factories that
 * make command objects from their kind.
 */
#include "school_model/commands/commands_container.h"

#include "base/static_reset.h"
#include "core/serialization/game_serializer.h"
#include "school_model/commands/building_commands.h"

namespace vh {

std::unique_ptr<CommandsContainer> GameCommands::_commands;
float GameCommands::_leftDelay = 0.0f;
Bytes GameCommands::_lastBlock;

CommandsContainer::CommandsContainer() {
    // Each key has to be the byte that the command's own SerializedDataType returns. A kind
    // without an entry here, such as None, has no factory to be read back with.
    _dataTypes.emplace(static_cast<uint8_t>(CommandType::RoomBuilding),
                       [] { return std::make_shared<Command_Building>(); });
    _dataTypes.emplace(static_cast<uint8_t>(CommandType::RoomDestruction),
                       [] { return std::make_shared<Command_Destruction>(); });
    _dataTypes.emplace(static_cast<uint8_t>(CommandType::RoomCombining),
                       [] { return std::make_shared<Command_Combining>(); });
    _dataTypes.emplace(static_cast<uint8_t>(CommandType::NewGame), [] { return std::make_shared<Command_NewGame>(); });
}

void CommandsContainer::PushCommand(std::shared_ptr<CommandBase> command) {
    // Null is dropped here because the loops over Deserialized call each command without checking
    // it.
    if (command != nullptr) {
        Deserialized.push_back(std::move(command));
    }
}

std::shared_ptr<CommandBase> CommandsContainer::PopCommand() {
    if (Deserialized.empty()) {
        return nullptr;
    }
    // The pointer is copied before the erase, so the command outlives its place in the queue.
    // Commands leave in the order they were pushed.
    auto command = Deserialized.front();
    Deserialized.erase(Deserialized.begin());
    return command;
}

uint8_t CommandsContainer::SerializedDataType() const {
    return static_cast<uint8_t>(DataContainerType::Commands);
}

Bytes CommandsContainer::Serialize() {
    return GameSerializer::SerializeContainer(*this);
}

int CommandsContainer::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    (void)dataVersion;
    return GameSerializer::DeserializeContainer(*this, bytes, pointer, 0);
}

void CommandsContainer::PrepareForSerialization() {
    for (const auto& command : Deserialized) {
        command->PrepareForSerialization();
    }
}

void CommandsContainer::OnDeserialized() {
    for (const auto& command : Deserialized) {
        command->OnDeserialized();
    }
}

// A second Init replaces the container, so commands still queued are lost without being written;
// _lastBlock stays.
void GameCommands::Init(float delay) {
    _leftDelay = delay;
    _commands = std::make_unique<CommandsContainer>();
}

void GameCommands::PushCommand(std::shared_ptr<CommandBase> command) {
    if (_commands != nullptr) {
        _commands->PushCommand(std::move(command));
    }
}

// With a delay of 5, a flush sets the timer to 5, and commands pushed in the next five units of
// time go into one block together.
void GameCommands::Update(float deltaTime, float delay) {
    _leftDelay -= deltaTime;
    if (_leftDelay > 0.0f) {
        return;
    }
    // While the queue is quiet the delay keeps falling, so the next command pushed is flushed on the next frame.
    if (_commands != nullptr && _commands->HasCommands()) {
        ForceSerialize();
        _leftDelay = delay;
    }
}

void GameCommands::ForceSerialize() {
    if (_commands == nullptr) {
        return;
    }
    // The container prepares every command before it writes them.
    _lastBlock = _commands->Serialize();
    // Clearing comes after writing, and each flush replaces the former block, so a block holds
    // just the commands pushed since the one before.
    _commands->Clear();
}

void GameCommands::StartNewAndPush(std::shared_ptr<CommandBase> command) {
    if (_commands == nullptr) {
        Init(0.0f);  // the game always calls Init first; a test or tool may not
    }
    // Commands still waiting are discarded unwritten, so the block holds this command alone.
    _commands->Clear();
    _commands->PushCommand(std::move(command));
    ForceSerialize();
}

void GameCommands::Reset() {
    _commands.reset();
    _leftDelay = 0.0f;
    _lastBlock.clear();
}

namespace {

// The constant exists for its initialiser, which registers the reset during static initialisation.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameCommands::Reset(); });

}  // namespace

}  // namespace vh
