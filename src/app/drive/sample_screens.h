#pragma once

#include <string_view>

namespace vh {

/// Sample contents for the shell's screens that no game screen opens yet (the dialog, the tooltips and the
/// notification bubbles), and for the congratulations that only later play brings (a school level, a campaign
/// location, a student's star, shards), so that the driver can show them for pictures. Only the driver's
/// `--sample-screens` reaches it; normal play never does.
class SampleScreens final {
public:
    /// Opens the named screen with a sample text; false when the name is none of them or the screen is missing.
    static bool Open(std::string_view name);
    /// Whether the screen shows nothing without content, so that only a sample opens it.
    [[nodiscard]] static bool NeedsContent(std::string_view name);

    /// The congratulations' samples, each over the school in play: its next level, the second location, the first
    /// student's star upgrade, five shards for that student, and those shards followed by the student as new.
    static constexpr std::string_view kNewLevel = "CongratulationsNewLevelUI";
    static constexpr std::string_view kNewLocation = "CongratulationsNewLocationUI";
    static constexpr std::string_view kUnitUpgrade = "CongratulationsNewUnitUI";
    static constexpr std::string_view kUnitShards = "CongratulationsUnitShardsUI";
    static constexpr std::string_view kShardsAndNewUnit = "CongratulationsShardsAndNewUnit";
    [[nodiscard]] static bool IsCongratulation(std::string_view name);
};

}  // namespace vh
