#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "presentation/gui/game_gui.h"
#include "school_model/meta/game_data.h"
#include "support/game/campaign_screens.h"
#include "school_client/model/meta_model.h"
#include "support/engine/temp_folder.h"
#include "support/rules/log_capture.h"

namespace vh::test {

/// The game's whole shell on a data folder of its own, the tutorial skipped, run until its loader has finished;
/// the game-wide state is reset after each test.
class StartedGameTest : public ::testing::Test {
protected:
    /// Starts the shell on `setup` (its content and data folders and the tutorial switch filled in), runs `frames`
    /// frames and then on until the loader has finished. Call it through ASSERT_NO_FATAL_FAILURE.
    void StartGame(GameShell::Setup setup = {}, int frames = 90) {
        setup.assets = std::string(VH_SOURCE_DIR) + "/assets";
        setup.dataDir = folder.Path();
        setup.switches.emplace_back("SKIP_TUTORIAL", true);
        std::string error;
        shell = GameShell::Start(setup, &error);
        ASSERT_TRUE(shell) << error;
        Frames(frames);
        for (int more = 0; more < 1200 && !Loaded(); ++more) {
            Frames(1);
        }
        ASSERT_TRUE(Loaded());
        meta = Models::Get<MetaModel>();
        ASSERT_NE(meta, nullptr);
    }
    void TearDown() override {
        shell.reset();
        ResetStaticState();
        GameGUI::Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            shell->Frame();
        }
    }

    /// The team as it stands into the campaign level after `passed` ones, its food paid, from the battle button up
    /// to the round's start.
    ::testing::AssertionResult EnterCampaignLevelAfter(int passed) {
        meta->Data().PveLevel = passed;
        const PVEProgress* level = battle::BattleData::GetCurrentPVELevel();
        if (level == nullptr) {
            return ::testing::AssertionFailure() << "no campaign level after " << passed;
        }
        meta->Data().AddCurrency(CurrencyType::Food, level->Price, CurrencySource::Earned);
        return EnterCampaignFight(*meta, [this](int frames) { Frames(frames); });
    }

    test::TempFolder folder;
    test::LogCapture log;
    std::unique_ptr<GameShell> shell;
    std::shared_ptr<MetaModel> meta;

private:
    static bool Loaded() {
        const auto loader = Models::Get<LoaderModel>();
        return loader != nullptr && loader->State() == LoaderState::Finished;
    }
};

}  // namespace vh::test
