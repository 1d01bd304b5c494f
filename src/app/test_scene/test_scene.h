#pragma once

#include <memory>
#include <string>

#include "app/launch/content_paths.h"
#include "app/launch/launch_options.h"
#include "engine/app/engine_runtime.h"

namespace vh {

/// The engine's test scene, shown until the game's own screens exist.
class TestScene final {
public:
    static constexpr const char* kSceneName = "test_scene";

    /// The runtime a program needs for it: the game's content, the scene's own scenes and templates.
    static RuntimeOptions Options(const LaunchOptions& launch, const ContentPaths& paths, bool driven);
    /// Starts the runtime and loads the scene into it, landed and started; nullptr with the reason in `failure`.
    static std::unique_ptr<EngineRuntime> Start(const LaunchOptions& launch, const ContentPaths& paths, bool driven,
                                                 std::string* failure);
};

}  // namespace vh
