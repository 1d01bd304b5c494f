#include "school_client/units/meta_unit_model.h"

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "balance/units/units_balance.h"
#include "core/events/app_events_provider.h"
#include "core/framework/models.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/components/unit_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/bubbles/unit_bubble_components.h"
#include "school_model/building/building_model_base.h"

namespace vh {

Signal<MetaUnitModel&, RoomModel*>& MetaUnitModel::PlacedInRoom() {
    static Signal<MetaUnitModel&, RoomModel*> signal;
    return signal;
}

Signal<MetaUnitModel&>& MetaUnitModel::OnHallEntered() {
    static Signal<MetaUnitModel&> signal;
    return signal;
}

MetaUnitModel::MetaUnitModel(const UnitPrototype& prototype) : MetaUnitModelBase(prototype.Type, ::vh::UnitClass::Kid) {
    CopyInfoFrom(prototype);
    AddUnitBubbleComponents(*this);
    UpdateMovingSpeed();
    UpdateCachedData();
}

MetaUnitModel::MetaUnitModel(::vh::UnitType unitType, ::vh::UnitClass unitClass)
    : MetaUnitModelBase(unitType, unitClass) {
    AddUnitBubbleComponents(*this);
}

void MetaUnitModel::OnDeserialized() {
    MetaUnitModelBase::OnDeserialized();
    // A unit read from a save is made without components.
    AddUnitBubbleComponents(*this);
}

MetaModel* MetaUnitModel::Meta() const {
    return Models::Get<MetaModel>().get();
}

void MetaUnitModel::SetPosition(glm::vec3 position) {
    _position = position;
    UpdateFlag(UnitFlag::IsInRoom, position.z < MetaSettings::ROOM_DEPTH);
}

std::string MetaUnitModel::LocalizedName() const {
    return Localization::Localized(Name());
}

void MetaUnitModel::UpdateMovingSpeed() {
    const UnitSpeed type = HasFlag(UnitFlag::RunningToDest) ? UnitSpeed::Fast
                           : HasFlag(UnitFlag::IsFree)      ? UnitSpeed::Slow
                                                            : UnitSpeed::Normal;
    if (type == _speedType) {
        return;
    }
    const UnitsBalance* units = GameBalance::Units();
    _speed = units != nullptr ? units->GetSpeed(type) : 0.0f;
    _speedType = type;
    AnimationStateChanged();
}

void MetaUnitModel::Spawn(NodeModel* node) {
    (void)node;
    MetaModel* meta = Meta();
    if (meta == nullptr) {
        return;
    }
    // TODO(UnitMovement): the unit appears on the node (the entrance's spawn point without one) and walks in.
    PlaceAtRoom(meta->Building().Entrance(), false);
}

void MetaUnitModel::FinishLoading() {
    // TODO(UnitMovement): a unit goes back onto its job node, its queue place or a free spot of its saved room.
    if (CurrentRoom() != nullptr) {
        return;
    }
    if (const auto job = JobRoom()) {
        PlaceAtRoom(job, false);
    } else if (MetaModel* meta = Meta()) {
        PlaceAtRoom(meta->Building().Entrance(), false);
    }
}

void MetaUnitModel::PlaceAtRoom(const std::shared_ptr<RoomModelBase>& targetRoom, bool placeInQueue) {
    MetaUnitModelBase::PlaceAtRoom(targetRoom, placeInQueue);
    PlacedInRoom()(*this, dynamic_cast<RoomModel*>(targetRoom.get()));
}

void MetaUnitModel::OnRoomChanged() {
    MetaUnitModelBase::OnRoomChanged();
    PlacedInRoom()(*this, dynamic_cast<RoomModel*>(CurrentRoom().get()));
}

void MetaUnitModel::UpdateViewStateByShowingHalls(std::optional<bool> showingHalls) {
    const MetaModel* meta = Meta();
    const bool halls = showingHalls.value_or(meta != nullptr && meta->HasFlag(MetaFlag::ShowingHalls));
    UpdateFlag(UnitFlag::IsVisible, !halls || !HasFlag(UnitFlag::IsInRoom));
}

void MetaUnitModel::UpdateAnimationState() {
    AnimationStateChanged();
}

void MetaUnitModel::OnRoomStateChanged() {
    MetaUnitModelBase::OnRoomStateChanged();
    if (HasFlag(UnitFlag::DoingEnvironmentAction)) {
        UpdateAnimationState();
    }
}

void MetaUnitModel::ForceNeed(UnitParam need) {
    Params[need] = 0.0f;
    OnBaseNeedGetsLow(need);
}

std::string MetaUnitModel::GetBusinessStr() const {
    if (HasFlag(UnitFlag::OnMission)) {
        return Localization::Localized("unit_busy_on_mission");
    }
    if (HasFlag(UnitFlag::InPortal)) {
        return Localization::Localized("unit_busy_in_portal");
    }
    return {};
}

void MetaUnitModel::OnFlagChanged(UnitFlag flag, bool active) {
    MetaUnitModelBase::OnFlagChanged(flag, active);
    switch (flag) {
        case UnitFlag::LevelCapReached:
            if (active) {
                UpdateAnimationState();
            }
            break;
        case UnitFlag::IsInRoom:
            if (!active) {
                OnHallEntered()(*this);
            }
            UpdateViewStateByShowingHalls(std::nullopt);
            break;
        case UnitFlag::RunningToDest:
        case UnitFlag::IsFree:
            UpdateMovingSpeed();
            break;
        case UnitFlag::ShowingEmotion:
            Debug::Log(fmt::format("{} showing emotion changed to {}", ToString(), active));
            break;
        default:
            break;
    }
}

MetaUnitModel::ExpIncreaseResult MetaUnitModel::AddExp(float value, UnitParam skill) {
    ExpIncreaseResult result = MetaUnitModelBase::AddExp(value, skill);
    if (MetaModel* meta = Meta()) {
        if (const auto interaction = meta->Get<UnitInteractionComponent>()) {
            interaction->OnUnitExpIncreased(*this, result);
        }
    }
    return result;
}

void MetaUnitModel::OnLevelUp(UnitParam skill, int levelUpgrades) {
    MetaUnitModelBase::OnLevelUp(skill, levelUpgrades);
    AppEventsProvider::TriggerEvent(MetaEvents::UnitLevelUp,
                                    {*this, skill, static_cast<int32_t>(GetParamInt(skill)), int32_t{levelUpgrades}});
}

void MetaUnitModel::OnItemsEquipped(const ItemData& item) {
    MetaUnitModelBase::OnItemsEquipped(item);
    AppEventsProvider::TriggerEvent(MetaEvents::ItemEquipped, {*this, EventArg::Record(item)});
}

void MetaUnitModel::OnRankUpgraded() {
    MetaUnitModelBase::OnRankUpgraded();
    AppEventsProvider::TriggerEvent(MetaEvents::UnitRankUpgraded,
                                    {*this, static_cast<int32_t>(GetParamInt(UnitParam::RankIndex))});
}

bool MetaUnitModel::UpgradeStars() {
    if (!MetaUnitModelBase::UpgradeStars()) {
        return false;
    }
    if (IsTolvanceHero()) {
        AppEventsProvider::TriggerEvent(MetaEvents::UnitStarUpgraded, {*this, Stars()});
    }
    return true;
}

}  // namespace vh
