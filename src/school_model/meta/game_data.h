#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "balance/dormant/legacy_items.h"
#include "balance/global/offer_status.h"
#include "balance/items/item_data.h"
#include "balance/quests/quest_status.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "core/framework/model_base.h"
#include "core/serialization/serializable_data.h"
#include "core/tools/date_time.h"
#include "core/enums/currency_enums.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/game_data_containers.h"
#include "school_model/meta/mission_status.h"
#include "school_model/meta/video_ads_timers.h"

namespace vh {

class RoomModelBase;
class UnitPrototype;

/// Everything the player owns and has reached that is not a room or a unit, and its saved record.
class GameData : public ModelBase, public IDeserializable {
public:
    static constexpr int32_t DATA_VERSION = 3;

    /// The player's bit set.
    enum class Flag : int32_t {
        None = 0,
        TutorialFinished = 2,
        UnitEnergyUnlocked = 4,
        UnitFoodUnlocked = 8,
        IsNewDay = 16,
        AssaultModeUnlocked = 32,
        InAppWasBought = 64,
    };
    VH_ENUM_MEMBER(Flag, None, TutorialFinished, UnitEnergyUnlocked, UnitFoodUnlocked, IsNewDay, AssaultModeUnlocked,
                   InAppWasBought);

    /// Tags of the player data record.
    enum class DataType : uint8_t {
        SaveDate = 0,
        Currency = 1,
        BattleUnits = 3,
        Workers = 5,
        PveLocation = 6,
        PveLevel = 7,
        Premium = 8,
        QuestStatuses = 9,
        TutorialStep = 10,
        Items = 11,
        DailyRewardDay = 12,
        DailyRewardMonth = 13,
        NextDailyRewardDate = 14,
        OfferStatus = 15,
        DataVersion = 16,
        Flags = 17,
        NewUnitCD = 18,
        SchoolLevel = 19,
        VideoAds = 20,
        Name = 21,
        ID = 22,
        CurrentBoss = 23,
        LevelsStars = 24,
        BattleReplays = 25,
        BattleReplaysDate = 26,
        EmotionBubblesThisDay = 27,
        RareEmotionBubblesThisDay = 28,
        AssaultCount = 29,
        PvpProgress = 30,
        PortalBasicK = 31,
        PortalLastPassedLevel = 32,
        Missions = 33,
        DatesContainer = 34,
        ValuesContainer = 35,
        DailyCountersContainer = 36,
    };

    Signal<Flag, bool> FlagChanged;
    Signal<> TooMuchSoft;
    Signal<> EquipListUpdated;
    Signal<> ItemsListUpdated;
    Signal<> SchoolLevelIncreasedEvent;

    /// Fresh data: the save and next reward dates are now.
    GameData();

    [[nodiscard]] bool HasFlag(Flag flag) const {
        return (static_cast<int32_t>(Flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
    }
    void SetFlag(Flag flag);
    void ClearFlag(Flag flag);
    [[nodiscard]] bool TutorialIsFinished() const { return HasFlag(Flag::TutorialFinished); }
    [[nodiscard]] bool TutorialIsNotFinished() const { return !TutorialIsFinished(); }

    // Currencies.
    Currency& GetCurrencyObj(CurrencyType type);
    int GetCurrency(CurrencyType type) { return GetCurrencyObj(type).Int(); }
    /// Adds to a currency; soft stops at the school's cap (raising TooMuchSoft). Returns the new total.
    uint64_t AddCurrency(CurrencyType type, int value, CurrencySource source);
    bool SpendCurrency(CurrencyType type, int value) { return GetCurrencyObj(type).Spend(value); }
    /// Pays a soft price, the missing part in hard currency; nothing is spent when both together fall short.
    bool SpendSoftWithHard(int value);
    void InitCurrencies();
    struct AddCheck {
        bool fits = false;
        int amount = 0;
        int overflow = 0;
    };
    AddCheck CanAddCurrency(CurrencyType currencyType, int value);
    NeededCurrencyResult GetNeededCurrencyResult(CurrencyType currencyType, int needed);
    bool IsUnlockedCurrency(CurrencyType currencyType) { return GetCurrencyObj(currencyType).IsUnlocked; }

    /// One school level up, unless at the balance's top: the new level's prestige boost is paid in soft currency.
    void IncreaseSchoolLevel();
    void PostponeNextDailyRewardDate(bool firstReward);
    bool AddToBattleTeam(uint8_t unitId);
    bool RemoveFromBattleTeam(uint8_t unitId);
    [[nodiscard]] int GetLevelStars(int level) const;
    void SetLevelStars(int level, int stars);
    /// Replays of a campaign level used today.
    [[nodiscard]] int GetBattleReplayAttemptsCount(int level) const;
    void IncBattleReplays(int level);
    [[nodiscard]] bool HasBattleReplayAttempts(int level) const;
    /// The replays left today over the day's allowance, "2/3".
    [[nodiscard]] std::string GetBattleReplayAttemptsCountStr(int level) const;
    /// Developer tool: the campaign open up to the level, its stars and replays from there on forgotten.
    void SetMaxUnlockedLevel(uint8_t level);

    // Unit shards, kept as items until the unit is recruited.
    [[nodiscard]] int GetUnitShards(const UnitPrototype& prototype) const;
    std::pair<int, int> AddUnitShards(const UnitPrototype& prototype, int shards);
    /// Takes the prototype's stored shards away and answers how many there were.
    int RemoveUnitShards(const UnitPrototype& prototype);
    [[nodiscard]] const std::vector<ItemData>& Items() const { return _items; }

    // Items: equipment (worn or in the inventory), boxes and shards. Stored items are values; the answers are
    // copies of the stored entry as it stands after the change.
    [[nodiscard]] const ItemData* FindItem(const std::function<bool(const ItemData&)>& predicate) const;
    /// The stored entry itself, for a change in place (taking a worn piece off).
    ItemData* FindItem(const std::function<bool(const ItemData&)>& predicate);
    /// The items of a type; equipment means the inventory (pieces worn by no unit).
    [[nodiscard]] std::vector<ItemData> GetItems(ItemType itemType) const;
    std::optional<ItemData> AddItem(ItemType type, int id) { return AddItem(ItemData(type, id), false); }
    /// Merges into an equal stored item by count, or stores the item (unworn equipment by rising rarity); none for
    /// an entry of this very list, the nothing item, or an item without a balance row.
    std::optional<ItemData> AddItem(const ItemData& item, bool withoutCallback);
    /// Takes one away from the first equal stored item, dropping it at 0; none when no item is equal.
    std::optional<ItemData> RemoveItem(const ItemData& item, bool withoutCallback);
    void RemoveAllItems(const std::function<bool(const ItemData&)>& predicate);
    /// The prototype and rank of the unit with an id; no prototype when no unit has it.
    using UnitRankLookup = std::function<std::pair<const UnitPrototype*, int>(uint8_t unitId)>;
    /// Equipment whose id the balance no longer knows is given its id again from its owner's prototype, rank and
    /// slot; a piece that still finds no row, or has no owner to ask, is dropped.
    void CheckChangedItemsIds(const UnitRankLookup& lookup);
    [[nodiscard]] int GetItemInsertIndex(const ItemData& item) const;

    void GenerateId();
    void ResetSavedQuests() { QuestsStatuses = {}; }

    /// The record; writing clears IsNewDay.
    Bytes Serialize();
    /// False, reading nothing, when the record claims more bytes than there are (or a negative length).
    bool Deserialize(ByteView bytes, int& position) override;
    void OnDeserialized();
    /// Resets the daily counters when a new game day (which starts at 5 o'clock) began since the save.
    void CheckNewDayResets();
    void CheckItemsCounts();

    /// A room was built; a hook for the client.
    // TODO(Quests): the quests count a built room from here.
    virtual void OnRoomBuilt(RoomModelBase& room) { (void)room; }
    /// A flag's change as the player data answers it: finishing the tutorial postpones the first daily reward.
    /// SetFlag runs it after setting the bits.
    void OnFlagChanged(Flag flag, bool active);

    // The player data's answers to the daily calendar, the delays and the assault's win rate moving on their own.
    // The calendar moves only when a reward is taken (OnReceiveDailyReward), the delays live with the school's
    // root, and the win rate with the assault, so the player data itself changes nothing here; the record is left
    // as it was.
    void RewardDay() {}
    void LastRewardDate(const DateTime& date) { (void)date; }
    void CheckDelays() {}
    void DecWinRate() {}
    void SkipTime(int hours) { (void)hours; }

    DateTime SaveDate;
    std::vector<Currency> Currencies;
    std::vector<uint8_t> BattleTeam;
    Flag Flags = Flag::None;
    uint8_t PveLocation = 0;
    uint8_t PveLevel = 0;
    int32_t PortalBasicK = 1;
    int32_t PortalLastPassedLevel = 0;
    bool Premium = false;
    int32_t TutorialStep = 0;
    int32_t ID = 0;
    int32_t CurrentBoss = 2;  // Dodge
    uint8_t SchoolLevel = 1;
    DateTime NextDailyRewardDate;
    uint8_t DailyRewardDay = 1;
    uint8_t DailyRewardMonth = 1;
    uint8_t EmotionBubblesThisDay = 0;
    uint8_t RareEmotionBubblesThisDay = 0;
    uint8_t AssaultCount = 0;
    int32_t SerializedDataVersion = 0;
    std::string Name;
    std::vector<MissionStatus> Missions;
    VideoAdsTimers VideoAds;
    DateTimeDataContainer Dates;
    GameValuesContainer Values;
    CountersContainer DailyCounters;
    std::vector<QuestStatus> QuestsStatuses;
    std::vector<OfferStatus> OfferStatuses;
    // The lists of the older item design: always empty, neither saved nor read.
    std::vector<ItemDataOLD> AllItemsOLD;
    std::vector<ItemDataOLD> BattleItemsOLD;
    std::vector<std::shared_ptr<Consumable>> ConsumableBattleItems;

private:
    std::vector<ItemData> _items;
    std::vector<uint8_t> _levelsStars;
    std::vector<uint8_t> _battleReplays;
};

}  // namespace vh
