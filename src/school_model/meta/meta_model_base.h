#pragma once

#include <memory>
#include <optional>

#include "balance/rewards/reward.h"
#include "core/framework/model_base.h"
#include "school_model/building/building_options.h"
#include "core/enums/currency_enums.h"
#include "school_model/meta/game_data_containers.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "school_model/units/base_callbacks.h"

namespace vh {

class UnitPrototype;

class BuildingModelBase;
class GameData;
class JobRooms;
class MetaUnitModelBase;
class Queues;
class RoomModelBase;
class UnitsContainerModelBase;

/// The root of one school: it owns the building, the units, the player's data, the job places and the queues,
/// steps them in a fixed order, answers resource caps and turns the whole school into a save snapshot and back.
/// The client's school derives from it with its own building and units.
class MetaModelBase : public GamePlayModelBase {
public:
    MetaModelBase();
    MetaModelBase(std::shared_ptr<BuildingModelBase> building, std::shared_ptr<UnitsContainerModelBase> units);
    ~MetaModelBase() override;

    void End() override;
    /// Registers the parts (each only when none of its type is there) and starts the units, then the building.
    void Start() override;
    /// The school step.
    void Update(float deltaTime, bool updateComponents) override;
    using GamePlayModelBase::Update;
    /// True while the hard tutorial runs: builds start paused and no emotion bubbles appear.
    // The client's school answers from its hard-tutorial flag; the rules' school has no tutorial.
    [[nodiscard]] virtual bool IsHardTutorial() const { return false; }
    [[nodiscard]] virtual int UnitLevelCap() const;
    [[nodiscard]] virtual int GetResourceCap(CurrencyType currencyType, bool forNextLevel) const;
    [[nodiscard]] virtual float GetResourceCapProgress(CurrencyType currencyType) const;
    virtual void OnCannotPickupRoomResource(RoomType roomType) { (void)roomType; }
    virtual void OnResourceCollected(CurrencyType type, int amount) {
        (void)type;
        (void)amount;
    }
    virtual void Reset();
    virtual void OnDeserialized() {}
    /// Emotion bubbles pay straight into the counters, without a collect event.
    virtual void OnBubbleResourceCollected(CurrencyType type, int amount) {
        (void)type;
        (void)amount;
    }
    /// Shows an amount of a currency flying from a room (the client's resource bubbles); none in the rules.
    virtual void ShowResourceBubbleAt(const RoomModelBase* room, CurrencyType type, int amount) {
        (void)room;
        (void)type;
        (void)amount;
    }
    /// Takes the unit out of the school (the container's own removal).
    virtual void KickUnitFromSchool(MetaUnitModelBase& unit);
    /// Puts a unit of the school into the saved battle team; false when the unit is not in the school or is there.
    virtual bool AddToBattleTeam(MetaUnitModelBase& unit);
    /// Takes a unit of the school out of the saved battle team.
    void RemoveFromBattleTeam(const MetaUnitModelBase& unit);
    void ClearBattleTeam();
    /// Spends one aid kit to heal the unit fully; false, with nothing spent, when the player has none.
    bool TryHealUnit(MetaUnitModelBase& unit);
    /// Full health by the battle balance, and the unit can act again.
    void HealUnit(MetaUnitModelBase& unit);
    /// The highest level the barracks let a unit reach.
    [[nodiscard]] int MaxUnlockedLevel() const;
    // Shards and balance changes are the client school's: the rules' school keeps nothing of them.
    virtual void AddUnitShards(const UnitPrototype& prototype, int shards) {
        (void)prototype;
        (void)shards;
    }
    virtual void CheckChangedBalance() {}
    /// The player tapped a unit's emotion bubble: it pays a small reward and the next bubble waits longer.
    void OnUnitEmotionPressed(MetaUnitModelBase& unit);

    /// The player's builders, busy or not.
    [[nodiscard]] int BuildersTotal() const;
    /// Rooms being built, upgraded or waiting for acceptance: each keeps one builder.
    [[nodiscard]] int BuildersBusy() const;
    [[nodiscard]] int BuildersFree() const { return BuildersTotal() - BuildersBusy(); }
    [[nodiscard]] bool AllBuildersAreBusy() const { return BuildersBusy() == BuildersTotal(); }

    /// New parts of the client's own kinds, for a load.
    [[nodiscard]] virtual std::shared_ptr<BuildingModelBase> NewBuilding() const;
    [[nodiscard]] virtual std::shared_ptr<UnitsContainerModelBase> NewUnits() const;

    [[nodiscard]] BuildingModelBase& Building() const { return *_building; }
    [[nodiscard]] UnitsContainerModelBase& Units() const { return *_units; }
    [[nodiscard]] GameData& Data() const { return *_data; }
    [[nodiscard]] DelaysDataContainer& Delays() { return _delays; }
    /// Values that last one run, such as an assault's stat factor.
    [[nodiscard]] GameValuesContainer& TempValues() { return _tempValues; }
    [[nodiscard]] const BaseCallbacks& Callbacks() const { return _callbacks; }
    void InitCallbacks();

    /// Pays for an upgrade only when the room will take it: a refused upgrade costs nothing.
    bool UpgradeRoom(const PossibleRoomUpgrade& upgradeInfo, CurrencyType usedCurrency);
    bool TryPickupRoomResource(RoomModelBase& room);
    /// The login reward the player may take now: none while the tutorial runs or before the reward's date.
    [[nodiscard]] std::optional<Reward> GetPossibleDailyReward() const;
    /// Takes the reward offered now: the next date moves on by the balance's delay and the calendar by one day,
    /// past day 28 into the next month. Any other reward is refused. Granting it is the caller's.
    virtual bool OnReceiveDailyReward(const Reward& reward);
    void UpdateEmotionBubbles(float deltaTime);
    [[nodiscard]] float GetBubbleDelay() const;

    [[nodiscard]] MetaByteSnapshot Serialize();
    /// Builds a new school from the snapshot; a damaged snapshot throws and leaves the school and the registry as
    /// they were.
    void Deserialize(const MetaByteSnapshot& snapshot);

private:
    void RegisterParts(bool overwrite);

    std::shared_ptr<BuildingModelBase> _building;
    std::shared_ptr<UnitsContainerModelBase> _units;
    std::shared_ptr<GameData> _data;
    std::shared_ptr<Queues> _queues;
    std::shared_ptr<JobRooms> _jobRooms;
    DelaysDataContainer _delays;
    GameValuesContainer _tempValues;
    BaseCallbacks _callbacks;
    double _lastEmotionsBubbleTime = 0.0;
    float _emotionsBubbleDelay = 0.0f;
};

}  // namespace vh
