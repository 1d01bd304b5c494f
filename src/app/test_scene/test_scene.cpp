#include "app/test_scene/test_scene.h"

#include "app/test_scene/test_scene_controller.h"
#include "engine/assets/scene_manager.h"
#include "engine/scene/world.h"

namespace vh {

RuntimeOptions TestScene::Options(const LaunchOptions& launch, const ContentPaths& paths, bool driven) {
    RuntimeOptions options;
    options.driven = driven;
    options.display = true;
    options.size = {launch.width, launch.height};
    options.fullscreen = launch.fullscreen;
    if (driven) {
        options.dpi = static_cast<float>(launch.dpi);
        options.clock = launch.clock;
        options.seed = launch.seed;
    }
    options.contentRoot = paths.content;
    options.atlasRoot = paths.atlas;
    // The scene's pages: their pictures decode while the window opens.
    options.prefetchPages = {"kit", "scenery", "figures"};
    options.templatesRoot = paths.testScene + "/templates";
    options.scenesRoot = paths.testScene + "/scenes";
    options.dataDir = launch.dataDir;
    options.appName = "varnhold";
    options.echoErrors = !driven;  // The driver reports them in `look`; the game says what is wrong on the terminal.
    return options;
}

std::unique_ptr<EngineRuntime> TestScene::Start(const LaunchOptions& launch, const ContentPaths& paths, bool driven,
                                                std::string* failure) {
    auto runtime = EngineRuntime::Create(Options(launch, paths, driven), failure);
    if (!runtime) {
        return nullptr;
    }
    runtime->Scenes().Load(kSceneName);
    runtime->RunFrames(1);  // The load lands at the start of this frame; starts run in it too.
    for (TestSceneController* controller : runtime->GetWorld().FindObjectsOfType<TestSceneController>()) {
        controller->ChooseLanguage(launch.language);
    }
    runtime->BindUi();
    return runtime;
}

}  // namespace vh
