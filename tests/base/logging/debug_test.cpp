/*
 * Checks which prefix a log line gets, which listeners hear it, which lines are dropped and how
 * collections become text. The tests write through the static Debug functions and read the result
 * back from the fixture's capture. Registered listeners live in static state, so they stay until
 * their owner ends or the static state is reset.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class DebugTest : public ::testing::Test {
protected:
    // The listeners capture a test's locals by reference, so none may be left for the next test's
    // lines.
    void TearDown() override { StaticReset::All(); }
    test::LogCapture log;
};

TEST_F(DebugTest, CategorisedLinesCarryTheirNameAndReachTheirListeners) {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    Debug::RegisterLogListener(DebugType::Error, [&](const std::string& line) { errors.push_back(line); });
    Debug::RegisterLogListener(DebugType::Warning, [&](const std::string& line) { warnings.push_back(line); });

    Debug::LogError("x");
    Debug::Log("plain", DebugType::Normal);
    // LogInfo writes under the name Meta, whereas a line logged with DebugType::Info is written
    // under Info.
    Debug::LogInfo("info");
    Debug::LogWarning(std::string("careful"));
    // A Magic line sent this way is not written, while LogMagic on the logger does write one.
    Debug::Log("dropped", DebugType::Magic);

    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"[Error]: x", "[Normal]: plain", "[Meta]: info", "[Warning]: careful"}));
    EXPECT_EQ(errors, std::vector<std::string>{"[Error]: x"});
    EXPECT_EQ(warnings, std::vector<std::string>{"[Warning]: careful"});
}

// A line logged without a type is not the same as one logged as Normal: it gets no prefix, and the
// Normal listener does not hear it.
TEST_F(DebugTest, PlainAndBattleLinesHaveNoPrefixAndNoListeners) {
    int heard = 0;
    Debug::RegisterLogListener(DebugType::Battle, [&](const std::string&) { ++heard; });
    Debug::RegisterLogListener(DebugType::Normal, [&](const std::string&) { ++heard; });
    Debug::LogBattle("x");
    Debug::Log("y");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(heard, 0);
}

TEST_F(DebugTest, ListenersAddUpAndLapseWithTheirOwner) {
    int calls = 0;
    const auto callback = [&](const std::string&) { ++calls; };
    Debug::RegisterLogListener(DebugType::Quests, callback);
    // Registering the same callback twice is not merged, so each line calls it twice.
    Debug::RegisterLogListener(DebugType::Quests, callback);
    {
        Owned owner;
        Debug::RegisterLogListener(DebugType::Quests, owner, callback);
        Debug::Log("a", DebugType::Quests);
        EXPECT_EQ(calls, 3);
    }
    // The owned listener ended with its block, so this line adds two calls to the three before it.
    Debug::Log("b", DebugType::Quests);
    EXPECT_EQ(calls, 5);

    StaticReset::All();
    Debug::Log("c", DebugType::Quests);
    EXPECT_EQ(calls, 5);
}

TEST_F(DebugTest, IgnoredCategoriesAreSilentButNormalIsNever) {
    Debug::Logger().IgnoreLog(DebugType::Net);
    // Ignoring Normal is accepted but has no effect, unlike ignoring Net.
    Debug::Logger().IgnoreLog(DebugType::Normal);
    Debug::Log("n", DebugType::Net);
    Debug::Log("o", DebugType::Normal);
    Debug::Logger().LogMagic("m");
    // The break lands in the capture as a count, and the test runs on.
    Debug::Break();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Normal]: o", "[Magic]: m"}));
    EXPECT_EQ(log.Breaks(), 1);
}

TEST_F(DebugTest, CollectionsAreRendered) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(LogTools::ParseIfEnumerable(numbers, false), "{1, 2, 3}");
    EXPECT_EQ(LogTools::ParseIfEnumerable(numbers, true), "vector of int: {1, 2, 3}");
    // An empty collection names its type even when the flag asks for no type.
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::vector<int>{}, false), "Empty vector of int");

    // Null elements are left out, so a vector holding nothing else reads as empty.
    const std::vector<std::shared_ptr<int>> absent{nullptr, nullptr};
    EXPECT_EQ(LogTools::ParseIfEnumerable(absent, true), "Empty vector of object");
    const std::vector<std::shared_ptr<int>> mixed{nullptr, std::make_shared<int>(4)};
    EXPECT_EQ(LogTools::ParseIfEnumerable(mixed, false), "{4}");

    EXPECT_EQ(LogTools::ParseIfEnumerable(std::map<DebugType, float>{{DebugType::Ads, 0.5f}}, false), "{[Ads, 0.5]}");
    // A string can be iterated too, but it has to come out as text and not as a list of
    // characters.
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::string("text"), true), "text");
    EXPECT_EQ(LogTools::ParseIfEnumerable(42, true), "42");

    Debug::Log(numbers, DebugType::Info);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[Info]: vector of int: {1, 2, 3}"});
}

}  // namespace
}  // namespace vh
