#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/reflection.h"
#include "presentation/settings/battler_settings.h"
#include "presentation/settings/meta_settings.h"
#include "presentation/settings/timings.h"

namespace vh {

/// The game's tuning values chosen at design time, with the school's and the battle's settings that it hands
/// out. All three are read from the settings folder; the game cannot start without them.
class GameSettings final {
public:
    static constexpr std::string_view PATH = "Settings";

    Timings _timings;
    uint32_t pushCommandsDelay = 2;
    float camSmoothness = 0.03f;
    float camWindowAnimSpeed = 1.0f;
    float chance = 0.0f;      // not read by the game
    uint32_t iterations = 0;  // not read by the game
    // The timings are a child element of their own in the file.
    VH_FIELDS(GameSettings, pushCommandsDelay, camSmoothness, camWindowAnimSpeed, chance, iterations);

    /// The folder the settings files are read from ("assets/settings" of the game's content).
    static void SetFolder(std::string folder);

    [[nodiscard]] static const GameSettings& Me();
    [[nodiscard]] static const BattlerSettings& Battler();
    [[nodiscard]] static const MetaSettings& Meta();
    [[nodiscard]] static const Timings& GetTimings();

    /// Reads the three settings files once. A missing or damaged file throws, naming the file: the game cannot
    /// run without it.
    static void Init();
    /// Forgets what was read, for a new run or a test that edits the values.
    static void Reset();
    /// Lets a test change values after reading them.
    [[nodiscard]] static GameSettings& MutableMe();
    [[nodiscard]] static MetaSettings& MutableMeta();

private:
    static inline bool _initialized = false;
    static inline std::unique_ptr<GameSettings> _instance;
    static inline std::unique_ptr<BattlerSettings> _battler;
    static inline std::unique_ptr<MetaSettings> _meta;
    static inline std::string _folder;
};

}  // namespace vh
