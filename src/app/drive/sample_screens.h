#pragma once

#include <string_view>

namespace vh {

/// Sample contents for the shell's screens that no game screen opens yet (the dialog, the tooltip and the
/// notification bubble), so that the driver can show them for pictures. Only the driver's `--sample-screens`
/// reaches it; normal play never does.
class SampleScreens final {
public:
    /// Opens the named screen with a sample text; false when the name is none of them or the screen is missing.
    static bool Open(std::string_view name);
};

}  // namespace vh
