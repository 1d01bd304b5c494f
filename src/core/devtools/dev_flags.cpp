/*
 * Lets switches that are plain static bools be read and set by name. A table pairs each changeable
 * switch's name with the address of its member and its start value, so Get, Set and Apply work on
 * the very variables other code reads directly. Constant switches sit in a separate table of names
 * and values and can't be set.
 */
#include "core/devtools/dev_flags.h"

#include <vector>

#include "base/logging/log_tools.h"
#include "base/static_reset.h"

namespace vh {
namespace {

struct Switch {
    std::string_view name;
    bool* value;
    bool atStart;
};

// The name is turned into text and into the member's address from one token, so the two can't
// drift apart.
#define VH_DEV_SWITCH(name, start)    \
    Switch {                          \
#name, &DevFlags::name, start \
    }

// Built on first call, so it is ready even for callers that run during static initialisation. The
// entries must number kChangeableCount: one too many won't compile, one too few leaves an entry
// with a null pointer that Reset would write through. Start values repeat the header's and must be
// changed together with them.
const std::array<Switch, DevFlags::kChangeableCount>& Switches() {
    static const std::array<Switch, DevFlags::kChangeableCount> switches{
        VH_DEV_SWITCH(RESET_SAVE, false),
        VH_DEV_SWITCH(SKIP_TUTORIAL, false),
        VH_DEV_SWITCH(TEST_TUTORIAL, false),
        VH_DEV_SWITCH(RESTORE_BACKUP, false),
        VH_DEV_SWITCH(SHORT_TUTORIAL_TIPS, false),
        VH_DEV_SWITCH(TOR_ROOMS_LEVEL, false),
        VH_DEV_SWITCH(EXTRA_MONEY, false),
        VH_DEV_SWITCH(CUSTOM_TEST, false),
        VH_DEV_SWITCH(DEV_BUILD, false),
        VH_DEV_SWITCH(ACCEPT_UNIT_LEVEL_UP, false),
        VH_DEV_SWITCH(USE_DEV_TUTORIAL, false),
        VH_DEV_SWITCH(SHOW_DEV_UI, false),
        VH_DEV_SWITCH(SKIP_DAILY_REWARD, false),
        VH_DEV_SWITCH(SKIP_COMICS, false),
        VH_DEV_SWITCH(SKIP_META_TIPS, false),
        VH_DEV_SWITCH(ALLOW_CHEATS, false),
        VH_DEV_SWITCH(SKIP_BATTLE_MODE_SELECTION, true),
        VH_DEV_SWITCH(FORCE_EN_LOCALIZATION, false),
        VH_DEV_SWITCH(FORCE_RU_LOCALIZATION, false),
        VH_DEV_SWITCH(INFINITE_REPLAY_ATTEMPTS, false),
    };
    return switches;
}

#undef VH_DEV_SWITCH

#define VH_DEV_CONSTANT(name) \
    BoolConstant {            \
#name, DevFlags::name \
    }

constexpr std::array kConstants{
    VH_DEV_CONSTANT(PVP_TEST),
    VH_DEV_CONSTANT(SHOW_FPS),
    VH_DEV_CONSTANT(BATTLE_ENEMIES_HAS_10_HP),
    VH_DEV_CONSTANT(BATTLE_TAKE_DOT001_DAMAGE),
    VH_DEV_CONSTANT(DISABLE_DIALOG_CANT_COLLECT_REWARD),
    VH_DEV_CONSTANT(IMORTAL_USER_TEAM),
    VH_DEV_CONSTANT(ENDLESS_BATTLE),
    VH_DEV_CONSTANT(PROMO_BATTLE),
};

#undef VH_DEV_CONSTANT

template <std::size_t N, typename Entry>
std::array<std::string_view, N> NamesOf(const std::array<Entry, N>& entries) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = entries[i].name;
    }
    return names;
}

const Switch* FindSwitch(std::string_view name) {
    for (const Switch& entry : Switches()) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

// The array is static because the returned span only points into it.
std::span<const std::string_view> DevFlags::Names() {
    static const auto names = NamesOf(Switches());
    return names;
}

std::span<const std::string_view> DevFlags::ConstantNames() {
    static const auto names = NamesOf(kConstants);
    return names;
}

std::optional<bool> DevFlags::Get(std::string_view name) {
    const Switch* entry = FindSwitch(name);
    return entry ? std::optional<bool>(*entry->value) : std::nullopt;
}

bool DevFlags::Set(std::string_view name, bool value) {
    const Switch* entry = FindSwitch(name);
    if (!entry) {
        return false;
    }
    *entry->value = value;
    return true;
}

// Switches before the unknown name keep their new values: with a good, an unknown and another good
// name, the first is set and the third is not.
bool DevFlags::Apply(const std::vector<std::pair<std::string, bool>>& switches) {
    for (const auto& [name, value] : switches) {
        if (!Set(name, value)) {
            return false;
        }
    }
    return true;
}

std::span<const BoolConstant> DevFlags::BoolConstants() {
    return kConstants;
}

std::string DevFlags::FlagsStr() {
    std::vector<std::string> on;
    for (const std::string_view name : UsefulExtensionMethods::GetBoolConstants<DevFlags>(true)) {
        on.emplace_back(name);
    }
    return LogTools::ParseIfEnumerable(on, false);
}

void DevFlags::Reset() {
    for (const Switch& entry : Switches()) {
        *entry.value = entry.atStart;
    }
}

namespace {

// The bool exists so that its initialiser registers the reset at program start.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { DevFlags::Reset(); });

}  // namespace

}  // namespace vh
