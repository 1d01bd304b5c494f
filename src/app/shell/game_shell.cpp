#include "app/shell/game_shell.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/devtools/cheats.h"
#include "app/devtools/dev_tools_model.h"
#include "app/launch/launch_options.h"
#include "app/loading/loader_model.h"
#include "app/managers/application.h"
#include "app/managers/game_scenes_manager.h"
#include "app/save/game_save.h"
#include "balance/data/game_balance_container.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/localization/localizations_container.h"
#include "core/commands/game_commands.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween_clock.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/pool.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/game_prefs.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/player_settings.h"
#include "presentation/sound/sound_manager.h"
#include "school_screens/loading/loading_ui.h"
#include "school_screens/options/options_ui.h"

namespace vh {
namespace {

/// The texts of both languages, read once a run; the localization and the loading screen's caption read them.
std::unique_ptr<LocalizationsContainer>& Texts() {
    static std::unique_ptr<LocalizationsContainer> texts;
    return texts;
}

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
    OptionsUI::HiddenPressed = nullptr;
    OptionsUI::HiddenPressesReset = nullptr;
    OptionsUI::SuspendShortcuts = nullptr;
    GameBalanceContainer::Reset();
    LocalizationsContainer::SetInstance(nullptr);
    Texts().reset();
    GameResources::Reset();
    SoundManager::Reset();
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
    SoundManager::UseAudio(setup.audio);
    Audio* audio = setup.audio;
    GameResources::Configure(
        setup.assets + "/catalogue",
        audio ? std::function([audio](const std::string& file) { return audio->Load(file); }) : nullptr);
    Preferences* prefs = shell->_prefs.get();
    GameBalanceContainer::Configure(
        setup.assets + "/balance", [prefs](std::string_view key) { return prefs->GetText(key); },
        [prefs](std::string_view key, const std::string& text) { prefs->SetText(key, text); });
    // The loading screen shows its caption from the first frame, so the texts come before the loader.
    Texts() = BalanceLoader::LoadTexts(setup.assets + "/texts");
    LocalizationsContainer::SetInstance(Texts().get());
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
        return texts ? texts->Get("loading", language) : std::string();
    };
    services.components[0] = [] { GameBalanceContainer::Init(true); };
    services.components[1] = [catalogue = _setup.assets + "/catalogue"] { Prefabs::Init(catalogue); };
    services.components[2] = [] { GameResources::Init(); };
    services.components[3] = [] { GameSettings::Init(); };
    const float dpi = _setup.dpi;
    services.components[4] = [dpi] { GameCamera::Init(dpi); };
    services.components[5] = [dpi] { GameInput::Init(dpi); };
    // TODO(ProjectilesPool): slot 7.
    // TODO(BattleFX): slot 8.
    services.components[8] = [] { GameCommands::Init(static_cast<float>(GameSettings::Me().pushCommandsDelay)); };
    services.applyLanguage = [](Language language) { Localization::ApplyLanguage(language); };
    services.components[10] = [] {
        if (SoundManager* sound = SoundManager::Me()) {
            sound->Init();
        }
    };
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
    OptionsUI::HiddenPressed = LoadingUI::HiddenPressed;
    OptionsUI::HiddenPressesReset = LoadingUI::HiddenPressesReset;
    OptionsUI::SuspendShortcuts = [](bool suspend) { Cheats::Skip = suspend; };
    OptionsUI::AppVersion = std::string(GameVersion());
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

bool GameShell::OpenScreen(std::string_view name) {
    // TODO(MetaHUD): the HUD's options button opens the options window; until the HUD exists it is reached here.
    if (name == OptionsUI::kTypeName) {
        if (OptionsUI* options = GameGUI::Get<OptionsUI>()) {
            options->Open();
            return true;
        }
    }
    return false;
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
