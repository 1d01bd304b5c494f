#include "school_client/units/units_container_model.h"

#include "balance/rewards/rewards_filter.h"
#include "core/framework/models.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"

namespace vh {

void UnitsContainerModel::Start() {
    RewardsFilter::UnitsFilter = [this](const std::string& prototype) { return !MaxStarsLevelReached(prototype); };
    // Reset starts the container again: a second subscription would step every unit twice per room change.
    _roomStateConnection.Disconnect();
    _roomStateConnection =
        RoomModelBase::StateChanged().Connect(*this, [this](RoomModelBase& room) { OnRoomStateChanged(room); });
    UnitsContainerModelBase::Start();
}

void UnitsContainerModel::End() {
    _roomStateConnection.Disconnect();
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
    auto* client = dynamic_cast<MetaUnitModel*>(unit.get());
    if (client == nullptr) {
        return unit;
    }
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
    const UnitPtr held = GetUnit(unit.Id);
    if (!UnitsContainerModelBase::RemoveUnit(unit)) {
        return false;
    }
    // TODO(UnitMovement): the unit leaves its current node.
    if (auto* client = dynamic_cast<MetaUnitModel*>(held.get()); client != nullptr && DestroyUnitView) {
        DestroyUnitView(*client);
    }
    return true;
}

void UnitsContainerModel::FinishLoading() {
    for (const auto& unit : All()) {
        if (auto* client = dynamic_cast<MetaUnitModel*>(unit.get())) {
            client->FinishLoading();
        }
    }
    _loaded = true;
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
        if (unit->CurrentRoom().get() == &room) {
            unit->OnRoomStateChanged();
        }
    }
}

}  // namespace vh
