/*
 * Generates a school crowded enough to exercise many model states at once, working through the
 * school model's own calls. Rooms come first, floor by floor; the ready ones are then sorted by
 * purpose, and the units are dealt out to them, so the order of these stages matters. Quest, offer
 * and mission records are added last, the mission from the unit ids gathered on the way. No random
 * numbers are drawn here: variety comes from counters and remainders.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "balance/data/game_balance.h"
#include "balance/quests/quest_status.h"
#include "balance/units/units_balance.h"
#include "core/framework/models.h"
#include "school_model/building/building_model_base.h"
#include "school_model/building/room_model_base.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/queues.h"
#include "school_model/units/units_container_model_base.h"

namespace vh::test {

/// The states generated units are put in, one after another.
enum class LargeSchoolUnitState : uint8_t {
    // The order matters: a unit's zero-based index modulo the number of states is cast to this
    // enum, so unit 0 works, unit 1 trains and unit 8 works again.
    Working,
    Training,
    Queued,
    WaitingForPickup,
    Disabled,
    OnMission,
    Assault,
    Dragged
};
// Must equal the number of enumerators above. A smaller value would leave the last states unused,
// a larger one would produce values that no case handles.
inline constexpr int kLargeSchoolUnitStates = 8;

/// The floors a full school spans and the cells each floor holds.
inline constexpr int kLargeSchoolLowestFloor = -1;
// Inclusive, so together with the lowest floor this makes 12 floors.
inline constexpr int kLargeSchoolHighestFloor = 10;
// Cells are numbered from 0, so the last one is 29.
inline constexpr int kLargeSchoolCells = 30;

/// The names of the prototypes the current balance shows the player, in its order: units of these are units the
/// game can draw and animate, as a player's own school holds.
inline std::vector<std::string> ShownPrototypeNames() {
    // Stays empty when there is no units balance or every prototype is hidden. Check for that
    // before passing the result to `FillLargeSchool`, which takes a remainder by the list's size.
    std::vector<std::string> names;
    if (const UnitsBalance* units = GameBalance::Units()) {
        for (const UnitPrototype& prototype : units->Prototypes) {
            if (!prototype.Hide) {
                names.push_back(prototype.Name);
            }
        }
    }
    return names;
}

/// Fills a started school root as a very large school: every floor from -1 to 10 filled to its last cell with rooms
/// of the listed types in turn, each at its smallest size (a stairs column at cells 2-3 joins the floors, the
/// entrance stands at (0, 0)); one room in ten is still being upgraded. Then `unitCount` units (at most 249) are
/// spread over the states of `LargeSchoolUnitState` in turn, and quest, offer and mission states fill the player data.
/// The units are of the listed prototypes in turn, each of its prototype's type where the balance knows it.
inline void FillLargeSchool(MetaModelBase& root, const std::vector<RoomType>& roomTypes, int unitCount,
                            const std::vector<std::string>& prototypes = {"ann"}) {
    // `roomTypes` must not be empty, and neither may `prototypes` if units are asked for: both
    // sizes are used as divisors.
    BuildingModelBase& building = root.Building();
    const BuildingBalance* balance = GameBalance::Building();
    // Both counters run on across floors. `next` moves with each type drawn from the list, `index`
    // only with each listed room that was really built.
    std::size_t next = 0;
    int index = 0;
    for (int floor = kLargeSchoolLowestFloor; floor <= kLargeSchoolHighestFloor; ++floor) {
        const auto at = [&](RoomType type, int cell, RoomSize size) {
            return building.BuildRoom(type, static_cast<int8_t>(floor), static_cast<uint8_t>(cell), size, 1, false);
        };
        at(floor == 0 ? RoomType::Entrance : RoomType::Empty, 0, RoomSize::Small);
        at(RoomType::Stairs, 2, RoomSize::Small);
        int cell = 4;
        while (cell < kLargeSchoolCells) {
            RoomType type = roomTypes[next++ % roomTypes.size()];
            const RoomSizes* sizes = balance != nullptr ? balance->GetSizes(type) : nullptr;
            // A type without known sizes, or a missing building balance, falls back to a small
            // room.
            RoomSize size = sizes != nullptr ? sizes->MinSize : RoomSize::Small;
            // A room that would pass the floor's end gives way to a small empty one: 4 cells
            // starting at cell 28 would reach 32, beyond 30. The dropped type is not retried on
            // the next floor, since `next` has already moved on.
            if (cell + static_cast<int>(size) > kLargeSchoolCells) {
                type = RoomType::Empty;
                size = RoomSize::Small;
            }
            const auto room = at(type, cell, size);
            // The increment stands last in the condition so that failed builds and empty fillers
            // are not counted; the 10th, 20th and so on of the counted rooms get the wait.
            if (room != nullptr && type != RoomType::Empty && ++index % 10 == 0) {
                room->WaitDuration(40.0f, 90.0f);
            }
            // Moves on even when the build returned null, which keeps the loop from trying the
            // same cell forever.
            cell += static_cast<int>(size);
        }
    }

    // Both models must already be registered, as they are used below without a null check.
    const auto jobs = Models::Get<JobRooms>();
    const auto queues = Models::Get<Queues>();
    std::vector<std::shared_ptr<RoomModelBase>> workRooms;
    std::vector<std::shared_ptr<RoomModelBase>> trainingRooms;
    std::vector<std::shared_ptr<RoomModelBase>> needsRooms;
    for (const auto& room : building.Rooms()) {
        // Rooms that are not ready, or not registered for jobs, receive no units from the lists
        // below.
        if (!room->IsReady() || !jobs->IsRegisteredJobRoom(*room)) {
            continue;
        }
        // Tested before the purpose, so a needs room never lands in the training or work list.
        if (room->IsNeedsRoom()) {
            needsRooms.push_back(room);
        } else if (room->PurposeType() == RoomPurposeType::Trains) {
            trainingRooms.push_back(room);
        } else {
            workRooms.push_back(room);
        }
    }
    // Fills rooms in building order: the first room keeps being returned until `GetFreePlace`
    // turns negative for it. Null means that every room of the list is full, and the unit then
    // goes without a job.
    const auto firstFree = [&](const std::vector<std::shared_ptr<RoomModelBase>>& rooms) {
        for (const auto& room : rooms) {
            if (jobs->GetFreePlace(*room) >= 0) {
                return room;
            }
        }
        return std::shared_ptr<RoomModelBase>{};
    };
    const auto entrance = building.GetRoom(0, 0);
    std::vector<uint8_t> missionUnits;
    // The cap keeps the ids, which are `i + 1`, within 1 to 249 and so inside a `uint8_t`.
    for (int i = 0; i < unitCount && i < 249; ++i) {
        const std::string& name = prototypes[static_cast<std::size_t>(i) % prototypes.size()];
        // A fallback that cycles through the values 1, 2 and 3; it stands only if the balance has
        // no prototype of this name.
        UnitType type = static_cast<UnitType>(1 + i % 3);
        if (const UnitsBalance* known = GameBalance::Units()) {
            if (const auto found = std::ranges::find(known->Prototypes, name, &UnitPrototype::Name);
                found != known->Prototypes.end()) {
                type = found->Type;
            }
        }
        auto unit = std::make_shared<MetaUnitModelBase>(type, UnitClass::Kid);
        unit->SetId(static_cast<uint8_t>(i + 1), false);
        unit->SetPrototypeName(name);
        unit->Callbacks = root.Callbacks();
        unit->Params[UnitParam::Health] = 100.0f;
        unit->Params[UnitParam::FighterSkill] = static_cast<float>(1 + i % 4);
        // The list shares ownership of the unit, so the changes made further down reach the same
        // object.
        root.Units().Deserialized.push_back(unit);
        // Every unit gets a room before its state is applied; those for which no place is found
        // below are not left without one.
        unit->PlaceAtRoom(entrance, false);
        std::shared_ptr<RoomModelBase> job;
        switch (static_cast<LargeSchoolUnitState>(i % kLargeSchoolUnitStates)) {
            case LargeSchoolUnitState::Working:
                job = firstFree(workRooms);
                break;
            case LargeSchoolUnitState::Training:
                job = firstFree(trainingRooms);
                break;
            case LargeSchoolUnitState::Queued:
                if (!needsRooms.empty()) {
                    // Queued units have indices 2, 10, 18 and so on; with three needs rooms these
                    // go to rooms 2, 1 and 0 of the list.
                    const auto& room = needsRooms[static_cast<std::size_t>(i) % needsRooms.size()];
                    unit->PlaceAtRoom(room, false);
                    queues->TryPlaceInQueue(*room, unit);
                }
                break;
            case LargeSchoolUnitState::WaitingForPickup:
                job = firstFree(workRooms);
                // Set whether or not a work room was free, so a unit may wait for pickup without a
                // job.
                unit->SetFlag(UnitFlag::WaitingForExpPickup);
                break;
            case LargeSchoolUnitState::Disabled:
                unit->Params[UnitParam::Health] = 0.0f;
                unit->SetDisabled(true);
                break;
            case LargeSchoolUnitState::OnMission:
                unit->SetFlag(UnitFlag::OnMission);
                // The same id that `SetId` received above, kept for the mission record at the end.
                missionUnits.push_back(static_cast<uint8_t>(i + 1));
                break;
            case LargeSchoolUnitState::Assault:
                unit->SetFlag(UnitFlag::AssaultTeam);
                break;
            case LargeSchoolUnitState::Dragged:
                unit->SetFlag(UnitFlag::Dragging);
                break;
        }
        if (job != nullptr) {
            // Nothing has been assigned since `firstFree` chose this room, so asking again yields
            // the free place it found.
            jobs->Assign(job, unit, jobs->GetFreePlace(*job));
            if (job->PurposeType() == RoomPurposeType::Trains) {
                // Gives 0, 7.5, 15, 22.5 or 30. The first training units, with indices 1, 9 and
                // 17, get 7.5, 30 and 15.
                unit->Params[UnitParam::LeftTrainingTime] = static_cast<float>(i % 5) * 7.5f;
            }
        }
    }

    GameData& data = root.Data();
    data.GetCurrencyObj(CurrencyType::Soft).Add(500, CurrencySource::Earned);
    data.GetCurrencyObj(CurrencyType::Hard).Add(40, CurrencySource::Earned);
    for (int id = 1; id <= 12; ++id) {
        // Type and state both follow `id % 4`, so they always pair up the same way: quest 5 has
        // type 2 and state 1, quest 4 has type 1 and state 0. Twelve quests cover each of the four
        // pairs three times.
        data.QuestsStatuses.push_back(QuestStatus{static_cast<QuestType>(1 + id % 4), id, 0.5f * static_cast<float>(id),
                                                  id % 3, id % 2, static_cast<QuestState>(id % 4)});
    }
    for (int id = 1; id <= 3; ++id) {
        OfferStatus offer;
        offer.Id = id;
        offer.RunCount = static_cast<uint8_t>(id);
        offer.State = OfferState::Active;
        // Fixed dates, each offer ending on the same day of the following month, keep the data
        // independent of the clock.
        offer.StartTime = DateTime::FromCivil(2019, 1, id);
        offer.EndTime = DateTime::FromCivil(2019, 2, id);
        data.OfferStatuses.push_back(offer);
    }
    // The first unit sent on a mission has index 5, so fewer than six units produce no mission
    // instead of one without a team.
    if (!missionUnits.empty()) {
        MissionStatus mission;
        mission.Id = 1;
        mission.State = MissionState::InProgress;
        mission.Progress = 10.0f;
        mission.Units = missionUnits;
        data.Missions.push_back(mission);
    }
}

}  // namespace vh::test
