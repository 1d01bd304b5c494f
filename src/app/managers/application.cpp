// The application object, MainApp. (Its file is not named main_app.cpp: that form is kept for programs.)
#include "app/managers/application.h"

#include "school_model/building/building_model_base.h"

#include "app/devtools/dev_tools_model.h"
#include "app/loading/loader_model.h"
#include "app/save/game_save.h"
#include "app/save/school_root.h"
#include "school_model/commands/game_commands.h"
#include "core/framework/timer_manager.h"
#include "engine/platform/screen_policy.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_clock.h"
#include "presentation/camera/game_camera.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/game_settings.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/school_input.h"

namespace vh {

VH_REGISTER_COMPONENT(MainApp);

namespace {

constexpr int kTargetFrameRate = 60;

// The game saves on its way out; a won fight whose result still shows has its reward granted first.
void GrantUnclaimedBattleReward() {
    if (const auto meta = Models::Get<MetaModel>()) {
        meta->GrantUnclaimedBattleReward();
    }
}

}  // namespace

MainApp::MainApp(const MainApp& other) : ComponentOf<MainApp>(other), _started(false) {}

MainApp::~MainApp() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void MainApp::Awake() {
    _instance = this;
    _hooks = std::make_unique<Hooks>(*this);
    GetWorld().SetApplication(_hooks.get());
}

void MainApp::OnDestroy() {
    if (_instance == this) {
        GetWorld().SetApplication(nullptr);
        _instance = nullptr;
    }
}

void MainApp::OnScenesLoaded() {
    if (_started) {
        return;
    }
    Models::Add<DevToolsModel>(false);
    if (const auto devTools = Models::Get<DevToolsModel>()) {
        devTools->Start();
    }
    // A player watching a battle does not touch the screen, and it must not dim meanwhile.
    ScreenPolicy::SetTargetFrameRate(kTargetFrameRate);
    ScreenPolicy::KeepScreenOn(true);
    GetNode().SetActive(true);  // the scene manager deactivated every scene's first root
    Models::Add<LoaderModel>(true)->Start();
    _started = true;
}

void MainApp::UpdateMe(const FrameTime& time) {
    if (!_started) {
        return;
    }
    const float deltaTime = time.dt;
    TweenClock::Manual().Advance(deltaTime, time.unscaledDt);
    SchoolInput::Update(deltaTime);
    GameGUI::UpdateMe(deltaTime);
    GameCamera::UpdateMe(deltaTime);
    TimerManager::Update(deltaTime);
    // A fresh list for each step: a model's update may add or remove others.
    for (std::size_t i = 0; i < Models::All().size(); ++i) {
        const auto models = Models::All();
        if (i >= models.size()) {
            break;
        }
        // The school steps its own building and units, in its own order.
        if (dynamic_cast<const IOwnerSteppedModel*>(models[i].get()) != nullptr) {
            continue;
        }
        models[i]->Update(deltaTime);
    }
    GameCommands::Update(deltaTime, static_cast<float>(GameSettings::Me().pushCommandsDelay));
}

void MainApp::LateUpdateMe() {
    if (!_started) {
        return;
    }
    GameCamera::LateUpdateMe();
    GameGUI::LateUpdateMe();
}

void MainApp::OnApplicationFocus(bool hasFocus) {
    const auto meta = Models::Get<ISchoolRoot>();
    if (!meta) {
        return;
    }
    if (hasFocus) {
        meta->SetBackground(false);
        return;
    }
    GrantUnclaimedBattleReward();
    if (!meta->WatchingVideoAd()) {
        meta->SetBackground(true);
    }
}

void MainApp::OnApplicationQuit() {
    GrantUnclaimedBattleReward();
    GameSave::Save();
}

}  // namespace vh
