/*
 * Checks how the player's data is turned into bytes and back, and the rules that change that data
 * in play. A record is a four-byte little-endian body length followed by entries, a tag byte and
 * then a value whose form hangs on the tag and, for some tags, on the version read before it. A
 * body length that does not fit the bytes makes Deserialize return false, while an entry that
 * breaks inside a fitting body throws SerializationError. The byte helpers build whole, cut and
 * damaged records for these checks. The clock must be set before a record is written, because the
 * save date comes from it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "balance/battle/battle_balance.h"
#include "balance/units/unit_prototype.h"
#include "core/framework/models.h"
#include "core/serialization/game_serializer.h"
#include "core/serialization/serialization_error.h"
#include "core/tools/game_clock.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "support/rules/log_capture.h"
#include "support/rules/school_fixture.h"

namespace vh {
namespace {

using test::Hex;
using test::ToHex;

// The date is written into the record as eight bytes, so the byte comparisons below hold only
// while the clock stands at this moment.
const DateTime kNewYear = DateTime::FromCivil(2019, 1, 1);

class PlayerDataTest : public test::SchoolTest {
protected:
    PlayerDataTest() { GameClock::SetFixed(kNewYear); }
};

// The expected bytes of a player with 100 soft, the name "Al" and the ID 5. The leading 0x77 is
// 119, the size of the body without the length itself, so the whole record takes 4 + 119 = 123
// bytes. An entry added to the written form must change this length as well as the bytes.
Bytes FreshRecord() {
    Bytes bytes = Hex({0x77, 0x00, 0x00, 0x00, 0x10, 0x03, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0x00, 0x23, 0x00,
                       0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xB5, 0x12, 0x7C, 0x6F, 0xD6,
                       0x08, 0x11, 0x00, 0x01, 0x01});
    // Finishes the one currency value: its type byte ends the block above, then come eight zero
    // bytes, the amount 0x64 (100) and fifteen more zeros, 25 bytes in all.
    bytes.insert(bytes.end(), 8, 0x00);
    bytes.push_back(0x64);
    bytes.insert(bytes.end(), 15, 0x00);
    const Bytes tail = Hex({0x13, 0x01, 0x03, 0x00, 0x06, 0x00, 0x07, 0x00, 0x1F, 0x01, 0x00, 0x00, 0x00, 0x20, 0x00,
                            0x00, 0x00, 0x00, 0x08, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x40, 0xB5, 0x12,
                            0x7C, 0x6F, 0xD6, 0x08, 0x0C, 0x01, 0x0D, 0x01, 0x17, 0x02, 0x1B, 0x00, 0x1C, 0x00, 0x15,
                            0x04, 0x41, 0x00, 0x6C, 0x00, 0x16, 0x05, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00,
                            0x1D, 0x00});
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// Compares the written bytes with a literal record before reading them back, so that a writer and
// a reader changed in the same way still fail here.
TEST_F(PlayerDataTest, FreshDataWithOneCurrencyIsWrittenEntryByEntry) {
    GameData data;
    data.GetCurrencyObj(CurrencyType::Soft).Add(100, CurrencySource::Earned);
    data.Name = "Al";
    data.ID = 5;
    const Bytes record = data.Serialize();
    EXPECT_EQ(record.size(), 123u);
    EXPECT_EQ(ToHex(record), ToHex(FreshRecord()));

    GameData back;
    int position = 0;
    ASSERT_TRUE(back.Deserialize(record, position));
    EXPECT_EQ(position, 123);
    EXPECT_EQ(back.SerializedDataVersion, 3);
    EXPECT_EQ(back.GetCurrency(CurrencyType::Soft), 100);
    EXPECT_EQ(back.Name, "Al");
    EXPECT_EQ(back.ID, 5);
    EXPECT_EQ(back.SaveDate, kNewYear);
    // Byte equality after a read shows that no written field is lost; it also relies on the clock
    // not having moved since the first save.
    EXPECT_EQ(back.Serialize(), record);

    // The calendar, delay and win-rate hooks leave the player's record as it was.
    back.RewardDay();
    back.LastRewardDate(kNewYear.AddSeconds(86400.0));
    back.CheckDelays();
    back.DecWinRate();
    back.SkipTime(30);
    EXPECT_EQ(back.Serialize(), record);
}

// The length still says 119 while only 118 bytes follow. The reader refuses before it touches any
// field, so the currencies stay empty and the version stays 0.
TEST_F(PlayerDataTest, ARecordLongerThanItsBytesIsNotRead) {
    Bytes record = FreshRecord();
    record.pop_back();
    GameData data;
    int position = 0;
    EXPECT_FALSE(data.Deserialize(record, position));
    EXPECT_TRUE(data.Currencies.empty());
    EXPECT_EQ(data.SerializedDataVersion, 0);

    GameData negative;
    position = 0;
    // The length bytes are -5 in little-endian order. A negative length is refused with false,
    // just like one that is too long.
    EXPECT_FALSE(negative.Deserialize(Hex({0xFB, 0xFF, 0xFF, 0xFF, 0x10, 0x03}), position));
}

TEST_F(PlayerDataTest, OlderVersionsAndUnknownTagsReadByTheirOwnRules) {
    // Version 1: the tutorial step is one signed byte; tag 5 skips one byte; tag 32 sets only its own field.
    const Bytes record = Hex({0x10, 0x00, 0x00, 0x00, 0x10, 0x01, 0x00, 0x00, 0x00, 0x0A, 0xFF, 0x05, 0x63, 0x20,
                              0x07, 0x00, 0x00, 0x00, 0x06, 0x04});
    GameData data;
    // The body is 0x10 = 16 bytes, so a full read ends at 4 + 16 = 20. Reading the step by the
    // four-byte rule of version 3 would swallow FF 05 63 20 and put the reader out of step with
    // the tags behind it.
    int position = 0;
    ASSERT_TRUE(data.Deserialize(record, position));
    EXPECT_EQ(data.TutorialStep, -1);
    EXPECT_EQ(data.PortalLastPassedLevel, 7);
    EXPECT_EQ(data.PortalBasicK, 1);
    EXPECT_EQ(data.PveLocation, 4);
    EXPECT_EQ(position, 20);
}

// The name is stored behind a single length byte that counts UTF-16 bytes. 128 letters need 256
// bytes, one more than the byte can hold, so 127 letters (254 bytes) are kept and one warning is
// logged.
TEST_F(PlayerDataTest, ALongNameIsCutToWhatTheRecordHolds) {
    GameData data;
    std::string name;
    for (int i = 0; i < 128; ++i) {
        name += "\xD0\xA0";  // U+0420, two bytes of UTF-16 each
    }
    data.Name = name;
    data.ID = 9;
    test::LogCapture log;
    const Bytes record = data.Serialize();
    GameData back;
    int position = 0;
    ASSERT_TRUE(back.Deserialize(record, position));
    // The cut falls between letters: each takes two bytes in UTF-8 as well, hence 127 * 2.
    EXPECT_EQ(back.Name, name.substr(0, 127 * 2));
    // The ID is written right after the name, so it reads back as 9 only if the length byte agrees
    // with the bytes really written.
    EXPECT_EQ(back.ID, 9);
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u);
}

TEST_F(PlayerDataTest, MissionsAndVideoAdsHaveTheirOwnRecords) {
    MissionStatus mission;
    mission.Id = 3;
    mission.State = MissionState::InProgress;
    mission.Progress = 1.5f;
    mission.Units = {7, 9};
    Bytes bytes;
    mission.Serialize(bytes);
    // The first byte, 0x0D = 13, counts what follows it: four bytes of Id, one of State, four of
    // Progress (1.5f is 00 00 C0 3F), a unit count of 2, the two units and a closing byte.
    EXPECT_EQ(ToHex(bytes), "0D 03 00 00 00 02 00 00 C0 3F 02 07 09 00");
    // The inserted byte needs the length raised to 0x0E = 14. The reader must then stop at 1 + 14
    // = 15, skipping what it does not know and leaving the 0x42 that belongs to whatever comes
    // next.
    bytes.insert(bytes.begin() + 13, 0xEE);  // a field added by a later version
    bytes[0] = 0x0E;
    bytes.push_back(0x42);
    int position = 0;
    MissionStatus back;
    back.Deserialize(bytes, position, 3);
    EXPECT_EQ(position, 15);
    EXPECT_EQ(back.Units, std::vector<uint8_t>({7, 9}));

    VideoAdsTimers ads;
    // With nothing watched the record is just its four-byte length, zero. Afterwards it holds
    // pairs of type and count: 01 02 for two training ads and 00 01 for one room ad, four bytes
    // together.
    EXPECT_EQ(ToHex(ads.Serialized()), "00 00 00 00");
    ads.OnVideoAddWatched(VideoAdType::TrainingSpeedUp);
    ads.OnVideoAddWatched(VideoAdType::TrainingSpeedUp);
    ads.OnVideoAddWatched(VideoAdType::RoomSpeedUp);
    EXPECT_EQ(ToHex(ads.Serialized()), "04 00 00 00 01 02 00 01");
    VideoAdsTimers cut;
    position = 0;
    // The length promises four bytes and two are there. Although the pair 01 02 is complete, the
    // read returns false and counts nothing from it.
    EXPECT_FALSE(cut.Deserialize(Hex({0x04, 0x00, 0x00, 0x00, 0x01, 0x02}), position, 3));
    EXPECT_EQ(cut.GetPlayCount(VideoAdType::TrainingSpeedUp), 0);
}

TEST_F(PlayerDataTest, QuestAndOfferStatesAreSavedUnderTheirTagsBeforeTheItems) {
    // The expected text includes the entry before the two lists and the one after them, so it pins
    // their place in the record as well as their contents. The offer's own length, 0x17 = 23, is 4
    // for Id, 2 for RunCount, 1 for State and 8 for each of the two dates.
    GameData data;
    data.QuestsStatuses.push_back(QuestStatus{QuestType::Task, 7, 1.5f, 3, 1, QuestState::Completed});
    OfferStatus offer;
    offer.Id = 4;
    offer.RunCount = 1;
    offer.State = OfferState::Active;
    offer.StartTime = kNewYear;
    offer.EndTime = DateTime::FromCivil(2019, 1, 2);
    offer.LeftTime = 30.0f;  // never saved
    data.OfferStatuses.push_back(offer);
    const std::string hex = ToHex(data.Serialize());
    const std::string lists =
        "1C 00 "                                                                   // the rare bubbles, then
        "09 01 00 00 00 02 07 00 00 00 00 00 C0 3F 03 00 00 00 01 00 00 00 02 "    // one quest,
        "0F 01 00 00 00 17 04 00 00 00 01 00 02 00 40 B5 12 7C 6F D6 08 00 00 1F 3D 45 70 D6 08 "  // one offer,
        "15 00";                                                                   // then the name
    EXPECT_NE(hex.find(lists), std::string::npos) << hex;

    GameData back;
    int position = 0;
    ASSERT_TRUE(back.Deserialize(data.Serialize(), position));
    ASSERT_EQ(back.QuestsStatuses.size(), 1u);
    const QuestStatus& quest = back.QuestsStatuses.front();
    EXPECT_EQ(quest.Type, QuestType::Task);
    EXPECT_EQ(quest.ID, 7);
    EXPECT_FLOAT_EQ(quest.Delay, 1.5f);
    EXPECT_EQ(quest.TriggeredCount, 3);
    EXPECT_EQ(quest.CompletedCount, 1);
    EXPECT_EQ(quest.State, QuestState::Completed);
    ASSERT_EQ(back.OfferStatuses.size(), 1u);
    EXPECT_EQ(back.OfferStatuses.front().Id, 4);
    EXPECT_EQ(back.OfferStatuses.front().State, OfferState::Active);
    EXPECT_EQ(back.OfferStatuses.front().EndTime, DateTime::FromCivil(2019, 1, 2));
    // LeftTime was 30 when saved and comes back as 0, so a loaded offer has to get it from
    // somewhere other than the record.
    EXPECT_FLOAT_EQ(back.OfferStatuses.front().LeftTime, 0.0f);
}

TEST_F(PlayerDataTest, OldQuestListsAreDroppedAndCutOnesFailTheRead) {
    // Version 0: a count byte and 12 bytes a quest, read past and dropped; the entry after them still counts.
    const Bytes old = Hex({0x13, 0x00, 0x00, 0x00, 0x09, 0x01, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x02,
                           0x01, 0x01, 0x06, 0x04, 0x1D, 0x03, 0x05, 0x00});
    // No tag 16 appears in these bytes, so the version stays 0 and the old quest layout applies.
    // The old quests must still be stepped over exactly, or the tags 06 and 1D behind them would
    // not be found.
    GameData data;
    int position = 0;
    ASSERT_TRUE(data.Deserialize(old, position));
    EXPECT_TRUE(data.QuestsStatuses.empty());
    EXPECT_EQ(data.PveLocation, 4);
    EXPECT_EQ(data.AssaultCount, 3);

    // Two quests promised, one given: the read fails instead of taking what follows for a quest.
    const Bytes cut = Hex({0x1C, 0x00, 0x00, 0x00, 0x10, 0x03, 0x00, 0x00, 0x00, 0x09, 0x02, 0x00, 0x00, 0x00, 0x01,
                           0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x01});
    // The body length, 0x1C = 28, matches the bytes given: 5 for the version, 5 for the tag and
    // the count, 18 for one quest. The fault therefore lies inside an entry, and the read throws
    // instead of returning false.
    GameData damaged;
    position = 0;
    EXPECT_THROW(damaged.Deserialize(cut, position), SerializationError);
}

// The tag is an int here and is narrowed to the one byte of the record in RecordOf, so it must
// stay within 0 to 255.
struct Entry {
    int tag;
    Bytes value;
};

/// One entry of every tag the record reader knows, each with a value of its own form.
std::vector<Entry> EveryEntry() {
    const Bytes date = Hex({0x00, 0x40, 0xB5, 0x12, 0x7C, 0x6F, 0xD6, 0x08});
    const auto join = [](std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& part : parts) {
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    };
    // The little-endian count 1 that stands in front of the list entries below.
    const Bytes one = Hex({0x01, 0x00, 0x00, 0x00});
    // A currency value is 25 bytes with the amount at offset 9. The two resize calls fill the gaps
    // with zeros, first up to the amount and then up to the end.
    Bytes currency = Hex({0x01});
    currency.resize(9, 0x00);
    currency.push_back(0x64);
    currency.resize(25, 0x00);
    // Tag 16 has to stay first: the values after it, such as the four-byte step of tag 10 and the
    // four-byte quest count of tag 9, are in the form of version 3 and would be read by older
    // rules without it. A tag added to the reader needs an entry here to be covered by the damage
    // checks.
    return {
        {16, Hex({0x03, 0x00, 0x00, 0x00})},
        {34, join({one, one, date})},
        {35, join({one, Hex({0x02, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F})})},
        {36, join({one, Hex({0x01, 0, 0, 0, 0x05, 0, 0, 0})})},
        {0, date},
        {17, Hex({0x02})},
        {1, currency},
        {19, Hex({0x02})},
        {3, Hex({0x02, 0x07, 0x09})},
        {6, Hex({0x01})},
        {7, Hex({0x04})},
        {31, Hex({0x02, 0, 0, 0})},
        {32, Hex({0x07, 0, 0, 0})},
        {8, Hex({0x01})},
        {10, Hex({0x05, 0, 0, 0})},
        {14, date},
        {12, Hex({0x03})},
        {13, Hex({0x01})},
        {23, Hex({0x02})},
        {27, Hex({0x01})},
        {28, Hex({0x00})},
        {9, join({one, Hex({0x01, 0x07, 0, 0, 0, 0x00, 0x00, 0xC0, 0x3F, 0x03, 0, 0, 0, 0x01, 0, 0, 0, 0x02})})},
        {15, join({one, Hex({0x17, 0x04, 0, 0, 0, 0x01, 0x00, 0x02}), date, date})},
        {11, join({one, Hex({0x0C, 0x05, 0, 0, 0, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01})})},
        {33, join({one, Hex({0x0D, 0x03, 0, 0, 0, 0x02, 0x00, 0x00, 0xC0, 0x3F, 0x02, 0x07, 0x09, 0x00})})},
        {24, Hex({0x02, 0, 0, 0, 0x01, 0x02})},
        {25, Hex({0x01, 0, 0, 0, 0x01})},
        {21, Hex({0x04, 0x41, 0x00, 0x6C, 0x00})},
        {22, Hex({0x05, 0, 0, 0})},
        {20, Hex({0x04, 0, 0, 0, 0x01, 0x02, 0x00, 0x01})},
        {29, Hex({0x03})},
        {18, Hex({0x00, 0x00, 0x80, 0x3F})},
        {26, date},
        {30, Hex({0x09, 0, 0, 0})},
    };
}

/// The record of the entries, with the entries' bytes cut to `size` when given.
Bytes RecordOf(const std::vector<Entry>& entries, std::optional<std::size_t> size = std::nullopt) {
    // The body is built and cut before its length is written, so the length matches what is left.
    // With the uncut length the reader would refuse the record as a whole and never reach the
    // damaged entry.
    Bytes body;
    for (const Entry& entry : entries) {
        body.push_back(static_cast<uint8_t>(entry.tag));
        body.insert(body.end(), entry.value.begin(), entry.value.end());
    }
    if (size) {
        body.resize(*size);
    }
    Bytes record;
    GameSerializer::Append(record, static_cast<int32_t>(body.size()));
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

TEST_F(PlayerDataTest, AnEntryThatFailsFailsTheRecordWhereverItSits) {
    const std::vector<Entry> entries = EveryEntry();
    {
        // The undamaged record must read to its end first; otherwise the throws expected below
        // could come from an entry that was never readable.
        GameData whole;
        int position = 0;
        const Bytes record = RecordOf(entries);
        ASSERT_TRUE(whole.Deserialize(record, position));
        EXPECT_EQ(position, static_cast<int>(record.size()));
        EXPECT_EQ(whole.VideoAds.GetPlayCount(VideoAdType::TrainingSpeedUp), 2);
        EXPECT_EQ(whole.AssaultCount, 3);
    }
    // Each entry cut inside its value, as the last bytes of a record whose own length is right.
    std::size_t offset = 0;
    for (const Entry& entry : entries) {
        // Keeps `offset` at the start of this entry's value within the body. For tag 16, the
        // first, it is 1, and half of its four bytes puts the cut at 3: the tag and two bytes of
        // the version remain.
        offset += 1;
        // A value of one byte has no inside to cut, so those entries are passed over.
        if (entry.value.size() > 1) {
            GameData data;
            int position = 0;
            const Bytes record = RecordOf(entries, offset + entry.value.size() / 2);
            EXPECT_THROW((void)data.Deserialize(record, position), SerializationError) << "tag " << entry.tag;
        }
        offset += entry.value.size();
    }
    // A video ad record whose length points back, or past the record, in front of every other entry: nothing
    // after it may be dropped unseen.
    for (const Bytes& badAds : {Hex({0xFC, 0xFF, 0xFF, 0xFF}), Hex({0xFF, 0x7F, 0x00, 0x00})}) {
        // The two lengths are -4, which would lead the reader back onto the length itself, and
        // 32767, far past the end. The bound is inclusive, so the bad entry is also tried behind
        // the last one. A video ad record read alone returns false on a bad length, but within the
        // player's record this must become a throw.
        for (std::size_t at = 0; at <= entries.size(); ++at) {
            std::vector<Entry> damaged = entries;
            damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), Entry{20, badAds});
            GameData data;
            int position = 0;
            EXPECT_THROW((void)data.Deserialize(RecordOf(damaged), position), SerializationError)
                << "before entry " << at << " of " << entries.size();
        }
    }
}

// Level 3 is replayed against a limit that is also 3. Levels without a stored count, whether below
// or above the replayed one, answer 0.
TEST_F(PlayerDataTest, CampaignReplaysCountPerLevelAndTheDeveloperToolForgetsFromALevelOn) {
    balance.Balance()._battle = std::make_shared<BattleBalance>();
    balance.Balance()._battle->ReplayBattleAttempts = 3;
    GameData data;
    data.IncBattleReplays(3);
    data.IncBattleReplays(3);
    EXPECT_EQ(data.GetBattleReplayAttemptsCount(3), 2);
    EXPECT_EQ(data.GetBattleReplayAttemptsCount(1), 0);
    EXPECT_EQ(data.GetBattleReplayAttemptsCount(9), 0);
    // The text shows what is left over the limit, not what was used: two of three replays are
    // gone, so it reads "1/3".
    EXPECT_EQ(data.GetBattleReplayAttemptsCountStr(3), "1/3");
    EXPECT_TRUE(data.HasBattleReplayAttempts(3));
    data.IncBattleReplays(3);
    EXPECT_FALSE(data.HasBattleReplayAttempts(3));

    data.SetLevelStars(2, 3);
    data.SetLevelStars(4, 1);
    // Lowering the limit to level 2 keeps the stars of level 2 itself and drops what is stored
    // above it, here the stars of level 4 and the replays of level 3.
    data.SetMaxUnlockedLevel(2);
    EXPECT_EQ(data.PveLevel, 2);
    EXPECT_EQ(data.GetLevelStars(2), 3);
    EXPECT_EQ(data.GetLevelStars(4), 0);
    EXPECT_EQ(data.GetBattleReplayAttemptsCount(3), 0);

    UnitPrototype ann;
    ann.ID = 4;
    // RemoveUnitShards returns how many shards it took and takes them all, so a unit without any
    // gives 0.
    EXPECT_EQ(data.RemoveUnitShards(ann), 0);
    data.AddUnitShards(ann, 7);
    EXPECT_EQ(data.RemoveUnitShards(ann), 7);
    EXPECT_EQ(data.GetUnitShards(ann), 0);
}

TEST_F(PlayerDataTest, ANewGameDayBeginsAtFiveInTheMorning) {
    struct Case {
        DateTime saved;
        DateTime loaded;
        bool newDay;
    };
    // A time before five counts for the day before. Saving on the 11th at 02:00 and loading at
    // 10:00 that date is therefore a new day, while the 10th at 23:00 to the 11th at 03:00 is not.
    // The step from 31 March to 1 April guards against comparing day numbers alone, since 31 is
    // above 1.
    for (const Case& c : {Case{DateTime::FromCivil(2019, 3, 10, 23), DateTime::FromCivil(2019, 3, 11, 6), true},
                          Case{DateTime::FromCivil(2019, 3, 10, 23), DateTime::FromCivil(2019, 3, 11, 3), false},
                          Case{DateTime::FromCivil(2019, 3, 11, 2), DateTime::FromCivil(2019, 3, 11, 10), true},
                          Case{DateTime::FromCivil(2019, 3, 10, 6), DateTime::FromCivil(2019, 3, 12, 4), true},
                          Case{DateTime::FromCivil(2019, 3, 31, 12), DateTime::FromCivil(2019, 4, 1, 9), true},
                          Case{DateTime::FromCivil(2019, 3, 11, 6), DateTime::FromCivil(2019, 3, 11, 23), false}}) {
        // The save date is taken from the clock, so the clock must show the saving time before
        // Serialize and the loading time before OnDeserialized.
        GameClock::SetFixed(c.saved);
        GameData saved;
        saved.EmotionBubblesThisDay = 4;
        saved.DailyCounters.Set(GameValue::DailyBox, 2);
        saved.VideoAds.OnVideoAddWatched(VideoAdType::DailyBox);
        const Bytes record = saved.Serialize();

        GameClock::SetFixed(c.loaded);
        GameData loaded;
        int position = 0;
        ASSERT_TRUE(loaded.Deserialize(record, position));
        // Deserialize only restores the saved values; the day is judged and the daily counters are
        // cleared in OnDeserialized, so the log is captured around that call alone.
        test::LogCapture log;
        loaded.OnDeserialized();
        EXPECT_EQ(loaded.HasFlag(GameData::Flag::IsNewDay), c.newDay) << MetaByteSnapshot::FormatDate(c.loaded);
        EXPECT_EQ(loaded.EmotionBubblesThisDay, c.newDay ? 0 : 4);
        EXPECT_EQ(loaded.DailyCounters.Empty(), c.newDay);
        EXPECT_EQ(loaded.VideoAds.GetPlayCount(VideoAdType::DailyBox), c.newDay ? 0 : 1);
        EXPECT_EQ(log.CountStartingWith("New day"), c.newDay ? 1u : 0u);
        // The new-day mark lasts until the next save: writing the record clears it, which is why
        // the returned bytes are not needed.
        loaded.Serialize();
        EXPECT_FALSE(loaded.HasFlag(GameData::Flag::IsNewDay));
    }
}

TEST_F(PlayerDataTest, SoftStopsAtTheBanksCapWithoutWrapping) {
    MetaModelBase root;
    // The model lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would try to delete it.
    Models::Add<MetaModelBase>(std::shared_ptr<MetaModelBase>(&root, [](MetaModelBase*) {}));
    root.Building().BuildRoom(RoomType::Bank, 0, 2, RoomSize::Medium, 1, false);  // cap 100
    struct Case {
        int have;
        int add;
        int total;
        bool tooMuch;
    };
    // A sum over the cap stops at 100, but a player who already has 120 keeps it and gains
    // nothing. The last case would overflow a 32-bit sum (90 + 2147483647) and must still end at
    // 100.
    for (const Case& c : {Case{90, 30, 100, true}, Case{120, 30, 120, true}, Case{10, 30, 40, false},
                          Case{90, 2147483647, 100, true}}) {
        GameData data;
        // Adding to the currency object directly goes past the cap, which is how the case with 120
        // can be set up at all.
        data.GetCurrencyObj(CurrencyType::Soft).Add(c.have, CurrencySource::Earned);
        bool raised = false;
        const ScopedConnection watch = data.TooMuchSoft.Connect([&] { raised = true; });
        EXPECT_EQ(data.AddCurrency(CurrencyType::Soft, c.add, CurrencySource::Earned), static_cast<uint64_t>(c.total));
        EXPECT_EQ(raised, c.tooMuch);
    }
    GameData data;
    // Tickets cannot be added here: the call returns 0 and must not leave an empty currency entry
    // behind, since that would end up in the saved record.
    EXPECT_EQ(data.AddCurrency(CurrencyType::BattleTickets, 5, CurrencySource::Earned), 0u);
    EXPECT_TRUE(data.Currencies.empty());
}

TEST_F(PlayerDataTest, SoftPricesTakeTheMissingPartInHard) {
    struct Case {
        int soft, hard, price;
        bool paid;
        int softAfter, hardAfter;
    };
    // One hard stands in for one missing soft: 60 with 10 soft needs 50 hard. With 49 the payment
    // fails and neither currency is touched, and with 70 soft no hard is used.
    for (const Case& c : {Case{10, 50, 60, true, 0, 0}, Case{10, 49, 60, false, 10, 49}, Case{70, 5, 60, true, 10, 5}}) {
        GameData data;
        data.GetCurrencyObj(CurrencyType::Soft).Add(c.soft, CurrencySource::Earned);
        data.GetCurrencyObj(CurrencyType::Hard).Add(c.hard, CurrencySource::Earned);
        EXPECT_EQ(data.SpendSoftWithHard(c.price), c.paid) << c.hard;
        EXPECT_EQ(data.GetCurrency(CurrencyType::Soft), c.softAfter);
        EXPECT_EQ(data.GetCurrency(CurrencyType::Hard), c.hardAfter);
    }
    Currency hard(CurrencyType::Hard, uint64_t{5});
    // Spending nothing succeeds, while a negative price is refused, as it would otherwise add to
    // the total.
    EXPECT_FALSE(hard.Spend(-1));
    EXPECT_TRUE(hard.Spend(0));
    int position = 0;
    const Bytes record = hard.Serialize();
    ASSERT_EQ(record.size(), 25u);
    const Currency back(record, position);
    EXPECT_EQ(back.Total(), 5u);
    EXPECT_EQ(back.Type, CurrencyType::Hard);
}

}  // namespace
}  // namespace vh
