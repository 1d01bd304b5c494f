#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// Happenings of the whole game.
enum class GlobalEvents : int32_t {
    QuestCompleted = 0,  // quest type, quest handler
    QuestFinished = 1,   // quest type, quest handler
    PvPWin = 2,
    PvEWin = 3,
    SchoolLevelUp = 4,
    UIOpened = 5,  // screen class name, screen
    UIClosed = 6,  // screen class name, screen
};
VH_ENUM(GlobalEvents, QuestCompleted, QuestFinished, PvPWin, PvEWin, SchoolLevelUp, UIOpened, UIClosed);

/// Happenings of the school. The comments give each event's arguments in order.
enum class MetaEvents : int32_t {
    None = 0,
    ReturnedFromBattle = 1,
    CamFocused = 2,
    UnitAdded = 3,
    UnitAnnihilated = 4,
    UnitLevelUp = 5,         // unit, skill (UnitParam), new value (int), level-ups (int)
    UnitAssignedToRoom = 6,  // unit, old RoomType, new RoomType
    CurrencyReceived = 7,
    CurrencySpent = 8,
    RoomBuildStarted = 9,       // room
    RoomUpgradeStarted = 10,    // room, CurrencyType paid with
    RoomBuilt = 11,             // room, 1 (int)
    RoomUpgraded = 12,          // room, new level (byte)
    NotEnoughCurrency = 13,     // CurrencyType
    TutorialStepFinished = 14,  // tutorial step record
    TutorialComplete = 15,
    SoftTutorialGroupFinished = 16,  // group (int)
    BattleEnd = 17,                  // won (bool), campaign level (byte), location (byte), not a replay (bool)
    ResourcePurchased = 18,          // product token (text)
    OfferPurchased = 19,             // product token (text)
    TEST = 20,                       // campaign location (byte)
    CurrencyCollected = 21,          // CurrencyType, amount (int)
    TutorialTimerPlayed = 22,
    DailyRewardReceived = 23,    // day (byte), month (byte)
    UnitAddedToBattleTeam = 24,  // unit
    PlayTime = 25,               // minutes (int)
    TutorialStart = 26,
    ItemEquipped = 27,      // unit, item
    UnitRankUpgraded = 28,  // unit, rank index (int)
    UnitStarUpgraded = 29,  // unit, stars (byte)
    ShopOpened = 30,
    ShowVideoAd = 31,    // VideoAdType
    RewardVideoAd = 32,  // VideoAdType
    Assault = 33,
    MissionCardFlipped = 34,
    InAppPurchased = 35,  // purchase record
    FirstInAppPurchased = 36,
    MissionStarted = 37,
};
VH_ENUM(MetaEvents, None, ReturnedFromBattle, CamFocused, UnitAdded, UnitAnnihilated, UnitLevelUp, UnitAssignedToRoom,
        CurrencyReceived, CurrencySpent, RoomBuildStarted, RoomUpgradeStarted, RoomBuilt, RoomUpgraded,
        NotEnoughCurrency, TutorialStepFinished, TutorialComplete, SoftTutorialGroupFinished, BattleEnd,
        ResourcePurchased, OfferPurchased, TEST, CurrencyCollected, TutorialTimerPlayed, DailyRewardReceived,
        UnitAddedToBattleTeam, PlayTime, TutorialStart, ItemEquipped, UnitRankUpgraded, UnitStarUpgraded, ShopOpened,
        ShowVideoAd, RewardVideoAd, Assault, MissionCardFlipped, InAppPurchased, FirstInAppPurchased, MissionStarted);

/// Happenings of a fight. The comments give each event's arguments in order.
enum class BattleEvents : int32_t {
    None = 0,
    Start = 1,           // BattleType, seconds since start-up (float)
    End = 2,             // BattleType, winner PlayerType
    HitEnemy = 3,        // attacker, target, hit
    TakeDamage = 4,      // unit, source, damage (float)
    AvoidAttack = 5,     // unit, other unit
    CriticalAttack = 6,  // attacker, target, hit
    SkillHit = 7,
    UnitDie = 8,     // unit, source
    UnitKilled = 9,  // killed unit, killer
    ItemUsed = 10,
    ItemEffectStart = 11,
    ItemEffectEnd = 12,
    Resurrection = 13,
    FullMana = 14,            // unit
    EmptyMana = 15,           // unit
    LocationCompleted = 16,   // location (byte)
    BattleStageStarted = 17,  // campaign level (byte), stage (int, 1)
    PlayerTeamHave45PercentsHP = 18,
    PlayerTeamHave25PercentsHP = 19,
    ShieldAbsorb = 20,  // damage (float), attacker, unit
};
VH_ENUM(BattleEvents, None, Start, End, HitEnemy, TakeDamage, AvoidAttack, CriticalAttack, SkillHit, UnitDie,
        UnitKilled, ItemUsed, ItemEffectStart, ItemEffectEnd, Resurrection, FullMana, EmptyMana, LocationCompleted,
        BattleStageStarted, PlayerTeamHave45PercentsHP, PlayerTeamHave25PercentsHP, ShieldAbsorb);

/// Sounds asked for over the bus.
enum class SoundEvents : int32_t {
    PressedButton = 0,  // the button's sound clip
};
VH_ENUM(SoundEvents, PressedButton);

}  // namespace vh
