/*
 * Ties a school unit to its rooms, its cached balance and its saved record. A job change arrives
 * through SetJobRoomAndPlace, which stores the room and then rebuilds the equipment bonuses and
 * balance derived from it. Saving takes two steps, PrepareForSerialization to turn live rooms into
 * a position and place numbers, then Serialize to write them. Loading mirrors this: Deserialize
 * only fills fields, and OnDeserialized later resolves them into a room, a job or a queue place,
 * so the rooms and their places must exist by then.
 */
#include "school_model/units/meta_unit_model_base.h"

#include "base/static_reset.h"
#include "core/framework/models.h"
#include "core/serialization/game_serializer.h"
#include "school_model/building/room_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/navigation/navigation_logic.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"

namespace vh {

MetaUnitModelBase::MetaUnitModelBase() : UnitModel(::vh::UnitType::None, ::vh::UnitClass::None) {}

MetaUnitModelBase::MetaUnitModelBase(::vh::UnitType unitType, ::vh::UnitClass unitClass)
    : UnitModel(unitType, unitClass) {
    // Virtual calls made during construction reach this class's versions, so the cached maximum
    // health is 1 until the cache is rebuilt on the finished object.
    UpdateCachedData();
}

void MetaUnitModelBase::SetCurrentRoom(std::shared_ptr<RoomModelBase> room) {
    if (room == _currentRoom) {
        return;
    }
    // The new room is stored before the hook runs, so overrides read it through CurrentRoom.
    _currentRoom = std::move(room);
    OnRoomChanged();
}

void MetaUnitModelBase::SetDisabled(bool value) {
    UpdateFlag(UnitFlag::Disabled, value);
    // Disabling drops the pending needs, and enabling again does not bring them back.
    if (value) {
        CurrentNeeds.clear();
    }
}

void MetaUnitModelBase::SetJobRoomAndPlace(const std::shared_ptr<RoomModelBase>& room, int8_t place) {
    // The previous room is read here, before it is overwritten below. Moving from one barracks to
    // another keeps the flag, and any other move out of a barracks clears it.
    if (room != nullptr && room->Type() == RoomType::Barracks) {
        SetFlag(UnitFlag::InBarrack);
    } else if (const auto previous = _jobRoom.lock(); previous != nullptr && previous->Type() == RoomType::Barracks) {
        ClearFlag(UnitFlag::InBarrack);
    }
    _jobRoom = room;
    _jobRoomPlace = place;
    // Entering a training room starts a full cycle, overwriting any time left. Any other change
    // zeroes a leftover time but does not create the parameter for a unit that lacks it.
    if (room != nullptr && room->PurposeType() == RoomPurposeType::Trains) {
        Params[UnitParam::LeftTrainingTime] = static_cast<float>(room->CachedBalance.TrainingDuration);
    } else if (float* left = Params.Find(UnitParam::LeftTrainingTime); left != nullptr && *left > 0.0f) {
        *left = 0.0f;
    }
    // The cache is built from the stored job room, so this follows the assignment above, and the
    // abilities flag below reads the fresh result.
    UpdateCachedData();
    UpdateFlag(UnitFlag::HasAbilities, CachedBalance.TrainingSkill == UnitParam::AbilityFlag);
}

// Clears only the unit's side; the place held in JobRooms is untouched.
void MetaUnitModelBase::RemoveFromJobRoom(const RoomModelBase& room) {
    if (JobRoom().get() == &room) {
        SetJobRoomAndPlace(nullptr, -1);
    }
}

void MetaUnitModelBase::UpdateCachedData() {
    // Fetched first because the equipment bonuses are collected from the player data.
    GameData = Models::Get<::vh::GameData>();
    UpdateSpecsModifiers();
    // The local pointer keeps the room alive while the new cache reads it.
    const auto job = JobRoom();
    CachedBalance = CachedUnitBalance(*this, job.get());
}

void MetaUnitModelBase::UpdateSpecsModifiers() {
    if (GameData == nullptr || Id == 0) {
        return;
    }
    std::vector<const ItemData*> worn;
    for (const ItemData& item : GameData->Items()) {
        if (item.Type == ItemType::Equip && item.OwnerUnit == Id) {
            worn.push_back(&item);
        }
    }
    UpdateSpecsModifiers(&worn);
}

void MetaUnitModelBase::OnItemsEquipped(const ItemData& item) {
    (void)item;
    UpdateCachedData();
}

// One counter is shared by all units, and callers install it by assigning through the returned
// reference.
std::function<int(const MetaUnitModelBase&)>& MetaUnitModelBase::GetEquipActionsCount() {
    static std::function<int(const MetaUnitModelBase&)> counter;
    return counter;
}

int MetaUnitModelBase::GetPossibleEquipActionsCount() const {
    const auto& counter = GetEquipActionsCount();
    return counter ? counter(*this) : 0;
}

// A possible star upgrade adds one: 2 ability upgrades, 1 equip action and an available star give
// 4.
int MetaUnitModelBase::GetPossibleActionsCount() {
    return GetPossibleAbilitiesUpgradesCount() + GetPossibleEquipActionsCount() + (CanUpgradeStars() ? 1 : 0);
}

// Takes effect at once: the room changes and any remaining path is discarded. Queueing is
// attempted only on request and when a queue model exists.
void MetaUnitModelBase::PlaceAtRoom(const std::shared_ptr<RoomModelBase>& targetRoom, bool placeInQueue) {
    SetCurrentRoom(targetRoom);
    CurrentRoomsPath.clear();
    if (placeInQueue && targetRoom != nullptr) {
        if (const auto queues = Models::Get<Queues>()) {
            queues->TryPlaceInQueue(*targetRoom, SharedUnit());
        }
    }
}

void MetaUnitModelBase::GoToRoom(const std::shared_ptr<RoomModelBase>& room,
                                 std::vector<std::shared_ptr<RoomModelBase>> path, bool toEnvironment) {
    (void)toEnvironment;
    // A path passed in wins over the target room. If none is given and no route is found, the unit
    // stays where it is.
    if (path.empty() && room != nullptr && _currentRoom != nullptr) {
        for (RoomModelBase* step : NavigationLogic::GetPath<RoomModelBase>(*_currentRoom, *room)) {
            if (step != nullptr) {
                path.push_back(step->shared_from_this());
            }
        }
    }
    CurrentRoomsPath = std::move(path);
    if (!CurrentRoomsPath.empty()) {
        // This must be a copy, because PlaceAtRoom clears the path and a reference to its last
        // element would dangle.
        const auto last = CurrentRoomsPath.back();
        PlaceAtRoom(last, false);
    }
}

void MetaUnitModelBase::OnRoomStateChanged() {
    UpdateCachedData();
    // The flag follows the room the unit stands in and is also set when it stands in none, whereas
    // the cache above depends on the job room.
    UpdateFlag(UnitFlag::WaitingForRoomUpgrade, !(_currentRoom != nullptr && _currentRoom->IsReady()));
}

void MetaUnitModelBase::OnFlagChanged(UnitFlag flag, bool active) {
    // Only flags being switched on have side effects here.
    if (!active) {
        return;
    }
    if (flag == UnitFlag::WaitingForExpPickup && HasFlag(UnitFlag::ShowingEmotion)) {
        ClearFlag(UnitFlag::ShowingEmotion);
    }
    if (flag == UnitFlag::RestoringNeed) {
        // Raised when restoring begins, naming the need that the current room serves.
        NeedsFinishedAlert(_currentRoom != nullptr ? _currentRoom->PurposeParam() : UnitParam::None);
    }
}

Bytes MetaUnitModelBase::Serialize() {
    // Assault team members are not saved, so callers receive an empty buffer.
    if (HasFlag(UnitFlag::AssaultTeam)) {
        return {};
    }
    Bytes body;
    // Most fields are a tag and one value byte, which lets the reader step over tags it does not
    // know. A new field with a longer value needs its own case in Deserialize, or the bytes after
    // it are misread as tags.
    const auto item = [&](DataType tag, uint8_t value) {
        body.push_back(static_cast<uint8_t>(tag));
        body.push_back(value);
    };
    item(DataType::Type, static_cast<uint8_t>(UnitType));
    item(DataType::Class, static_cast<uint8_t>(UnitClass));
    item(DataType::Gender, static_cast<uint8_t>(UnitGender));
    item(DataType::Tag, static_cast<uint8_t>(Tag));
    item(DataType::Id, Id);
    item(DataType::FieldPos, FieldPos);
    item(DataType::Floor, static_cast<uint8_t>(SavedRoomPos.Floor));
    item(DataType::Cell, SavedRoomPos.Cell);
    // The place -1 is stored as byte 255 and becomes -1 again through the signed cast on reading.
    item(DataType::JobRoomPlace, static_cast<uint8_t>(_jobRoomPlace));
    item(DataType::Queue, static_cast<uint8_t>(QueuePlace));
    item(DataType::Need, static_cast<uint8_t>(ToUnderlying(CurrentNeed())));
    body.push_back(static_cast<uint8_t>(DataType::Flags));
    GameSerializer::Append(body, static_cast<int32_t>(ToUnderlying(Flags)));
    const Bytes params = SerializeParams();
    // Each parameter takes 5 bytes and the count is written as one byte, so an excess is refused
    // before the cast could shorten it.
    if (params.size() / 5 > GameSerializer::kMaxContainerItems) {
        throw SerializationError(fmt::format("{} has more parameters than a record holds", ToString()));
    }
    item(DataType::Params, static_cast<uint8_t>(params.size() / 5));
    body.insert(body.end(), params.begin(), params.end());
    body.push_back(static_cast<uint8_t>(DataType::CustomInfo));
    GameSerializer::Append(body, std::string_view(CustomInfo));
    body.push_back(static_cast<uint8_t>(DataType::Prototype));
    GameSerializer::Append(body, std::string_view(PrototypeName()));

    Bytes bytes{SerializedDataType()};
    // The stored length is one more than the body. A body of 20 bytes stores 21, and the whole
    // record is 25 bytes: one type byte, four length bytes and the body.
    GameSerializer::Append(bytes, static_cast<int32_t>(1 + body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

int MetaUnitModelBase::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    const auto size = static_cast<int>(bytes.size());
    _recordWasCut = false;
    // Returns the position where the caller should go on reading; for a byte that starts no unit
    // record, that is the next one.
    if (pointer < 0 || pointer >= size || bytes[pointer] != SerializedDataType()) {
        return pointer + 1;
    }
    int index = pointer + 1;
    const int32_t length = GameSerializer::ToInt(bytes, index);
    // Computed in 64 bits so that a huge damaged length cannot overflow before it is compared with
    // the data size.
    const int64_t end = static_cast<int64_t>(pointer) + 4 + length;
    if (length < 1 || end > size) {
        // A length that points back would loop the reader; one past the data is a cut record. Neither is a unit.
        _recordWasCut = true;
        return pointer + 5;
    }
    SavedRoomPos = RoomPosition{};
    const auto stop = static_cast<int>(end);
    // Field reads get a view that ends with this record, keeping them apart from the bytes of the
    // next one.
    const ByteView record = bytes.first(static_cast<std::size_t>(stop));
    while (index < stop) {
        const auto tag = static_cast<DataType>(GameSerializer::ToByte(record, index));
        switch (tag) {
            case DataType::Flags:
                if (dataVersion >= 3) {
                    Flags = static_cast<UnitFlag>(GameSerializer::ToInt(record, index));
                } else {
                    // Older records hold the flags in two bytes, high byte first: 1 and 2 give
                    // 258.
                    const int high = GameSerializer::ToByte(record, index);
                    const int low = GameSerializer::ToByte(record, index);
                    Flags = static_cast<UnitFlag>(high * 256 + low);
                }
                break;
            case DataType::Params: {
                const int count = GameSerializer::ToByte(record, index);
                // Checked before the slice, since taking a subspan past the end is undefined.
                GameSerializer::Require(record, index, static_cast<std::size_t>(count) * 5);
                DeserializeParams(record.subspan(static_cast<std::size_t>(index), static_cast<std::size_t>(count) * 5));
                index += count * 5;
                break;
            }
            case DataType::CustomInfo:
                CustomInfo = GameSerializer::ToString(record, index);
                break;
            case DataType::Prototype:
                SetPrototypeName(GameSerializer::ToString(record, index));
                break;
            case DataType::SkinHash:
                // The value is discarded, but reading it moves the index to the next tag.
                GameSerializer::ToInt(record, index);
                break;
            case DataType::Name:
                GameSerializer::ToString(record, index);
                break;
            default: {
                const uint8_t value = GameSerializer::ToByte(record, index);
                switch (tag) {
                    case DataType::Type:
                        UnitType = static_cast<::vh::UnitType>(value);
                        break;
                    case DataType::Class:
                        UnitClass = static_cast<::vh::UnitClass>(value);
                        break;
                    case DataType::Gender:
                        UnitGender = static_cast<::vh::UnitGender>(value);
                        break;
                    case DataType::Tag:
                        Tag = static_cast<UnitTag>(value);
                        break;
                    case DataType::Id:
                        Id = value;
                        break;
                    case DataType::FieldPos:
                        FieldPos = value;
                        break;
                    case DataType::Floor:
                        SavedRoomPos.Floor = static_cast<int8_t>(value);
                        break;
                    case DataType::Cell:
                        SavedRoomPos.Cell = value;
                        break;
                    case DataType::JobRoomPlace:
                        _jobRoomPlace = static_cast<int8_t>(value);
                        break;
                    case DataType::Queue:
                        QueuePlace = static_cast<int8_t>(value);
                        break;
                    default:
                        break;  // the need and unknown tags: one value byte, not restored
                }
                break;
            }
        }
    }
    return stop;
}

// Must run before Serialize. Job and queue share one saved position, and the two place numbers
// tell them apart: at most one is set, and a unit with neither is saved with a default position.
void MetaUnitModelBase::PrepareForSerialization() {
    const auto job = JobRoom();
    if (job != nullptr && _jobRoomPlace >= 0) {
        SavedRoomPos = job->PositionInfo();
        QueuePlace = -1;
        return;
    }
    _jobRoom.reset();
    _jobRoomPlace = -1;
    const auto queues = Models::Get<Queues>();
    const auto [queueRoom, place] =
        queues != nullptr ? queues->GetQueueRoomAndPlace(*this) : std::pair<std::shared_ptr<RoomModelBase>, int>{};
    if (queueRoom != nullptr) {
        SavedRoomPos = queueRoom->PositionInfo();
        QueuePlace = static_cast<int8_t>(place);
    } else {
        QueuePlace = -1;
        SavedRoomPos = RoomPosition{};
    }
}

// Needs the room callback set and the unit owned by a shared pointer, as SharedUnit throws
// otherwise.
void MetaUnitModelBase::OnDeserialized() {
    // The client's unit rebuilds its skin hash from the prototype's look on top of this.
    for (const UnitFlag flag : ENGINE_STATE_FLAGS) {
        ClearFlag(flag);
    }
    SetCurrentRoom(Callbacks.GetRoom ? Callbacks.GetRoom(SavedRoomPos.Floor, SavedRoomPos.Cell) : nullptr);
    const auto jobs = Models::Get<JobRooms>();
    const auto& room = _currentRoom;
    const int8_t place = _jobRoomPlace;
    // Cleared until Assign sets it again, so a unit whose saved place is refused ends without a
    // job.
    _jobRoomPlace = -1;
    const auto* places = room != nullptr && jobs != nullptr ? jobs->GetPlaces(*room) : nullptr;
    if (places != nullptr && place != -1) {
        // A balance change may have taken places away, and a damaged byte may point anywhere: such a unit keeps
        // its room and has no job.
        if (place >= 0 && place < static_cast<int>(places->size())) {
            _jobRoom = room;
            const float* left = Params.Find(UnitParam::LeftTrainingTime);
            // Assign restarts the training clock, so the saved time is kept aside and written
            // back. With 40 left of a 300 cycle, the parameter becomes 300 and then 40 again.
            const float savedTime = room->PurposeType() == RoomPurposeType::Trains && left != nullptr ? *left : 0.0f;
            jobs->Assign(room, SharedUnit(), place);
            if (savedTime > 0.0f) {
                Params[UnitParam::LeftTrainingTime] = savedTime;
            }
        } else {
            _jobRoom.reset();
        }
    } else if (QueuePlace >= 0 && room != nullptr) {
        if (const auto queues = Models::Get<Queues>()) {
            queues->PlaceInQueue(*room, SharedUnit(), QueuePlace);
        }
    }
    // Any negative value read from a record becomes the single marker for no queue place, so -56
    // turns into -1.
    if (QueuePlace < 0) {
        QueuePlace = -1;
    }
    CheckNeededParams();
    UpdateCachedData();
    // Comes after the rebuild because maximum health depends on the equipment bonuses.
    if (HasFlag(UnitFlag::WaitingForDestiny)) {
        Params[UnitParam::Health] = MaxHealth();
    }
}

namespace {

// Registers a reset that empties the shared counter, after which the equip action count is 0 until
// a new one is installed.
[[maybe_unused]] const bool kResetRegistered =
    StaticReset::Register([] { MetaUnitModelBase::GetEquipActionsCount() = nullptr; });

}  // namespace

}  // namespace vh
