/*
 * Declares the fixed vocabularies that balance data uses for rewards, items, shop boxes, offers,
 * quests and tutorial steps. Each enumeration gives its values explicit numbers without gaps from
 * 0 and is followed by a VH_ENUM list that repeats its names in the same order. The text helpers
 * in enum_text.h accept a name or a number, so both are part of the data format: renaming a value
 * breaks texts that use its name, and renumbering silently changes what a number means.
 */
#pragma once

#include <cstdint>

#include "base/reflection.h"

namespace vh {

/// Where a unit kind comes from.
enum class UnitSource : int32_t {
    None = 0,
    Battle = 1,
    Lootbox = 2,
    Event = 3,
    Tasks = 4,
    Daily = 5,
};
// This list has to be edited together with the enumeration above, because the compiler does not
// derive one from the other. Appending a value with the next free number leaves the existing
// numbers as they are.
VH_ENUM(UnitSource, None, Battle, Lootbox, Event, Tasks, Daily);

/// The kinds of rewards.
enum class RewardType : int32_t {
    None = 0,
    Currency = 1,
    // PveReward redraws the Unit and Item kinds by weight and carries the other kinds over
    // unchanged. A new kind would be carried over as well unless GetCopyWithRandomizedRewards is
    // extended.
    Unit = 2,
    Custom = 3,
    Item = 4,
};
VH_ENUM(RewardType, None, Currency, Unit, Custom, Item);

/// The kinds of items.
enum class ItemType : uint8_t {
    // The underlying type is one byte, which limits the numbers ParseEnumText accepts: "1" gives
    // Equip and "300" is rejected, but "9" passes as a value without a name, which EnumText writes
    // back as "9". Code that switches over a parsed value therefore needs a default branch.
    None = 0,
    Equip = 1,
    UnitShard = 2,
    Box = 3,
};
VH_ENUM(ItemType, None, Equip, UnitShard, Box);

enum class ShopBoxType : int32_t {
    None = 0,
    DailyBox = 1,
    HardBox = 2,
};
VH_ENUM(ShopBoxType, None, DailyBox, HardBox);

/// The state of one offer's current or last run.
enum class OfferState : uint8_t {
    // Zero is the value an OfferState gets from empty braces, so a state that was never set reads
    // as None and not as Ready.
    None = 0,
    Ready = 1,
    Active = 2,
    Bought = 3,
    Skipped = 4,
};
VH_ENUM(OfferState, None, Ready, Active, Bought, Skipped);

// Names recur across these enumerations with other numbers: Daily is 1 here but 5 in UnitSource. A
// number in data therefore has a meaning only together with the type it is parsed as.
enum class QuestType : int32_t {
    None = 0,
    Daily = 1,
    Task = 2,
    Achievement = 3,
    HiddenTask = 4,
};
VH_ENUM(QuestType, None, Daily, Task, Achievement, HiddenTask);

// One byte wide like OfferState, so numbers above 255 do not parse, whereas the 32-bit
// enumerations take whatever number fits a decimal int.
enum class QuestState : uint8_t {
    None = 0,
    InProgress = 1,
    Completed = 2,
    Finished = 3,
};
VH_ENUM(QuestState, None, InProgress, Completed, Finished);

/// The action a quest counts.
enum class ActionType : int32_t {
    None = 0,
    KillUnit = 1,
    SpendCurrency = 2,
    BuyCurrency = 3,
    CollectCurrency = 4,
    BuyBuilder = 5,
    // This name and the next differ only in "By" and "To" but are separate actions, 6 and 7, so a
    // slip in a data text still parses and selects the other one.
    TrainProfessionByLevel = 6,
    TrainProfessionToLevel = 7,
    FightBattle = 8,
    DealDamage = 9,
    WinBattle = 10,
    CompleteQuests = 11,
    UpgradeRoom = 12,
    BuildRoom = 13,
    WatchAd = 14,
    DailyLogin = 15,
    AssignUnitToRoom = 16,
    CompletePVELocation = 17,
    CompletePVELevel = 18,
    BattleStageStarted = 19,
    NotEnoughCurrency = 20,
    Assault = 21,
};
VH_ENUM(ActionType, None, KillUnit, SpendCurrency, BuyCurrency, CollectCurrency, BuyBuilder, TrainProfessionByLevel,
        TrainProfessionToLevel, FightBattle, DealDamage, WinBattle, CompleteQuests, UpgradeRoom, BuildRoom, WatchAd,
        DailyLogin, AssignUnitToRoom, CompletePVELocation, CompletePVELevel, BattleStageStarted, NotEnoughCurrency,
        Assault);

/// The screen elements a tutorial step points at or unlocks.
enum class TutorialElementType : int32_t {
    None = 0,
    BuildBtn = 1,
    BattleBtn = 2,
    Currencies = 3,
    Prestige = 4,
    BattleTickets = 5,
    UnitsCount = 6,
    Experience = 7,
    LeftHudBtns = 8,
    RightHudBtns = 9,
    UpgradeBtn = 10,
    BattleLocation = 11,
    StartBattle = 12,
    BattleLevel = 13,
    // The digit belongs to the name and is not its number: BattleLevel is 13 and BattleLevel2 is
    // 14.
    BattleLevel2 = 14,
    PVECampaign = 15,
    Shop = 16,
    Tasks = 17,
    DailyReward = 18,
    BattleMana = 19,
    SchoolLevel = 20,
    UnitsInfo = 21,
    Food = 22,
    LevelInfo = 23,
    UpgradeAbility = 24,
    SkillPoints = 25,
    UnitInfoSkillPoints = 26,
    TeamLevelUpContinue = 27,
    Options = 28,
    BoostUnitTraining = 29,
    Inventory = 30,
    BattleTeam = 31,
    BattleTeamPlace = 32,
    UnitEquip = 33,
    UnitInfoBack = 34,
    BuildAssaultTeam = 35,
    BattleTeamBack = 36,
};
VH_ENUM(TutorialElementType, None, BuildBtn, BattleBtn, Currencies, Prestige, BattleTickets, UnitsCount, Experience,
        LeftHudBtns, RightHudBtns, UpgradeBtn, BattleLocation, StartBattle, BattleLevel, BattleLevel2, PVECampaign,
        Shop, Tasks, DailyReward, BattleMana, SchoolLevel, UnitsInfo, Food, LevelInfo, UpgradeAbility, SkillPoints,
        UnitInfoSkillPoints, TeamLevelUpContinue, Options, BoostUnitTraining, Inventory, BattleTeam, BattleTeamPlace,
        UnitEquip, UnitInfoBack, BuildAssaultTeam, BattleTeamBack);

// Has no None value: zero is Regular, so a position left at zero is a real placement and cannot be
// told apart from one that was chosen. LevelInfo, StartBattle and UnitEquip also exist in
// TutorialElementType, but with other numbers: StartBattle is 5 here and 12 there.
enum class TutorialTipPos : int32_t {
    Regular = 0,
    RegularRight = 1,
    Top = 2,
    LevelInfo = 3,
    BattleTeamUnit = 4,
    StartBattle = 5,
    CenteredLeft = 6,
    TopRight = 7,
    CenteredRight = 8,
    UnitEquip = 9,
};
VH_ENUM(TutorialTipPos, Regular, RegularRight, Top, LevelInfo, BattleTeamUnit, StartBattle, CenteredLeft, TopRight,
        CenteredRight, UnitEquip);

// Zero is Inactive, so there is no separate value for "not set".
enum class TutorialBackState : int32_t {
    Inactive = 0,
    Active = 1,
    Transparent = 2,
};
VH_ENUM(TutorialBackState, Inactive, Active, Transparent);

enum class TutorialNextStepCondition : int32_t {
    None = 0,
    Tap = 1,
    PressedButton = 2,
    CompletedTask = 3,
    Action = 4,
    UIOpened = 5,
    UIClosed = 6,
};
VH_ENUM(TutorialNextStepCondition, None, Tap, PressedButton, CompletedTask, Action, UIOpened, UIClosed);

// The numbers follow no grouping by subject: FocusRoom is 9 while FocusRoomAnimated is 47, and
// ShowBuilding is 1 while ShowBuildingAnimated is 48. Range comparisons on these values would
// therefore not select related actions; compare against single values instead.
enum class TutorialCustomAction : int32_t {
    None = 0,
    ShowBuilding = 1,
    AllowRoomBuild = 2,
    DisableBuildingClose = 3,
    DisableDragAndZoom = 4,
    DisableRoomsInteraction = 5,
    DisableUnitsInteraction = 6,
    DisableElement = 7,
    DisableElementPermanently = 8,
    FocusRoom = 9,
    SelectRoom = 10,
    SpawnUnit = 11,
    TargetSpeedUpBtn = 12,
    TargetUpgradeBtn = 13,
    AcceptUpgrade = 14,
    ShowDraggingTip = 15,
    AllowRoomDrag = 16,
    EnableSceneInteraction = 17,
    EnableUnitsInteraction = 18,
    StartHardTutorial = 19,
    FinishHardTutorial = 20,
    FocusOnBattleLevel = 21,
    FocusOnTwoRooms = 22,
    SpawnUnitInside = 23,
    FocusOnEntranceAndRoom = 24,
    OpenComics = 25,
    RunHiddenTask = 26,
    LockAllElements = 27,
    TargetQuestCard = 28,
    RunTasksWithoutLockers = 29,
    SendUnitToEntrance = 30,
    StartSingleBattle = 31,
    ToggleBattlePause = 32,
    AddUnitToBattleTeam = 33,
    PlayIntro = 34,
    CloseLoading = 35,
    PlayTimer = 36,
    FocusOnBattleTeamUnit = 37,
    ShowUnitSelection = 38,
    PlaceUnitAtRoom = 39,
    CloseCurrentWindow = 40,
    SetFieldPos = 41,
    ChangeBattleCardsState = 42,
    AllowBuildingZone = 43,
    EmulateLoading = 44,
    TargetRoomInfoPopupBtn = 45,
    ToggleRoomUpgradePause = 46,
    FocusRoomAnimated = 47,
    ShowBuildingAnimated = 48,
    DisableAbilityUpgradeButtons = 49,
    FocusAssaultSpot = 50,
    ShowAssaultUnitSelection = 51,
    StartFirstAssault = 52,
    TargetMissionCard = 53,
    HideTargetArrow = 54,
};
VH_ENUM(TutorialCustomAction, None, ShowBuilding, AllowRoomBuild, DisableBuildingClose, DisableDragAndZoom,
        DisableRoomsInteraction, DisableUnitsInteraction, DisableElement, DisableElementPermanently, FocusRoom,
        SelectRoom, SpawnUnit, TargetSpeedUpBtn, TargetUpgradeBtn, AcceptUpgrade, ShowDraggingTip, AllowRoomDrag,
        EnableSceneInteraction, EnableUnitsInteraction, StartHardTutorial, FinishHardTutorial, FocusOnBattleLevel,
        FocusOnTwoRooms, SpawnUnitInside, FocusOnEntranceAndRoom, OpenComics, RunHiddenTask, LockAllElements,
        TargetQuestCard, RunTasksWithoutLockers, SendUnitToEntrance, StartSingleBattle, ToggleBattlePause,
        AddUnitToBattleTeam, PlayIntro, CloseLoading, PlayTimer, FocusOnBattleTeamUnit, ShowUnitSelection,
        PlaceUnitAtRoom, CloseCurrentWindow, SetFieldPos, ChangeBattleCardsState, AllowBuildingZone, EmulateLoading,
        TargetRoomInfoPopupBtn, ToggleRoomUpgradePause, FocusRoomAnimated, ShowBuildingAnimated,
        DisableAbilityUpgradeButtons, FocusAssaultSpot, ShowAssaultUnitSelection, StartFirstAssault, TargetMissionCard,
        HideTargetArrow);

/// Hints shown outside the tutorial.
enum class MetaTip : int32_t {
    // Zero stands for no tip, so the real tips run from 1 to 8 and a loop over them has to start
    // at 1.
    None = 0,
    BuildSomething = 1,
    CollectQuestReward = 2,
    CollectDailyReward = 3,
    CollectRoomResources = 4,
    AcceptTraining = 5,
    InviteNewUnit = 6,
    GoBattle = 7,
    PossibleUpgrade = 8,
};
VH_ENUM(MetaTip, None, BuildSomething, CollectQuestReward, CollectDailyReward, CollectRoomResources, AcceptTraining,
        InviteNewUnit, GoBattle, PossibleUpgrade);

}  // namespace vh
