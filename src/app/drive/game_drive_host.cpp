#include "app/drive/game_drive_host.h"

#include <utility>

#include "app/drive/sample_screens.h"
#include "app/shell/game_shell.h"
#include "core/framework/models.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "presentation/camera/game_camera.h"
#include "presentation/input/game_input.h"
#include "school_client/views/units/meta_unit_views.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/meta_settings.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/views/rooms/room_view.h"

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
    // The shell gathers every fault of the one log, the engine's error lines among them, so its list replaces the
    // runtime's.
    look.errors = _shell.TakeErrors();
    look.gestures = std::exchange(_gestures, {});
}

}  // namespace vh
