/*
 * Checks text preferences kept in prefs.json inside a folder that one open copy holds at a time. A
 * change stays in memory until Flush, or the closing flush on destruction, writes a temporary
 * file, syncs it and renames it over the old one. The tests make single steps fail through an
 * injected fault, plant stale or damaged files before opening, and read the folder directly to see
 * what survived. Blocks and reset calls matter here, since a folder can be opened again only after
 * its previous holder is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"
#include "support/engine/log_capture.h"
#include "support/engine/temp_folder.h"

namespace {

using Step = vh::Preferences::FlushStep;

// Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value. The
// refusal text is printed if opening fails.
std::unique_ptr<vh::Preferences> OpenOrFail(const vh::test::TempFolder& folder) {
    std::string refusal;
    auto preferences = vh::Preferences::Open(folder.Path(), &refusal);
    EXPECT_NE(preferences, nullptr) << refusal;
    return preferences;
}

TEST(Preferences, TextByKeyRoundTripsAndEmptyCountsAsAbsent) {
    vh::test::TempFolder folder;
    {
        // The block ends this copy's hold on the folder; without it the second opening below would
        // be refused.
        auto preferences = OpenOrFail(folder);
        preferences->SetText("lang", "ru");
        preferences->SetText("name", "Мира");
        preferences->SetText("blank", "");
        preferences->SetText("gone", "x");
        preferences->Delete("gone");
        EXPECT_FALSE(preferences->Has("blank"));
        EXPECT_EQ(preferences->GetText("blank", "fallback"), "fallback");
        ASSERT_TRUE(preferences->Flush());
    }
    // The saved form has sorted keys, a two-space indent and unescaped UTF-8. The blank key is
    // written out even though Has reports it as absent, while the deleted key leaves no trace.
    EXPECT_EQ(folder.Read("prefs.json"), "{\n  \"blank\": \"\",\n  \"lang\": \"ru\",\n  \"name\": \"Мира\"\n}\n");
    auto preferences = OpenOrFail(folder);
    EXPECT_EQ(preferences->GetText("lang"), "ru");
    EXPECT_EQ(preferences->GetText("name"), "Мира");
    EXPECT_FALSE(preferences->Has("gone"));
    EXPECT_FALSE(preferences->Has("blank"));
}

TEST(Preferences, AnInterruptedFlushLeavesTheOldFileWhole) {
    for (Step step : {Step::WriteTemporary, Step::SyncTemporary, Step::Rename}) {
        vh::test::TempFolder folder;
        folder.Write("prefs.json", "{\"coins\": \"10\"}");
        // Declared outside the block so that it also catches what is logged while the preferences
        // are being destroyed.
        vh::test::LogCapture log;
        {
            auto preferences = OpenOrFail(folder);
            preferences->SetText("coins", "99");
            // The fault is asked at a flush step and makes that step fail by returning true, so
            // each round breaks the save at a different point.
            preferences->SetFaultForTesting([step](Step at) { return at == step; });
            EXPECT_FALSE(preferences->Flush());
            // A failed flush keeps the change pending, so a later one can try again.
            EXPECT_TRUE(preferences->Dirty());
            preferences->SetFaultForTesting([](Step) { return true; });  // and the closing flush fails too
        }
        EXPECT_EQ(folder.Read("prefs.json"), "{\"coins\": \"10\"}") << static_cast<int>(step);
        EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.json.tmp")));
        // One line comes from the explicit Flush and one from the closing flush at the end of the
        // block.
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_NE(log.lines[0].find("could not save preferences"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("the previous file is kept"), std::string::npos);
        EXPECT_EQ(OpenOrFail(folder)->GetText("coins"), "10");
    }
}

TEST(Preferences, AFlushWithNothingChangedWritesNothing) {
    vh::test::TempFolder folder;
    folder.Write("prefs.json", "{\"coins\": \"10\"}");
    auto preferences = OpenOrFail(folder);
    preferences->SetFaultForTesting([](Step) { return true; });  // any write would fail
    preferences->SetText("coins", "10");                         // the same value: no change
    // Since every step is set to fail, success here means that no step was tried.
    EXPECT_TRUE(preferences->Flush());
    EXPECT_EQ(folder.Read("prefs.json"), "{\"coins\": \"10\"}");  // not even rewritten in the saved form
    // Clearing the fault lets the next flush through, and that one rewrites the whole file in the
    // saved form.
    preferences->SetFaultForTesting(nullptr);
    preferences->SetText("coins", "11");
    EXPECT_TRUE(preferences->Flush());
    EXPECT_EQ(folder.Read("prefs.json"), "{\n  \"coins\": \"11\"\n}\n");

    vh::test::TempFolder fresh;  // nothing set in a new folder: no file is needed to hold nothing
    // The temporary is destroyed at the end of this statement, so the check below covers the
    // closing flush too.
    EXPECT_TRUE(OpenOrFail(fresh)->Flush());
    EXPECT_FALSE(std::filesystem::exists(fresh.File("prefs.json")));
}

TEST(Preferences, AStaleTemporaryFileFromACrashIsIgnored) {
    vh::test::TempFolder folder;
    folder.Write("prefs.json", "{\"coins\": \"10\"}");
    folder.Write("prefs.json.tmp", "{\"coins\": \"9");  // the power went mid-write
    auto preferences = OpenOrFail(folder);
    EXPECT_EQ(preferences->GetText("coins"), "10");
    preferences->SetText("coins", "11");
    // The leftover file has the name the flush itself uses, and must not stop it.
    EXPECT_TRUE(preferences->Flush());
    // Also shows that a caller who doesn't want the refusal text may pass null.
    EXPECT_EQ(vh::Preferences::Open(folder.Path(), nullptr), nullptr);  // still held by this copy
}

TEST(Preferences, AnUnreadableFileIsMovedAsideWholeAndReported) {
    // In turn: JSON cut short, an array instead of an object, a number where text is expected, and
    // bytes that aren't valid UTF-8.
    const std::vector<std::string> damaged = {"{\"coins\": \"1", "[\"coins\"]", "{\"coins\": 5}", "\xff\xfe{}"};
    for (const std::string& text : damaged) {
        vh::test::TempFolder folder;
        // Number 1 is already taken, so the new damage has to go to number 2 and leave the older
        // copy alone.
        folder.Write("prefs.json.damaged-1", "older damage");
        folder.Write("prefs.json", text);
        vh::test::LogCapture log;
        auto preferences = OpenOrFail(folder);
        EXPECT_FALSE(preferences->Has("coins"));
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_NE(log.lines[0].find("unreadable preferences"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("prefs.json.damaged-2"), std::string::npos) << log.lines[0];
        EXPECT_EQ(folder.Read("prefs.json.damaged-2"), text);  // nothing of it is lost
        EXPECT_EQ(folder.Read("prefs.json.damaged-1"), "older damage");
        // The file is moved, not copied, which leaves the name free for the flush below.
        EXPECT_FALSE(std::filesystem::exists(folder.File("prefs.json")));
        preferences->SetText("coins", "3");
        EXPECT_TRUE(preferences->Flush());
    }
}

TEST(Preferences, AnEmptyFileIsTheSameAsNone) {
    for (const char* text : {"", "  \n"}) {
        vh::test::TempFolder folder;
        folder.Write("prefs.json", text);
        vh::test::LogCapture log;
        auto preferences = OpenOrFail(folder);
        EXPECT_FALSE(preferences->Has("coins"));
        // Unlike damaged text, a file with no content is neither reported nor moved aside.
        EXPECT_TRUE(log.lines.empty());
        EXPECT_TRUE(std::filesystem::exists(folder.File("prefs.json")));
    }
}

TEST(Preferences, ASecondCopyOnTheSameFolderIsRefusedWithAMessage) {
    vh::test::TempFolder folder;
    auto first = OpenOrFail(folder);
    std::string refusal;
    EXPECT_EQ(vh::Preferences::Open(folder.Path(), &refusal), nullptr);
    EXPECT_EQ(refusal, "another copy of the game is already running on the data folder " + folder.Path());
    // The hold lasts as long as the object does, so destroying it is what frees the folder.
    first.reset();
    EXPECT_NE(vh::Preferences::Open(folder.Path(), &refusal), nullptr);  // free again once the first copy ends
}

}  // namespace
