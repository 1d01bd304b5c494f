#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace vh {

/// A developer's screenshot key: placed in a scene, each press of C saves the screen as the next numbered PNG.
class SaveScreenshot final : public ComponentOf<SaveScreenshot> {
public:
    static constexpr std::string_view kTypeName = "SaveScreenshot";
    static constexpr std::string_view kKey = "C";

    /// Writes the screen as it stands to a file of that name in the data folder; false when it could not. Set by the
    /// shell; without it a press saves nothing and says so.
    static inline std::function<bool(const std::string& file)> CaptureScreen;

    std::string screenFilePrefix = "screenshot_";
    int screenshotId = 0;
    VH_FIELDS(SaveScreenshot, screenFilePrefix, screenshotId);

    /// Saves "screenshot_0.png", then "screenshot_1.png" and so on, one a press.
    void Capture();
    void Update(const FrameTime& time) override;
};

}  // namespace vh
