/*
 * Carries the school through starting, loading, resetting and each frame, and keeps the scene's
 * views and flags in step with the rules model beneath it. Start prepares the data first, then the
 * views, then the components, then the HUD; Reset takes the views down, rebuilds the rules and
 * draws them again. A flag change writes the bits first and then goes to OnFlagChanged, so whoever
 * reacts already reads the new state. Screens are reached through the function slots of
 * MetaScreens, and views through static hooks; both are tested before use, so the school also runs
 * with no scene or windows attached.
 */
#include "school_client/model/meta_model.h"

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/localization/localization.h"
#include "school_model/commands/building_commands.h"
#include "school_model/commands/commands_container.h"
#include "core/devtools/dev_flags.h"
#include "presentation/avatars/avatars_manager.h"
#include "school_model/meta/global_model.h"
#include "presentation/catalogue/game_resources.h"
#include "core/framework/models.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"
#include "presentation/gui/base_window.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/scenes/game_loading_events.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/components/assault_component.h"
#include "school_client/components/badges_component.h"
#include "school_client/components/collision_component.h"
#include "school_client/components/currency_component.h"
#include "school_client/components/items_component.h"
#include "school_client/components/missions_component.h"
#include "school_client/components/room_building_component.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/components/shop_component.h"
#include "school_client/components/timings_component.h"
#include "school_client/views/decoration/scene_decoration_view.h"
#include "school_client/components/unit_dragging_component.h"
#include "school_client/components/unit_interaction_component.h"
#include "school_client/model/meta_screens.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/building/building_logic.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/job_rooms.h"
#include "school_screens/options/options_ui.h"

namespace vh {

// One shared set of slots, made on the first call. A slot may still be empty, so callers test it
// before they call it.
MetaScreens& MetaScreens::Current() {
    static MetaScreens screens;
    return screens;
}

Signal<>& MetaModel::GameLoadingFinished() {
    // The scene's own behaviours (those that go once loading ends) hear the same signal.
    return GameLoadingEvents::GameLoadingFinished;
}

// The client's own building and units go to the base here, which is what lets Building() and
// Units() cast down without a check.
MetaModel::MetaModel() : MetaModelBase(std::make_shared<BuildingModel>(), std::make_shared<UnitsContainerModel>()) {}

MetaModel::~MetaModel() = default;

// Has to return the client type: Building() uses an unchecked static_cast, so a plain base
// building in its place would be undefined behaviour. NewUnits is bound to Units() in the same
// way.
std::shared_ptr<BuildingModelBase> MetaModel::NewBuilding() const {
    return std::make_shared<BuildingModel>();
}

std::shared_ptr<UnitsContainerModelBase> MetaModel::NewUnits() const {
    return std::make_shared<UnitsContainerModel>();
}

BuildingModel& MetaModel::Building() const {
    return static_cast<BuildingModel&>(MetaModelBase::Building());
}

UnitsContainerModel& MetaModel::Units() const {
    return static_cast<UnitsContainerModel&>(MetaModelBase::Units());
}

// Flags.

void MetaModel::SetFlag(MetaFlag mask) {
    // With only DraggingUnit (4) set, a mask of 12 (DraggingUnit and BattleMode) is not wholly
    // present, so the flags become 12 and one change is raised for 12, including the bit that was
    // already set. A mask already complete raises nothing, which lets callers repeat a call
    // freely.
    if (HasFlag(mask)) {
        return;
    }
    Flags = Flags | mask;
    OnFlagChanged(mask, true);
}

void MetaModel::ClearFlag(MetaFlag mask) {
    // With only bit 4 set, clearing a mask of 12 leaves bit 4 in place. To clear flags that may be
    // only partly set, pass them singly through ClearFlags.
    if (!HasFlag(mask)) {
        return;
    }
    Flags = Flags & ~mask;
    OnFlagChanged(mask, false);
}

void MetaModel::UpdateFlag(MetaFlag mask, bool active) {
    active ? SetFlag(mask) : ClearFlag(mask);
}

void MetaModel::ClearFlags(const std::vector<MetaFlag>& flags) {
    for (const MetaFlag flag : flags) {
        ClearFlag(flag);
    }
}

std::string MetaModel::FlagsText() const {
    std::string text;
    for (const MetaFlag flag : EnumValues<MetaFlag>()) {
        // None is skipped by name because HasFlag(None) is true whatever the flags are: zero
        // masked bits equal zero.
        if (flag != MetaFlag::None && HasFlag(flag)) {
            text += text.empty() ? "" : ", ";
            text += EnumName(flag);
        }
    }
    return text.empty() ? "None" : text;
}

// Listeners of FlagChanged run before the school's own reactions. The switch compares the whole
// mask, so a combined mask such as ShowingHalls | Background matches no case and starts neither
// reaction; flags that have a case here must be changed one at a time.
void MetaModel::OnFlagChanged(MetaFlag flag, bool active) {
    FlagChanged(flag, active);
    switch (flag) {
        case MetaFlag::ShowingHalls:
            Building().SetRoomsState(active);
            Units().UpdateUnitsViewStateByShowingHalls(active);
            if (const auto& onHalls = MetaScreens::Current().onShowingHalls) {
                onHalls(active);
            }
            break;
        case MetaFlag::Background:
            Debug::Log(fmt::format("Background flag changed to: {}", active), DebugType::Ads);
            OnBackground();
            break;
        case MetaFlag::HardTutorial:
            BaseWindow::ForceWindowAnims = active;
            // TODO(TutorialScreens): the controls marked as disabled in the tutorial switch off while it runs.
            for (const MetaFlag ignore : HardTutorialIgnores) {
                // Each call re-enters OnFlagChanged, so listeners get four more changes after the
                // one for HardTutorial. When the tutorial ends the four bits are cleared, even if
                // something else had set them.
                UpdateFlag(ignore, active);
            }
            break;
        case MetaFlag::WatchingVideoAd:
            Debug::Log(fmt::format("WatchingVideoAd flag changed to: {}", active), DebugType::Ads);
            break;
        default:
            break;
    }
}

// Life cycle.

bool MetaModel::TutorialIsFinished() const {
    return Data().TutorialIsFinished();
}

// The order matters. The reset comes before the name and id are filled in, so a school that starts
// over is covered too; the scene root is fetched before InitView, which does nothing without one;
// the components come after the views, and focusing the camera needs the components.
void MetaModel::Start() {
    MetaModelBase::Start();
    if (!Data().TutorialIsFinished() && !DevFlags::SKIP_TUTORIAL) {
        Reset();  // a school whose first-run tutorial never finished starts over at every launch
    }
    // The school registers as itself when it is made (SchoolKind), so the registry holds it once.
    StartSchoolModels();
    SubscribeToSchoolEvents();
    if (Data().Name.empty()) {
        Data().Name = Localization::Localized(Token::default_player_name);
    }
    if (Data().ID == 0) {
        Data().GenerateId();
    }
    // On a first start ViewRoot is still null while the reset above runs, so that reset draws
    // nothing and the InitView below makes the views.
    if (SceneRoot) {
        ViewRoot = SceneRoot();
    }
    InitView();
    InitAndStartComponents();
    _closeView = GameCamera::CloseViewChanged.Connect(
        *this, [this](bool closeView) { UpdateFlag(MetaFlag::CloseView, closeView); });
    if (const auto& openHud = MetaScreens::Current().openHud) {
        openHud();
    }
    RedrawHud(false);
    GameCommands::StartNewAndPush(std::make_shared<Command_NewGame>());
    if (const auto interaction = Get<SceneInteractionComponent>()) {
        interaction->FocusOnBuilding(nullptr, false);
    }
    if (DevFlags::EXTRA_MONEY) {
        for (const CurrencyType type : {CurrencyType::Soft, CurrencyType::Hard}) {
            // Tops up to ten million and never takes away: a balance of 2,500,000 receives
            // 7,500,000, while one already above the mark gives a negative difference and is left
            // alone.
            const int missing = 10000000 - Data().GetCurrency(type);
            if (missing > 0) {
                Data().AddCurrency(type, missing, CurrencySource::Earned);
            }
        }
    }
    if (DevFlags::TOR_ROOMS_LEVEL) {
        for (const auto& room : Building().Rooms()) {
            if (room->IsReady()) {
                room->DevLevelUpToTop();
            }
        }
    }
    // The cap flags are derived from the balances, so they are worked out once here, after the
    // developer top-ups, and from then on as currencies change.
    for (const CurrencyType type : Currency::All) {
        UpdateCapsState(type);
    }
    if (Data().TutorialIsFinished() && !HasFlag(MetaFlag::HardTutorial)) {
        AddDelayedAction(DelayedActionType::ShowRandomTip);
    }
}

void MetaModel::StartSchoolModels() {
    // TODO(SchoolServices): the offers, purchases, video ads and quests models start here beside the global one.
    if (const auto global = Models::AddIfNotExists<GlobalModel>()) {
        global->Start();
    }
}

void MetaModel::SubscribeToSchoolEvents() {
    // A second start (a save read over the running school) must not double any handler.
    _connections.clear();
    _connections.emplace_back(AppEventsProvider::Action().Connect(
        *this, [this](const EventValue& type, const EventArgs& parameters) { OnAction(type, parameters); }));
    _connections.emplace_back(Currency::CurrencyChanged().Connect(*this, [this](CurrencyType type) {
        // Without a scene root the cap flags are not followed either; the loop at the end of Start
        // brings them up to date.
        if (type == CurrencyType::BattleTickets || ViewRoot == nullptr) {
            return;
        }
        if (const auto& redraw = MetaScreens::Current().redrawHudCurrency) {
            redraw(true);
        }
        UpdateCapsState(type);
    }));
    // The jobs model is heard only if it is registered by the time this runs.
    if (const auto jobs = Models::Get<JobRooms>()) {
        _connections.emplace_back(
            jobs->UnitAssignmentChanged.Connect(*this, [](MetaUnitModelBase& unit, RoomType from, RoomType to) {
                AppEventsProvider::TriggerEvent(MetaEvents::UnitAssignedToRoom, {unit, from, to});
            }));
    }
    // The daily reward is offered once the avatars its window shows are there.
    _connections.emplace_back(
        presentation::AvatarsManager::LoadingCompleted.Connect(*this, [this] { ShowDailyRewards(); }));
}

// The old components go first, so a second start does not leave two of each. All twelve are added
// before StartComponents, so a component's Start can already find the others through Get.
void MetaModel::InitAndStartComponents() {
    RemoveAllComponents();
    AddComponent(std::make_shared<SceneInteractionComponent>(*this));
    AddComponent(std::make_shared<RoomBuildingComponent>(*this));
    AddComponent(std::make_shared<CollisionComponent>(*this));
    AddComponent(std::make_shared<UnitDraggingComponent>(*this));
    AddComponent(std::make_shared<UnitInteractionComponent>(*this));
    AddComponent(std::make_shared<CurrencyComponent>(*this));
    AddComponent(std::make_shared<ItemsComponent>(*this));
    // Kept in a field because Update ticks this one directly while the rest of the school is
    // paused.
    _timingsComponent = AddComponent(std::make_shared<TimingsComponent>(*this));
    AddComponent(std::make_shared<MissionsComponent>(*this));
    AddComponent(std::make_shared<ShopComponent>(*this));
    AddComponent(std::make_shared<AssaultComponent>(*this));
    AddComponent(std::make_shared<BadgesComponent>(*this));
    StartComponents();
    ComponentsInitializedEvent();
}

void MetaModel::Update(float deltaTime) {
    // In the background or during the offline calculation the whole frame is dropped, notices
    // included.
    if (HasAnyFlag(MetaFlag::Background | MetaFlag::CalculatingOfflineCore)) {
        return;
    }
    // The frame's gestures were read before the screens' update (SchoolInput), under the same flags: the flags
    // are read again here, after every gesture handler has run.
    const bool paused = HasAnyFlag(MetaFlag::BattleMode | MetaFlag::Unloaded);
    MetaModelBase::Update(deltaTime, !paused);
    // In a battle, or while the school is unloaded, the base update is told not to run as usual,
    // and the timings are advanced by hand so that they keep moving.
    if (paused && _timingsComponent) {
        _timingsComponent->Update(deltaTime);
    }
    // Reached during a pause as well, so the notice queue is also checked while a battle is on.
    CheckDelayActions();
}

void MetaModel::End() {
    // The camera's signal is static and can outlive this run of the school; once disconnected it
    // no longer changes CloseView.
    _closeView.Disconnect();
    MetaModelBase::End();
}

// The views are destroyed first, while the rooms and units they belong to still exist, and the
// backup is made before the base reset discards the school's state.
void MetaModel::Reset() {
    DestroyView();
    if (MakeResetBackup) {
        MakeResetBackup();
    }
    MetaModelBase::Reset();
    InitCallbacks();
    // TODO(Quests): a new quests model replaces the registered one.
    if (const BuildingBalance* building = GameBalance::Building()) {
        for (const auto& row : building->StartRooms) {
            for (std::size_t i = 0; i < row.RoomTypes.size(); ++i) {
                // An empty entry still uses up its index and so leaves a gap: a row for floor 2
                // holding None and then a room type builds that room at position 1, not 0.
                if (row.RoomTypes[i] == RoomType::None) {
                    continue;
                }
                const auto room = Building().BuildRoom(row.RoomTypes[i], static_cast<int8_t>(row.Floor),
                                                       static_cast<uint8_t>(i), RoomSize::Small, 1, true);
                // A room that could not be built comes back null and is not reported to the game
                // data.
                if (room != nullptr) {
                    Data().OnRoomBuilt(*room);
                }
            }
        }
    }
    // Listeners run before InitView, so they find the new rooms and units in place but no views
    // yet.
    ResetCompleted();
    InitView();
    // False when there is no scene root, as in the reset inside a first Start; the HUD and camera
    // are then left to Start.
    if (ViewIsInitialized) {
        OptionsUI::CloseIfOpened();
        if (const auto& hide = MetaScreens::Current().hideScreenBubbles) {
            hide();
        }
        RedrawHud(false);
        if (const auto interaction = Get<SceneInteractionComponent>()) {
            interaction->FocusOnEntrance(nullptr, true);
        }
    }
}

void MetaModel::OnDeserialized() {
    Building().UpdateCameraBounds();
    // The game data knows units only by id, so this callback looks up the prototype and rank for
    // it. An id with no unit answers with a null prototype and rank 0.
    Data().CheckChangedItemsIds([this](uint8_t id) -> std::pair<const UnitPrototype*, int> {
        const auto unit = Units().GetUnit(id);
        if (unit == nullptr) {
            return {nullptr, 0};
        }
        return {UnitPrototype::Get(unit->PrototypeName()), unit->GetParamInt(UnitParam::RankIndex)};
    });
    // Called for each loaded unit, whether or not its rank has just changed, and only after the
    // item ids have been checked.
    for (const auto& unit : Units().All()) {
        unit->OnRankUpgraded();
    }
}

// Reads into a local GameData, so the running school is not touched. False covers two cases, a
// finished tutorial and a text that cannot be read, so it must not be taken to mean that the
// tutorial is done.
bool MetaModel::IsCleanTutorialSave(const std::string& saveText) {
    try {
        const MetaByteSnapshot snapshot = MetaByteSnapshot::FromJson(saveText);
        // The first byte of each block names its container type; an empty block or another type
        // rules the save out before the game data is parsed.
        if (snapshot.Building.empty() || snapshot.Building[0] != static_cast<uint8_t>(DataContainerType::Building) ||
            snapshot.Units.empty() || snapshot.Units[0] != static_cast<uint8_t>(DataContainerType::Units)) {
            return false;
        }
        GameData data;
        int position = 0;
        // The tutorial state is asked only after a successful read, since a partly filled GameData
        // would give a meaningless answer.
        return data.Deserialize(snapshot.Data, position) && !data.TutorialIsFinished();
    } catch (const std::exception&) {
        return false;
    }
}

void MetaModel::FinishLoading() {
    Units().FinishLoading();
}

void MetaModel::CalculateOffline() {
    // Time away is counted from the moment of the last save.
    CalculateOffline(Data().SaveDate);
}

void MetaModel::UpdateAnimationStates() {
    Units().UpdateAnimationStates();
}

void MetaModel::OnLoaded() {
    // Cleared before the signals, so their handlers find a school that is no longer loading.
    ClearFlag(MetaFlag::Loading);
    OnLoadingFinished();
    // The first pair of parentheses fetches the shared signal, the second raises it.
    GameLoadingFinished()();
    // TODO(MetaDevUI): the developer overlay moves onto the HUD.
    if (Data().TutorialIsFinished()) {
        if (SoundManager* sound = SoundManager::Me()) {
            sound->PlayMusic(GameResources::GetAudioClip(MusicType::Meta), false, 10.0f);
        }
    }
}

// The scene.

void MetaModel::InitView() {
    // Makes repeated calls harmless: Start, Reset and others may ask for the views without
    // checking whether they exist.
    if (ViewIsInitialized || ViewRoot == nullptr) {
        return;
    }
    // Switches the root on and raises RootStateChanged before any room or unit view has been made,
    // so a listener cannot count on them.
    SetRootState(true);
    Building().SetHasView(true);
    for (const auto& room : Building().Rooms()) {
        // Rooms of another type, or an unset hook, are passed over and simply get no view.
        if (auto* client = dynamic_cast<RoomModel*>(room.get()); client != nullptr && BuildingModel::InitRoomView) {
            BuildingModel::InitRoomView(*client);
        }
    }
    for (const auto& unit : Units().All()) {
        if (auto* client = dynamic_cast<MetaUnitModel*>(unit.get());
            client != nullptr && UnitsContainerModel::InitUnitView) {
            UnitsContainerModel::InitUnitView(*client);
        }
    }
    SceneDecorationView::ShowFor(*ViewRoot, Building());
    _viewsCreatedOnce = true;
    ViewIsInitialized = true;
}

// Undoes InitView but leaves the rooms and units themselves alone, so a later InitView can draw
// the same school again. A second call returns at once.
void MetaModel::DestroyView() {
    if (!ViewIsInitialized) {
        return;
    }
    SetRootState(false);
    for (const auto& room : Building().Rooms()) {
        if (auto* client = dynamic_cast<RoomModel*>(room.get()); client != nullptr && BuildingModel::DestroyRoomView) {
            BuildingModel::DestroyRoomView(*client);
        }
    }
    Building().SetHasView(false);
    for (const auto& unit : Units().All()) {
        if (auto* client = dynamic_cast<MetaUnitModel*>(unit.get());
            client != nullptr && UnitsContainerModel::DestroyUnitView) {
            UnitsContainerModel::DestroyUnitView(*client);
        }
    }
    ViewIsInitialized = false;
}

void MetaModel::SetRootState(bool active) {
    if (ViewRoot != nullptr) {
        ViewRoot->SetActive(active);
    }
    // Raised even when there is no scene root to switch.
    RootStateChanged(active);
}

void MetaModel::EmulateLoading() {
    if (const auto& emulate = MetaScreens::Current().emulateLoading) {
        emulate();
    }
}

void MetaModel::RedrawHud(bool animated) {
    if (const auto& redraw = MetaScreens::Current().redrawHud) {
        redraw(animated);
    }
}

int MetaModel::GetBadgeCount(BadgeNotificationType type) const {
    const auto badges = Get<BadgesComponent>();
    return badges ? badges->GetCount(type) : 0;
}

void MetaModel::SetAllowedBuildingZone(std::optional<RoomPosition> zone) {
    BuildingLogic::AllowedBuildingZone = zone;
    if (const auto badges = Get<BadgesComponent>()) {
        // The zone has just changed, so the badge for available rooms is counted again.
        badges->Update(BadgeNotificationType::AvailableRooms, true);
    }
}

void MetaModel::Select(ModelBase& model) {
    if (const auto interaction = Get<SceneInteractionComponent>()) {
        interaction->Select(model);
    }
}

void MetaModel::StartDraggingUnit(MetaUnitModel& unit) {
    if (const auto dragging = Get<UnitDraggingComponent>()) {
        dragging->StartDraggingUnit(unit);
    }
}

// Only Soft and Food have a cap flag. Callers must test for None before using the result, because
// HasFlag(None) is true.
MetaFlag MetaModel::ResourceToCapFlag(CurrencyType type) {
    switch (type) {
        case CurrencyType::Soft:
            return MetaFlag::SoftCapReached;
        case CurrencyType::Food:
            return MetaFlag::FoodCapReached;
        default:
            return MetaFlag::None;
    }
}

bool MetaModel::IsResourceCapReached(CurrencyType type) const {
    const MetaFlag flag = ResourceToCapFlag(type);
    // Without the first test, a currency with no cap flag, such as Hard, would always read as
    // full.
    return flag != MetaFlag::None && HasFlag(flag);
}

void MetaModel::UpdateCapsState(CurrencyType type) {
    const MetaFlag flag = ResourceToCapFlag(type);
    // Passing None on to UpdateFlag could raise a change for an empty mask.
    if (flag == MetaFlag::None) {
        return;
    }
    // Reaching the cap exactly counts as full: with a cap of 500, a balance of 500 sets the flag
    // and 499 clears it. Listeners hear only of a crossing, as UpdateFlag ignores a state that
    // already holds.
    UpdateFlag(flag, Data().GetCurrency(type) >= GetResourceCap(type, false));
}

// Toggles the halls. On the way in, ShowingHalls is set before the zoom; on the way out it is
// cleared only when the zoom ends, so the rooms and units keep their halls state for the whole
// animation. Presses during the animation are ignored.
void MetaModel::OnPressedShowHalls() {
    if (HasFlag(MetaFlag::PlayingHallsAnimation)) {
        return;
    }
    const bool showHalls = !HasFlag(MetaFlag::ShowingHalls);
    if (showHalls) {
        SetFlag(MetaFlag::ShowingHalls);
    }
    if (const auto interaction = Get<SceneInteractionComponent>()) {
        interaction->Interrupt(false, false);
    }
    // Set before the zoom starts, so the closing callback always has a flag to clear, however soon
    // it runs. If that callback never came, the button would stay blocked.
    SetFlag(MetaFlag::PlayingHallsAnimation);
    GameCamera::ZoomForHalls(showHalls, GameSettings::Meta().zoomTime, [this, showHalls] {
        if (!showHalls) {
            ClearFlag(MetaFlag::ShowingHalls);
        }
        ClearFlag(MetaFlag::PlayingHallsAnimation);
    });
    if (ViewRoot != nullptr) {
        SceneDecorationView::FollowHallsTween(*ViewRoot, showHalls);
    }
}

void MetaModel::KickUnitFromSchool(MetaUnitModelBase& unit) {
    // Copied first because the unit may no longer exist once the base has removed it; the
    // reference must not be used after that call.
    const uint8_t id = unit.Id;
    MetaModelBase::KickUnitFromSchool(unit);
    Data().RemoveFromBattleTeam(id);
    RedrawHud(true);
}

bool MetaModel::AddToBattleTeam(MetaUnitModelBase& unit) {
    // The event goes out only when the base has accepted the unit.
    if (!MetaModelBase::AddToBattleTeam(unit)) {
        return false;
    }
    AppEventsProvider::TriggerEvent(MetaEvents::UnitAddedToBattleTeam, {unit});
    return true;
}

bool MetaModel::OnReceiveDailyReward(const Reward& reward) {
    // Day and month are read before the base call, which may move them on, so the event carries
    // the day that was claimed.
    const uint8_t day = Data().DailyRewardDay;
    const uint8_t month = Data().DailyRewardMonth;
    // A refused claim ends here, with no reward, badge update or event.
    if (!MetaModelBase::OnReceiveDailyReward(reward)) {
        return false;
    }
    ReceiveReward(reward, true);
    if (const auto badges = Get<BadgesComponent>()) {
        badges->Update(BadgeNotificationType::DailyReward, true);
    }
    AppEventsProvider::TriggerEvent(MetaEvents::DailyRewardReceived, {day, month});
    return true;
}

void MetaModel::OnCannotPickupRoomResource(RoomType roomType) {
    // Rooms other than these three fall through to the general storage text.
    const Token token = roomType == RoomType::DiningRoom      ? Token::full_food_storage
                        : roomType == RoomType::GoldMine      ? Token::full_soft_storage
                        : roomType == RoomType::PrincipalRoom ? Token::full_tickets_storage
                                                              : Token::full_storage;
    if (const auto& show = MetaScreens::Current().showErrorBubble) {
        show(Localization::Localized(token));
    }
}

void MetaModel::OnResourceCollected(CurrencyType type, int amount) {
    AppEventsProvider::TriggerEvent(MetaEvents::CurrencyCollected, {type, int32_t{amount}});
    if (const auto& show = MetaScreens::Current().showResourceBubbles) {
        show(type, amount, false);
    }
}

void MetaModel::ShowResourceBubbleAt(const RoomModelBase* room, CurrencyType type, int amount) {
    // The cast gives null both for a null room and for one that is not a client room; in either
    // case no bubble is shown.
    const auto* clientRoom = dynamic_cast<const RoomModel*>(room);
    if (const auto& show = MetaScreens::Current().showResourceBubblesAt; show && clientRoom != nullptr) {
        show(*clientRoom, type, amount);
    }
}

// Shows the bubbles only; unlike OnResourceCollected it raises no CurrencyCollected event.
void MetaModel::OnBubbleResourceCollected(CurrencyType type, int amount) {
    if (const auto& show = MetaScreens::Current().showResourceBubbles) {
        show(type, amount, true);
    }
}

}  // namespace vh
