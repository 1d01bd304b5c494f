#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/devtools/cheats.h"
#include "app/loading/loader_model.h"
#include "app/managers/game_scenes_manager.h"
#include "app/save/game_save.h"
#include "core/framework/static_state.h"
#include "engine/platform/preferences.h"
#include "presentation/settings/game_prefs.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/player_settings.h"
#include "support/engine/temp_folder.h"
#include "support/rules/log_capture.h"

namespace vh::test {

/// A fresh run of the game's shell: game-wide state reset and the preferences on a data folder of their own.
/// Relaunch() closes the store and opens it again on the same folder, as a new run of the program does.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        NewRun();
        OpenPrefs();
    }
    void TearDown() override {
        GamePrefs::Install(nullptr);
        prefs.reset();
        NewRun();
    }

    static void NewRun() {
        ResetStaticState();
        PlayerSettings::Reset();
        GameSave::Reset();
        GameSettings::Reset();
        GameScenesManager::Reset();
        Cheats::Reset();
        LoaderServices::Current() = {};
        PlayerSettings::SetSystemLanguage("en");
    }

    void OpenPrefs() {
        std::string refusal;
        prefs = Preferences::Open(folder.Path(), &refusal);
        ASSERT_TRUE(prefs) << refusal;
        GamePrefs::Install(prefs.get());
    }

    /// What is on disk now, as a new run reads it.
    void Relaunch() {
        GamePrefs::Install(nullptr);
        prefs.reset();
        NewRun();
        OpenPrefs();
    }

    [[nodiscard]] std::string Text(std::string_view key) const { return prefs->GetText(key); }

    /// The error and warning lines logged so far.
    [[nodiscard]] std::vector<std::string> Problems() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines()) {
            if (line.starts_with("[Error]") || line.starts_with("[Warning]")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    LogCapture log;
    TempFolder folder;
    std::unique_ptr<Preferences> prefs;
};

}  // namespace vh::test
