#pragma once

#include <string_view>

namespace vh {

/// Sample contents for the shell's screens that no game screen opens yet (the dialog, the tooltips and the
/// notification bubbles), so that the driver can show them for pictures. Only the driver's `--sample-screens`
/// reaches it; normal play never does.
class SampleScreens final {
public:
    /// Opens the named screen with a sample text; false when the name is none of them or the screen is missing.
    static bool Open(std::string_view name);
    /// Whether the screen shows nothing without content, so that only a sample opens it.
    [[nodiscard]] static bool NeedsContent(std::string_view name);
};

}  // namespace vh
