#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/framework/models.h"
#include "school_client/model/meta_model.h"
#include "support/engine/temp_folder.h"
#include "support/game/drive_run.h"
#include "support/game/driven_game.h"

namespace vh::test {

/// A new school in the running game, moved by the driver's commands in this process: started two seconds in, with
/// its school model at hand for what a test sets up before it taps.
class DrivenSchoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<DrivenGame>(folder.Path());
        ASSERT_TRUE(game->Running());
        game->Send("step 2");
        meta = Models::Get<MetaModel>();
        ASSERT_NE(meta, nullptr);
    }
    /// A tap at the centre of a `look` rectangle.
    void Tap(const nlohmann::json& rect) { game->Send(TapCommand(rect)); }
    /// What the game shows after `seconds` more.
    nlohmann::json Look(double seconds) {
        game->Send("step " + std::to_string(seconds));
        return game->Send("look");
    }
    /// Closes the new school's welcome of each student, which stands over the school until it is closed.
    void CloseWelcome() {
        for (int i = 0; i < 8; ++i) {
            const auto close = FindByPath(Look(2)["buttons"], "CongratulationsUI", "Close");
            if (!close) {
                return;
            }
            Tap((*close)["rect"]);
        }
    }

    TempFolder folder;
    std::unique_ptr<DrivenGame> game;
    std::shared_ptr<MetaModel> meta;
};

}  // namespace vh::test
