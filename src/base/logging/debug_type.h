#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The category of a log line; its name is the text between the brackets of a written line.
enum class DebugType : int32_t {
    Normal = 0,
    Info = 1,
    Meta = 2,
    Ok = 3,
    Error = 4,
    Warning = 5,
    Magic = 6,
    Battle = 7,
    Net = 8,
    NetError = 9,
    NetWarning = 10,
    Quests = 11,
    Ads = 12,
    InApp = 13,
    GameServices = 14,
};
VH_ENUM(DebugType, Normal, Info, Meta, Ok, Error, Warning, Magic, Battle, Net, NetError, NetWarning, Quests, Ads, InApp,
        GameServices);

}  // namespace vh
