#include "app/devtools/behaviours/save_screenshot.h"

#include <fmt/format.h>

#include "app/devtools/cheats.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "engine/scene/component_registry.h"

namespace vh {

VH_REGISTER_COMPONENT(SaveScreenshot);

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { SaveScreenshot::CaptureScreen = nullptr; });

}  // namespace

void SaveScreenshot::Capture() {
    const std::string file = fmt::format("{}{}.png", screenFilePrefix, screenshotId);
    // The number moves on even when a capture fails, so a later press never overwrites a shot taken before it.
    ++screenshotId;
    if (!CaptureScreen) {
        Debug::LogError(fmt::format("There is no screen to capture into {}", file));
        return;
    }
    if (!CaptureScreen(file)) {
        Debug::LogError(fmt::format("The screen could not be captured into {}", file));
    }
}

void SaveScreenshot::Update(const FrameTime&) {
    if (Cheats::IsKeyDown(kKey)) {
        Capture();
    }
}

}  // namespace vh
