#include "app/shell/game_shell.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "app/devtools/behaviours/save_screenshot.h"
#include "app/devtools/cheats.h"
#include "app/devtools/dev_tools_model.h"
#include "app/devtools/test_commands.h"
#include "app/launch/launch_options.h"
#include "app/loading/loader_model.h"
#include "app/managers/application.h"
#include "app/managers/game_scenes_manager.h"
#include "characters/skins/unit_skins_container.h"
#include "engine/render/drawable.h"
#include "app/save/game_save.h"
#include "app/shell/game_log_sink.h"
#include "base/logging/error_sink.h"
#include "balance/data/game_balance_container.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/localization/localizations_container.h"
#include "characters/skins/unit_skins_container.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "battle/battle_model.h"
#include "core/devtools/dev_flags.h"
#include "core/dormant/csv_reader.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "core/framework/timer_manager.h"
#include "core/tools/game_clock.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/template_library.h"
#include "engine/audio/audio.h"
#include "engine/input/input_collector.h"
#include "engine/input/input_state.h"
#include "engine/platform/platform_services.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/ui_system.h"
#include "presentation/avatars/avatars_container.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/projectiles_pool.h"
#include "presentation/catalogue/pool.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"
#include "presentation/settings/game_prefs.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/player_settings.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/tools/scene_singleton.h"
#include "school_client/components/assault_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/tutorial/tutorial_model.h"
#include "school_client/views/scene_layers.h"
#include "school_client/views/units/meta_unit_views.h"
#include "school_model/commands/game_commands.h"
#include "school_screens/ads/rewarded_videos.h"
#include "school_screens/ads/video_placard_ui.h"
#include "school_screens/battle_view/battle_setup.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/fx/battle_fx.h"
#include "school_screens/battle_view/units/stage_unit_view.h"
#include "school_screens/build_menu/build_mode_screens.h"
#include "school_screens/daily/daily_reward_ui.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/hud/meta_hud.h"
#include "school_screens/icons/resource_bubbles_container.h"
#include "school_screens/loading/loading_ui.h"
#include "school_screens/options/options_ui.h"
#include "school_screens/room_windows/room_info_popup_ui.h"

namespace vh {
namespace {

/// The texts of both languages, read once a run; the localization and the loading screen's caption read them.
std::unique_ptr<LocalizationsContainer>& Texts() {
    static std::unique_ptr<LocalizationsContainer> texts;
    return texts;
}

// A later shell, or a test after this one, starts without this run's texts.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Texts().reset(); });

}  // namespace

std::unique_ptr<GameShell> GameShell::Start(const Setup& setup, std::string* error) {
    ResetStaticState();
    auto fail = [error](std::string reason) {
        if (error) {
            *error = std::move(reason);
        }
        return nullptr;
    };
    if (!DevFlags::Apply(setup.switches)) {
        return fail("unknown developer switch");
    }
    std::unique_ptr<GameShell> shell(new GameShell());
    // The game's faults gather from the first line on, before the platform starts.
    shell->_errors = std::make_unique<ErrorSink>();
    GameLogSink::Watch(*shell->_errors, setup.echoErrors);

    RuntimeOptions options;
    // The texts are read while the GL driver starts: nothing else reads them before the loading screen's caption.
    // A missing folder throws, and the throw reaches the caller once the platform has started, as it did
    // unthreaded.
    std::unique_ptr<LocalizationsContainer> texts;
    std::exception_ptr textsFailure;
    options.besideDisplayStart = [&texts, &textsFailure, folder = setup.assets + "/texts"] {
        try {
            texts = BalanceLoader::LoadTexts(folder);
        } catch (...) {
            textsFailure = std::current_exception();
        }
    };
    options.driven = setup.driven;
    options.display = setup.display;
    options.size = {setup.width, setup.height};
    options.fullscreen = setup.fullscreen;
    options.dpi = setup.dpi;
    options.contentRoot = setup.assets;
    options.atlasRoot = setup.atlas;
    // The loading screen's pages: its pictures decode while the window opens.
    options.prefetchPages = {"kit", "scenery"};
    options.dataDir = setup.dataDir;
    options.clock = setup.clock;
    options.seed = setup.seed;
    options.appName = "varnhold";
    options.echoErrors = false;  // the shell's own sink echoes, warnings included
    std::string refusal;
    shell->_runtime = EngineRuntime::Create(options, &refusal);
    if (!shell->_runtime) {
        return fail(refusal);
    }
    EngineRuntime& runtime = *shell->_runtime;
    // A still screen rests until the first of the game's timers ends (an action waiting for the next step: at once).
    runtime.AddDueSource([&runtime]() -> std::optional<double> {
        if (TimerManager::DelayedActionCount() > 0) {
            return 0.0;
        }
        const float scale = runtime.GetWorld().TimeScale();
        std::optional<double> due;
        for (const auto& timer : TimerManager::Timers()) {
            if (scale > 0.0f && timer->IsPlay() && !timer->IsPaused()) {
                const double seconds = static_cast<double>(timer->Left()) / static_cast<double>(scale);
                due = due ? std::min(*due, seconds) : seconds;
            }
        }
        return due;
    });
    // The school's dates are the platform's wall clock: in a driven run the injected one, which time away moves on.
    GameClock::Set([&runtime] {
        const int64_t local = runtime.Clock().Now(runtime.GetWorld().Time());
        return DateTime::FromCivil(1970, 1, 1).AddSeconds(static_cast<double>(local));
    });
    shell->_assets = setup.assets;
    GamePrefs::Install(&runtime.Prefs());
    // Rewarded videos play on the platform's local service, whose placard stands in for the video.
    RewardedVideos::Install(&runtime.Video());
    runtime.Video().onShow = [&runtime](std::string_view) {
        LocalRewardedVideo& video = runtime.Video();
        if (VideoPlacardUI* placard = GameGUI::Get<VideoPlacardUI>()) {
            placard->Play([&video](bool watched) { video.Finish(watched); });
        } else {
            video.Finish(false);
        }
    };
    Audio* audio = &runtime.GetAudio();
    SoundManager::UseAudio(audio);
    GameResources::Configure(setup.assets + "/catalogue",
                             [audio](const std::string& file) { return audio->Load(file); });
    // The school's figures: the skins they wear, and the sorting layer they are drawn on.
    characters::UnitSkinsContainer::SetDefaultPath(setup.assets + "/figures/skins.xml");
    // The fight draws its effects over the figures, and its ultimates over the darkened field.
    SortingLayers::Set({"Default", "Unit", "VFX", "UI_VFX"});
    Preferences* prefs = &runtime.Prefs();
    GameBalanceContainer::Configure(
        setup.assets + "/balance", [prefs](std::string_view key) { return prefs->GetText(key); },
        [prefs](std::string_view key, const std::string& text) { prefs->SetText(key, text); });
    // The loading screen shows its caption from the first frame, so the texts come before the loader.
    if (textsFailure) {
        std::rethrow_exception(textsFailure);
    }
    Texts() = std::move(texts);
    LocalizationsContainer::SetInstance(Texts().get());
    PlayerSettings::SetSystemLanguage(setup.systemLanguage);
    GameSettings::SetFolder(setup.assets + "/settings");
    CsvReader::SetResourceFolder(setup.assets + "/resources");
    // The build bakes the avatars beside the atlas pages, and an installation carries them there too.
    const std::string avatars(presentation::AvatarsContainer::RESOURCES_FOLDER_PATH);
    presentation::AvatarsContainer::SetFolder(setup.atlas.empty() ? avatars : setup.atlas + "/" + avatars);
    GameCamera::ScreenSize = [&runtime] { return glm::vec2(runtime.ScreenSize()); };
    World& world = runtime.GetWorld();
    GameInput::SetSources({
        .input = [&runtime] { return &runtime.Input().State(); },
        .screenSize = [&runtime] { return glm::vec2(runtime.ScreenSize()); },
        .now = [&world] { return static_cast<float>(world.Time().time); },
        // Anything of the UI that takes input under the point: a gesture never starts over a screen.
        .interactableUiAt =
            [&world](glm::vec2 point) {
                const UiSystem* ui = UiSystem::Of(world);
                return ui && ui->Raycast(point) != nullptr;
            },
        .cameraZ = [] { return GameCamera::Instance() ? GameCamera::Z() : 0.0f; },
        .screenToWorldK = [] { return GameCamera::ScreenToWorldK(); },
        // The world point under a screen point at a view depth: where a carried unit hangs under the finger.
        .screenToWorld =
            [](glm::vec3 point) {
                const Camera* camera = GameCamera::EngineCamera();
                if (camera == nullptr || !GameCamera::ScreenSize) {
                    return glm::vec3(0.0f);
                }
                return camera->View(GameCamera::ScreenSize()).ScreenToWorld(glm::vec2(point), point.z);
            },
    });
    // The school steps the gesture reader from its own update, so nothing reads gestures while it loads.
    // The camera and the screens ask the school for battle mode.
    const auto inBattleMode = [] {
        const auto meta = Models::Get<MetaModel>();
        return meta != nullptr && meta->HasFlag(MetaFlag::BattleMode);
    };
    GameCamera::InBattleMode = inBattleMode;
    GameGUI::InBattleMode = inBattleMode;
    MetaModel::MakeResetBackup = [] { GameSave::MakeBackup(true); };
    MetaModel::SaveGame = [] { GameSave::Save(); };
    MetaModel::SceneRoot = [] { return GameScenesManager::GetRoot(SceneType::Meta); };
    battle_view::BattleStageViews::SceneRoot = [] { return GameScenesManager::GetRoot(SceneType::Battle); };
    MetaUnitViews::Install();
    TutorialModel::SkipCheat = [] { return Cheats::SkipTutorial; };
    Cheats::PlayerData = []() -> GameData* {
        const auto meta = Models::Get<MetaModel>();
        return meta != nullptr ? &meta->Data() : nullptr;
    };
    // The developer keys are asked by their names ("Left Shift", "S"); each question reads this frame's keyboard.
    const auto keyQuestion = [&runtime](bool (InputState::*question)(KeyCode) const) {
        return [&runtime, question](std::string_view name) {
            const KeyCode key = SDL_GetKeyFromName(std::string(name).c_str());
            return key != SDLK_UNKNOWN && (runtime.Input().State().*question)(key);
        };
    };
    Cheats::Bind(&world, keyQuestion(&InputState::KeyPressed), keyQuestion(&InputState::KeyHeld),
                 keyQuestion(&InputState::KeyReleased));
    battle::BattleModel::ReadDeveloperKeys = [] {
        if (Cheats::Skip) {
            return battle::BattleModel::DeveloperKeys{};
        }
        return battle::BattleModel::DeveloperKeys{
            .pauseReleased = Cheats::IsKeyReleased("M"),
            .debugPressed = Cheats::IsKeyHeld("Left Shift") && Cheats::IsKeyDown("S"),
        };
    };
    // A developer's screenshot goes into the data folder, beside the save and the log.
    SaveScreenshot::CaptureScreen = [&runtime](const std::string& file) {
        Display* display = runtime.GetDisplay();
        return display != nullptr && display->Screenshot(runtime.Prefs().Folder() + "/" + file);
    };
    // The console's StartAssault: an assault past its cooldown, from the near spawn points.
    static ScopedConnection assaultRequested;
    assaultRequested = TestCommands::AssaultRequested.Connect([] {
        if (const auto meta = Models::Get<MetaModel>()) {
            if (const auto assault = meta->Get<AssaultComponent>()) {
                assault->Init(true, false);
            }
        }
    });
    // Templates name the school's touch layers, so the names come before any template loads.
    DefineSceneLayers();
    Prefabs::Install(&runtime.GetWorld(), &runtime.Templates());
    Pool::Install(&runtime.GetWorld());
    SceneSingletonWorld::Install(&runtime.GetWorld());
    GameScenesManager::Bind(&runtime.Scenes());
    SceneManager* scenes = &runtime.Scenes();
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
    runtime.Scenes().Load(SceneTypeToName(SceneType::Main));
    return shell;
}

GameShell::~GameShell() {
    // The clips go while their mixer is still open. The world's components end while the game's registries still
    // know them; then the platform goes, and with it everything game-wide that this run set up.
    GameResources::Reset();
    Prefabs::Reset();  // its built templates live beside this run's world
    SceneSingletonWorld::Install(nullptr);
    GameClock::Reset();  // it reads the platform's clock, which goes now
    _runtime.reset();
    ResetStaticState();
}

std::vector<std::string> GameShell::TakeErrors() {
    return _errors->Take();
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
    services.components[1] = [catalogue = _assets + "/catalogue"] { Prefabs::Init(catalogue); };
    services.components[2] = [] { GameResources::Init(); };
    services.components[3] = [] { GameSettings::Init(); };
    const float dpi = _runtime->Dpi();
    services.components[4] = [dpi] { GameCamera::Init(dpi); };
    services.components[5] = [dpi] { GameInput::Init(dpi); };
    services.components[6] = [] { ProjectilesPool::Init(); };
    services.components[7] = [] {
        if (battle_view::BattleFX* effects = battle_view::BattleFX::Instance()) {
            effects->Initialize();
        }
    };
    services.components[8] = [] { GameCommands::Init(static_cast<float>(GameSettings::Me().pushCommandsDelay)); };
    services.applyLanguage = [](Language language) { Localization::ApplyLanguage(language); };
    services.components[10] = [] {
        if (SoundManager* sound = SoundManager::Me()) {
            sound->Init();
        }
    };
    services.initRoots = [] { GameGUI::InitRoots(); };
    // A new tutorial replaces any registered one and starts at the first step.
    services.startTutorial = [] { Models::Add<TutorialModel>(true)->Start(0); };
    MetaScreens::Current().battleScreens = []() -> battle::IBattleScreens* {
        return &battle_view::BattleUIController::Instance();
    };
    MetaScreens::Current().battleViews = []() -> battle::IBattleViewFactory* {
        return &battle_view::BattleStageViews::Instance();
    };
    MetaScreens::Current().openLevelAndLocation = [](int location, int level) {
        // The switch into battle mode opens the level map at the current level a frame later; this comes after.
        battle_view::BattleUIController& controller = battle_view::BattleUIController::Instance();
        TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
            controller, [&controller, location, level] { controller.OpenLevelAndLocation(location, level); }, 2));
    };
    // The avatar service is the catalogue's, made when the catalogue was read; it ends loading for its listeners.
    // The battle's data comes first: the avatar state's first action.
    services.avatarsInit = [skins = _assets + "/figures/skins.xml"] {
        characters::UnitSkinsContainer::SetDefaultPath(skins);
        battle_view::InitBattleData();
        presentation::AvatarsManager* avatars = GameResources::Avatars();
        if (!avatars) {
            throw std::runtime_error("The avatar service is missing: the resource catalogue was not read");
        }
        avatars->Init();
    };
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
    MetaHUD::ConnectScreens();
    ResourceBubblesContainer::ConnectScreens();
    DailyRewardUI::ConnectScreens();
    BuildModeScreens::Install();
    MetaHUD::SaveGame = [] { GameSave::Save(); };
}

void GameShell::Frame(double seconds) {
    GetWorld().Tick(seconds);
}

void GameShell::Quit() {
    if (_quit) {
        return;
    }
    _quit = true;
    // Delivered in the next frame, as a closed window's is: the application saves, then the preferences are written.
    _runtime->Quit();
    Frame();
    Prefs().Flush();
}

bool GameShell::OpenScreen(std::string_view name) {
    // TODO(RoomWindows): the rooms and the HUD's later buttons open these windows; until then they are reached here.
    BaseWindow* window = GameGUI::GetWindow(name);
    if (!window || dynamic_cast<DialogGUI*>(window)) {
        return false;  // the registered dialog is only the template of the dialogs opened with content
    }
    if (window->IsNotInitialized()) {
        window->Init();  // reached before the loader initialised the roots
    }
    if (!window->IsOpened()) {
        window->Open();
    }
    return true;
}

std::vector<std::string> GameShell::OpenableScreens() {
    return GameGUI::WindowNames();
}

std::vector<std::string> GameShell::OpenScreens() {
    std::vector<std::string> names;
    for (BaseGUI* gui : GameGUI::AllGuis()) {
        if (gui->IsOpened()) {
            names.emplace_back(gui->TypeName());
        }
    }
    // A dialog is a copy of its registered template, which the registry does not list: the copies open now are
    // listed after the registered screens, in the order they opened.
    const auto& registered = GameGUI::AllGuis();
    for (DialogGUI* dialog : DialogGUI::OpenedDialogs()) {
        if (std::find(registered.begin(), registered.end(), dialog) == registered.end()) {
            names.emplace_back(dialog->TypeName());
        }
    }
    return names;
}

}  // namespace vh
