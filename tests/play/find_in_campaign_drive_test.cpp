// Asking where a piece drops takes the running game to the campaign's level map at that piece's level, over the
// map's own opening at the current level; the backpack the question was asked from closes on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "balance/data/game_balance.h"
#include "balance/battle/battle_balance.h"
#include "core/framework/models.h"
#include "school_client/components/items_component.h"
#include "school_client/model/meta_model.h"
#include "school_model/meta/items_component_base.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/map/level_selection.h"
#include "support/game/drive_session.h"
#include "support/game/driven_game.h"

namespace vh {
namespace {

using nlohmann::json;

TEST(FindInCampaignDrive, FindingAPieceOfALaterLocationOpensTheMapOnThatLocation) {
    test::DriveFolder folder;
    test::DrivenGame game{folder.Data().string()};
    ASSERT_TRUE(game.Running());
    game.Send("step 2");
    const auto meta = Models::Get<MetaModel>();
    ASSERT_NE(meta, nullptr);
    const auto items = meta->Get<ItemsComponent>();
    ASSERT_NE(items, nullptr);
    const BattleBalance* campaign = GameBalance::Battle();
    ASSERT_NE(campaign, nullptr);
    const int level = campaign->GetAbsoluteLevel(1, 3);  // the third level of the second location
    const ItemLocationInfo place(level, 1);
    ASSERT_EQ(place.Location, 1);

    // The backpack is where a player asks.
    ASSERT_EQ(game.Send("open InventoryUI")["ok"], true);
    const auto shown = [&game](const std::string& screen) {
        const json screens = game.Send("look")["screens"];
        return std::ranges::find(screens, json(screen)) != screens.end();
    };
    ASSERT_TRUE(shown("InventoryUI"));

    items->FindItem(place);
    game.Send("step 1");
    EXPECT_FALSE(shown("InventoryUI")) << "the switch into the fight closes the school's windows";
    const json look = game.Send("look");
    EXPECT_EQ(look["errors"], json::array()) << look["errors"];
    battle_view::LevelSelection* map = battle_view::BattleUIController::Instance().LevelMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsOpened());
    EXPECT_EQ(map->OpenStrip(), map->Strip(1)) << "the piece's location, not the current one";
}

}  // namespace
}  // namespace vh
