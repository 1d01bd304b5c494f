/*
 * Keeps a list of registered rooms, each with a fixed order of places that hold a unit or null.
 * Assign and UnAssign keep two sides in step for employing rooms: the place here and the job room
 * stored in the unit. Rooms that restore needs use the same places, but their units' job records
 * are left alone. A room has to be registered before its places can be used, and the queries
 * answer for an unknown room with null, false, -1 or 0 instead of failing.
 */
#include "school_model/units/job_rooms.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "base/logging/debug.h"
#include "school_model/building/room_model_base.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

namespace {
bool IsRestoresRoom(const RoomModelBase& room) { return room.PurposeType() == RoomPurposeType::Restores; }

const RoomBalanceValues* PopulationRow(RoomType type) {
    const BuildingBalance* building = GameBalance::Building();
    return building != nullptr ? BuildingBalance::GetConfig(building->Population, type) : nullptr;
}

// A missing row or a level past its end gives 0 places.
int PopulationAt(RoomType type, uint8_t level) {
    const RoomBalanceValues* row = PopulationRow(type);
    return row != nullptr && level < row->Values.size() ? row->Values[level] : 0;
}
}  // namespace

// Matches rooms by address. The result points into the entry list, so it must not be kept across a
// registration or removal, which can move the entries.
const std::vector<JobRooms::Unit>* JobRooms::Places(const RoomModelBase& room) const {
    const auto found = std::ranges::find_if(_jobs, [&](const Entry& entry) { return entry.room.get() == &room; });
    return found != _jobs.end() ? &found->places : nullptr;
}

std::vector<JobRooms::Unit>* JobRooms::Places(const RoomModelBase& room) {
    const auto found = std::ranges::find_if(_jobs, [&](const Entry& entry) { return entry.room.get() == &room; });
    return found != _jobs.end() ? &found->places : nullptr;
}

bool JobRooms::RegisterRoom(RoomModelBase& room) {
    if (room.PurposeType() == RoomPurposeType::None) {
        return false;
    }
    const RoomBalanceValues* row = PopulationRow(room.Type());
    // A room type whose population row has a maximum of 0 gets no entry at all, so the queries
    // treat it as unregistered.
    if (row == nullptr || row->GetMaxValue(0) == 0) {
        return false;
    }
    // A repeated registration keeps the existing entry with its units and still refreshes the
    // place count, returning true.
    if (Places(room) != nullptr) {
        Debug::LogWarning(fmt::format("{} is already registered in rents", room.ToString()));
    } else {
        // The entry shares ownership, so a registered room stays alive until it is unregistered.
        // The room must already be owned by a shared pointer, or shared_from_this throws.
        _jobs.push_back(Entry{room.shared_from_this(), {}});
    }
    UpdatePlacesCount(room, PopulationAt(room.Type(), room.Level()));
    return true;
}

void JobRooms::UpdatePlacesCount(const RoomModelBase& room, std::optional<int> maxPopulation) {
    std::vector<Unit>* places = Places(room);
    if (places == nullptr) {
        return;
    }
    const int count = maxPopulation.value_or(PopulationAt(room.Type(), room.Level()));
    // New places go at the end, so the indices stored in units stay valid. With 5 places and a
    // count of 3 the loop does nothing and all 5 remain.
    while (static_cast<int>(places->size()) < count) {
        places->push_back(nullptr);
    }
}

void JobRooms::UnregisterRoom(const RoomModelBase& room) {
    std::erase_if(_jobs, [&](const Entry& entry) { return entry.room.get() == &room; });
}

// An unregistered room is neither empty nor full, while a registered room with no places is both,
// because a test over no elements holds.
bool JobRooms::IsEmptyJobRoom(const RoomModelBase& room) const {
    const auto* places = Places(room);
    return places != nullptr && std::ranges::all_of(*places, [](const Unit& unit) { return unit == nullptr; });
}

bool JobRooms::IsFullJobRoom(const RoomModelBase& room) const {
    const auto* places = Places(room);
    return places != nullptr && std::ranges::all_of(*places, [](const Unit& unit) { return unit != nullptr; });
}

// Returns the lowest free index, or -1 for a full or unregistered room. Places holding unit, null,
// unit, null give 1, and GetFreePlacesCount gives 2.
int JobRooms::GetFreePlace(const RoomModelBase& room) const {
    const auto* places = Places(room);
    if (places == nullptr) {
        return -1;
    }
    const auto found = std::ranges::find(*places, nullptr);
    return found != places->end() ? static_cast<int>(found - places->begin()) : -1;
}

int JobRooms::GetFreePlacesCount(const RoomModelBase& room) const {
    const auto* places = Places(room);
    return places != nullptr ? static_cast<int>(std::ranges::count(*places, nullptr)) : 0;
}

JobRooms::Unit JobRooms::GetCurrentUnit(const RoomModelBase& room, int place) const {
    const auto* places = Places(room);
    if (places == nullptr || place < 0 || place >= static_cast<int>(places->size())) {
        return nullptr;
    }
    return (*places)[static_cast<std::size_t>(place)];
}

std::vector<JobRooms::Unit> JobRooms::GetCurrentUnits(const RoomModelBase& room) const {
    std::vector<Unit> units;
    if (const auto* places = Places(room)) {
        std::ranges::copy_if(*places, std::back_inserter(units), [](const Unit& unit) { return unit != nullptr; });
    }
    return units;
}

// Searches the given room only and, unlike GetCurrentJobRoomAndPlace, also finds a unit in a room
// that restores needs.
int JobRooms::GetCurrentPlace(const RoomModelBase& room, const MetaUnitModelBase& unit) const {
    const auto* places = Places(room);
    if (places == nullptr) {
        return -1;
    }
    const auto found = std::ranges::find_if(*places, [&](const Unit& held) { return held.get() == &unit; });
    return found != places->end() ? static_cast<int>(found - places->begin()) : -1;
}

std::pair<JobRooms::Room, int> JobRooms::GetCurrentJobRoomAndPlace(const MetaUnitModelBase& unit) const {
    for (const Entry& entry : _jobs) {
        if (IsRestoresRoom(*entry.room)) {
            continue;
        }
        for (std::size_t i = 0; i < entry.places.size(); ++i) {
            if (entry.places[i].get() == &unit) {
                return {entry.room, static_cast<int>(i)};
            }
        }
    }
    // The place is 0 here, which is also a valid index, so callers must test the room and not the
    // place.
    return {nullptr, 0};
}

void JobRooms::Assign(const Room& room, const Unit& unit, int place) {
    std::vector<Unit>* places = room != nullptr ? Places(*room) : nullptr;
    if (places == nullptr || unit == nullptr || place < 0 || place >= static_cast<int>(places->size())) {
        Debug::LogWarning(fmt::format("Unit {} cannot take place {} of {}", unit ? unit->ToString() : "none", place,
                                      room ? room->ToString() : "no room"));
        return;
    }
    const Unit occupant = (*places)[static_cast<std::size_t>(place)];
    // Assigning a unit to the place it already holds changes nothing and raises no event.
    if (occupant == unit) {
        return;
    }
    if (occupant != nullptr) {
        Debug::LogWarning(
            fmt::format("Other unit ({}) was working at {} place of {}", occupant->ToString(), place, room->ToString()));
    }
    // A unit restoring its needs keeps its job elsewhere, so only the place is written: the old
    // job is not left and no event is raised.
    if (IsRestoresRoom(*room)) {
        (*places)[static_cast<std::size_t>(place)] = unit;
        return;
    }
    RoomType from = RoomType::None;
    const auto [previousRoom, previousPlace] = GetCurrentJobRoomAndPlace(*unit);
    if (previousRoom != nullptr) {
        if (previousRoom == room && previousPlace == place) {
            return;
        }
        Debug::Log(fmt::format("Unit {} was working in room {} at place {}", unit->ToString(),
                               previousRoom->ToString(), previousPlace));
        // The old place is released before the new one is taken, so the unit is never held by two
        // job rooms at once through this path.
        UnAssign(*previousRoom, previousPlace);
        from = previousRoom->Type();
    }
    // Measured after the old place is released, so a lone unit moving from place 0 to place 1 of
    // the same room counts as the first one again.
    const bool wasEmpty = std::ranges::all_of(*places, [](const Unit& held) { return held == nullptr; });
    (*places)[static_cast<std::size_t>(place)] = unit;
    // The unit's own record is updated before the event, so handlers already see its new job room
    // and cached balance.
    unit->SetJobRoomAndPlace(room, static_cast<int8_t>(place));
    UnitAssignmentChanged(*unit, from, room->Type());
    if (wasEmpty) {
        room->OnFirstUnitAssigned();
    }
}

void JobRooms::UnAssign(const RoomModelBase& room, int place) {
    std::vector<Unit>* places = Places(room);
    if (places == nullptr || place < 0 || place >= static_cast<int>(places->size())) {
        return;
    }
    Unit& held = (*places)[static_cast<std::size_t>(place)];
    // The unit's record is cleared only if it still names this room, so a job it has since taken
    // elsewhere survives. The pointer is dropped last because the call runs on the unit it holds.
    if (held != nullptr && !IsRestoresRoom(room) && held->JobRoom().get() == &room) {
        held->SetJobRoomAndPlace(nullptr, -1);
    }
    held = nullptr;
}

// Walks all employing rooms without stopping at the first match, so stray duplicates are removed
// too. Unlike the overload that takes a place, it notifies a room that becomes empty.
void JobRooms::UnAssign(const MetaUnitModelBase& unit) {
    for (Entry& entry : _jobs) {
        if (IsRestoresRoom(*entry.room)) {
            continue;
        }
        for (Unit& held : entry.places) {
            if (held.get() != &unit) {
                continue;
            }
            if (held->JobRoom() == entry.room) {
                held->SetJobRoomAndPlace(nullptr, -1);
            }
            held = nullptr;
            if (std::ranges::all_of(entry.places, [](const Unit& other) { return other == nullptr; })) {
                entry.room->OnAllUnitsUnAssigned();
            }
        }
    }
}

JobRooms::Unit JobRooms::GetUnitToReplace(const RoomModelBase& room) const {
    const auto* places = Places(room);
    // The check for no places is needed because a room without places counts as full. Fullness
    // then guarantees that the loop meets no null unit.
    if (places == nullptr || places->empty() || !IsFullJobRoom(room) || IsRestoresRoom(room)) {
        return nullptr;
    }
    const UnitParam param = room.PurposeParam();
    const bool trains = room.PurposeType() == RoomPurposeType::Trains;
    Unit kept;
    float keptValue = 0.0f;
    for (const Unit& unit : *places) {
        const float* found = unit->Params.Find(param);
        const float value = found != nullptr ? *found : 0.0f;
        // Strict comparison keeps the earlier unit on a tie: for values 3, 7, 7 a training room
        // gives the second unit and another room the first. A unit lacking the parameter counts as
        // 0.
        if (kept == nullptr || (trains ? value > keptValue : value < keptValue)) {
            kept = unit;
            keptValue = value;
        }
    }
    return kept;
}

}  // namespace vh
