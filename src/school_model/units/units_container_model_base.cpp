/*
 * Owns the list of units and covers their life in it: creating them, loading and saving, updating,
 * removing, and giving them shards. A spawned unit gets a free id and the container's callbacks,
 * is started and only then joins the list. Loaded units replace the list and get their callbacks
 * once all are read, but they are started only by the container's own Start.
 */
#include "school_model/units/units_container_model_base.h"

#include <algorithm>

#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "core/framework/models.h"
#include "base/logging/debug.h"
#include "core/serialization/game_serializer.h"
#include "core/tools/random.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/queues.h"

namespace vh {

UnitsContainerModelBase::UnitsContainerModelBase() {
    // The factory captures this, so the container must stay at its address for as long as the
    // factory may be called.
    _dataTypes.emplace(static_cast<uint8_t>(MetaDataType::Unit), [this] { return NewUnit(); });
}

void UnitsContainerModelBase::Start() {
    for (const UnitPtr& unit : Deserialized) {
        unit->Start();
    }
}

void UnitsContainerModelBase::End() {
    for (const UnitPtr& unit : Deserialized) {
        unit->End();
    }
}

void UnitsContainerModelBase::Update(float deltaTime) {
    // Goes by index and holds its own pointer, so a unit's Update may add or remove units: a range
    // loop would be left with invalid iterators, and a unit removed by its own update could be
    // destroyed while still running.
    for (std::size_t i = 0; i < Deserialized.size(); ++i) {
        const UnitPtr unit = Deserialized[i];
        unit->Update(deltaTime);
    }
}

uint8_t UnitsContainerModelBase::SerializedDataType() const { return static_cast<uint8_t>(DataContainerType::Units); }

Bytes UnitsContainerModelBase::Serialize() { return GameSerializer::SerializeContainer(*this); }

int UnitsContainerModelBase::Deserialize(ByteView bytes, int pointer, int dataVersion) {
    if (pointer < 0) {
        throw SerializationError("a units container read before the start of its input");
    }
    const auto size = static_cast<int>(bytes.size());
    if (pointer >= size || bytes[static_cast<std::size_t>(pointer)] != SerializedDataType()) {
        // Another tag, or the end of the input, moves on by one byte and leaves the current units
        // as they are.
        return pointer + 1;
    }
    GameSerializer::Require(bytes, pointer + 1, 1);
    // The count is a single byte, so a block holds at most 255 units.
    const int count = bytes[static_cast<std::size_t>(pointer) + 1];
    Deserialized.clear();
    int position = pointer + 2;
    for (int i = 0; i < count; ++i) {
        GameSerializer::RequireContainerItem(bytes, position, i, count);
        // A byte that is not the unit tag is skipped, but still uses up one of the counted items.
        if (bytes[static_cast<std::size_t>(position)] != static_cast<uint8_t>(MetaDataType::Unit)) {
            ++position;
            continue;
        }
        UnitPtr unit = NewUnit();
        position = unit->Deserialize(bytes, position, dataVersion);
        if (unit->RecordWasCut()) {
            // Reading on inside a cut record would take its body for further units, and loading without it would
            // lose the unit for good at the next save.
            throw SerializationError(fmt::format("unit record {} of {} runs past the units' data", i + 1, count));
        }
        Deserialized.push_back(std::move(unit));
    }
    // Runs after the last record, so the list is complete when the units' own OnDeserialized
    // handlers are called.
    OnDeserialized();
    return position;
}

void UnitsContainerModelBase::PrepareForSerialization() {
    for (const UnitPtr& unit : Deserialized) {
        unit->PrepareForSerialization();
    }
}

void UnitsContainerModelBase::OnDeserialized() {
    for (const UnitPtr& unit : Deserialized) {
        // Set first, so that the unit's OnDeserialized already has the callbacks.
        unit->Callbacks = _callbacks;
        unit->OnDeserialized();
    }
}

// The unit is only built here, always with class Kid. It has no assigned id, is not started and is
// not in the list.
UnitsContainerModelBase::UnitPtr UnitsContainerModelBase::NewUnit(const UnitPrototype& prototype) const {
    UnitPtr unit = std::make_shared<MetaUnitModelBase>(prototype.Type, ::vh::UnitClass::Kid);
    unit->CopyInfoFrom(prototype);
    return unit;
}

UnitsContainerModelBase::UnitPtr UnitsContainerModelBase::SpawnUnitOld(::vh::UnitType type, ::vh::UnitClass unitClass,
                                                                      UnitGender gender, int32_t skinHash) {
    // The id is reserved before anything is built, so with no id free the caller gets null and
    // nothing has changed.
    const auto id = GetNewUnitId();
    if (!id) {
        return nullptr;
    }
    UnitPtr unit = std::make_shared<MetaUnitModelBase>(type, unitClass);
    unit->SetId(*id, true);
    unit->Callbacks = _callbacks;
    unit->SetGender(gender).SetSkinHash(skinHash);
    if (const BattleBalance* battle = GameBalance::Battle()) {
        unit->Params[UnitParam::Health] = battle->GetHealthValue(*unit);
    }
    // Keeps the unit out of InSchoolCount until the flag is cleared.
    unit->SetFlag(UnitFlag::WaitingForDestiny);
    unit->Start();
    Deserialized.push_back(unit);
    return unit;
}

UnitsContainerModelBase::UnitPtr UnitsContainerModelBase::SpawnUnit(const UnitPrototype& prototype) {
    const auto id = GetNewUnitId();
    if (!id) {
        return nullptr;
    }
    UnitPtr unit = NewUnit(prototype);
    unit->SetId(*id, true);
    unit->Callbacks = _callbacks;
    unit->Start();
    // The unit joins the list after Start, so a search of the list made during Start does not find
    // it.
    Deserialized.push_back(unit);
    return unit;
}

bool UnitsContainerModelBase::RemoveUnit(const MetaUnitModelBase& unit) {
    // Matches the object itself, not its id, so a copy of a unit with the same id is not removed.
    const auto found = std::ranges::find_if(Deserialized, [&](const UnitPtr& held) { return held.get() == &unit; });
    if (found == Deserialized.end()) {
        return false;
    }
    const UnitPtr removed = *found;  // keeps the unit alive while its places are freed
    // End runs while the unit is still in the list; the queue and the job rooms are told once it
    // is out. The queue is told only if the unit is in a room, since the call needs that room.
    removed->End();
    Deserialized.erase(found);
    if (const auto queues = Models::Get<Queues>(); queues != nullptr && removed->CurrentRoom() != nullptr) {
        queues->OnUnitLeavedQueue(*removed->CurrentRoom(), *removed);
    }
    if (const auto jobs = Models::Get<JobRooms>()) {
        jobs->UnAssign(*removed);
    }
    return true;
}

UnitsContainerModelBase::UnitPtr UnitsContainerModelBase::GetUnit(uint8_t id) const {
    const auto found = std::ranges::find(Deserialized, id, [](const UnitPtr& unit) { return unit->Id; });
    return found != Deserialized.end() ? *found : nullptr;
}

int UnitsContainerModelBase::Count(::vh::UnitClass unitClass) const {
    return static_cast<int>(std::ranges::count(Deserialized, unitClass, [](const UnitPtr& u) { return u->UnitClass; }));
}

int UnitsContainerModelBase::InSchoolCount() const {
    return static_cast<int>(std::ranges::count_if(Deserialized, [](const UnitPtr& unit) {
        return std::ranges::find(UnitsClassInSchool, unit->UnitClass) != std::end(UnitsClassInSchool) &&
               !unit->HasFlag(UnitFlag::WaitingForDestiny);
    }));
}

UnitGender UnitsContainerModelBase::GetRandomGender() {
    return Random::value() > 0.5f ? UnitGender::Boy : UnitGender::Girl;
}

std::optional<uint8_t> UnitsContainerModelBase::GetNewUnitId() const {
    const auto taken = [&](int id) {
        return std::ranges::any_of(Deserialized, [&](const UnitPtr& unit) { return unit->Id == id; });
    };
    // Counts the free ids from 1 to MAX_UNITS_RANGE - 1 first, because the random draw below
    // repeats until it hits one of them. Id 0 is never given out.
    int free = 0;
    for (int id = 1; id < MAX_UNITS_RANGE; ++id) {
        free += taken(id) ? 0 : 1;
    }
    if (free == 0) {
        // Drawing on would never end.
        Debug::LogError("No unit id is free: the school is full");
        return std::nullopt;
    }
    int id = 0;
    do {
        id = Random::Range(1, static_cast<int32_t>(MAX_UNITS_RANGE));
    } while (taken(id));
    return static_cast<uint8_t>(id);
}

bool UnitsContainerModelBase::MaxStarsLevelReached(std::string_view prototypeName) const {
    const UnitPrototype* prototype = UnitPrototype::Get(prototypeName);
    if (prototype == nullptr) {
        return false;
    }
    // An assault attacker is a guest: it is not the school's own unit of the prototype.
    const auto found = std::ranges::find_if(Deserialized, [&](const UnitPtr& unit) {
        return !unit->HasFlag(UnitFlag::AssaultTeam) && unit->Prototype() == prototype;
    });
    // Only the first unit found is looked at. Without one, the answer is false.
    return found != Deserialized.end() && (*found)->Stars() == 5;
}

AddShardsResult UnitsContainerModelBase::AddUnitShards(const UnitPrototype& prototype, int shardsCount) {
    AddShardsResult result;
    result.Prototype = &prototype;
    // An assault attacker may share the prototype but leaves with the assault: it must not take the shards.
    const auto found = std::ranges::find_if(Deserialized, [&](const UnitPtr& unit) {
        return !unit->HasFlag(UnitFlag::AssaultTeam) && unit->PrototypeName() == prototype.Name;
    });
    // Stays -1 when the school has no such unit, and the progress is then priced for that case
    // instead of for a star.
    int star = -1;
    int before = 0;
    int after = 0;
    if (found != Deserialized.end()) {
        result.Unit = *found;
        star = result.Unit->GetParamInt(UnitParam::StarsLevel);
        before = result.Unit->GetParamInt(UnitParam::Shards);
        after = result.Unit->AddShards(shardsCount);
    } else if (const auto data = Models::Get<GameData>()) {
        // Without a unit, the shards go to the game data's own store, which returns the amounts
        // before and after. With no game data either, both stay 0.
        std::tie(before, after) = data->AddUnitShards(prototype, shardsCount);
    }
    // Both progresses use the star read before the shards were added, so they are measured against
    // the same price.
    result.ProgressBefore = prototype.GetShardsProgress(before, star);
    result.ProgressAfter = prototype.GetShardsProgress(after, star);
    using Type = AddShardsResult::ResultType;
    // Tested first, so a five-star unit whose progress falls short reports NotEnough, and
    // MaxLevelReached only when the progress is full.
    if (result.ProgressAfter.Relative < 1.0f) {
        result.Result = Type::NotEnough;
    } else if (result.Unit == nullptr) {
        result.Result = Type::EnoughForSpawn;
    } else {
        result.Result = star > 4 ? Type::MaxLevelReached : Type::EnoughForUpgrade;
    }
    return result;
}

}  // namespace vh
