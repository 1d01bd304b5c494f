/*
 * Joins a room's state to its node layout, its view and the logic special to its type. CustomInit
 * places the room and fetches its nodes, Start connects it to the MetaModel and creates the custom
 * logic, and InitView adds a view that DestroyView can remove while the model lives on. State
 * changes flow through the On... methods, which work out what should be visible from the current
 * state and pass it on through the ...StateChanged calls. Code here must cope with a missing view
 * and a missing MetaModel.
 */
#include "school_client/rooms/room_model.h"

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "core/devtools/dev_flags.h"
#include "core/events/app_events_provider.h"
#include "core/framework/models.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "presentation/tools/game_extensions.h"
#include "school_client/building/building_model.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/views/rooms/room_asset.h"
#include "school_client/views/rooms/room_building_vfx.h"
#include "school_client/views/rooms/room_view.h"
#include "school_model/building/building_options.h"
#include "school_model/units/job_rooms.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_model/units/queues.h"

namespace vh {

RoomModel::RoomModel(RoomType type, int8_t floor, uint8_t cell, RoomSize size, uint8_t level) {
    Init(type, floor, cell, size, level);
}

void RoomModel::CustomInit() {
    const glm::vec2 cell = GameSettings::Meta().cellSize;
    // The position comes first, as the centre and the nodes are derived from it. With cells 2 wide
    // and 3 high, a room of size 3 at first cell 4 on floor 1 gets position (8, 3, 0) and centre
    // (11, 4.5, 0).
    Position = {cell.x * static_cast<float>(FirstCell()), cell.y * static_cast<float>(Floor()), 0.0f};
    CenterPosition = Position + glm::vec3(cell.x * static_cast<float>(Size()) * 0.5f, cell.y * 0.5f, 0.0f);
    CenterPosition.z = 0.0f;
    UpdateNodes(true);
    UpdateName();
}

void RoomModel::UpdateNodes(bool clone) {
    // Without the resources (a school run as a bare model) no type has a preset.
    const auto preset = GameResources::IsLoaded() ? GameExtensions::GetRoomPreset(Type()) : nullptr;
    if (preset == nullptr) {
        // An empty container stands in for the missing layout, so node lookups return null and
        // callers need not test InnerNodes itself.
        InnerNodes = std::make_shared<NodesContainerModel>();
        return;
    }
    InnerNodes = preset->GetNodes(SizeType(), Level(), clone);
    InnerNodes->UpdateConnections();
    // Room and position are written into the nodes themselves, so a container shared by two rooms
    // would carry the values of whichever wrote last. Connection costs use the nodes' relative
    // positions and do not depend on this step.
    InnerNodes->SetRoom(this);
    InnerNodes->SetRoomPosition(Position);
}

void RoomModel::Start() {
    RoomModelBase::Start();
    if (const auto meta = Models::Get<MetaModel>()) {
        _meta = meta.get();
        _flagConnection =
            meta->FlagChanged.Connect(*this, [this](MetaFlag flag, bool active) { OnMetaFlagChanged(flag, active); });
    }
    // The logic is created and started together, and an existing one is not started again. Types
    // without special logic keep a null pointer, which is why the later calls test it.
    if (_customLogic == nullptr) {
        _customLogic = CustomRoomLogic::GetCustomRoomLogic(*this);
        if (_customLogic != nullptr) {
            _customLogic->Start();
        }
    }
}

RoomModel::~RoomModel() = default;

void RoomModel::Select() {
    if (_customLogic != nullptr) {
        _customLogic->OnRoomSelected();
    }
}

void RoomModel::Unselect() {
    if (_customLogic != nullptr) {
        _customLogic->OnRoomUnselected();
    }
}

void RoomModel::End() {
    // Teardown runs in the reverse order of Start: the custom logic ends while the MetaModel
    // reference and the base room are still in place.
    if (_customLogic != nullptr) {
        _customLogic->End();
    }
    _flagConnection.Disconnect();
    _meta = nullptr;
    ProgressBubbleStateChanged(false);
    RoomModelBase::End();
}

bool RoomModel::AcceptUpgrade() {
    if (!RoomModelBase::AcceptUpgrade()) {
        return false;
    }
    // The level is read after the base class has accepted. Level 1 is reported as a finished
    // build, and a level such as 3 as an upgrade.
    if (Level() == 1) {
        AppEventsProvider::TriggerEvent(MetaEvents::RoomBuilt, {*this, int32_t{1}});
    } else {
        AppEventsProvider::TriggerEvent(MetaEvents::RoomUpgraded, {*this, static_cast<uint8_t>(Level())});
    }
    if (DevFlags::TOR_ROOMS_LEVEL) {
        DevLevelUpToTop();
    }
    return true;
}

void RoomModel::SetStairsLevel(bool isTop, bool isBottom) {
    RoomModelBase::SetStairsLevel(isTop, isBottom);
    RoomView* view = View();
    if (view == nullptr) {
        return;
    }
    // The bubble is switched off before the asset is loaded again and worked out anew afterwards.
    // The staff update in between uses the staff spot of the asset that is now loaded, or null
    // when there is none.
    ProgressBubbleStateChanged(false);
    view->LoadAsset();
    UpdateRoomStaff(view->Asset() != nullptr ? view->Asset()->RoomStaff() : nullptr);
    UpdateProgressBubbleState();
}

void RoomModel::OnFirstUnitAssigned() {
    RoomModelBase::OnFirstUnitAssigned();
    UpdateTrainingTip(false);
}

void RoomModel::OnProgressStateChanged() {
    ShowBuildingSmoke(IsInProgress());
    // While a finished upgrade waits to be accepted, the resource icon is left as it is.
    // OnCustomTimerStateChanged has the same guard of its own, because it is also called from
    // elsewhere.
    if (!IsWaitingForUpgradeAccept()) {
        OnCustomTimerStateChanged();
    }
    UpdateProgressBubbleState();
    UpdatePossibleUpgradeIndicator();
    UpdateTrainingTip(std::nullopt);
    if (MetaModel* meta = _meta.Get()) {
        // Room views are made before the components exist.
        if (const auto interaction = meta->Get<SceneInteractionComponent>()) {
            interaction->OnRoomStateChanged(*this);
        }
    }
    RoomModelBase::OnProgressStateChanged();
}

void RoomModel::OnCustomTimerStateChanged() {
    RoomModelBase::OnCustomTimerStateChanged();
    if (IsWaitingForUpgradeAccept()) {
        return;
    }
    ResourceIconStateChanged(ResourceIconShown());
}

bool RoomModel::ResourceIconShown() const {
    const MetaModel* meta = _meta.Get();
    // Without a MetaModel there is no tutorial to hide the icon, so only the room's own value
    // decides.
    return CustomValueIsReady() && !(meta != nullptr && meta->IsHardTutorial());
}

bool RoomModel::ResourceCapReached() const {
    const MetaModel* meta = _meta.Get();
    return meta != nullptr && meta->IsResourceCapReached(ResourceType());
}

bool RoomModel::ProgressBubbleShown() const {
    const MetaModel* meta = _meta.Get();
    return !IsReady() && !(meta != nullptr &&
                           meta->HasAnyFlag(MetaFlag::BattleMode | MetaFlag::ShowingHalls | MetaFlag::HardTutorial));
}

void RoomModel::UpdateProgressBubbleState() {
    ProgressBubbleStateChanged(ProgressBubbleShown());
}

bool RoomModel::TrainingTipShown() const {
    // The flag is tested besides emptiness, so a room that stands empty with the flag set shows no
    // tip.
    return IsReady() && Level() == 1 && PurposeType() == RoomPurposeType::Trains && IsEmptyJobRoom() &&
           !HasFlag(RoomFlag::AnyUnitWasAssigned);
}

void RoomModel::UpdateTrainingTip(std::optional<bool> show) {
    // An empty argument means that the tip is worked out from the room's state; a given value
    // overrides that.
    TrainingTipStateChanged(show.value_or(TrainingTipShown()));
}

bool RoomModel::HasFreePlaces(bool inQueueToo) {
    // Places count from 0 and a negative number means none, so place 0 must pass the test. The
    // queue is asked only when no job place is free.
    if (const auto jobs = Models::Get<JobRooms>(); jobs != nullptr && jobs->GetFreePlace(*this) >= 0) {
        return true;
    }
    if (inQueueToo) {
        const auto queues = Models::Get<Queues>();
        return queues != nullptr && queues->HasFreePlaces(*this);
    }
    return false;
}

NodeModel* RoomModel::GetFreeEnvironmentNode() const {
    const auto jobs = Models::Get<JobRooms>();
    const int place = jobs != nullptr ? jobs->GetFreePlace(*this) : -1;
    // The place number doubles as the node's index: free place 2 leads to the Environment node
    // with index 2, or to null if the layout has none.
    return place >= 0 ? InnerNodes->Find(RoomObjectType::Environment, place) : nullptr;
}

NodeModel* RoomModel::GetRentedNodeForUnit(const MetaUnitModelBase& unit) const {
    // The unit's place number has meaning only within its own job room; in another room it would
    // pick an unrelated node.
    if (unit.JobRoom().get() != this) {
        return nullptr;
    }
    return InnerNodes->Find(RoomObjectType::Environment, unit.JobRoomPlace());
}

std::string RoomModel::GetLocalizedName() const {
    if (Type() == RoomType::None) {
        return {};
    }
    const std::string type = Localization::Localized(EnumName(Type()));
    if (Type() == RoomType::Entrance || Type() == RoomType::Stairs) {
        return type;
    }
    // The order is type, level, then the level word, so a level 2 room reads like "Missions 2 lvl"
    // in the chosen language. The entrance and stairs returned above show no level.
    return fmt::format("{} {} {}", type, Level(), Localization::Localized(Token::lvl));
}

RoomOverlay* RoomModel::Gui() const {
    const RoomView* view = View();
    return view != nullptr ? view->Gui() : nullptr;
}

RoomView* RoomModel::InitView(vh::Node* parent) {
    DestroyView();
    RoomView* view =
        Prefabs::CopyPrefab<RoomView>(parent, fmt::format("{} {}_{}", EnumName(Type()), Floor(), FirstCell()));
    if (view == nullptr) {
        return nullptr;
    }
    _view = view;
    // shared_from_this requires the room to be owned by a shared_ptr by the time its view is made.
    view->SetModel(std::static_pointer_cast<RoomModel>(shared_from_this()));
    view->LoadAsset().Place();
    // State changes from before this view existed could not reach it, so they are replayed here.
    // This has to follow the assignment of _view, because the handlers find the view through
    // View().
    if (!IsReady()) {
        OnProgressStateChanged();
    }
    if (CustomValueIsReady()) {
        OnCustomTimerStateChanged();
    }
    UpdateTrainingTip(std::nullopt);
    UpdatePossibleUpgradeIndicator();
    // A training room's teacher takes the asset's staff spot and lives as long as this view.
    UpdateRoomStaff(view->Asset() != nullptr ? view->Asset()->RoomStaff() : nullptr);
    // The custom logic hears of the view last, when the asset is loaded and the room's overlay can
    // be looked up through Gui().
    if (_customLogic != nullptr) {
        _customLogic->OnViewInitialized();
    }
    return View();
}

void RoomModel::DestroyView() {
    RoomView* view = View();
    if (view == nullptr) {
        return;
    }
    ProgressBubbleStateChanged(false);
    if (RoomAsset* asset = view->Asset()) {
        // The asset's links to the view and model are cleared while the asset still exists; after
        // Destroy it must not be touched.
        asset->SetTouchTargetViewAndModel(nullptr, nullptr);
    }
    Teacher = nullptr;
    view->GetNode().Destroy();
    _view = nullptr;
}

void RoomModel::ShowBuildingSmoke(bool show) {
    RoomView* view = View();
    if (view == nullptr) {
        return;
    }
    Room_Building_VFX* smoke = view->buildingVfx.Get();
    // The effect is made on the first show and afterwards only switched on and off. Hiding it
    // before it was ever shown creates nothing.
    if (show && smoke == nullptr) {
        smoke = Prefabs::CopyPrefab<Room_Building_VFX>(&view->GetNode());
        if (smoke == nullptr) {
            return;
        }
        view->buildingVfx = smoke;
        const glm::vec2 cell = GameSettings::Meta().cellSize;
        // The effect covers the whole room: size 3 with cells 2 wide gives a width of 6, at the
        // height of one cell.
        smoke->Init(cell.x * static_cast<float>(Size()), cell.y, SizeType());
    }
    if (smoke != nullptr && smoke->GetNode().ActiveSelf() != show) {
        smoke->GetNode().SetActive(show);
    }
}

void RoomModel::UpdatePossibleUpgradeIndicator() {
    bool allowed = false;
    if (IsReady()) {
        const auto meta = _meta.Get();
        const auto principal = meta != nullptr ? meta->Building().PrincipalRoom() : nullptr;
        // Without a principal room the check runs with level 0. A room that is not ready skips the
        // check, and its indicator is switched off.
        allowed = PossibleRoomUpgrade(shared_from_this(), principal != nullptr ? principal->Level() : 0).Allowed;
    }
    UpgradeIndicatorStateChanged(allowed);
}

void RoomModel::OnMetaFlagChanged(MetaFlag flag, bool active) {
    (void)active;
    if (flag == MetaFlag::BattleMode || flag == MetaFlag::ShowingHalls) {
        UpdateProgressBubbleState();
    } else if (flag == MetaFlag::HardTutorial) {
        OnCustomTimerStateChanged();
    }
}

}  // namespace vh
