/*
 * The school's unit as the client sees it: it ties the base model's data and flags to components,
 * animation, views and input. Construction builds the animation model and then the components; a
 * default-constructed unit gets its components only in OnDeserialized. Much of the later control
 * runs through flags: a setter such as SetPosition updates a flag, and OnFlagChanged turns the
 * change into a new speed, visibility, animation or signal. Overrides call the base first and then
 * report to the school or to app events, so what they report already includes the change.
 */
#include "school_client/units/meta_unit_model.h"

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "balance/units/units_balance.h"
#include "characters/animation/base_animation_view.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/visual/unit_visualization_component.h"
#include "core/events/app_events_provider.h"
#include "core/framework/models.h"
#include "engine/scene/node.h"
#include "presentation/avatars/avatars_container.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/components/unit_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/node_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/free_unit_component.h"
#include "school_client/units/mission_unit_component.h"
#include "school_client/units/unit_movement_component.h"
#include "school_client/units/bubbles/unit_bubble_components.h"
#include "school_client/views/units/meta_unit_views.h"
#include "school_model/building/building_model_base.h"

namespace vh {

// This signal and the two below are shared by all units rather than kept per unit, so a handler
// tells units apart by the argument. Each is built on first use, which avoids any dependence on
// static initialisation order.
Signal<MetaUnitModel&, RoomModel*>& MetaUnitModel::PlacedInRoom() {
    static Signal<MetaUnitModel&, RoomModel*> signal;
    return signal;
}

Signal<MetaUnitModel&>& MetaUnitModel::OnHallEntered() {
    static Signal<MetaUnitModel&> signal;
    return signal;
}

Signal<MetaUnitModel&>& MetaUnitModel::ViewInitialized() {
    static Signal<MetaUnitModel&> signal;
    return signal;
}

// Hooks shared by all units and read once per unit in InitComponents. One filled in later does not
// reach units whose components are already added.
MetaUnitModel::ComponentSlots& MetaUnitModel::Slots() {
    static ComponentSlots slots;
    return slots;
}

// Adds no components, because the flags that decide which ones a unit gets are not loaded yet;
// OnDeserialized does it.
MetaUnitModel::MetaUnitModel() {
    CreateAnimationModel();
}

namespace {

/// The class of the skin a prototype's look names; a look no skin has keeps the student's class.
::vh::UnitClass ClassOfLook(const UnitPrototype& prototype) {
    const auto skin = characters::UnitVisualizationComponent::GetSkin(
        characters::UnitVisualizationComponent::GetSkinHashByName(prototype.Visual));
    return skin ? skin->UnitClass : ::vh::UnitClass::Kid;
}

}  // namespace

MetaUnitModel::MetaUnitModel(const UnitPrototype& prototype) : MetaUnitModelBase(prototype.Type, ClassOfLook(prototype)) {
    CreateAnimationModel();
    CopyInfoFrom(prototype);
    // The skin is chosen before InitComponents, whose visualization hook is handed this unit.
    UpdateVisualByPrototype();
    InitComponents();
    UpdateCachedData();
}

void MetaUnitModel::UpdateVisualByPrototype() {
    // With no prototype, or one that names no look, the present skin hash is kept.
    if (const UnitPrototype* prototype = Prototype(); prototype != nullptr && !prototype->Visual.empty()) {
        UnitSkinHash = characters::UnitVisualizationComponent::GetSkinHashByName(prototype->Visual);
    }
}

MetaUnitModel::MetaUnitModel(::vh::UnitType unitType, ::vh::UnitClass unitClass)
    : MetaUnitModelBase(unitType, unitClass) {
    CreateAnimationModel();
    InitComponents();
    UpdateCachedData();
}

MetaUnitModel::~MetaUnitModel() = default;

void MetaUnitModel::CreateAnimationModel() {
    // Without the resources (a school run as a bare model) the model has no clip table; it plays nothing until a
    // view gives it an animator, which needs the resources anyway.
    std::shared_ptr<const characters::AnimationInfoObject> info =
        GameResources::IsLoaded() ? GameResources::Me().AnimationInfo() : nullptr;
    AnimationModel = std::make_shared<characters::RigAnimationMetaModel>(std::move(info));
}

MetaModel* MetaUnitModel::Meta() const {
    return Models::Get<MetaModel>().get();
}

bool MetaUnitModel::IsVisualOnly() const {
    return HasFlag(UnitFlag::IsAi) || HasFlag(UnitFlag::IsCopy);
}

// Adds the components once, however often it is called. IsAi and IsCopy are read at this moment,
// so raising them later takes nothing away.
void MetaUnitModel::InitComponents() {
    if (_componentsAdded) {
        return;
    }
    _componentsAdded = true;
    const ComponentSlots& slots = Slots();
    // Runs before the visual-only exit, so AI fighters and copies still get their visualization.
    if (slots.visualization) {
        slots.visualization(*this);
    }
    if (IsVisualOnly()) {
        return;
    }
    // Kept in a member as well, since Update drives it directly for an assault team. It stays null
    // for a visual-only unit.
    _movement = AddComponent(std::make_shared<UnitMovementComponent>(*this));
    AddUnitBubbleComponents(*this);
    AddComponent(std::make_shared<FreeUnitComponent>(*this));
    AddComponent(std::make_shared<MissionUnitComponent>(*this));
    // Settles the speed and tells the animation now, without waiting for the first flag change.
    UpdateMovingSpeed();
}

void MetaUnitModel::Start() {
    MetaUnitModelBase::Start();
}

// Lets go of the touch and animation handlers, which capture this unit, before the base ends.
void MetaUnitModel::End() {
    _touchConnection.Disconnect();
    _animationConnections.clear();
    MetaUnitModelBase::End();
}

void MetaUnitModel::SetPosition(glm::vec3 position) {
    _position = position;
    // A unit exactly at ROOM_DEPTH already counts as being in the hall. Crossing the border
    // changes the flag, and OnFlagChanged then announces the hall and updates visibility.
    UpdateFlag(UnitFlag::IsInRoom, position.z < MetaSettings::ROOM_DEPTH);
}

void MetaUnitModel::SetDirection(::vh::Direction direction) {
    _direction = direction;
    if (AnimationModel != nullptr) {
        AnimationModel->SetCurrentDirection(direction);
    }
}

std::string MetaUnitModel::LocalizedName() const {
    return Localization::Localized(Name());
}

// RunningToDest outranks IsFree, so a unit with both is Fast; with IsFree alone it is Slow, with
// neither Normal. An unchanged type returns early, which spares the animation a needless restart
// of its state.
void MetaUnitModel::UpdateMovingSpeed() {
    const UnitSpeed type = HasFlag(UnitFlag::RunningToDest) ? UnitSpeed::Fast
                           : HasFlag(UnitFlag::IsFree)      ? UnitSpeed::Slow
                                                            : UnitSpeed::Normal;
    if (type == _speedType) {
        return;
    }
    const UnitsBalance* units = GameBalance::Units();
    // Without a balance the speed is 0.
    _speed = units != nullptr ? units->GetSpeed(type) : 0.0f;
    _speedType = type;
    if (AnimationModel != nullptr) {
        AnimationModel->OnSpeedChanged(type == UnitSpeed::Fast);
    }
    AnimationStateChanged();
}

// A given value replaces the school's own flag, and nullopt reads that flag. A unit is hidden only
// when halls are shown and it stands in a room: with halls on, one in the hall stays visible, and
// with halls off both are.
void MetaUnitModel::UpdateViewStateByShowingHalls(std::optional<bool> showingHalls) {
    const MetaModel* meta = Meta();
    const bool halls = showingHalls.value_or(meta != nullptr && meta->HasFlag(MetaFlag::ShowingHalls));
    UpdateFlag(UnitFlag::IsVisible, !halls || !HasFlag(UnitFlag::IsInRoom));
}

void MetaUnitModel::UpdateAnimationState() {
    if (AnimationModel != nullptr && AnimationModel->IsInitialized()) {
        AnimationModel->UpdateAnim();
    }
    // Announced even when the model is missing or has no animator yet, so listeners do not depend
    // on a view being there.
    AnimationStateChanged();
}

void MetaUnitModel::BindAnimationModel() {
    if (AnimationModel == nullptr) {
        return;
    }
    AnimationModel->SetUnitModel(std::static_pointer_cast<const MetaUnitModel>(SharedUnit()));
    // Old handlers go first, so binding again for a new view does not handle each clip twice.
    _animationConnections.clear();
    // The two handlers form a pair: a clip with a transition raises the flag when it plays and
    // clears it when it completes. Both must use the same test, or the flag could stay raised.
    _animationConnections.emplace_back(AnimationModel->PlayAnim.Connect(*this, [this](characters::AnimationType type) {
        if (characters::AnimationModelBase::HasTransition(type)) {
            SetFlag(UnitFlag::PlayingTransitionAnim);
        }
    }));
    _animationConnections.emplace_back(
        AnimationModel->AnimCompleted.Connect(*this, [this](characters::AnimationType type) {
            if (characters::AnimationModelBase::HasTransition(type)) {
                ClearFlag(UnitFlag::PlayingTransitionAnim);
            }
        }));
    // The flag changes reach the animation through the view, which holds them back until the unit stands in a room.
}

std::optional<RoomType> MetaUnitModel::CurrentRoomType() const {
    if (CurrentRoom() == nullptr) {
        return std::nullopt;
    }
    return CurrentRoom()->Type();
}

std::optional<characters::UnitNodeInfo> MetaUnitModel::CurrentNodeInfo() const {
    const NodeModel* node = CurrentNode();
    if (node == nullptr) {
        return std::nullopt;
    }
    characters::UnitNodeInfo info;
    // Only a node the unit works on has a clip of its own; walking past one plays the walk.
    if (HasFlag(UnitFlag::DoingEnvironmentAction)) {
        info.Animation = node->Animation();
    }
    // A node whose room is gone leaves the room at its default, while the rest of the info is
    // still returned.
    if (const RoomModel* room = node->Room().Get()) {
        info.Room = room->Type();
    }
    return info;
}

std::string MetaUnitModel::ViewName() const {
    const characters::BaseAnimationView* view = AnimationModel != nullptr ? AnimationModel->View() : nullptr;
    return view != nullptr ? view->GetNode().Name() : ToString();
}

void MetaUnitModel::Update(float deltaTime) {
    // An assault team's unit only moves: the base update and the check for postponed clips are
    // both skipped.
    if (HasFlag(UnitFlag::AssaultTeam)) {
        if (_movement != nullptr) {
            _movement->Update(deltaTime);
        }
        return;
    }
    MetaUnitModelBase::Update(deltaTime);
    if (AnimationModel != nullptr) {
        AnimationModel->CheckPostponedAnim();
    }
}

MetaUnitView* MetaUnitModel::View() const {
    return MetaUnitViews::ViewOf(*this);
}

void MetaUnitModel::SetView(MetaUnitView* view) {
    MetaUnitViews::SetViewOf(*this, view);
}

MetaUnitView* MetaUnitModel::InitView(Node& parent, std::function<void(MetaUnitView&)> onCreated,
                                      const MetaUnitView* prefab) {
    return MetaUnitViews::InitView(*this, parent, onCreated, prefab);
}

void MetaUnitModel::DestroyView() {
    MetaUnitViews::DestroyView(*this);
}

// Handles one touch step, and follows a gesture by subscribing itself to the next one. Started
// leaves a handler behind; the next action removes it and is then judged by the same rules. A unit
// that has become invisible or busy in between drops the gesture here.
void MetaUnitModel::OnTouchAction(TouchActionType action) {
    // Taken off first: the raise runs over a snapshot, and a handler that stayed would come back on every raise.
    _touchConnection.Disconnect();
    if (!IsVisible() || IsBusy()) {
        return;
    }
    // Units of an assault team can be tapped but not dragged; their Started is ignored too, so no
    // follow-up is subscribed.
    if (HasFlag(UnitFlag::AssaultTeam) && action != TouchActionType::Tapped) {
        return;
    }
    switch (action) {
        case TouchActionType::Started:
            _touchConnection =
                GameInput::TouchAction.Connect(*this, [this](TouchActionType next) { OnTouchAction(next); });
            break;
        case TouchActionType::PickedUp:
            // Waiting experience is collected before the drag starts, and the drag goes ahead
            // whatever the result.
            if (HasFlag(UnitFlag::WaitingForExpPickup)) {
                ReceiveTrainingRoomExp(false);
            }
            if (!HasFlag(UnitFlag::Dragging)) {
                if (MetaModel* meta = Meta()) {
                    meta->StartDraggingUnit(*this);
                }
            }
            break;
        case TouchActionType::Tapped:
            // A tap that collects experience ends here. If nothing was received, the same tap
            // selects the unit.
            if (HasFlag(UnitFlag::WaitingForExpPickup) && ReceiveTrainingRoomExp(false).first) {
                break;
            }
            if (MetaModel* meta = Meta()) {
                meta->Select(*this);
            }
            break;
        default:
            break;
    }
}

void MetaUnitModel::OnRoomStateChanged() {
    MetaUnitModelBase::OnRoomStateChanged();
    // A working unit's clip comes from its node in the room, so a changed room may call for
    // another one.
    if (HasFlag(UnitFlag::DoingEnvironmentAction)) {
        UpdateAnimationState();
    }
}

// Empties the need and runs the low-need reaction directly, without waiting for the value to run
// down.
void MetaUnitModel::ForceNeed(UnitParam need) {
    Params[need] = 0.0f;
    OnBaseNeedGetsLow(need);
}

// An empty string means neither reason applies. A unit with both flags is reported as on a
// mission.
std::string MetaUnitModel::GetBusinessStr() const {
    if (HasFlag(UnitFlag::OnMission)) {
        return Localization::Localized("unit_busy_on_mission");
    }
    if (HasFlag(UnitFlag::InPortal)) {
        return Localization::Localized("unit_busy_in_portal");
    }
    return {};
}

characters::VisualUnit MetaUnitModel::ToVisualUnit() const {
    characters::VisualUnit visual;
    visual.SkinHash = UnitSkinHash;
    visual.UnitType = UnitType;
    visual.UnitClass = UnitClass;
    visual.UnitGender = UnitGender;
    visual.SpecialVisual = SpecialVisual;
    return visual;
}

presentation::AvatarUnit MetaUnitModel::ToAvatarUnit() const {
    return presentation::AvatarUnit{UnitSkinHash, UnitGender, UnitType};
}

std::shared_ptr<MetaUnitModel> MetaUnitModel::GetCopy() const {
    auto copy = std::make_shared<MetaUnitModel>(UnitType, UnitClass);
    copy->CopyInfoFrom(static_cast<const UnitModel&>(*this));
    return copy;
}

// The battle balance gives the value, and an assault team's unit has it multiplied by the school's
// temporary factor: 100 with a factor of 1.5 gives 150. Without a balance the base class answers,
// and that factor is not applied.
float MetaUnitModel::GetBattleValue(BattleSpecs spec, bool useDmgK) const {
    (void)useDmgK;  // the prototype's damage factor always counts
    const BattleBalance* battle = GameBalance::Battle();
    if (battle == nullptr) {
        return MetaUnitModelBase::GetBattleValue(spec, useDmgK);
    }
    float value = battle->GetBattleValue(*this, spec, true);
    if (HasFlag(UnitFlag::AssaultTeam)) {
        if (MetaModel* meta = Meta()) {
            value *= meta->TempValues().Get(static_cast<int>(GameValue::AssaultStatsK));
        }
    }
    return value;
}

float MetaUnitModel::operator[](CalculatedUnitParam param) const {
    switch (param) {
        case CalculatedUnitParam::MaxHP:
            return GetBattleValue(BattleSpecs::MaxHP, true);
        case CalculatedUnitParam::Damage:
            return GetBattleValue(BattleSpecs::Damage, true);
        case CalculatedUnitParam::Power:
            return GetBattleValue(BattleSpecs::Power, true);
        default:
            // Parameters not listed above read as 0 rather than failing.
            return 0.0f;
    }
}

void MetaUnitModel::OnFlagChanged(UnitFlag flag, bool active) {
    MetaUnitModelBase::OnFlagChanged(flag, active);
    switch (flag) {
        case UnitFlag::LevelCapReached:
            // Only reaching the cap refreshes the animation here; losing the flag does not.
            if (active) {
                UpdateAnimationState();
            }
            break;
        case UnitFlag::IsInRoom:
            if (!active) {
                // Raised before visibility is recomputed below, so a handler still sees the
                // IsVisible value from inside the room.
                OnHallEntered()(*this);
            }
            UpdateViewStateByShowingHalls(std::nullopt);
            break;
        // Both flags feed the choice of speed, so either change recomputes it.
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
        // The interaction component is told after the base has added the experience. Without a
        // school or that component, the gain still counts and goes unreported.
        if (const auto interaction = meta->Get<UnitInteractionComponent>()) {
            interaction->OnUnitExpIncreased(*this, result);
        }
    }
    return result;
}

void MetaUnitModel::OnLevelUp(UnitParam skill, int levelUpgrades) {
    MetaUnitModelBase::OnLevelUp(skill, levelUpgrades);
    // The skill is read after the base call, so the event carries its value as that call left it,
    // next to the number of levels gained.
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
    // The event is limited to these heroes; other units still gain the star and return true.
    if (IsTolvanceHero()) {
        AppEventsProvider::TriggerEvent(MetaEvents::UnitStarUpgraded, {*this, Stars()});
    }
    return true;
}

void MetaUnitModel::PrepareForSerialization() {
    if (HasFlag(UnitFlag::IsFree)) {
        const auto free = Get<FreeUnitComponent>();
        const NodeModel* rented = free != nullptr ? free->RentedNode() : nullptr;
        // A rented door counts as well, since it also belongs to a room. Without a rent, or when
        // its room is gone, the base decides what is saved.
        if (rented != nullptr && rented->Room()) {
            // A free unit comes back to the room of the spot it was heading for or standing on.
            SavedRoomPos = rented->Room()->PositionInfo();
            return;
        }
    }
    MetaUnitModelBase::PrepareForSerialization();
}

void MetaUnitModel::OnDeserialized() {
    MetaUnitModelBase::OnDeserialized();
    // Runs after the base has restored the unit, so the flags tested for a visual-only unit are
    // the loaded ones. The guard inside keeps a unit that already has its components from getting
    // them twice.
    InitComponents();
    UpdateVisualByPrototype();
}

}  // namespace vh
