/*
 * Extends the rules' container with what the client needs around each unit: views, nodes, the HUD
 * and animation states. Spawning and removing let the base container act first and then call the
 * view hooks, which may be unset. Start and End hold the subscriptions through which room and root
 * state changes reach the units. Work on client units goes through a cast to MetaUnitModel, and
 * units of another type are passed over.
 */
#include "school_client/units/units_container_model.h"

#include <fmt/format.h>

#include "balance/rewards/rewards_filter.h"
#include "base/logging/debug.h"
#include "core/framework/models.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

void UnitsContainerModel::Start() {
    RewardsFilter::UnitsFilter = [this](const std::string& prototype) { return !MaxStarsLevelReached(prototype); };
    // Reset starts the container again: a second subscription would step every unit twice per room change.
    _roomStateConnection.Disconnect();
    _roomStateConnection =
        RoomModelBase::StateChanged().Connect(*this, [this](RoomModelBase& room) { OnRoomStateChanged(room); });
    // Dropped even when no MetaModel is found, so a restart does not leave the old subscription
    // behind.
    _rootStateConnection.Disconnect();
    if (const auto meta = Models::Get<MetaModel>()) {
        _rootStateConnection = meta->RootStateChanged.Connect(*this, [this](bool active) {
            if (active) {
                UpdateAnimationStates();
            }
        });
    }
    UnitsContainerModelBase::Start();
}

void UnitsContainerModel::End() {
    _roomStateConnection.Disconnect();
    _rootStateConnection.Disconnect();
    UnitsContainerModelBase::End();
}

UnitsContainerModel::UnitPtr UnitsContainerModel::NewUnit() const {
    return std::make_shared<MetaUnitModel>();
}

UnitsContainerModel::UnitPtr UnitsContainerModel::NewUnit(const UnitPrototype& prototype) const {
    return std::make_shared<MetaUnitModel>(prototype);
}

UnitsContainerModel::UnitPtr UnitsContainerModel::SpawnUnit(const UnitPrototype& prototype) {
    if (prototype.IsNothing()) {
        return nullptr;
    }
    UnitPtr unit = UnitsContainerModelBase::SpawnUnit(prototype);
    // A null result from the base container fails this cast too and is handed back as it is, with
    // no view and no signal.
    auto* client = dynamic_cast<MetaUnitModel*>(unit.get());
    if (client == nullptr) {
        return unit;
    }
    // The view hook runs before the signal, so listeners to UnitSpawned come after the view's
    // set-up.
    if (InitUnitView) {
        InitUnitView(*client);
    }
    if (const auto meta = Models::Get<MetaModel>()) {
        meta->RedrawHud(true);
    }
    UnitSpawned(*client);
    return unit;
}

bool UnitsContainerModel::RemoveUnit(const MetaUnitModelBase& unit) {
    // Taken before the removal: this pointer keeps the unit alive while its nodes and view are
    // cleared, after the base container has let it go.
    const UnitPtr held = GetUnit(unit.Id);
    if (!UnitsContainerModelBase::RemoveUnit(unit)) {
        return false;
    }
    if (auto* client = dynamic_cast<MetaUnitModel*>(held.get())) {
        client->RemoveFromNodes();
        if (DestroyUnitView) {
            DestroyUnitView(*client);
        }
    }
    return true;
}

void UnitsContainerModel::FinishLoading() {
    for (const auto& unit : All()) {
        if (auto* client = dynamic_cast<MetaUnitModel*>(unit.get())) {
            // A prototype dropped from the balance: the student stays, and plays on its own saved parameters.
            if (client->Prototype() == nullptr) {
                Debug::LogError(fmt::format("{} has no prototype in the balance", client->ToString()));
            }
            client->FinishLoading();
        }
    }
    // Runs after every unit has had its own FinishLoading, since only then does a null node mean
    // that the unit found no place.
    RemoveUnitWithNullNode();
    _loaded = true;
}

// Takes no unit out of the container; it gives the unit a place. Free units and units on a mission
// may be without a node and are skipped.
void UnitsContainerModel::RemoveUnitWithNullNode() {
    const auto meta = Models::Get<MetaModel>();
    auto* entrance = meta != nullptr ? dynamic_cast<RoomModel*>(meta->Building().Entrance().get()) : nullptr;
    NodeModel* door =
        entrance != nullptr ? entrance->InnerNodes->Find(RoomObjectType::Door, Direction::Right) : nullptr;
    for (const auto& unit : All()) {
        auto* client = dynamic_cast<MetaUnitModel*>(unit.get());
        if (client == nullptr || client->IsFree() || client->HasFlag(UnitFlag::OnMission) ||
            client->CurrentNode() != nullptr) {
            continue;
        }
        Debug::LogError(
            fmt::format("Placing {} next to entrance doors doors because of null node", client->ToString()));
        // Without an entrance or a right-hand door node the unit is only logged and stays without
        // a node.
        if (door != nullptr) {
            client->PlaceAtNode(door, false);
        }
    }
}

void UnitsContainerModel::UpdateUnitsViewStateByShowingHalls(std::optional<bool> showingHalls) {
    for (const auto& unit : All()) {
        if (auto* client = dynamic_cast<MetaUnitModel*>(unit.get())) {
            client->UpdateViewStateByShowingHalls(showingHalls);
        }
    }
}

void UnitsContainerModel::UpdateAnimationStates() {
    for (const auto& unit : All()) {
        if (auto* client = dynamic_cast<MetaUnitModel*>(unit.get())) {
            client->UpdateAnimationState();
        }
    }
}

void UnitsContainerModel::OnRoomStateChanged(RoomModelBase& room) {
    for (const auto& unit : All()) {
        // Rooms are matched by address, so a unit with no current room never matches.
        if (unit->CurrentRoom().get() == &room) {
            unit->OnRoomStateChanged();
        }
    }
}

}  // namespace vh
