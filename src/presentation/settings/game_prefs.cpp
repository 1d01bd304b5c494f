#include "presentation/settings/game_prefs.h"

#include "base/static_reset.h"

namespace vh {
namespace {

// The preferences belong to the platform of one shell: none are installed once it ends.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GamePrefs::Install(nullptr); });

}  // namespace
}  // namespace vh
