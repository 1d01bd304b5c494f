// The school's save through the driver program: a damaged save kept aside, and the developer switches that
// restore or reset it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "school_client/model/meta_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "support/game/drive_run.h"

namespace vh {
namespace {

using nlohmann::json;

/// The save text of a school whose tutorial is finished, marked by its player's name so it can be told apart.
std::string FinishedSchool(uint8_t mark) {
    MetaModel school;
    school.Data().SetFlag(GameData::Flag::TutorialFinished);
    school.Data().Name = fmt::format("mark {}", mark);
    return school.Serialize().ToJson();
}

/// The mark of a saved school: 0 for a school of any other name, -1 for a save that does not read.
int MarkOf(const json& prefs, const char* key) {
    if (!prefs.contains(key)) {
        return -1;
    }
    try {
        const MetaByteSnapshot snapshot = MetaByteSnapshot::FromJson(prefs[key].get<std::string>());
        GameData data;
        int position = 0;
        if (!data.Deserialize(snapshot.Data, position)) {
            return -1;
        }
        return data.Name.starts_with("mark ") ? std::stoi(data.Name.substr(5)) : 0;
    } catch (const std::exception&) {
        return -1;
    }
}

bool AllStartWith(const json& lines, const std::string& prefix) {
    for (const auto& line : lines) {
        if (!line.get<std::string>().starts_with(prefix)) {
            return false;
        }
    }
    return true;
}

TEST(GameSaveDrive, ADamagedSaveIsReportedKeptAsideAndReplacedByAFreshSchoolForGood) {
    // A real save, as a run of the game writes it.
    std::string real;
    {
        test::DriveFolder first;
        ASSERT_EQ(first.Run("step 1\n", "--switch SKIP_TUTORIAL").exitCode, 0);
        real = first.Prefs().value("meta", "");
    }
    ASSERT_GT(real.size(), 100u) << real;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"cut", real.substr(0, 100)},
        {"empty object", "{}"},
        {"byte over 255", R"({"Building":[300]})"},
        {"10 MiB text", R"({"AdditionalInfo":")" + std::string(10u << 20, 'x') + R"(","Data":[3,1]})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        test::DriveFolder folder;
        folder.WritePrefs({{"meta", text}, {"HAS_FIRST_SESSION", "1"}});
        const auto run = folder.Run("step 2\nlook\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json errors = run.LastLook()["errors"];
        EXPECT_EQ(errors.size(), 2u) << errors;  // the parse failure, then the read error
        EXPECT_TRUE(AllStartWith(errors, "[Error]")) << errors;
        json prefs = folder.Prefs();
        EXPECT_EQ(prefs.value("meta_reset_backup", ""), text);
        EXPECT_FALSE(prefs.contains("HAS_FIRST_SESSION"));
        EXPECT_TRUE(MetaModel::IsCleanTutorialSave(prefs.value("meta", ""))) << "a fresh school";

        for (int launch = 1; launch <= 2; ++launch) {
            const auto again = folder.Run("step 1\n");
            ASSERT_EQ(again.exitCode, 0) << again.err;
            prefs = folder.Prefs();
            EXPECT_EQ(prefs.value("meta_reset_backup", ""), text) << "after relaunch " << launch;
        }
    }
}

TEST(GameSaveDrive, TheRestoreAndResetSwitchesActOnTheSavedSchool) {
    const std::string saved = FinishedSchool(5);
    struct Case {
        std::string name;
        json prefs;
        std::string switches;
        int markAfter;            // the school saved after the run; 0 is a fresh school
        std::size_t warnings;     // fault lines in `errors`, each a warning
        std::string resetBackup;  // empty: none
    };
    const std::vector<Case> cases{
        {"restore with no backup keeps the save", {{"meta", saved}}, "--switch RESTORE_BACKUP", 5, 1, ""},
        {"restore loads the backup",
         {{"meta", saved}, {"meta_backup", FinishedSchool(8)}},
         "--switch RESTORE_BACKUP",
         8,
         0,
         ""},
        {"reset starts over and keeps the old school", {{"meta", saved}}, "--switch RESET_SAVE", 0, 0, saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::DriveFolder folder;
        folder.WritePrefs(c.prefs);
        const auto run = folder.Run("step 2\nlook\n", c.switches);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json errors = run.LastLook()["errors"];
        EXPECT_EQ(errors.size(), c.warnings) << errors;
        EXPECT_TRUE(AllStartWith(errors, "[Warning]")) << errors;
        const json prefs = folder.Prefs();
        EXPECT_EQ(MarkOf(prefs, "meta"), c.markAfter);
        EXPECT_EQ(prefs.value("meta_reset_backup", ""), c.resetBackup);
    }
}

}  // namespace
}  // namespace vh
