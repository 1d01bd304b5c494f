/*
 * Feeds lists of rewards to one real panel and reads back the cells it took from the pool. Each
 * draw replaces the cells of the draw before, so a test can use the same panel many times. The
 * rewards come either from the test's own list or, through UpdateData, from the reward that the
 * battle data holds for the opponent. PlayAnims then scales the cells in one after another, driven
 * by the world's ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/battle/campaign_rows.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/pool.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/inventory/item_cell_ui.h"
#include "school_screens/rewards/level_rewards.h"
#include "school_screens/rewards/reward_container.h"
#include "support/game/app_fixture.h"
#include "support/game/shipped_screens.h"
#include "support/rules/equipment_balance.h"

// The reward panel and its cells, made from their shipped templates: which rewards a panel draws and in what
// order, what each cell shows, what a fight against another school pays, and when the pop-in reports that it is
// done.

namespace vh {
namespace {

class RewardWidgets : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        test::AddEquipmentRows(balance);
        // The last unit row gets two stars, the number a unit cell without a count is later
        // expected to show.
        balance.Balance()._units->Prototypes.back().Stars = 2;
        test::UseShippedCatalogue(world, templates, SceneType::Main);
        // The pool needs its world before the panel draws, since the cells are taken from the
        // pool.
        Pool::Install(&world);
        Node& root = test::AddScreensRoot(world, "Main UI");
        Node* made = templates.Instantiate(world, "rewards/level_rewards", &root);
        ASSERT_NE(made, nullptr);
        panel = made->GetComponent<LevelRewards>();
        // The panel is made straight from its template and not through GameGUI, so the test calls
        // Init itself.
        panel->Init();
    }
    void TearDown() override {
        // What is reset here is static and would outlive the world, which is destroyed only after
        // TearDown returns.
        Pool::Reset();
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
        AppFixture::TearDown();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            world.Tick(1.0 / 60.0);
        }
    }

    // The value is the number of units. With 0 the cell shows the prototype's stars, with 3 it
    // shows "3".
    static Reward Unit(int value) {
        Reward reward(RewardType::Unit, "ann");
        reward.Value = value;
        return reward;
    }
    static std::vector<Reward> Rewards(int units, int items, int currencies) {
        std::vector<Reward> rewards;
        // Mixed up on purpose: the panel sorts by kind, whatever order the list has.
        for (int i = 0; i < currencies; ++i) {
            rewards.emplace_back(CurrencyType::Soft, 100 + i);
        }
        for (int i = 0; i < items; ++i) {
            rewards.push_back(Reward::FromStr("item_equip_" + std::to_string(1 + i)));
        }
        // Counts start at 1, so none of these units falls back to showing stars.
        for (int i = 0; i < units; ++i) {
            rewards.push_back(Unit(i + 1));
        }
        // Each list ends with a custom reward, which gets no cell: a list holding nothing else is
        // expected to draw an empty panel.
        rewards.push_back(Reward::FromStr("custom_3"));
        return rewards;
    }
    // Turns the cells into one letter each, so that a single comparison covers both their number
    // and their order. The letters are looked up by the numeric value of the reward's type, so the
    // string must follow the order of that enum; a unit, for example, has the value 2 and gives
    // "U".
    std::string Kinds() const {
        std::string kinds;
        for (const Ref<RewardContainer>& cell : panel->Containers()) {
            kinds += std::string(1, "NCUXI"[static_cast<int>(cell->GetReward().Type)]);
        }
        return kinds;
    }

    // Declared before the world and so destroyed after it: the balance rows outlive the nodes that
    // show them.
    test::SchoolBalance balance;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    LevelRewards* panel = nullptr;
};

TEST_F(RewardWidgets, ThePanelDrawsUnitsThenItemsThenCurrenciesAndALevelPreviewDropsOnlyCurrencies) {
    struct Case {
        int units, items, currencies;
        bool levelSelect;
        std::string shown;
    };
    // In a preview, one unit and one item leave room for two of the five currencies. Two units and
    // three items leave none, yet all five of those cells are drawn, so units and items are not
    // cut to shorten the row.
    for (const Case& c : std::vector<Case>{{2, 3, 2, true, "UUIII"},
                                           {1, 1, 5, true, "UICC"},
                                           {2, 3, 2, false, "UUIIICC"},
                                           {1, 1, 5, false, "UICCCCC"},
                                           {0, 0, 0, true, ""}}) {
        panel->DrawRewards(Rewards(c.units, c.items, c.currencies), c.levelSelect);
        EXPECT_EQ(Kinds(), c.shown) << c.units << " " << c.items << " " << c.currencies << " " << c.levelSelect;
        // The panel counts as opened even when its list gave no cells.
        EXPECT_TRUE(panel->IsOpened());
    }
    // Every redraw returned its cells: the pool never grows past the most cells shown at once plus its stock.
    const std::size_t idle = Pool::IdleCount<RewardContainer>();
    // The last case drew nothing, so the count above was taken with no cell in use. A cell lost on
    // the way would make it smaller, a needless copy larger.
    panel->DrawRewards(Rewards(2, 3, 2), false);
    panel->Clear();
    EXPECT_EQ(Pool::IdleCount<RewardContainer>(), idle);
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

TEST_F(RewardWidgets, EachCellShowsItsAmountStarsOrItem) {
    // The list is already in drawing order, so cell i shows reward i.
    panel->DrawRewards({Unit(0), Unit(3), Reward::FromStr("item_equip_2"), Reward(CurrencyType::Soft, 1500),
                        Reward(CurrencyType::Hard, 999)},
                       false);
    const auto& cells = panel->Containers();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_TRUE(cells[0]->StarsShown());  // no count: the prototype's stars
    EXPECT_EQ(cells[0]->Stars()->Count(), 2);
    EXPECT_FALSE(cells[0]->CountShown());
    EXPECT_FALSE(cells[1]->StarsShown());
    EXPECT_EQ(cells[1]->CountText(), "3");
    EXPECT_TRUE(cells[2]->ItemShown());
    EXPECT_EQ(cells[2]->CountText(), "1");  // a reward item's count of 0 still means one piece
    // Thousands are shortened to one decimal and a k, while 999 stays as it is.
    EXPECT_EQ(cells[3]->CountText(), "1.5k");
    EXPECT_EQ(cells[4]->CountText(), "999");
    EXPECT_TRUE(cells[4]->IconShown());

    // A Custom reward keeps the cell's drawing; a pooled cell drawn again shows nothing of its last reward.
    cells[4]->Init(Reward::FromStr("custom_1"));
    EXPECT_EQ(cells[4]->CountText(), "999");
    cells[2]->Init(Reward(CurrencyType::Soft, 5));
    EXPECT_FALSE(cells[2]->ItemShown());
    EXPECT_EQ(cells[2]->CountText(), "5");
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

TEST_F(RewardWidgets, AnUnknownUnitItemOrCurrencyDrawsThePlaceholderWithOneErrorLine) {
    panel->DrawRewards({Reward(RewardType::Unit, "nobody"), Reward::FromStr("item_equip_77"),
                        Reward(CurrencyType::None, 5)},
                       false);
    const auto& cells = panel->Containers();
    ASSERT_EQ(cells.size(), 3u);
    for (const Ref<RewardContainer>& cell : cells) {
        EXPECT_TRUE(cell->IconShown());
        EXPECT_FALSE(cell->CountShown());
        EXPECT_FALSE(cell->ItemShown());
    }
    // One line for each of the three rewards: a failed lookup does not stop the cells after it
    // from being drawn.
    EXPECT_EQ(log.Lines().size(), 3u) << ::testing::PrintToString(log.Lines());
    log.Clear();
}

TEST_F(RewardWidgets, AFightAgainstAnotherSchoolShowsWhatItsOpponentPaysAndNoOpponentShowsNothing) {
    const auto fight = Models::Add<battle::BattleModel>(std::make_shared<battle::BattleModel>());
    fight->Type = battle::BattleType::Assault;
    battle::BattleData::PVPReward = PveReward({Reward(CurrencyType::Soft, 300), Unit(1)});
    // UpdateData is handed no rewards and finds them through the registered fight and the static
    // reward. The currency stands first in that list and the unit is drawn first, so this way in
    // sorts the cells as well.
    panel->UpdateData(false, -1);
    EXPECT_EQ(Kinds(), "UC") << "the opponent's rewards, not a campaign level's";
    EXPECT_TRUE(panel->IsOpened());

    battle::BattleData::PVPReward.reset();
    // The panel still holds two cells from the draw before, so an empty result also shows that
    // they were taken away.
    panel->UpdateData(false, -1);
    EXPECT_EQ(Kinds(), "") << "with no opponent prepared the panel stays empty";
    // The registry of models is shared, so the fight is taken out again before the test ends.
    Models::Remove(fight);
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

TEST_F(RewardWidgets, ThePopInReportsOnceAfterTheLastCellAlsoWhenCompletedWhilePaused) {
    // One counter is for the whole pop-in and the other for single cells: three cells must give 1
    // and 3.
    int played = 0;
    int cellsPlayed = 0;
    LevelRewards::RewardAnimPlayed().Connect([&] { ++cellsPlayed; });
    panel->DrawRewards(Rewards(1, 1, 1), false).PlayAnims(0.0f, [&] { ++played; });
    const auto& cells = panel->Containers();
    Run(0.35);  // 0.2 s apart, 0.3 s each: the first is in, the second still growing, the third not begun
    EXPECT_FLOAT_EQ(cells[0]->GetNode().LocalScale().x, 1.0f);
    EXPECT_GT(cells[1]->GetNode().LocalScale().x, 0.0f);
    EXPECT_EQ(cells[2]->GetNode().LocalScale().x, 0.0f);
    EXPECT_EQ(played, 0);
    Run(0.3);  // 0.65 s: the last one still grows
    EXPECT_EQ(played, 0);
    // 0.75 s in all: the third cell began at 0.4 s and was done at 0.7 s.
    Run(0.1);
    EXPECT_EQ(played, 1);
    EXPECT_EQ(cellsPlayed, 3);

    panel->DrawRewards(Rewards(1, 1, 1), false).PlayAnims(0.0f, [&] { ++played; });
    panel->PauseAnims();
    // A second is longer than the whole 0.7 s pop-in, so it would have reported by now had the
    // pause not held it.
    Run(1.0);
    EXPECT_EQ(played, 1);
    // Completing needs no tick: the callback runs within the call, and the cells are at full size
    // straight after it.
    panel->CompleteAnims();
    EXPECT_EQ(played, 2);
    for (const Ref<RewardContainer>& cell : panel->Containers()) {
        EXPECT_FLOAT_EQ(cell->GetNode().LocalScale().x, 1.0f);
    }
    // Neither a second completion nor more time may report the same pop-in again.
    panel->CompleteAnims();
    Run(0.5);
    EXPECT_EQ(played, 2);
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

}  // namespace
}  // namespace vh
