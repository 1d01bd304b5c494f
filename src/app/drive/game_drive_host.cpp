#include "app/drive/game_drive_host.h"

#include <utility>

#include "app/drive/sample_screens.h"
#include "app/shell/game_shell.h"
#include "battle/battle_fighter.h"
#include "battle/battle_types.h"
#include "battle/battle_unit_model.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "core/framework/models.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/camera/game_camera.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"
#include "school_client/views/units/meta_unit_views.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/views/rooms/room_view.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/battle_view/units/stage_unit_view.h"
#include "school_screens/icons/resource_bubble_ui.h"
#include "school_screens/icons/resource_bubbles_container.h"
#include "school_screens/screen_bubbles/out_of_screen_pointer.h"
#include "school_screens/screen_bubbles/progress_bubble_ui.h"
#include "school_screens/screen_bubbles/screen_bubbles_container.h"
#include "school_screens/screen_bubbles/unit_bubble_ui.h"

namespace vh {
namespace {

// The rooms that stand in the shown school scene, each with its cells' rectangle on the screen.
void LookAtRooms(LookReport& look, const Camera& camera, glm::vec2 screen) {
    const auto meta = Models::Get<MetaModel>();
    if (meta == nullptr || !meta->ViewIsInitialized || meta->ViewRoot == nullptr ||
        !meta->ViewRoot->ActiveInHierarchy()) {
        return;
    }
    const CameraView view = camera.View(screen);
    const glm::vec2 cell = GameSettings::Meta().cellSize;
    for (const auto& base : meta->Building().Rooms()) {
        const auto* room = dynamic_cast<const RoomModel*>(base.get());
        if (room == nullptr || room->View() == nullptr) {
            continue;
        }
        const glm::vec3 low = view.WorldToScreen(room->Position);
        const glm::vec3 high =
            view.WorldToScreen(room->Position + glm::vec3(cell.x * static_cast<float>(room->Size()), cell.y, 0.0f));
        if (low.z <= 0.0f || high.z <= 0.0f) {
            continue;
        }
        const char* state = room->IsReady()                      ? "Ready"
                            : room->IsWaitingForUpgradeAccept()  ? "Finished"
                            : room->StoredLevel() == 0           ? "Building"
                                                                 : "Upgrading";
        look.rooms.push_back({std::string(EnumName(room->Type())),
                              room->Level(),
                              {low.x, screen.y - high.y, high.x - low.x, high.y - low.y},
                              state,
                              std::string(EnumName(room->View()->ShownFrame())),
                              room->ResourceIconShown(),
                              room->TrainingTipShown()});
    }
}

// The node and every node below it, active or not.
std::size_t SubtreeSize(const Node& node) {
    std::size_t size = 1;
    for (const Node* child : node.Children()) {
        size += SubtreeSize(*child);
    }
    return size;
}

// A fight's event as `look` reports it: the school units it names by id, and its damage or float amount.
LookReport::BattleEvent ReadBattleEvent(uint64_t frame, const EventValue& type, const EventArgs& arguments) {
    LookReport::BattleEvent event{frame, std::string(type.Name()), {}, 0.0f};
    for (const EventArg& argument : arguments) {
        if (const auto* unit = argument.Object<battle::BattleUnitModel>()) {
            const auto* fighter = dynamic_cast<const battle::SchoolFighter*>(unit->MetaUnit.get());
            event.units.push_back(fighter != nullptr ? fighter->Unit()->Id : -1);
        } else if (const float* value = argument.If<float>()) {
            event.amount = *value;
        } else if (const battle::Damage* damage = argument.RecordAs<battle::Damage>()) {
            event.amount = damage->Value;
        }
    }
    return event;
}

}  // namespace

GameDriveHost::GameDriveHost(GameShell& shell, bool sampleScreens)
    : EngineDriveHost(shell.Runtime()), _shell(shell), _sampleScreens(sampleScreens) {
    // Every gesture the game's handlers hear, in the order they hear them; one dropped over a screen is not raised.
    _gestureLog = GameInput::TouchAction.Connect([this](TouchActionType action) {
        const float height = static_cast<float>(Runtime().ScreenSize().y);
        LookReport::Gesture gesture{
            std::string(EnumName(action)), {GameInput::TouchPos.x, height - GameInput::TouchPos.y}, std::nullopt};
        if (action == TouchActionType::Zoomed) {
            gesture.zoom = GameInput::ZoomDelta;
        }
        _gestures.push_back(std::move(gesture));
    });
    // The fight's events, for tests that compare two fights event for event.
    _battleLog = AppEventsProvider::Action().Connect([this](const EventValue& type, const EventArgs& arguments) {
        if (type.Is<BattleEvents>()) {
            _battle.push_back(ReadBattleEvent(Runtime().GetWorld().Time().frame, type, arguments));
        }
    });
}

bool GameDriveHost::OpenScreen(const std::string& name) {
    if (SampleScreens::NeedsContent(name)) {
        // These show nothing of their own: in play the HUD, the rooms and the flying icons open them with their
        // texts, so `open` reaches them only with a sample's.
        return _sampleScreens && SampleScreens::Open(name);
    }
    return GameShell::OpenScreen(name);
}

std::vector<std::string> GameDriveHost::OpenableScreens() {
    std::vector<std::string> names = GameShell::OpenableScreens();
    if (!_sampleScreens) {
        std::erase_if(names, [](const std::string& name) { return SampleScreens::NeedsContent(name); });
    }
    return names;
}

void GameDriveHost::Quit() {
    _shell.Quit();
}

void GameDriveHost::LookAtGame(LookReport& look) {
    look.screens = GameShell::OpenScreens();
    // The school camera when the school scene is there; the engine's pick of a world camera otherwise.
    if (GameCamera* school = GameCamera::Instance()) {
        if (const Camera* camera = school->GetNode().GetComponent<Camera>()) {
            const glm::vec3 position = school->GetNode().WorldPosition();
            look.camera = {position.x, position.y, position.z, camera->FieldOfView()};
            LookAtRooms(look, *camera, glm::vec2(Runtime().ScreenSize()));
        }
    }
    // The school's units as the school camera shows them, their touch areas in window pixels from the top.
    const float height = static_cast<float>(Runtime().ScreenSize().y);
    for (MetaUnitViews::Seen& unit : MetaUnitViews::Look()) {
        const auto& [x, y, width, tall] = unit.rect;
        look.units.push_back({std::move(unit.name), {x, height - y - tall, width, tall}, std::move(unit.anim),
                              unit.level, std::move(unit.room), unit.skill, unit.training});
    }
    // The fighters of a fight that is shown, as the field's camera sees them.
    for (battle_view::SeenFighter& fighter : battle_view::LookAtFighters(glm::vec2(Runtime().ScreenSize()))) {
        const float x = fighter.rect.x;
        const float y = fighter.rect.y;
        const float wide = fighter.rect.z;
        const float tall = fighter.rect.w;
        look.fighters.push_back({std::move(fighter.name), std::move(fighter.side), fighter.health,
                                 std::move(fighter.anim), {x, height - y - tall, wide, tall}});
    }
    // The currency icons on their way to a counter, as they show on the screen now.
    if (ResourceBubblesContainer* container = GameGUI::Get<ResourceBubblesContainer>()) {
        for (const Ref<ResourceBubbleUI>& icon : container->Bubbles()) {
            ResourceBubbleUI* shown = icon.Get();
            RectTransform* rect = shown != nullptr ? shown->GetNode().GetComponent<RectTransform>() : nullptr;
            if (rect == nullptr || !shown->GetNode().ActiveInHierarchy()) {
                continue;
            }
            const UiRect area = rect->ScreenRect();
            look.flying.push_back(
                {shown->SpriteName(), {area.min.x, height - area.max.y, area.Width(), area.Height()}});
        }
    }
    // The school's bubble layer, with the pool's holders of its bubbles: a bubble is parked there between its
    // showings.
    if (ScreenBubblesContainer* layer = GameGUI::Get<ScreenBubblesContainer>()) {
        look.bubbles = SubtreeSize(layer->GetNode());
        const World& world = Runtime().GetWorld();
        for (const std::string_view holder :
             {UnitBubbleUI::kTypeName, OutOfScreenPointer::kTypeName, ProgressBubbleUI::kTypeName}) {
            if (const Node* parked = world.FindRoot(holder)) {
                look.bubbles += SubtreeSize(*parked);
            }
        }
    }
    // The shell gathers every fault of the one log, the engine's error lines among them, so its list replaces the
    // runtime's.
    look.errors = _shell.TakeErrors();
    look.gestures = std::exchange(_gestures, {});
    look.battle = std::exchange(_battle, {});
}

}  // namespace vh
