/*
 * Keeps one ordered line of units for each registered room, and every call that takes a room goes
 * through Find, so an unregistered room is answered with a neutral value instead of a failure.
 * Units join at the back or at a chosen place. When one leaves, its entry becomes a hole and
 * MoveQueue pulls one unit forward. That unit's own move opens the next hole, which
 * OnUnitMovedInQueue closes, so a gap travels to the back step by step until it is trimmed.
 */
#include "school_model/units/queues.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/building/building_balance.h"
#include "base/logging/debug.h"
#include "school_model/building/room_model_base.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

// Rooms are matched by address. The returned pointer leads into _all, so it must not be kept
// across RegisterRoom or UnregisterRoom, which can move or erase the entries.
const std::vector<Queues::Unit>* Queues::Find(const RoomModelBase& room) const {
    const auto found = std::ranges::find_if(_all, [&](const Entry& entry) { return entry.room.get() == &room; });
    return found != _all.end() ? &found->units : nullptr;
}

std::vector<Queues::Unit>* Queues::Find(const RoomModelBase& room) {
    const auto found = std::ranges::find_if(_all, [&](const Entry& entry) { return entry.room.get() == &room; });
    return found != _all.end() ? &found->units : nullptr;
}

const std::vector<Queues::Unit>* Queues::GetQueue(const RoomModelBase& room) const { return Find(room); }

bool Queues::RegisterRoom(const Room& room) {
    const auto& types = BuildingBalance::RoomsWithQueues;
    // The null test has to come first because the next test dereferences the room. The Find test
    // keeps a room from getting a second line, which later lookups would never reach.
    if (room == nullptr || std::ranges::find(types, room->Type()) == types.end() || Find(*room) != nullptr) {
        return false;
    }
    _all.push_back(Entry{room, {}});
    return true;
}

bool Queues::UnregisterRoom(const RoomModelBase& room) {
    return std::erase_if(_all, [&](const Entry& entry) { return entry.room.get() == &room; }) > 0;
}

bool Queues::HasFreePlaces(const RoomModelBase& room) const {
    const auto* list = Find(room);
    // Holes count towards the size: a line of ten entries with one hole inside is still full until
    // the hole reaches the back and is dropped.
    return list != nullptr && static_cast<int>(list->size()) < MAX_SIZE;
}

int Queues::QueueUnitsCount(const RoomModelBase& room) const {
    const auto* list = Find(room);
    return list != nullptr ? static_cast<int>(std::ranges::count_if(*list, [](const Unit& u) { return u != nullptr; }))
                           : 0;
}

Queues::Unit Queues::TryGetNextUnit(const RoomModelBase& room) const {
    if (const auto* list = Find(room)) {
        for (const Unit& unit : *list) {
            if (unit != nullptr) {
                return unit;
            }
        }
    }
    return nullptr;
}

int8_t Queues::GetPlaceInQueue(const RoomModelBase& room, const MetaUnitModelBase& unit) const {
    const auto* list = Find(room);
    if (list == nullptr) {
        return -1;
    }
    const auto found = std::ranges::find_if(*list, [&](const Unit& held) { return held.get() == &unit; });
    // Holes are counted in the place: in [A, hole, B] unit B is at 2. The size limit of 10 keeps
    // the index within int8_t.
    return found != list->end() ? static_cast<int8_t>(found - list->begin()) : int8_t{-1};
}

std::pair<Queues::Room, int> Queues::GetQueueRoomAndPlace(const MetaUnitModelBase& unit) const {
    for (const Entry& entry : _all) {
        for (std::size_t i = 0; i < entry.units.size(); ++i) {
            if (entry.units[i].get() == &unit) {
                return {entry.room, static_cast<int>(i)};
            }
        }
    }
    // Place 0 is also a real place, so callers must test the room for null to learn that the unit
    // was not found.
    return {nullptr, 0};
}

int Queues::TryPlaceInQueue(const RoomModelBase& room, const Unit& unit) {
    std::vector<Unit>* list = Find(room);
    if (list == nullptr || static_cast<int>(list->size()) >= MAX_SIZE) {
        return -1;
    }
    // MoveQueue trims holes from the back, so an empty last entry is unexpected here. It is only
    // logged, and the unit still goes behind it.
    if (!list->empty() && list->back() == nullptr) {
        Debug::Log("Blet");
    }
    list->push_back(unit);
    return static_cast<int>(list->size()) - 1;
}

bool Queues::PlaceInQueue(const RoomModelBase& room, const Unit& unit, int place) {
    std::vector<Unit>* list = Find(room);
    if (list == nullptr || place > MAX_SIZE - 1 || static_cast<int>(list->size()) >= MAX_SIZE) {
        return false;
    }
    // A negative place or one past the end means "join at the back". Any other place inserts
    // there, and the entries from it onwards, holes included, shift back by one.
    if (place < 0 || place >= static_cast<int>(list->size())) {
        return TryPlaceInQueue(room, unit) != -1;
    }
    list->insert(list->begin() + place, unit);
    return true;
}

void Queues::OnUnitLeavedQueue(const RoomModelBase& room, MetaUnitModelBase& unit) {
    std::vector<Unit>* list = Find(room);
    if (list == nullptr) {
        return;
    }
    unit.ClearFlag(UnitFlag::StayingInQueue);
    const auto found = std::ranges::find_if(*list, [&](const Unit& held) { return held.get() == &unit; });
    if (found != list->end()) {
        // With [A, B, C] and A leaving, the line becomes [hole, B, C], and MoveQueue turns it into
        // [B, hole, C]. C waits until B's move is reported.
        const int index = static_cast<int>(found - list->begin());
        *found = nullptr;
        MoveQueue(*list, index);
    }
}

void Queues::OnUnitMovedInQueue(const RoomModelBase& room, const MetaUnitModelBase& unit) {
    if (std::vector<Unit>* list = Find(room)) {
        // The search starts just behind the unit that moved: B at 0 gives 1, so in [B, hole, C]
        // unit C steps to 1. A unit not in the line gives -1 + 1 = 0, which searches the whole
        // line.
        MoveQueue(*list, GetPlaceInQueue(room, unit) + 1);
    }
}

void Queues::MoveQueue(std::vector<Unit>& list, int startPlace) {
    const int size = static_cast<int>(list.size());
    int hole = -1;
    for (int i = std::max(startPlace, 0); i < size; ++i) {
        if (list[static_cast<std::size_t>(i)] == nullptr) {
            hole = i;
            break;
        }
    }
    if (hole >= 0) {
        for (int i = hole + 1; i < size; ++i) {
            if (Unit unit = list[static_cast<std::size_t>(i)]) {
                list[static_cast<std::size_t>(hole)] = unit;
                list[static_cast<std::size_t>(i)] = nullptr;
                // The lists are updated before the unit is told, so it already stands at its new
                // place when the call arrives.
                unit->OnQueuePlaceChanged(hole);
                break;
            }
        }
    }
    while (!list.empty() && list.back() == nullptr) {
        list.pop_back();
    }
}

std::string Queues::QueueStr(const std::vector<Unit>& list) {
    std::string text;
    for (const Unit& unit : list) {
        // A hole is printed as -1, so a line can read "[7, -1, 12]".
        text += fmt::format("{}{}", text.empty() ? "" : ", ", unit != nullptr ? static_cast<int>(unit->Id) : -1);
    }
    return "[" + text + "]";
}

}  // namespace vh
