// The battle screens that play does not open, reached through the driver's own `open`: the location list with its
// buttons (open, shut and not built yet) leading to the level map, the pre-fight preview with both sides' power and
// the price, and the level card of the level to play now against a later one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <fmt/format.h>

#include "battle/battle_data.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/battle_view/dormant/battle_preview.h"
#include "school_screens/battle_view/map/dormant/level_card.h"
#include "support/engine/temp_folder.h"
#include "support/game/drive_run.h"
#include "support/game/driven_game.h"

namespace vh {
namespace {

using nlohmann::json;
using test::FindEndingWith;

// Gives the middle of an [x, y, width, height] rectangle as the "x y" text that a tap command
// takes: [100, 40, 60, 20] becomes "130 50".
std::string Centre(const json& rect) {
    return fmt::format("{} {}", rect[0].get<float>() + rect[2].get<float>() / 2,
                       rect[1].get<float>() + rect[3].get<float>() / 2);
}

std::string Text(const json& look, const std::string& ending) {
    const auto label = FindEndingWith(look["labels"], ending);
    return label ? (*label)["text"].get<std::string>() : std::string("<none>");
}

// Each test gets its own fixture, so its own empty folder and its own game: nothing one test opens
// or taps carries over to the next. The expectations about level 1 rest on that.
class BattlePrototypesDrive : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests may use the game without
    // checking it again.
    void SetUp() override {
        game = std::make_unique<test::DrivenGame>(folder.Path());
        ASSERT_TRUE(game->Running());
        game->Send("step 2");
    }
    // Every look doubles as a check: errors or an overflowing label fail the test, but without
    // stopping it, so the caller still gets the look to examine.
    json Look() {
        json look = game->Send("look");
        EXPECT_EQ(look["errors"], json::array()) << look["errors"];
        for (const json& label : look["labels"]) {
            EXPECT_FALSE(label["overflow"].get<bool>()) << label;
        }
        return look;
    }

    // Declared before the game because members are destroyed in reverse order: the game goes
    // first, while its folder still exists.
    test::TempFolder folder;
    std::unique_ptr<test::DrivenGame> game;
};

TEST_F(BattlePrototypesDrive, TheLocationListOpensOnlyTheLocationsPlayedSoFarAndLeadsToTheirMap) {
    ASSERT_TRUE(game->Send("open LocationSelection")["ok"].get<bool>());
    game->Send("step 0.5");
    const json look = Look();
    // A new school plays level 1 of the first location; the later ones are shut, the fifth not built yet.
    EXPECT_EQ(Text(look, "Locations/Location1/Unlocked/LevelText"), "Level: 1/12");
    const struct {
        int button;
        std::string shut;
    } rows[] = {{2, "Locked"}, {4, "Locked"}, {5, "Coming soon!"}};
    for (const auto& row : rows) {
        const std::string button = fmt::format("Locations/Location{}", row.button);
        EXPECT_EQ(Text(look, button + "/Locked/LockedText"), row.shut) << button;
        // The match is on the end of the path, so only the location's own button would count, not
        // one nested inside it.
        EXPECT_FALSE(FindEndingWith(look["buttons"], button)) << "a shut location takes no tap: " << button;
    }
    EXPECT_EQ(Text(look, "Location1/NamePlate/Name"), "Schoolyard");

    const auto first = FindEndingWith(look["buttons"], "Locations/Location1");
    ASSERT_TRUE(first) << "the location being played can be chosen";
    game->Send("tap " + Centre((*first)["rect"]));
    game->Send("step 3");
    const json map = Look();
    EXPECT_NE(map["screens"].dump().find("LevelSelection"), std::string::npos) << map["screens"];
}

TEST_F(BattlePrototypesDrive, ThePreviewShowsBothSidesPowerAndThePriceOfTheLevel) {
    ASSERT_TRUE(game->Send("open BattlePreview")["ok"].get<bool>());
    game->Send("step 0.5");
    const json look = Look();
    // The game runs inside the test's process, so the expected powers are read from the same
    // battle data instead of being written down as numbers.
    EXPECT_EQ(Text(look, "Body/TeamPower/Value"), std::to_string(battle::BattleData::GetTeamPower()));
    EXPECT_EQ(Text(look, "Body/EnemyPower/Value"), std::to_string(battle::BattleData::GetEnemyTeamPower()));
    EXPECT_GT(battle::BattleData::GetEnemyTeamPower(), 0) << "level 1 has an enemy side";
    const PVEProgress* level = battle::BattleData::GetCurrentPVELevel();
    ASSERT_NE(level, nullptr);
    const auto* preview = GameGUI::Get<battle_view::BattlePreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->CostText(), fmt::format("<sprite name=food> {}", level->Price)) << "the food mark, then the price";
    EXPECT_TRUE(FindEndingWith(look["buttons"], "Body/Play"));
}

TEST_F(BattlePrototypesDrive, TheCardOfTheLevelToPlayIsOpenAndALaterOneIsShut) {
    Node* root = GameGUI::MainSceneUIRoot();
    ASSERT_NE(root, nullptr);
    // Returns a reference to the component itself, because the check of Current() below compares
    // addresses.
    auto card = [&](int level) -> battle_view::LevelCard& {
        Node* node = Prefabs::CopyTemplate("battle/dormant/level_card", root, "LevelCard", true);
        EXPECT_NE(node, nullptr);
        auto* found = node->GetComponent<battle_view::LevelCard>();
        found->Init(level, 0, [] {});
        return *found;
    };
    battle_view::LevelCard& now = card(battle::BattleData::PVELevel());
    // Set up second on purpose to the check that follows: initialising a later level's card must
    // not replace the current one.
    battle_view::LevelCard& later = card(battle::BattleData::PVELevel() + 1);
    EXPECT_EQ(battle_view::LevelCard::Current(), &now);
    EXPECT_FALSE(now.LockedShown());
    EXPECT_TRUE(later.LockedShown());
    EXPECT_FALSE(later.PassedShown());
    EXPECT_EQ(now.Title(), "1 - 1");
    EXPECT_EQ(now.Name(), "Level 1");
    EXPECT_EQ(now.Description(), "Challenge 1");
    // The copy was made under the plain name "LevelCard"; the 2 is this card's level, one past
    // level 1.
    EXPECT_EQ(later.GetNode().Name(), "LevelCard_2");
    game->Send("step 0.5");
    // The result is dropped: this look is made for its own checks, with both cards drawn.
    Look();
}

}  // namespace
}  // namespace vh
