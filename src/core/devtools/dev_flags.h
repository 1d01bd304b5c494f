#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tools/useful_extension_methods.h"

namespace vh {

/// The developer switches that shorten or bypass parts of play while developing. As shipped every changeable
/// switch is off but SKIP_BATTLE_MODE_SELECTION; the command line may set them before the loader starts.
class DevFlags final {
public:
    DevFlags() = delete;

    // Changeable switches, in declaration order.
    static inline bool RESET_SAVE = false;
    static inline bool SKIP_TUTORIAL = false;
    static inline bool TEST_TUTORIAL = false;
    static inline bool RESTORE_BACKUP = false;
    static inline bool SHORT_TUTORIAL_TIPS = false;
    static inline bool TOR_ROOMS_LEVEL = false;
    static inline bool EXTRA_MONEY = false;
    static inline bool CUSTOM_TEST = false;
    static inline bool DEV_BUILD = false;
    static inline bool ACCEPT_UNIT_LEVEL_UP = false;  // read nowhere
    static inline bool USE_DEV_TUTORIAL = false;
    static inline bool SHOW_DEV_UI = false;
    static inline bool SKIP_DAILY_REWARD = false;
    static inline bool SKIP_COMICS = false;
    static inline bool SKIP_META_TIPS = false;
    static inline bool ALLOW_CHEATS = false;  // read nowhere
    static inline bool SKIP_BATTLE_MODE_SELECTION = true;
    static inline bool FORCE_EN_LOCALIZATION = false;
    static inline bool FORCE_RU_LOCALIZATION = false;
    static inline bool INFINITE_REPLAY_ATTEMPTS = false;

    // Constant switches, fixed at build time. Code guarded by them is not part of the game.
    static constexpr bool PVP_TEST = false;
    static constexpr bool SHOW_FPS = false;
    static constexpr bool BATTLE_ENEMIES_HAS_10_HP = false;
    static constexpr bool BATTLE_TAKE_DOT001_DAMAGE = false;
    static constexpr bool DISABLE_DIALOG_CANT_COLLECT_REWARD = false;
    static constexpr bool IMORTAL_USER_TEAM = false;
    static constexpr bool ENDLESS_BATTLE = false;
    static constexpr bool PROMO_BATTLE = false;

    static constexpr std::size_t kChangeableCount = 20;

    /// The names of the changeable switches, in declaration order.
    [[nodiscard]] static std::span<const std::string_view> Names();
    /// The names of the constant switches, in declaration order.
    [[nodiscard]] static std::span<const std::string_view> ConstantNames();
    /// The constant switches with their values, in declaration order.
    [[nodiscard]] static std::span<const BoolConstant> BoolConstants();

    /// The value of a changeable switch by name; empty for any other name (a constant one included).
    [[nodiscard]] static std::optional<bool> Get(std::string_view name);
    /// Sets a changeable switch by name; false, changing nothing, for any other name.
    static bool Set(std::string_view name, bool value);

    /// Sets each named switch in order (as the command line gives them). False at the first unknown name, which
    /// changes nothing further.
    static bool Apply(const std::vector<std::pair<std::string, bool>>& switches);

    /// The constant switches that are on, as a collection text: with all of them off, the empty-collection form.
    [[nodiscard]] static std::string FlagsStr();

    /// Puts every changeable switch back to its value at start.
    static void Reset();
};

}  // namespace vh
