#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "balance/battle/ability_data.h"
#include "balance/units/unit_prototype.h"
#include "core/serialization/serializable_data.h"
#include "school_model/building/room_position.h"
#include "core/enums/currency_enums.h"
#include "school_model/units/base_callbacks.h"
#include "school_model/units/cached_unit_balance.h"
#include "core/enums/currency_enums.h"
#include "school_model/units/unit_model.h"

namespace vh {

class GameData;
class ItemData;
class RoomModelBase;

/// A unit of the school: where it stands, where it works, its place in a waiting queue, its needs and its record.
/// The client's unit derives from it and calls the base first in every hook it overrides.
class MetaUnitModelBase : public UnitModel,
                          public ISerializableData,
                          public std::enable_shared_from_this<MetaUnitModelBase> {
public:
    /// Tags of the unit record.
    enum class DataType : uint8_t {
        Type = 0,
        Class = 1,
        Gender = 2,
        Flags = 3,
        Skill = 4,
        Id = 5,
        Floor = 6,
        Cell = 7,
        JobRoomPlace = 8,
        Queue = 9,
        Need = 10,
        Params = 11,
        FieldPos = 12,
        SkinHash = 13,
        Tag = 14,
        Name = 15,
        CustomInfo = 16,
        Prototype = 17,
    };

    /// Flags that only make sense while the scene runs, cleared when a unit is loaded.
    static constexpr UnitFlag ENGINE_STATE_FLAGS[] = {UnitFlag::Dragging,          UnitFlag::Moving,
                                                      UnitFlag::RestoringNeed,     UnitFlag::Battling,
                                                      UnitFlag::IsInRoom,          UnitFlag::IsVisible,
                                                      UnitFlag::RunningToDest,     UnitFlag::MovingToNewEnvironment,
                                                      UnitFlag::TryingRestoreNeed, UnitFlag::LevelCapReached};

    Signal<float, float> HealthChanged;
    Signal<> Disabled;
    Signal<UnitParam> NeedsAlert;
    Signal<UnitParam> NeedsFinishedAlert;

    /// A unit about to read its record: no type, no parameters.
    MetaUnitModelBase();
    MetaUnitModelBase(::vh::UnitType unitType, ::vh::UnitClass unitClass);

    [[nodiscard]] const std::shared_ptr<RoomModelBase>& CurrentRoom() const { return _currentRoom; }
    void SetCurrentRoom(std::shared_ptr<RoomModelBase> room);
    [[nodiscard]] std::shared_ptr<RoomModelBase> JobRoom() const { return _jobRoom.lock(); }
    [[nodiscard]] int8_t JobRoomPlace() const { return _jobRoomPlace; }
    [[nodiscard]] UnitParam CurrentNeed() const {
        return CurrentNeeds.empty() ? UnitParam::None : CurrentNeeds.front();
    }
    [[nodiscard]] bool IsBusy() const { return HasAnyFlag(UnitFlag::OnMission) || HasAnyFlag(UnitFlag::InPortal); }
    [[nodiscard]] bool IsReadyToBattle() const {
        return !HasFlag(UnitFlag::AssaultTeam) && !HasFlag(UnitFlag::WaitingForDestiny);
    }
    [[nodiscard]] bool IsInBarrack() const { return HasFlag(UnitFlag::InBarrack); }
    /// Not a member of an assault team: the school's own hero.
    [[nodiscard]] bool IsTolvanceHero() const { return !HasFlag(UnitFlag::AssaultTeam); }
    [[nodiscard]] bool IsTired() { return Health() < MaxHealth(); }
    [[nodiscard]] bool IsFree() const { return HasFlag(UnitFlag::IsFree); }
    void SetFree(bool value) { UpdateFlag(UnitFlag::IsFree, value); }
    /// What the unit adds to its job room in an hour, truncated.
    [[nodiscard]] int WorkerFactorPerHour() const { return static_cast<int>(CachedBalance.WorkerFactor * 3600.0f); }
    [[nodiscard]] bool IsDisabled() const { return HasFlag(UnitFlag::Disabled); }
    void SetDisabled(bool value);

    /// Called by the job places only.
    void SetJobRoomAndPlace(const std::shared_ptr<RoomModelBase>& room, int8_t place);
    void RemoveFromJobRoom(const RoomModelBase& room);
    /// Rebuilds the equipment bonuses first (the maximum health reads them), then the cached balance.
    void UpdateCachedData();
    using UnitModel::UpdateSpecsModifiers;
    /// The bonuses of the reached ranks and of the pieces this unit wears; unchanged until the unit has an id and
    /// the player data is known.
    void UpdateSpecsModifiers();
    virtual void OnItemsEquipped(const ItemData& item);
    virtual void OnRankUpgraded() { UpdateSpecsModifiers(); }

    /// The counter of possible equip actions that the items component installs; empty means 0.
    static std::function<int(const MetaUnitModelBase&)>& GetEquipActionsCount();
    [[nodiscard]] int GetPossibleEquipActionsCount() const;
    /// Ability upgrades, equip actions and a star upgrade that the unit could take now: the badge of its card.
    [[nodiscard]] int GetPossibleActionsCount();

    [[nodiscard]] uint8_t SerializedDataType() const override { return static_cast<uint8_t>(MetaDataType::Unit); }
    Bytes Serialize() override;
    int Deserialize(ByteView bytes, int pointer, int dataVersion) override;
    void PrepareForSerialization() override;
    void OnDeserialized() override;

    virtual void PlaceAtRoom(const std::shared_ptr<RoomModelBase>& targetRoom, bool placeInQueue);
    /// Walks to a room: over the given rooms, or the room path from the current room when none are given. The
    /// school form ends the walk at once at its last room; the client walks over nodes.
    virtual void GoToRoom(const std::shared_ptr<RoomModelBase>& room, std::vector<std::shared_ptr<RoomModelBase>> path,
                          bool toEnvironment);
    virtual void OnRoomChanged() {}
    virtual void OnQueuePlaceChanged(int newPlace) { (void)newPlace; }
    virtual void OnRoomStateChanged();
    void OnFlagChanged(UnitFlag flag, bool active) override;

    std::shared_ptr<MetaUnitModelBase> SharedUnit() { return shared_from_this(); }

    // Growth: training, experience and stars.
    /// The unit's battle value of a spec; the base answers 1, the client's unit asks the battle balance.
    [[nodiscard]] virtual float GetBattleValue(BattleSpecs spec, bool useDmgK) const {
        (void)spec;
        (void)useDmgK;
        return 1.0f;
    }
    [[nodiscard]] float MaxHealth() const { return GetBattleValue(BattleSpecs::MaxHP, true); }
    /// Runs the training clock down; one step ends at most one cycle.
    bool TryChangeLeftTrainingTime(float delta);
    /// Grows the trained skill's experience by `delta` up to exactly the next level's, where the unit then waits
    /// for its pickup. True without a change for a unit that trains nothing, an ability or is already waiting;
    /// false at the level cap.
    bool TryIncreaseExperience(float delta);
    void TryUpdateWorking(float deltaTime);
    enum class ExpIncreaseResultType : int32_t {
        None = 0,
        Increased = 1,
        IncreasedToLevelCap = 2,
        NotIncreasedBecauseOfLevelCap = 3
    };
    struct ExpIncreaseResult {
        float AddedExp = 0.0f;
        float ExpBefore = 0.0f;
        float ExpAfter = 0.0f;
        int LevelBefore = 0;
        int LevelUpgrades = 0;
        ExpIncreaseResultType Result = ExpIncreaseResultType::None;
    };
    virtual std::pair<bool, ExpIncreaseResult> ReceiveTrainingRoomExp(bool isSpeedUp);
    virtual ExpIncreaseResult AddExp(float value, UnitParam skill);
    virtual void OnLevelUp(UnitParam skill, int levelUpgrades);
    int AddShards(int count);
    [[nodiscard]] ShardsProgressResult GetStarProgress() const;
    [[nodiscard]] bool CanUpgradeStars() const;
    /// One star more for the shards it costs (the spare ones carry over); the health missing stays missing.
    virtual bool UpgradeStars();

    // Abilities.
    enum class AbilityUpgradeError : int32_t {
        None = 0,
        MaxLevelReached = 1,
        NotEnoughSkillPoints = 2,
        FighterSkillCap = 3,
        Error = 4,
        LockedInTutorial = 5,
        LockedByStar = 6,
    };
    struct AbilityUpgradeInfo {
        ::vh::AbilityType Ability = ::vh::AbilityType::None;
        const ::vh::AbilityData* AbilityData = nullptr;
        int Cost = 0;
        int CurrentLevel = 0;
        int MaxLevel = 0;
        AbilityUpgradeError Error = AbilityUpgradeError::None;
        bool NotEnoughSkillPoints = false;
    };
    [[nodiscard]] float GetAbilityK(AbilityGroup group) const;
    [[nodiscard]] float GetAbilityK(::vh::AbilityType type) const;
    [[nodiscard]] float GetAbilityK(const ::vh::AbilityData& data) const { return GetAbilityK(data.Group); }
    [[nodiscard]] AbilityUpgradeInfo GetAbilityUpgradeInfo(AbilityGroup group, int step) const;
    /// A negative `currentSkillPoints` asks the player data when the points are needed.
    [[nodiscard]] AbilityUpgradeInfo GetAbilityUpgradeInfo(const ::vh::AbilityData* data, int currentSkillPoints,
                                                           int step) const;
    bool UpgradeAbility(AbilityGroup group);
    [[nodiscard]] int GetPossibleAbilitiesUpgradesCount() const;
    enum class UnitTrainingSpeedUpMessage : int32_t {
        None = 0,
        MaxLevelReached = 1,
        RoomUpgradeNeeded = 2,
        FighterSkillCap = 3,
        MainLevelTrainingRoomUpgradeNeeded = 4,
        TrainingIsOver = 5,
        UnitIsOnTheWay = 6,
        RoomIsInProgress = 7,
    };
    struct UnitTrainingSpeedUpInfo {
        UnitParam Skill = UnitParam::None;
        CurrencyType Currency = CurrencyType::None;
        float LeftTrainingTime = 0.0f;
        int Price = 0;
        UnitTrainingSpeedUpMessage Message = UnitTrainingSpeedUpMessage::None;
    };
    [[nodiscard]] std::pair<float, UnitTrainingSpeedUpMessage> GetTrainingInfo();
    [[nodiscard]] UnitTrainingSpeedUpInfo GetTrainingSpeedUpInfo();
    /// Pays to finish the running cycle at once; refused, with nothing spent, when the cycle could not be collected.
    bool SpeedUpTraining();
    /// Leaves `k` of the training time that is left (a rewarded video's speed-up), collecting the cycle when that
    /// ends it; false when no time is left.
    bool SpeedUpTrainingByK(float k);
    /// Raised after any unit levels up.
    static Signal<MetaUnitModelBase&>& LevelUpEvent();

    // Needs and health.
    void UpdateNeeds(float deltaTime, bool onlyHealth);
    [[nodiscard]] bool CheckIfCanProceedNeed(UnitParam need) const;
    void ChangeHealth(float delta);
    void ChangeParam(UnitParam param, float delta) override;
    /// Needs change only through ChangeParam; kept for the callers that name a need.
    void ChangeNeedsParam(UnitParam, float) {}
    /// The fight's damage intake: health changes only while the unit is Battling, or for the computer's units.
    virtual bool TakeDamage(float delta);
    virtual bool OnBaseNeedGetsLow(UnitParam param);
    virtual bool OnBaseNeedFulfilled(UnitParam param);
    virtual void OnLeaveNeedsEnvironment() {}
    /// Sends the unit to the nearest ready room that restores the need and has room for it, queue counted.
    virtual bool TryToGoRestoreNeed(UnitParam param);
    /// The first room of the lowest path cost among those with free places, queue counted, and its room path;
    /// (none, empty) when none has room.
    [[nodiscard]] std::pair<std::shared_ptr<RoomModelBase>, std::vector<std::shared_ptr<RoomModelBase>>>
    SelectNearestRoomAndPath(const std::vector<std::shared_ptr<RoomModelBase>>& rooms);

    /// The unit's step: training and work unless it is kept from them, then its needs, then its components.
    void Update(float deltaTime) override;

    /// Whether the record read last ran past its data (then the unit is not put in the school).
    [[nodiscard]] bool RecordWasCut() const { return _recordWasCut; }

    BaseCallbacks Callbacks;
    CachedUnitBalance CachedBalance;
    RoomPosition SavedRoomPos;
    int8_t QueuePlace = -1;
    std::vector<UnitParam> CurrentNeeds;
    std::vector<std::shared_ptr<RoomModelBase>> CurrentRoomsPath;
    std::shared_ptr<::vh::GameData> GameData;

private:
    std::shared_ptr<RoomModelBase> _currentRoom;
    std::weak_ptr<RoomModelBase> _jobRoom;
    int8_t _jobRoomPlace = -1;
    bool _recordWasCut = false;
};

}  // namespace vh
