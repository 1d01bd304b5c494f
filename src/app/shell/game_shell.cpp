#include "app/shell/game_shell.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/devtools/cheats.h"
#include "app/devtools/dev_tools_model.h"
#include "app/loading/loader_model.h"
#include "app/managers/application.h"
#include "app/managers/game_scenes_manager.h"
#include "app/save/game_save.h"
#include "balance/localization/localization.h"
#include "balance/localization/localizations_container.h"
#include "core/commands/game_commands.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "engine/tween/tween_clock.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/pool.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/game_prefs.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/player_settings.h"
#include "school_screens/loading/loading_ui.h"

namespace vh {
namespace {

/// Everything game-wide goes back to its state at start, in one place.
void ResetGameState() {
    ResetStaticState();
    TweenClock::ResetAll();
    PlayerSettings::Reset();
    GameSave::Reset();
    GameSettings::Reset();
    GameScenesManager::Reset();
    GameGUI::Reset();
    Pool::Reset();
    GameCamera::Reset();
    GameInput::Reset();
    Cheats::Reset();
    LoaderServices::Current() = {};
    LoadingUI::HiddenPressed = nullptr;
    LoadingUI::HiddenPressesReset = nullptr;
}

}  // namespace

GameShell::GameShell(const Setup& setup)
    : _setup(setup), _templates(setup.assets + "/templates"), _scenes(_world, _templates, setup.assets + "/scenes") {}

std::unique_ptr<GameShell> GameShell::Start(const Setup& setup, std::string* error) {
    ResetGameState();
    if (!DevFlags::Apply(setup.switches)) {
        if (error) {
            *error = "unknown developer switch";
        }
        return nullptr;
    }
    std::unique_ptr<GameShell> shell(new GameShell(setup));
    std::string refusal;
    shell->_prefs = Preferences::Open(setup.dataDir, &refusal);
    if (!shell->_prefs) {
        if (error) {
            *error = refusal;
        }
        return nullptr;
    }
    GamePrefs::Install(shell->_prefs.get());
    PlayerSettings::SetSystemLanguage(setup.systemLanguage);
    GameSettings::SetFolder(setup.assets + "/settings");
    GameCamera::ScreenSize = [width = setup.width, height = setup.height] {
        return glm::vec2(static_cast<float>(width), static_cast<float>(height));
    };
    // TODO(ClientSchool): GameInput's sources (the frame's input, the UI under the pointer) and the school's
    // battle mode for the camera, once the school steps the gesture reader.
    TweenClock::Install(shell->_world);
    Prefabs::Install(&shell->_world, &shell->_templates);
    Pool::Install(&shell->_world);
    GameScenesManager::Bind(&shell->_scenes);
    SceneManager* scenes = &shell->_scenes;
    GameGUI::SceneNameOf = [scenes](const Node& node) {
        const Node* top = &node;
        while (top->Parent()) {
            top = top->Parent();
        }
        for (const SceneType type : {SceneType::Main, SceneType::Meta, SceneType::Battle, SceneType::Map}) {
            const std::string name = SceneTypeToName(type);
            const auto roots = scenes->Roots(name);
            if (std::find(roots.begin(), roots.end(), top) != roots.end()) {
                return name;
            }
        }
        return std::string();
    };
    Localization::ColorTagSource = [](TextColorType type) { return GameGUI::GetColorTag(type); };
    shell->WireLoader();
    shell->_scenes.Load(SceneTypeToName(SceneType::Main));
    return shell;
}

GameShell::~GameShell() {
    GameScenesManager::Reset();
    GameGUI::SceneNameOf = nullptr;
    GamePrefs::Install(nullptr);
}

void GameShell::WireLoader() {
    LoaderServices& services = LoaderServices::Current();
    services.loadingScreen = []() -> ILoadingScreen* { return GameGUI::GetBeforeInit<LoadingUI>(); };
    // TODO(MetaDevUI): the developer overlay, moved onto the loading screen in developer builds.
    services.loadingText = [](Language language) {
        const LocalizationsContainer* texts = LocalizationsContainer::Instance();
        // TODO(BalanceContainer): the localization asset loads with the balance; until then no caption.
        return texts ? texts->Get("loading", language) : std::string();
    };
    // TODO(BalanceContainer): slot 1, the balance asset.
    // TODO(TemplateCatalogue): slot 2, the "Prefabs" asset.
    // TODO(GameResources): slot 3, the resource catalogue.
    services.components[3] = [] { GameSettings::Init(); };
    const float dpi = _setup.dpi;
    services.components[4] = [dpi] { GameCamera::Init(dpi); };
    services.components[5] = [dpi] { GameInput::Init(dpi); };
    // TODO(ProjectilesPool): slot 7.
    // TODO(BattleFX): slot 8.
    services.components[8] = [] { GameCommands::Init(static_cast<float>(GameSettings::Me().pushCommandsDelay)); };
    services.applyLanguage = [](Language language) { Localization::ApplyLanguage(language); };
    // TODO(SoundManager): slot 11.
    services.initRoots = [] { GameGUI::InitRoots(); };
    // TODO(BattleData), TODO(AvatarsManager): the avatar state's actions.
    LoadingUI::HiddenPressed = [] {
        if (const auto devTools = Models::Get<DevToolsModel>()) {
            devTools->PressedHiddenSendLog();
        }
    };
    LoadingUI::HiddenPressesReset = [] {
        if (const auto devTools = Models::Get<DevToolsModel>()) {
            devTools->ResetHiddenSendLogPressesCount();
        }
    };
}

void GameShell::Frame(double seconds) {
    _world.Tick(seconds);
}

void GameShell::Quit() {
    if (_quit) {
        return;
    }
    _quit = true;
    if (MainApp* app = MainApp::Me()) {
        app->OnApplicationQuit();
    }
}

std::vector<std::string> GameShell::OpenScreens() {
    std::vector<std::string> names;
    for (BaseGUI* gui : GameGUI::AllGuis()) {
        if (gui->IsOpened()) {
            names.emplace_back(gui->TypeName());
        }
    }
    return names;
}

}  // namespace vh
