#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// The school scene's flag set: every part of the client asks it whether it may act now. Bits change only through
/// the school model, which raises one change for each mask it sets or clears.
enum class MetaFlag : uint32_t {
    None = 0,
    Building = 2,
    DraggingUnit = 4,
    BattleMode = 8,
    IgnoreSceneDrag = 16,
    IgnoreSceneTaps = 32,
    IgnoreRoomTaps = 64,
    IgnoreUnitTaps = 128,
    IgnoreUnitDrag = 256,
    ShowingHalls = 512,
    PlayingHallsAnimation = 1024,
    Background = 2048,
    CloseView = 4096,
    Loading = 8192,
    HardTutorial = 16384,
    DraggingGhost = 32768,
    SoftCapReached = 65536,
    FoodCapReached = 131072,
    Unloaded = 262144,
    CalculatingOfflineCore = 524288,
    CalculatingOfflineView = 1048576,
    WatchingVideoAd = 2097152,
    UnderAssault = 4194304,
};
VH_ENUM(MetaFlag, None, Building, DraggingUnit, BattleMode, IgnoreSceneDrag, IgnoreSceneTaps, IgnoreRoomTaps,
        IgnoreUnitTaps, IgnoreUnitDrag, ShowingHalls, PlayingHallsAnimation, Background, CloseView, Loading,
        HardTutorial, DraggingGhost, SoftCapReached, FoodCapReached, Unloaded, CalculatingOfflineCore,
        CalculatingOfflineView, WatchingVideoAd, UnderAssault);

constexpr MetaFlag operator|(MetaFlag a, MetaFlag b) {
    return static_cast<MetaFlag>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr MetaFlag operator&(MetaFlag a, MetaFlag b) {
    return static_cast<MetaFlag>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr MetaFlag operator~(MetaFlag a) {
    return static_cast<MetaFlag>(~static_cast<uint32_t>(a));
}

}  // namespace vh
