#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/save/game_save.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "support/game/app_fixture.h"
#include "support/game/stand_in_school.h"

namespace vh {
namespace {

/// A loading screen that writes down what the loader asked of it.
class RecordingScreen final : public ILoadingScreen {
public:
    // Opening and updating share one list, so the first entry is the progress at which the screen
    // was opened.
    void Open(float progress) override { progressShown.push_back(progress); }
    void SetText(const std::string& value) override { text = value; }
    void UpdateProgress(float progress) override { progressShown.push_back(progress); }
    void ShowError(const std::string& value) override { error = value; }
    void Close() override { closed = true; }

    std::vector<float> progressShown;
    std::string text;
    std::string error;
    bool closed = false;
};

class Loader : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Install();
    }

    // The tests call this again after a Relaunch that is followed by loading, so a new run starts
    // with a blank screen and an empty language list.
    void Install() {
        screen = RecordingScreen{};
        languagesAsked.clear();
        LoaderServices& services = LoaderServices::Current();
        // The address stays good across runs, because Install assigns a new value to the same
        // member and never replaces the object.
        services.loadingScreen = [this] { return &screen; };
        services.loadingText = [this](Language language) {
            languagesAsked.push_back(language);
            return std::string(language == Language::Ru ? "Загрузка" : "Loading");
        };
    }

    /// Starts a loader and runs loading steps until it finishes (or 100 steps pass); the number of steps taken.
    int RunLoader() {
        loader = Models::Add<LoaderModel>(true);
        loader->Start();
        int steps = 0;
        // An error also ends the loop, so after a failed action the loader is still in the state
        // where it stopped. The limit of 100 keeps a loader that never finishes from hanging the
        // test.
        while (loader->State() != LoaderState::Finished && loader->Error().empty() && steps < 100) {
            loader->Update(1.0f / 60);
            ++steps;
        }
        return steps;
    }

    // Null when no school is registered or when it is of another type, so the tests assert it
    // before use.
    [[nodiscard]] static std::shared_ptr<test::StandInSchool> School() {
        return std::dynamic_pointer_cast<test::StandInSchool>(Models::Get<ISchoolRoot>());
    }

    /// The save text of a school whose tutorial is finished, marked so it can be told apart.
    [[nodiscard]] static std::string FinishedSchoolSave(uint8_t mark) {
        // This school is never registered, so making the text does not touch the game's own
        // models.
        test::StandInSchool school;
        school.SetTutorialFinished(true);
        school.SetMark(mark);
        return school.Serialize().ToJson();
    }

    test::StandInSchool::Installed standIn;
    RecordingScreen screen;
    std::vector<Language> languagesAsked;
    std::shared_ptr<LoaderModel> loader;
};

TEST_F(Loader, TakesTwentyFiveStepsOneActionEachWithTheProgressTable) {
    const int steps = RunLoader();
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(
        loader->CompletedStates(),
        (std::vector<LoaderState>{LoaderState::Started, LoaderState::InitializingComponents,
                                  LoaderState::InitializingGameServices, LoaderState::LoadingSave,
                                  LoaderState::Calculating, LoaderState::CreatingAvatars, LoaderState::Finishing}));

    // The bar opens at 0.05 and is raised 11 + 2 + 2 + 3 + 2 = 20 times, which gives 21 values for
    // 25 steps: some steps leave it where it is. The raises add up to 0.15 + 0.2 + 0.25 + 0.22 +
    // 0.03 = 0.85, so it ends at 0.9.
    std::vector<float> expected{0.05f};
    const auto add = [&](int count, double each) {
        for (int i = 0; i < count; ++i) {
            // The total is rounded to float after each addition and the next one starts from the
            // rounded value, so small errors can add up; the comparison allows 1e-6.
            expected.push_back(static_cast<float>(expected.back() + each));
        }
    };
    add(11, 0.15 / 11);
    add(2, 0.1);
    add(2, 0.125);
    add(3, 0.22 / 3);
    add(2, 0.015);
    // The sizes must match before the loop, which reads both lists by the same index.
    ASSERT_EQ(screen.progressShown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(screen.progressShown[i], expected[i], 1e-6) << "progress update " << i;
    }
    // A finished loader stays at 0.9; it does not fill the bar to 1.
    EXPECT_NEAR(loader->Progress(), 0.9f, 1e-6);
    EXPECT_EQ(screen.text, "Loading");
}

TEST_F(Loader, EmptySlotsStillTakeTheirFramesAndFilledOnesRunInOrder) {
    std::vector<int> ran;
    // Fills slots 0, 5 and 10 of the 11 and leaves the others empty. The step count must still be
    // 25, the same as with no slot filled.
    for (int slot = 0; slot < 11; slot += 5) {
        // The slot number is captured by value, since the loop variable is gone by the time the
        // loader runs the action.
        LoaderServices::Current().components[static_cast<std::size_t>(slot)] = [&ran, slot] { ran.push_back(slot); };
    }
    // The value 100 is no slot number, so it marks the roots in the list; it must come after the
    // last slot.
    LoaderServices::Current().initRoots = [&] { ran.push_back(100); };
    EXPECT_EQ(RunLoader(), 25);
    EXPECT_EQ(ran, (std::vector<int>{0, 5, 10, 100}));
}

TEST_F(Loader, AFreshInstallSavesANewSchoolAndLeavesTheFirstSessionOpen) {
    RunLoader();
    EXPECT_TRUE(GameSave::Exists());
    EXPECT_FALSE(prefs->Has(GameSave::kFirstSession));
    ASSERT_TRUE(School());
    EXPECT_EQ(School()->OfflineCatchUps(), 0);  // a first session has nothing to catch up
    EXPECT_TRUE(School()->Loaded());
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(Loader, TheLoadingScreenStaysForAnUnfinishedTutorialUnlessSkipped) {
    RunLoader();
    EXPECT_FALSE(screen.closed);

    Relaunch();
    Install();
    // Set after the relaunch and before loading, because the loader looks at it during the run.
    DevFlags::SKIP_TUTORIAL = true;
    RunLoader();
    EXPECT_TRUE(screen.closed);

    Relaunch();
    Install();
    // This run sets no flag itself: the finished tutorial in the save is what must close the
    // screen.
    GameSave::SaveJson(FinishedSchoolSave(1));
    RunLoader();
    EXPECT_TRUE(screen.closed);
}

TEST_F(Loader, AThrowingActionHaltsLoadingShowsTheErrorAndSavesNothing) {
    const std::string save = FinishedSchoolSave(4);
    GameSave::SaveJson(save);
    // The file's whole content is kept, so even a change outside the save's own key would be
    // noticed at the end.
    const std::string fileBefore = folder.Read(Preferences::kFileName);
    int calls = 0;
    // Slot 3 belongs to the components, so the loader must stop in InitializingComponents.
    LoaderServices::Current().components[3] = [&] {
        ++calls;
        throw std::runtime_error("The settings file GameSettings.xml is missing");
    };
    RunLoader();
    EXPECT_EQ(loader->State(), LoaderState::InitializingComponents);
    EXPECT_EQ(screen.error, "The settings file GameSettings.xml is missing");
    for (int i = 0; i < 10; ++i) {
        loader->Update(1.0f / 60);  // halted for good, never retried
    }
    EXPECT_EQ(calls, 1);
    GameSave::Save();  // as quitting does
    // After the relaunch the text comes from the stored file, not from values still held in
    // memory.
    Relaunch();
    EXPECT_EQ(Text(GameSave::kMeta), save);
    EXPECT_EQ(folder.Read(Preferences::kFileName), fileBefore);
}

// With both languages forced at once, English wins over Russian and over the player's stored
// choice.
TEST_F(Loader, TheLoadingCaptionFollowsTheForcedLanguageOverThePlayers) {
    prefs->SetText(PlayerSettings::PREFS_KEY, R"({"_language":0})");
    RunLoader();
    Relaunch();
    Install();
    // Written again so that the second run starts from Russian whatever the first one left under
    // this key.
    prefs->SetText(PlayerSettings::PREFS_KEY, R"({"_language":0})");
    DevFlags::FORCE_EN_LOCALIZATION = true;
    DevFlags::FORCE_RU_LOCALIZATION = true;
    RunLoader();
    // Install emptied the list, so this covers the second run alone: the caption was asked for
    // once, in English.
    EXPECT_EQ(languagesAsked, (std::vector<Language>{Language::En}));
    EXPECT_EQ(screen.text, "Loading");
}

TEST_F(Loader, TheStoredLanguageIsUsedWhenNothingForcesOne) {
    // The stored number 0 stands for Russian, as the checks below show.
    prefs->SetText(PlayerSettings::PREFS_KEY, R"({"_language":0})");
    RunLoader();
    EXPECT_EQ(languagesAsked, (std::vector<Language>{Language::Ru}));
    EXPECT_EQ(loader->SystemLanguage(), Language::Ru);
}

// --- The save through the loader ------------------------------------------------------------------------------

TEST_F(Loader, ADamagedSaveIsKeptInTheResetBackupAcrossRelaunches) {
    // A real save, as the store writes it, cut after 100 characters.
    GameSave::SaveJson(FinishedSchoolSave(9));
    RunLoader();
    const std::string real = Text(GameSave::kMeta);
    // The save has to be longer than 100 characters, or the "cut" case would hold the whole text
    // and not be damaged.
    ASSERT_GT(real.size(), 100u);
    struct Case {
        std::string name;
        std::string text;
        std::size_t errors;  // the read error, after the parse failure when the text is no snapshot
    };
    // Broken text, valid JSON without the expected members, numbers outside 0 to 255, a string in
    // place of a list, and two texts of about 10 MiB. The brackets open over ten million levels
    // and close none, which a parser that calls itself for each level could not survive.
    const std::vector<Case> cases{
        {"cut", real.substr(0, 100), 2},
        {"empty object", "{}", 2},
        {"byte over 255", R"({"Building":[300]})", 2},
        {"negative byte", R"({"Data":[3,1,-1]})", 2},
        {"wrong type", R"({"Data":"3,1,0"})", 2},
        {"10 MiB of brackets", std::string(10u << 20, '['), 2},
        {"10 MiB text", R"({"AdditionalInfo":")" + std::string(10u << 20, 'x') + R"(","Data":[3,1]})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        Install();
        // Clears the reset backup of the previous case, which would otherwise still be there and
        // hide what this case writes.
        prefs->DeleteAll();
        // Set here so that its absence after loading proves the reset removed it.
        prefs->SetText(GameSave::kFirstSession, "yep");
        GameSave::SaveJson(c.text);
        log.Clear();
        RunLoader();
        EXPECT_EQ(Problems().size(), c.errors);
        // Equal to the count of all problems, so no warning is mixed in with the errors.
        EXPECT_EQ(log.CountStartingWith("[Error]"), c.errors);
        EXPECT_EQ(Text(GameSave::kResetBackup), c.text);
        EXPECT_FALSE(prefs->Has(GameSave::kFirstSession));
        ASSERT_TRUE(School());
        EXPECT_FALSE(School()->TutorialIsFinished());
        // The damaged text has been replaced by a new tutorial school, which is what the next
        // launch will read.
        EXPECT_TRUE(test::StandInSchool::IsCleanTutorialSave(Text(GameSave::kMeta)));

        // These launches load the clean tutorial save. They must not copy it over the damaged
        // text, which is the player's last chance to get the school back.
        for (int launch = 0; launch < 2; ++launch) {
            Relaunch();
            Install();
            RunLoader();
            EXPECT_EQ(Text(GameSave::kResetBackup), c.text) << "after relaunch " << launch + 1;
        }
    }
}

TEST_F(Loader, RestoringAMissingBackupKeepsTheSaveAndOnlyWarns) {
    GameSave::SaveJson(FinishedSchoolSave(7));
    GameSave::SetFirstSessionFlag();
    DevFlags::RESTORE_BACKUP = true;
    log.Clear();
    RunLoader();
    ASSERT_TRUE(School());
    EXPECT_EQ(School()->Mark(), 7);
    // The same preparation without the restore flag gives one catch-up in the last test, so asking
    // for a restore turns the catch-up off even when there is no backup.
    EXPECT_EQ(School()->OfflineCatchUps(), 0);
    ASSERT_EQ(Problems().size(), 1u);
    EXPECT_TRUE(Problems()[0].starts_with("[Warning]")) << Problems()[0];
}

TEST_F(Loader, RestoringABackupLoadsTheBackup) {
    GameSave::SaveJson(FinishedSchoolSave(7));
    // Marks 7 and 8 tell the two schools apart: reading 8 means the backup was loaded and not the
    // save.
    prefs->SetText(GameSave::kBackup, FinishedSchoolSave(8));
    DevFlags::RESTORE_BACKUP = true;
    RunLoader();
    ASSERT_TRUE(School());
    EXPECT_EQ(School()->Mark(), 8);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(Loader, ResetSaveStartsANewSchoolAndBacksTheOldOneUp) {
    const std::string save = FinishedSchoolSave(5);
    GameSave::SaveJson(save);
    GameSave::SetFirstSessionFlag();
    DevFlags::RESET_SAVE = true;
    RunLoader();
    ASSERT_TRUE(School());
    EXPECT_FALSE(School()->TutorialIsFinished());
    // The old school had mark 5, so 0 shows that nothing of it was carried into the new one.
    EXPECT_EQ(School()->Mark(), 0);
    EXPECT_EQ(Text(GameSave::kResetBackup), save);

    // A second reset on the tutorial school it left keeps the real school's copy.
    Relaunch();
    Install();
    DevFlags::RESET_SAVE = true;
    RunLoader();
    EXPECT_EQ(Text(GameSave::kResetBackup), save);
}

TEST_F(Loader, AFinishedSchoolIsReadAndCaughtUpAfterAFirstSession) {
    GameSave::SaveJson(FinishedSchoolSave(3));
    // The flag says that a first session has already taken place. With it the school is caught up
    // once; a fresh install gets no catch-up.
    GameSave::SetFirstSessionFlag();
    RunLoader();
    ASSERT_TRUE(School());
    EXPECT_EQ(School()->Mark(), 3);
    EXPECT_EQ(School()->OfflineCatchUps(), 1);
    EXPECT_EQ(School()->Resets(), 0);
    EXPECT_FALSE(prefs->Has(GameSave::kResetBackup));
}

}  // namespace
}  // namespace vh
