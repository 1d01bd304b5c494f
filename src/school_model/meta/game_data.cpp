/*
 * Holds the player's progress and turns it into one length-prefixed record of tagged entries and
 * back. Loading takes two steps: Deserialize fills the fields, then OnDeserialized supplies
 * missing values, applies the daily resets and merges equal items. AddCurrency puts the cap on
 * soft currency and leaves sums and signals to Currency. Limits, rewards and delays come from
 * GameBalance and the cap from the registered MetaModelBase, with fallbacks for when they are
 * absent. Stars and replay counts lie in byte lists where level 1 has index 0.
 */
#include "school_model/meta/game_data.h"

#include <algorithm>

#include "balance/data/game_balance.h"
#include "balance/quests/quest_statuses_loader.h"
#include "balance/units/unit_prototype.h"
#include "base/logging/debug.h"
#include "core/framework/models.h"
#include "core/serialization/game_serializer.h"
#include "core/tools/game_clock.h"
#include "core/tools/random.h"
#include "school_model/meta/meta_model_base.h"

namespace vh {

namespace {
constexpr int64_t kDayStartTicks = 5 * 3600 * DateTime::kTicksPerSecond;

/// The game day of a moment: days begin at 5 o'clock, so a night belongs to the day before it.
int64_t GameDay(DateTime moment) {
    // For 03:00 on the 2nd, taking off five hours gives 22:00 on the 1st, so the division yields
    // the day number of the 1st.
    return (moment.ticks - kDayStartTicks) / DateTime::kTicksPerDay;
}

void Tag(Bytes& bytes, GameData::DataType tag) {
    bytes.push_back(static_cast<uint8_t>(tag));
}
}  // namespace

// A new player counts as saved just now, so no new day is due, and the daily reward date is
// already reached. Members are initialised in declaration order, so SaveDate has to be declared
// before NextDailyRewardDate, which copies it.
GameData::GameData() : SaveDate(GameClock::Now()), NextDailyRewardDate(SaveDate) {}

void GameData::SetFlag(Flag flag) {
    // A flag that is already set stops here, so the reactions and the signal run once per actual
    // change.
    if (HasFlag(flag)) {
        return;
    }
    Flags = static_cast<Flag>(static_cast<int32_t>(Flags) | static_cast<int32_t>(flag));
    // The object's own reaction comes before the signal, so a listener to TutorialFinished already
    // finds the reward date postponed.
    OnFlagChanged(flag, true);
    FlagChanged(flag, true);
}

void GameData::OnFlagChanged(Flag flag, bool active) {
    if (active && flag == Flag::TutorialFinished) {
        PostponeNextDailyRewardDate(true);
    }
}

// Mirrors SetFlag, but raises the signal alone: OnFlagChanged is not called when a flag is
// cleared.
void GameData::ClearFlag(Flag flag) {
    if (!HasFlag(flag)) {
        return;
    }
    Flags = static_cast<Flag>(static_cast<int32_t>(Flags) & ~static_cast<int32_t>(flag));
    FlagChanged(flag, false);
}

// A type not yet in the list is added with zero sums, so a caller gets an entry for whatever type
// it asks for.
Currency& GameData::GetCurrencyObj(CurrencyType type) {
    const auto found = std::ranges::find(Currencies, type, &Currency::Type);
    if (found != Currencies.end()) {
        return *found;
    }
    return Currencies.emplace_back(type);
}

// Returns the balance after the addition, which may have grown by less than the value asked for.
// Battle tickets are refused with 0 while DISABLE_TICKETS holds, before an entry for them is
// created.
uint64_t GameData::AddCurrency(CurrencyType type, int value, CurrencySource source) {
    if (type == CurrencyType::BattleTickets && Currency::DISABLE_TICKETS) {
        return 0;
    }
    Currency& currency = GetCurrencyObj(type);
    // A zero value raises no signals and leaves the locked state alone; the call then just reports
    // the balance.
    if (value != 0) {
        if (type == CurrencyType::Soft) {
            const auto root = Models::Get<MetaModelBase>();
            // Without a registered meta model the cap is the largest int, which the balance as
            // read by Int cannot exceed.
            const int64_t cap = root != nullptr ? root->GetResourceCap(CurrencyType::Soft, false) : INT32_MAX;
            const int64_t total = currency.Int();
            // Wide arithmetic: a total near the int range must not wrap past the cap.
            if (total + value > cap) {
                // With a cap of 1000 and a total of 900, adding 250 is cut to 100. At or above the
                // cap it is cut to 0, and Add still runs, so its signals are raised.
                value = total >= cap ? 0 : static_cast<int>(cap - total);
                TooMuchSoft();
            }
        }
        currency.Add(value, source);
    }
    return currency.Total();
}

// Pays a soft price and makes up a shortfall with hard currency. When the soft balance covers the
// price, hard currency is not touched.
bool GameData::SpendSoftWithHard(int value) {
    Currency& soft = GetCurrencyObj(CurrencyType::Soft);
    if (soft.Total() >= static_cast<uint64_t>(static_cast<int64_t>(value))) {
        return soft.Spend(value);
    }
    int rest = 0;
    // Just the missing part is converted: a price of 500 with 300 soft in hand asks for the hard
    // price of 200 soft.
    const int hardNeeded = Currency::ToHard(static_cast<int>(value - soft.Int()), rest);
    Currency& hard = GetCurrencyObj(CurrencyType::Hard);
    // Checked before either balance is charged, so a refusal leaves both as they were.
    if (hardNeeded > hard.Int()) {
        return false;
    }
    // ToHard sets rest to zero, so this takes the whole soft balance.
    soft.Spend(soft.Int() - rest);
    hard.Spend(hardNeeded);
    return true;
}

// Replaces all balances with the starting amounts of the balance data; without that data the list
// ends up empty. The amounts are counted as earned, since that is the sum this constructor fills.
void GameData::InitCurrencies() {
    Currencies.clear();
    if (const GlobalBalance* global = GameBalance::Global()) {
        for (const auto& row : global->StartCurrencies) {
            Currencies.emplace_back(row.Type, static_cast<uint64_t>(static_cast<int64_t>(row.Amount)));
        }
    }
}

// Splits an amount into what fits under the cap and what does not. With a cap of 1000 and 900 in
// hand, 250 gives fits false, amount 100 and overflow 150.
GameData::AddCheck GameData::CanAddCurrency(CurrencyType currencyType, int value) {
    const auto root = Models::Get<MetaModelBase>();
    const int64_t cap = root != nullptr ? root->GetResourceCap(currencyType, false) : INT32_MAX;
    // A balance already above the cap would make this negative, so it is held at zero and the
    // whole value becomes overflow.
    const int64_t free = std::max<int64_t>(cap - GetCurrency(currencyType), 0);
    AddCheck check;
    check.fits = free >= value;
    check.amount = static_cast<int>(std::min<int64_t>(value, free));
    check.overflow = free < value ? static_cast<int>(value - free) : 0;
    return check;
}

NeededCurrencyResult GameData::GetNeededCurrencyResult(CurrencyType currencyType, int needed) {
    const int have = GetCurrency(currencyType);
    if (have >= needed) {
        return NeededCurrencyResult::Enough;
    }
    // Soft is the one currency whose shortfall hard currency can cover, so for the others being
    // short is final.
    if (currencyType != CurrencyType::Soft) {
        return NeededCurrencyResult::NotEnough;
    }
    // The price is that of the shortfall: needing 500 with 300 in hand converts 200.
    const int hardNeeded = Currency::ToHard(needed - have);
    return GetCurrency(CurrencyType::Hard) >= hardNeeded ? NeededCurrencyResult::CanPayWithHard
                                                         : NeededCurrencyResult::EvenNoHard;
}

void GameData::IncreaseSchoolLevel() {
    const GlobalBalance* global = GameBalance::Global();
    // Without balance data, or at the highest level, nothing happens and no event is raised.
    if (global == nullptr || SchoolLevel >= global->MaxSchoolLevel()) {
        return;
    }
    // The level goes up before its configuration is looked up, so the boost paid is that of the
    // level just reached. The event comes last, when level and currency are both up to date.
    SchoolLevel += 1;
    if (const SchoolLevelConfig* level = SchoolLevelConfig::GetCurrent(SchoolLevel)) {
        // Going through AddCurrency puts the boost under the soft cap, so a nearly full balance
        // receives less than the configured amount.
        AddCurrency(CurrencyType::Soft, level->_prestigeBoost, CurrencySource::Earned);
    }
    SchoolLevelIncreasedEvent();
}

void GameData::PostponeNextDailyRewardDate(bool firstReward) {
    const GlobalBalance* global = GameBalance::Global();
    const int minutes =
        global == nullptr ? 0 : (firstReward ? global->FirstDailyRewardDelay : global->DailyRewardDelay);
    // The delay is given in minutes and counts from now, not from the date that was due before.
    // Without balance data it is zero, so the reward is due at once.
    NextDailyRewardDate = GameClock::Now().AddSeconds(minutes * 60.0);
}

// A unit stands in the team at most once; adding it again changes nothing and returns false. The
// order of adding is kept, and it is also the order in which the team is saved.
bool GameData::AddToBattleTeam(uint8_t unitId) {
    if (std::ranges::find(BattleTeam, unitId) != BattleTeam.end()) {
        return false;
    }
    BattleTeam.push_back(unitId);
    return true;
}

bool GameData::RemoveFromBattleTeam(uint8_t unitId) {
    const auto found = std::ranges::find(BattleTeam, unitId);
    if (found == BattleTeam.end()) {
        return false;
    }
    BattleTeam.erase(found);
    return true;
}

// Levels count from 1. Level 0, negative levels and levels beyond the list have no stars, so they
// give 0 instead of reading outside it.
int GameData::GetLevelStars(int level) const {
    const int index = level - 1;
    return index >= 0 && index < static_cast<int>(_levelsStars.size()) ? _levelsStars[static_cast<std::size_t>(index)]
                                                                       : 0;
}

// Keeps the best result of a level: 2 stars after 3 change nothing.
void GameData::SetLevelStars(int level, int stars) {
    const int index = level - 1;
    if (index < 0) {
        return;
    }
    if (index >= static_cast<int>(_levelsStars.size())) {
        // Fills the levels skipped over with zeros and then appends this one. With one entry in
        // the list and level 4, the index is 3: the list grows to three entries and the push makes
        // it four.
        _levelsStars.resize(static_cast<std::size_t>(index), 0);
        _levelsStars.push_back(static_cast<uint8_t>(stars));
    } else if (stars > _levelsStars[static_cast<std::size_t>(index)]) {
        _levelsStars[static_cast<std::size_t>(index)] = static_cast<uint8_t>(stars);
    }
}

int GameData::GetBattleReplayAttemptsCount(int level) const {
    const int index = level - 1;
    return index >= 0 && index < static_cast<int>(_battleReplays.size())
               ? _battleReplays[static_cast<std::size_t>(index)]
               : 0;
}

void GameData::IncBattleReplays(int level) {
    const int index = level - 1;
    if (index < 0) {
        return;
    }
    if (index >= static_cast<int>(_battleReplays.size())) {
        // The list grows to include this level, with zeros for it and the levels before it, so the
        // increment has a count to start from.
        _battleReplays.resize(static_cast<std::size_t>(index) + 1, 0);
    }
    _battleReplays[static_cast<std::size_t>(index)] += 1;
}

namespace {
// Without battle balance there are no attempts, so HasBattleReplayAttempts is false for each
// level.
int ReplayAttempts() {
    const BattleBalance* battle = GameBalance::Battle();
    return battle != nullptr ? battle->ReplayBattleAttempts : 0;
}
}  // namespace

bool GameData::HasBattleReplayAttempts(int level) const {
    return GetBattleReplayAttemptsCount(level) < ReplayAttempts();
}

std::string GameData::GetBattleReplayAttemptsCountStr(int level) const {
    const int attempts = ReplayAttempts();
    // Shows the attempts left, not those used: with 3 allowed and 1 used the text is "2/3".
    return fmt::format("{}/{}", attempts - GetBattleReplayAttemptsCount(level), attempts);
}

void GameData::SetMaxUnlockedLevel(uint8_t level) {
    PveLevel = level;
    // A level the campaign does not know keeps the location: there is no location to name.
    if (const BattleBalance* battle = GameBalance::Battle()) {
        if (const int location = battle->GetLocationByAbsoluteLevel(level); location >= 0) {
            PveLocation = static_cast<uint8_t>(location);
        }
    }
    // Forgets stars and replays of the levels above the new limit. Level n lies at index n - 1, so
    // for level 5 the loop starts at index 5, which is level 6, and level 5 keeps its entries.
    for (std::vector<uint8_t>* list : {&_levelsStars, &_battleReplays}) {
        for (std::size_t i = level; i < list->size(); ++i) {
            (*list)[i] = 0;
        }
    }
}

// Takes the whole shard item of the unit away and returns how many shards it held, 0 when there
// was none.
int GameData::RemoveUnitShards(const UnitPrototype& prototype) {
    const auto found = std::ranges::find_if(
        _items, [&](const ItemData& item) { return item.Type == ItemType::UnitShard && item.Id == prototype.ID; });
    if (found == _items.end()) {
        return 0;
    }
    // Read before the erase, which makes the iterator invalid.
    const int shards = found->ValueInt();
    _items.erase(found);
    return shards;
}

int GameData::GetUnitShards(const UnitPrototype& prototype) const {
    const auto found = std::ranges::find_if(
        _items, [&](const ItemData& item) { return item.Type == ItemType::UnitShard && item.Id == prototype.ID; });
    return found != _items.end() ? found->ValueInt() : 0;
}

// Returns the shard count before and after the addition. One item per unit carries the count in
// its Value, so later shards are added to that item instead of making a second one.
std::pair<int, int> GameData::AddUnitShards(const UnitPrototype& prototype, int shards) {
    // A zero amount returns two zeros without looking up what the player holds, and creates no
    // item.
    if (shards == 0) {
        return {0, 0};
    }
    const auto found = std::ranges::find_if(
        _items, [&](const ItemData& item) { return item.Type == ItemType::UnitShard && item.Id == prototype.ID; });
    if (found != _items.end()) {
        const int before = found->ValueInt();
        found->Value += static_cast<float>(shards);
        return {before, found->ValueInt()};
    }
    ItemData& item = _items.emplace_back(ItemType::UnitShard, prototype.ID);
    item.Value = static_cast<float>(shards);
    return {0, item.ValueInt()};
}

void GameData::GenerateId() {
    ID = Random::Range(0, 2147483647);
}

// Writes the player data as tagged entries behind a length. The tag tells the reader how to take
// an entry, so an entry's bytes have to match the case for that tag in Deserialize.
Bytes GameData::Serialize() {
    // The new-day flag belongs to the running session, so it is taken off before the flags are
    // written. This raises FlagChanged when it was set.
    ClearFlag(Flag::IsNewDay);
    Bytes bytes;
    bytes.reserve(1000);
    // The version has to come first, because the reader picks the layout of later entries by it.
    Tag(bytes, DataType::DataVersion);
    GameSerializer::Append(bytes, DATA_VERSION);
    Tag(bytes, DataType::DatesContainer);
    Dates.SerializeTo(bytes);
    Tag(bytes, DataType::ValuesContainer);
    Values.SerializeTo(bytes);
    Tag(bytes, DataType::DailyCountersContainer);
    DailyCounters.SerializeTo(bytes);
    Tag(bytes, DataType::SaveDate);
    // The moment of writing is stored, not the SaveDate field, so after loading SaveDate tells
    // when the save was made. The daily resets rely on that.
    GameSerializer::Append(bytes, GameClock::Now());
    Tag(bytes, DataType::Flags);
    // One byte holds the flags, so a flag has to lie in the low eight bits to be kept.
    bytes.push_back(static_cast<uint8_t>(static_cast<int32_t>(Flags)));
    // Each currency becomes an entry of its own under the same tag, and the reader appends one
    // object for each.
    for (const Currency& currency : Currencies) {
        Tag(bytes, DataType::Currency);
        const Bytes record = currency.Serialize();
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    Tag(bytes, DataType::SchoolLevel);
    bytes.push_back(SchoolLevel);
    // The team's size is written as a single byte, so a team that is too long stops the save here
    // rather than being stored with a wrong count.
    if (BattleTeam.size() > GameSerializer::kMaxContainerItems) {
        throw SerializationError("the battle team is longer than a record holds");
    }
    Tag(bytes, DataType::BattleUnits);
    bytes.push_back(static_cast<uint8_t>(BattleTeam.size()));
    bytes.insert(bytes.end(), BattleTeam.begin(), BattleTeam.end());
    Tag(bytes, DataType::PveLocation);
    bytes.push_back(PveLocation);
    Tag(bytes, DataType::PveLevel);
    bytes.push_back(PveLevel);
    Tag(bytes, DataType::PortalBasicK);
    GameSerializer::Append(bytes, PortalBasicK);
    Tag(bytes, DataType::PortalLastPassedLevel);
    GameSerializer::Append(bytes, PortalLastPassedLevel);
    Tag(bytes, DataType::Premium);
    bytes.push_back(Premium ? 1 : 0);
    Tag(bytes, DataType::TutorialStep);
    GameSerializer::Append(bytes, TutorialStep);
    Tag(bytes, DataType::NextDailyRewardDate);
    GameSerializer::Append(bytes, NextDailyRewardDate);
    Tag(bytes, DataType::DailyRewardDay);
    bytes.push_back(DailyRewardDay);
    Tag(bytes, DataType::DailyRewardMonth);
    bytes.push_back(DailyRewardMonth);
    Tag(bytes, DataType::CurrentBoss);
    bytes.push_back(static_cast<uint8_t>(CurrentBoss));
    Tag(bytes, DataType::EmotionBubblesThisDay);
    bytes.push_back(EmotionBubblesThisDay);
    Tag(bytes, DataType::RareEmotionBubblesThisDay);
    bytes.push_back(RareEmotionBubblesThisDay);
    // Empty lists from here on are left out altogether; when read back, the missing entry leaves
    // the field as it was.
    if (!QuestsStatuses.empty()) {
        Tag(bytes, DataType::QuestStatuses);
        QuestStatusesLoader::Save(bytes, QuestsStatuses);
    }
    if (!OfferStatuses.empty()) {
        Tag(bytes, DataType::OfferStatus);
        OfferStatus::Save(bytes, OfferStatuses);
    }
    if (!_items.empty()) {
        Tag(bytes, DataType::Items);
        ItemData::Save(bytes, _items);
    }
    if (!Missions.empty()) {
        Tag(bytes, DataType::Missions);
        MissionStatus::Save(bytes, Missions);
    }
    for (const auto& [tag, list] :
         {std::pair{DataType::LevelsStars, &_levelsStars}, std::pair{DataType::BattleReplays, &_battleReplays}}) {
        if (!list->empty()) {
            Tag(bytes, tag);
            // These lists carry a four-byte count, unlike the battle team's single byte, and
            // readList expects just that.
            GameSerializer::Append(bytes, static_cast<int32_t>(list->size()));
            bytes.insert(bytes.end(), list->begin(), list->end());
        }
    }
    Tag(bytes, DataType::Name);
    GameSerializer::Append(bytes, std::string_view(Name));  // cut to what the format holds, never overrun
    Tag(bytes, DataType::ID);
    GameSerializer::Append(bytes, ID);
    Tag(bytes, DataType::VideoAds);
    const Bytes ads = VideoAds.Serialized();
    bytes.insert(bytes.end(), ads.begin(), ads.end());
    Tag(bytes, DataType::AssaultCount);
    bytes.push_back(AssaultCount);

    Bytes record;
    record.reserve(bytes.size() + 4);
    // The length covers the entries and not its own four bytes. It is known only once they are all
    // written, hence the second buffer.
    GameSerializer::Append(record, static_cast<int32_t>(bytes.size()));
    record.insert(record.end(), bytes.begin(), bytes.end());
    return record;
}

// Reads one record from position on and leaves position behind it. A length that does not fit the
// bytes returns false, while a damaged entry inside the record throws. Currencies, the battle
// team, stars and replays are appended, so the object has to start with those lists empty.
bool GameData::Deserialize(ByteView bytes, int& position) {
    const int32_t length = GameSerializer::ToInt(bytes, position);
    const int64_t end = static_cast<int64_t>(position) + length;
    // Reset first, so a record without a version entry is read in the oldest layout.
    SerializedDataVersion = 0;
    if (length < 0 || end - 1 >= static_cast<int64_t>(bytes.size())) {
        return false;
    }
    const auto stop = static_cast<int>(end);
    // The view still starts at the first byte, so position keeps its meaning, but it ends with
    // this record, so reads checked against it cannot reach into what follows.
    const ByteView record = bytes.first(static_cast<std::size_t>(stop));
    const auto byteOf = [&] { return GameSerializer::ToByte(record, position); };
    const auto readList = [&](std::vector<uint8_t>& list) {
        const int32_t count = GameSerializer::ToInt(record, position);
        for (int32_t i = 0; i < count; ++i) {
            list.push_back(byteOf());
        }
    };
    // An entry needs a tag and at least one byte after it, so a single leftover byte is not taken
    // for a tag.
    while (position < stop - 1) {
        const auto tag = static_cast<DataType>(byteOf());
        switch (tag) {
            case DataType::SaveDate:
                SaveDate = GameSerializer::ToDateTime(record, position);
                break;
            case DataType::NextDailyRewardDate:
                NextDailyRewardDate = GameSerializer::ToDateTime(record, position);
                break;
            case DataType::Currency: {
                // The constructor used next discards the result of its own length check, so
                // missing bytes have to be caught here; otherwise an empty currency would join the
                // list.
                GameSerializer::Require(record, position, Currency::SERIALIZED_SIZE);
                Currencies.emplace_back(record, position);
                break;
            }
            case DataType::BattleUnits: {
                const int count = byteOf();
                for (int i = 0; i < count; ++i) {
                    BattleTeam.push_back(byteOf());
                }
                break;
            }
            case DataType::PveLocation:
                PveLocation = byteOf();
                break;
            case DataType::PveLevel:
                PveLevel = byteOf();
                break;
            case DataType::DailyRewardDay:
                DailyRewardDay = byteOf();
                break;
            case DataType::DailyRewardMonth:
                DailyRewardMonth = byteOf();
                break;
            case DataType::SchoolLevel:
                SchoolLevel = byteOf();
                break;
            case DataType::EmotionBubblesThisDay:
                EmotionBubblesThisDay = byteOf();
                break;
            case DataType::RareEmotionBubblesThisDay:
                RareEmotionBubblesThisDay = byteOf();
                break;
            case DataType::AssaultCount:
                AssaultCount = byteOf();
                break;
            case DataType::Premium:
                Premium = byteOf() == 1;
                break;
            case DataType::TutorialStep:
                // From version 2 on the step is a four-byte int. Before that it was one signed
                // byte, so a stored 0xFF reads as -1.
                TutorialStep = SerializedDataVersion >= 2 ? GameSerializer::ToInt(record, position)
                                                          : static_cast<int8_t>(byteOf());
                break;
            case DataType::Items: _items = ItemData::Load(record, position, SerializedDataVersion); break;
            case DataType::DataVersion: SerializedDataVersion = GameSerializer::ToInt(record, position); break;
            case DataType::Flags: Flags = static_cast<Flag>(byteOf()); break;
            case DataType::CurrentBoss: CurrentBoss = byteOf(); break;
            case DataType::VideoAds:
                // A damaged ad record would otherwise end the read here and drop every entry after it unseen.
                if (!VideoAds.Deserialize(record, position, SerializedDataVersion)) {
                    throw SerializationError("the player data's video ad record runs outside its bytes");
                }
                break;
            case DataType::Name: Name = GameSerializer::ToString(record, position); break;
            case DataType::ID: ID = GameSerializer::ToInt(record, position); break;
            case DataType::PortalBasicK: PortalBasicK = GameSerializer::ToInt(record, position); break;
            case DataType::PortalLastPassedLevel: PortalLastPassedLevel = GameSerializer::ToInt(record, position); break;
            case DataType::LevelsStars: readList(_levelsStars); break;
            case DataType::BattleReplays: readList(_battleReplays); break;
            case DataType::Missions: Missions = MissionStatus::Load(record, position, SerializedDataVersion); break;
            case DataType::DatesContainer: Dates.Deserialize(record, position); break;
            case DataType::ValuesContainer: Values.Deserialize(record, position); break;
            case DataType::DailyCountersContainer: DailyCounters.Deserialize(record, position); break;
            // This entry and the next two are read just to step over their bytes; Serialize does
            // not write them, and the values are dropped.
            case DataType::NewUnitCD: GameSerializer::ToFloat(record, position); break;
            case DataType::BattleReplaysDate: GameSerializer::ToDateTime(record, position); break;
            case DataType::PvpProgress: GameSerializer::ToInt(record, position); break;
            case DataType::QuestStatuses:
                QuestsStatuses = QuestStatusesLoader::Load(record, position, SerializedDataVersion);
                break;
            case DataType::OfferStatus:
                OfferStatuses = OfferStatus::Load(record, position, SerializedDataVersion);
                break;
            default:
                // An unknown tag is taken to carry one byte. A new entry with a longer payload
                // needs a case of its own, or its remaining bytes would be read as tags.
                byteOf();
                break;
        }
        if (position > stop) {
            // An entry that skips to its own length past the record would end the read unseen, as a smaller save.
            throw SerializationError(
                fmt::format("a player data entry of tag {} runs past the record", static_cast<int>(tag)));
        }
    }
    // Steps over a leftover byte, so whatever follows the record is read from the right place.
    position = stop;
    return true;
}

// Has to run after Deserialize, since it works on the loaded values. Zero stands for a value that
// was not set: the ID is then generated, and the reward day and month start at 1.
void GameData::OnDeserialized() {
    if (ID == 0) {
        GenerateId();
    }
    if (DailyRewardDay == 0) {
        DailyRewardDay = 1;
    }
    if (DailyRewardMonth == 0) {
        DailyRewardMonth = 1;
    }
    // The resets compare the loaded SaveDate with the clock, so that date must not be replaced
    // before this call.
    CheckNewDayResets();
    CheckItemsCounts();
}

void GameData::CheckNewDayResets() {
    // A game day runs from 5 o'clock to 5 o'clock, so comparing game days also resets a save made in the small
    // hours once the next morning comes, which comparing calendar dates would skip.
    if (GameDay(GameClock::Now()) <= GameDay(SaveDate)) {
        // The same game day keeps the counters, and so does a clock that was set back to before
        // the save.
        return;
    }
    _battleReplays.clear();
    VideoAds.Reset();
    EmotionBubblesThisDay = 0;
    RareEmotionBubblesThisDay = 0;
    AssaultCount = 0;
    DailyCounters.Clear();
    // Set after the counters are cleared, so listeners to the flag already see the fresh day.
    SetFlag(Flag::IsNewDay);  // TODO(Quests): the daily quests start afresh when they see this flag.
    Debug::Log("New day");
}

// Merges equal items into the earliest of them, so that each is listed once.
void GameData::CheckItemsCounts() {
    // Going from the back, an erase shifts only items that were already visited. The first item
    // has none before it to merge into, and an empty list does not enter the loop.
    for (std::size_t i = _items.size(); i-- > 1;) {
        for (std::size_t j = 0; j < i; ++j) {
            if (_items[j].Equals(&_items[i])) {
                // A stored count of 0 stands for a single item, so it adds 1 to the item that is
                // kept.
                _items[j].IncreaseCount(_items[i].Count == 0 ? 1 : _items[i].Count);
                _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
}

// The school level configurations of the registered player's level. They are declared with the balance, which
// knows no player data; they live here, with the data they read.
const SchoolLevelConfig* SchoolLevelConfig::GetCurrent() {
    const auto data = Models::Get<GameData>();
    // Without registered player data there is no level to look up, so the result is null and
    // callers have to check for it.
    return data != nullptr ? GetCurrent(data->SchoolLevel) : nullptr;
}

const SchoolLevelConfig* SchoolLevelConfig::GetNext() {
    const auto data = Models::Get<GameData>();
    return data != nullptr ? GetNext(data->SchoolLevel) : nullptr;
}

}  // namespace vh
