/*
 * Exercises four small utilities through their static interfaces: a CSV reader from byte keys to
 * floats, a word filter, a callback registry keyed by event value, and a model registry that lives
 * in a nested namespace. What these hold statically outlives a single test, so it is reset after
 * the tests that fill it. Captured log lines are compared along with results, because a rejected
 * row or model shows up both in what is returned and in what is logged.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/dormant/bad_words_filter.h"
#include "core/dormant/base_model.h"
#include "core/dormant/csv_reader.h"
#include "core/dormant/notification_center.h"
#include "core/events/event_enums.h"
#include "core/framework/static_state.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class DormantTools : public ::testing::Test {
protected:
    void TearDown() override { ResetStaticState(); }
    test::LogCapture log;
};

TEST_F(DormantTools, CsvKeepsFirstKeysAndReadsNumbersInvariantly) {
    EXPECT_FALSE(CsvReader::Read(""));
    EXPECT_TRUE(CsvReader::Read("key;value")->empty());

    // The first line is taken as a header. The second row for key 1 is logged and dropped, so 0.5
    // stays; 300 does not fit a uint8_t key and is logged with its row; the empty line passes
    // silently; "0,25" reads as 0.25, so a decimal comma works as well as a point.
    const auto map = CsvReader::Read("key;value\n1;0.5\n1;0.7\n\n300;1\n2;0,25\n");
    EXPECT_EQ(*map, (std::map<uint8_t, float>{{1, 0.5f}, {2, 0.25f}}));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "\"key<>value\":  key 1 already exists");
    EXPECT_EQ(log.Lines()[1], "\"key<>value\": invalid csv key/value at line 4: 300;1");

    log.Clear();
    // The '\r' left after "3;1.5" does not spoil the number, but a line holding nothing except
    // '\r' is not empty and is reported as invalid.
    EXPECT_EQ(*CsvReader::Read("h\r\n3;1.5\r\n\r\n"), (std::map<uint8_t, float>{{3, 1.5f}}));
    EXPECT_EQ(log.Lines().size(), 1u);  // the empty line keeps its '\r'
}

TEST_F(DormantTools, CsvResourcesAreFilesUnderTheResourceFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vh-csv-resources";
    std::filesystem::create_directories(folder / "Configs");
    std::ofstream(folder / "Configs" / "Speeds.csv") << "key;value\n1;0.5\n";
    std::ofstream(folder / "Configs" / "Empty.csv");
    CsvReader::SetResourceFolder(folder.string());

    // The map starts with a key the file lacks, so the check below shows that a read replaces the
    // old content and does not merge into it.
    std::map<uint8_t, float> map{{9, 9.0f}};
    EXPECT_TRUE(CsvReader::ReadFromResources("Configs/Speeds", map));
    EXPECT_EQ(map, (std::map<uint8_t, float>{{1, 0.5f}}));
    // A missing resource and one that reads to nothing both leave an empty map.
    for (const char* path : {"Configs/Missing", "Configs/Empty"}) {
        map = {{9, 9.0f}};
        EXPECT_FALSE(CsvReader::ReadFromResources(path, map)) << path;
        EXPECT_TRUE(map.empty()) << path;
    }
    // The temporary folder has no learn speed file at this point; a missing resource gives an
    // empty result and no log line.
    EXPECT_FALSE(CsvReader::ReadBaseLearnSpeed());
    EXPECT_TRUE(log.Lines().empty());

    // The shipped learn speeds read cleanly.
    CsvReader::SetResourceFolder(std::string(VH_SOURCE_DIR) + "/assets/resources");
    const auto speeds = CsvReader::ReadBaseLearnSpeed();
    ASSERT_TRUE(speeds);
    EXPECT_FALSE(speeds->empty());
    EXPECT_TRUE(log.Lines().empty());
    CsvReader::SetResourceFolder({});
    std::filesystem::remove_all(folder);
}

TEST_F(DormantTools, BadWordsAreReplacedEvenInsideWords) {
    EXPECT_EQ(BadWordsFilter::CheckBadWords("a fine school"), "a fine school");
    // Matching works on substrings, so "fuckers" keeps its tail and becomes "***ers". It is also
    // case-sensitive, as the next check shows.
    EXPECT_EQ(BadWordsFilter::CheckBadWords("fuck, fuckers"), "***, ***ers");
    EXPECT_EQ(BadWordsFilter::CheckBadWords("Fuck"), "Fuck");
}

TEST_F(DormantTools, NotificationsByEventValue) {
    int calls = 0;
    const auto id = NotificationCenter::AddCallback(MetaEvents::ShopOpened, [&](const std::any&) { ++calls; });
    NotificationCenter::AddCallback(MetaEvents::ShopOpened,
                                    [&](const std::any& data) { calls += std::any_cast<int>(data); });
    // This event has no callback. If it reached the two above, the first would add 1 and the total
    // below would be 12, not 1 + 10 = 11.
    NotificationCenter::PostNotification(GlobalEvents::UIClosed, 0);
    NotificationCenter::PostNotification(MetaEvents::ShopOpened, 10);
    EXPECT_EQ(calls, 11);
    NotificationCenter::RemoveCallback(MetaEvents::ShopOpened, id);
    // With the counting callback removed, just the adding one runs: 11 + 1 = 12.
    NotificationCenter::PostNotification(MetaEvents::ShopOpened, 1);
    EXPECT_EQ(calls, 12);
}

}  // namespace
}  // namespace vh

namespace vh::general_tools {
namespace {

struct Counter final : BaseModel {
    void Update(float deltaTime) override { total += deltaTime; }
    float total = 0.0f;
};

TEST(DormantModels, TheTwinRegistryUpdatesItsModels) {
    test::LogCapture log;
    auto counter = Models::Add(std::make_shared<Counter>());
    // A second model of the same type is refused: the caller gets null and one error is logged.
    EXPECT_EQ(Models::Add(std::make_shared<Counter>()), nullptr);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
    EXPECT_EQ(&counter->Init().Start().End(), counter.get());
    Models::Update(0.5f);
    Models::Update(0.25f);
    // 0.5 and 0.25 are exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(counter->total, 0.75f);
    EXPECT_EQ(Models::Get<BaseModel>(), counter);
    ResetStaticState();
    EXPECT_FALSE(Models::Has<Counter>());
}

}  // namespace
}  // namespace vh::general_tools
