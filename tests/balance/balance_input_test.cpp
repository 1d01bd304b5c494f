/*
 * Feeds the balance loader spoilt sheets and the balance container saved JSON, then checks what is
 * logged and which values end up in use. The sheet cases edit a temporary copy of the fixture
 * directory and load it under a log capture. The saved cases hand a string to the container
 * through its lookup callback and read the result from GameBalance's static accessors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "balance/balance_fixture.h"
#include "balance/data/game_balance_container.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

namespace fs = std::filesystem;

/// A copy of the fixture balance that a case may spoil.
class SpoiltCopy final {
public:
    // The process id keeps parallel test processes apart. Within one process the path is always
    // the same, so only one copy may live at a time. The removal first clears what an aborted run
    // left, since copying onto existing files would throw.
    SpoiltCopy() : _dir(fs::temp_directory_path() / ("vh_balance_" + std::to_string(::getpid()))) {
        fs::remove_all(_dir);
        fs::copy(test::FixtureDir() / "balance", _dir, fs::copy_options::recursive);
    }
    ~SpoiltCopy() { fs::remove_all(_dir); }
    const fs::path& Dir() const { return _dir; }

    std::string Read(const std::string& file) const {
        std::ifstream in(_dir / file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(_dir / file) << text; }
    // Changes the first match only. A text that is not found fails the test, so a case cannot pass
    // on an unspoilt sheet by mistake. The assertion returns from this function alone, and the
    // caller goes on.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Read(file);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        Write(file, text.replace(at, from.size(), to));
    }

private:
    fs::path _dir;
};

TEST(BadSheets, EachFaultIsOneWarningAtItsCellAndTheRestLoads) {
    struct Case {
        const char* what;
        std::function<void(const SpoiltCopy&)> spoil;
        const char* where;
    };
    const Case cases[] = {
        {"a cell that does not convert",
         [](const SpoiltCopy& copy) {
             copy.Replace("UnitsBalance/Prototypes.tsv", "MeleeTank\tCommon", "MeleeTank\tShiny");
         },
         "UnitsBalance/Prototypes.tsv:3:11: "},
        {"an unknown sheet", [](const SpoiltCopy& copy) { copy.Write("BattleBalance/Mystery.tsv", "A\tB\n1\t2\n"); },
         "BattleBalance/Mystery.tsv:1:1: "},
        {"an unknown column",
         [](const SpoiltCopy& copy) {
             copy.Write("ItemsBalance/Boxes.tsv",
                        "_id\t_name\t_token\t_rarity\tGroups\tExtra\n1\titem_box_daily\tbox_daily\tCommon\t1;2\t9\n");
         },
         "ItemsBalance/Boxes.tsv:2:6: "},
        {"an unknown constants key",
         [](const SpoiltCopy& copy) {
             copy.Write("GlobalBalance/Constants.tsv",
                        copy.Read("GlobalBalance/Constants.tsv") + "x\tNoSuchField\t3\n");
         },
         "GlobalBalance/Constants.tsv:4:3: "},
        {"a missing looked-up row",
         [](const SpoiltCopy& copy) { copy.Replace("BattleBalance/PVE.tsv", "BasicBully\t3", "BasicNerd\t3"); },
         "BattleBalance/PVE.tsv:5:6: "},
        {"a tutorial step spawning a unit no prototype makes",
         [](const SpoiltCopy& copy) {
             copy.Replace("TutorialBalance/Steps.tsv", "ShowBuilding\tb", "SpawnUnit\tunit_nobody_2");
         },
         "TutorialBalance/Steps.tsv:2:15: "},
        {"a header out of line with the fields",
         [](const SpoiltCopy& copy) { copy.Replace("GlobalBalance/Conversions.tsv", "Type\tK1", "Kind\tK1"); },
         "GlobalBalance/Conversions.tsv:1:1: "},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps faults from adding up. It is removed at the end of the
        // pass, before the next one takes the same path.
        SpoiltCopy copy;
        c.spoil(copy);
        test::LogCapture log;
        const auto balance = BalanceLoader::LoadBalance(copy.Dir());
        // This must stop the test on failure, because the first line is read next.
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_TRUE(log.Lines()[0].starts_with(std::string("[Warning]: ") + c.where)) << log.Lines()[0];
        // The three sizes are checked whichever sheet was spoilt, so a fault may cost its own cell
        // but no row in these tables.
        EXPECT_EQ(balance->_units->Prototypes.size(), 3u) << c.what;
        EXPECT_EQ(balance->_battle->PVE.size(), 7u) << c.what;
        EXPECT_EQ(balance->_global->Conversions.size(), 3u) << c.what;
    }
}

TEST(BadSheets, AMissingShippedBalanceIsAStartErrorNamingIt) {
    SpoiltCopy copy;
    fs::remove_all(copy.Dir() / "ItemsBalance");
    try {
        // Control gets past this call only if the loss went unnoticed. An exception of another
        // type is not caught below and fails the test as well.
        BalanceLoader::LoadBalance(copy.Dir());
        FAIL() << "loaded without its items";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("ItemsBalance"), std::string::npos) << error.what();
    }
}

class SavedBalance : public ::testing::Test {
protected:
    // The container's state is static and outlives a case. TearDown also runs after a failed
    // assertion, so the next case starts from a reset container.
    void TearDown() override { GameBalanceContainer::Reset(); }

    /// The container over the fixture, with "Balance" holding `saved`.
    void Start(std::string saved) {
        // The callback reads this member when it is called, so it is filled before Init. Keys
        // other than "Balance" get an empty text.
        _saved = std::move(saved);
        GameBalanceContainer::Configure(test::FixtureDir() / "balance",
                                        [this](std::string_view key) { return key == "Balance" ? _saved : ""; });
        GameBalanceContainer::Init(true);
    }

    // Starts from the fixture and changes two numbers, so whichever of them turns up later shows
    // where a value came from. The version need not be higher: one case below passes 1 to get a
    // balance that must be refused.
    static std::string NewerBattle(int version, int lastLocation) {
        auto balance = BalanceLoader::LoadBalance(test::FixtureDir() / "balance");
        balance->_version = version;
        balance->_battle->LastLocation = lastLocation;
        return balance->ToJSON(false);
    }

    std::string _saved;
};

TEST_F(SavedBalance, AHigherVersionReplacesOnlyTheBattleSection) {
    Start(NewerBattle(5, 7));
    const GameBalance& current = *GameBalance::Current();
    EXPECT_EQ(current._version, 5);
    EXPECT_EQ(GameBalance::Battle()->LastLocation, 7);
    // The saved section carries what its passes made and is not prepared again.
    EXPECT_EQ(GameBalance::Battle()->PveReward.size(), 7u);
    // Running totals of three levels in each of two locations, the same as after a plain load of
    // the fixture.
    EXPECT_EQ(GameBalance::Battle()->LevelsInLocationsSum, (std::vector<int32_t>{3, 6}));
    EXPECT_EQ(GameBalance::Global()->DailyRewards.size(), 7u);
}

TEST_F(SavedBalance, AnythingElseIsLoggedAndTheShippedBalanceStays) {
    // The second member is how the one logged line must begin, or null where nothing may be
    // logged. Version 99 is above the shipped 1, so the last two texts fail on their battle
    // section: one has none, the other holds a word where a number belongs.
    const std::pair<std::string, const char*> cases[] = {
        {"not json {", "[Error]"},
        {NewerBattle(1, 7), nullptr},  // not higher than the shipped 1
        {R"({"_version":99})", "[Warning]"},
        {R"({"_version":99,"_battle":{"LastLocation":"far"}})", "[Warning]"},
    };
    for (const auto& [saved, logged] : cases) {
        test::LogCapture log;
        Start(saved);
        EXPECT_EQ(GameBalance::Current()->_version, 1) << saved;
        // The fixture's own value; a saved balance that slipped through would show 7.
        EXPECT_EQ(GameBalance::Battle()->LastLocation, 1) << saved;
        EXPECT_EQ(GameBalance::Battle()->PVE.size(), 7u) << saved;
        if (logged != nullptr) {
            ASSERT_EQ(log.Lines().size(), 1u) << saved;
            EXPECT_TRUE(log.Lines()[0].starts_with(logged)) << log.Lines()[0];
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

}  // namespace
}  // namespace vh
