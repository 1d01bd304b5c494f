/*
 * Checks the save store on its own, without the loader: what a save writes, when the saved event
 * is raised, and how the two backups behave. GameSave's static functions work on the fixture's
 * preferences, and a full save takes its content from the school registered among the models.
 * Saving flushes to disk, while setting the session flag or clearing the save just changes memory
 * until a later flush.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/save/game_save.h"
#include "core/framework/models.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "support/game/app_fixture.h"
#include "support/game/stand_in_school.h"

namespace vh {
namespace {

class SaveStore : public test::AppFixture {
protected:
    // The registered object and the returned one are the same, so changes made through the pointer
    // afterwards are part of the next save.
    std::shared_ptr<test::StandInSchool> RegisterSchool() {
        auto school = std::make_shared<test::StandInSchool>();
        Models::Add<test::StandInSchool>(school);
        return school;
    }

    test::StandInSchool::Installed standIn;
};

TEST_F(SaveStore, ASaveWritesTheMembersInOrderWithTheDiagnosticLineAndRaisesOnce) {
    auto school = RegisterSchool();
    school->SetTutorialFinished(true);
    school->SetFlags(test::StandInSchool::BackgroundFlag | test::StandInSchool::LoadingFlag);
    int saved = 0;
    GameSave::GameSavedEvent.Connect([&] { ++saved; });
    GameSave::Save();
    GameSave::Save();
    // Two saves, two events: one for each save, even when nothing changed between them.
    EXPECT_EQ(saved, 2);
    // Compared as text, because the order of the members is part of the format. The two flags set
    // above show up by name in the diagnostic line.
    const std::string expected =
        "{\"AdditionalInfo\":\"(dev_flags:Empty vector of string)(meta_flags:Background, Loading)\","
        "\"Building\":[],\"Units\":[],\"Data\":[3,1,0],\"DateTimeStr\":\"\"}";
    EXPECT_EQ(Text(GameSave::kMeta), expected);
    Relaunch();  // written through to disk
    EXPECT_TRUE(GameSave::Exists());
}

TEST_F(SaveStore, NothingIsSavedWithoutASchool) {
    int saved = 0;
    GameSave::GameSavedEvent.Connect([&] { ++saved; });
    GameSave::Save();
    EXPECT_FALSE(prefs->Has(GameSave::kMeta));
    EXPECT_EQ(saved, 0);
}

TEST_F(SaveStore, AFailedFlushIsAnErrorAndNoSavedEvent) {
    RegisterSchool();
    int saved = 0;
    GameSave::GameSavedEvent.Connect([&] { ++saved; });
    // Makes the flush fail at the rename step and lets the other steps pass. Listeners must not
    // hear of a save that never reached the disk.
    prefs->SetFaultForTesting([](Preferences::FlushStep step) { return step == Preferences::FlushStep::Rename; });
    GameSave::Save();
    EXPECT_EQ(saved, 0);
    EXPECT_GE(log.CountStartingWith("[Error]"), 1u);
}

TEST_F(SaveStore, KeysWithEmptyTextDoNotExistAndClearingIsNotFlushed) {
    prefs->SetText(GameSave::kMeta, "");
    EXPECT_FALSE(GameSave::Exists());
    EXPECT_TRUE(GameSave::IsFirstSession());
    GameSave::SetFirstSessionFlag();
    EXPECT_EQ(Text(GameSave::kFirstSession), "yep");
    EXPECT_TRUE(prefs->Dirty());  // the flag waits for the next flush
    // One flush writes everything that is waiting, so the session flag goes to disk together with
    // this save.
    GameSave::SaveJson("S");
    EXPECT_FALSE(prefs->Dirty());
    GameSave::ClearSave();
    EXPECT_FALSE(GameSave::Exists());
    EXPECT_TRUE(GameSave::IsFirstSession());
    // Clearing removes the save and the session flag in memory; until the next flush the file
    // still holds both.
    EXPECT_TRUE(prefs->Dirty());
}

TEST_F(SaveStore, BackupsCopyTheSaveAndRestoringNothingChangesNothing) {
    GameSave::MakeBackup(false);  // no save: no key
    EXPECT_FALSE(prefs->Has(GameSave::kBackup));

    GameSave::SaveJson("S");
    GameSave::SetFirstSessionFlag();
    // False makes the plain backup and keeps the session flag. True, below, makes the reset backup
    // and drops the flag, so the next start counts as a first session.
    GameSave::MakeBackup(false);
    EXPECT_EQ(Text(GameSave::kBackup), "S");
    EXPECT_FALSE(GameSave::IsFirstSession());
    GameSave::MakeBackup(true);
    EXPECT_EQ(Text(GameSave::kResetBackup), "S");
    EXPECT_TRUE(GameSave::IsFirstSession());

    GameSave::SaveJson("T");
    GameSave::RestoreBackup(false, true);
    // A successful restore uses the backup up: the save is "S" again and the backup key is gone.
    EXPECT_EQ(Text(GameSave::kMeta), "S");
    EXPECT_FALSE(GameSave::HasBackup());
    GameSave::SaveJson("T");
    GameSave::RestoreBackup(false, true);  // the backup is gone now: the save stays
    EXPECT_EQ(Text(GameSave::kMeta), "T");
    // One warning in the whole test, from the second restore. Backing up without a save, at the
    // top, gives none.
    EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u);
    EXPECT_TRUE(GameSave::HasResetBackup());
}

TEST_F(SaveStore, ATutorialSchoolNeverReplacesAKeptResetBackup) {
    test::StandInSchool tutorial;
    const std::string tutorialSave = tutorial.Serialize().ToJson();
    test::StandInSchool finished;
    finished.SetTutorialFinished(true);
    const std::string finishedSave = finished.Serialize().ToJson();

    // Not a school at all: a key that holds some text is enough to count as a kept backup.
    prefs->SetText(GameSave::kResetBackup, "kept");
    GameSave::SaveJson(tutorialSave);
    GameSave::MakeBackup(true);
    EXPECT_EQ(Text(GameSave::kResetBackup), "kept");

    GameSave::SaveJson(finishedSave);  // a real school is copied as ever
    GameSave::MakeBackup(true);
    EXPECT_EQ(Text(GameSave::kResetBackup), finishedSave);

    prefs->Delete(GameSave::kResetBackup);  // with no backup kept, a tutorial school is copied too
    GameSave::SaveJson(tutorialSave);
    GameSave::MakeBackup(true);
    EXPECT_EQ(Text(GameSave::kResetBackup), tutorialSave);
}

}  // namespace
}  // namespace vh
