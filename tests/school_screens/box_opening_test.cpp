#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/catalogue/pool.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "presentation/gui/window_back.h"
#include "school_screens/box_opening/box_opening_ui.h"
#include "school_screens/box_opening/congratulations_lights.h"
#include "school_screens/rewards/level_rewards.h"
#include "school_screens/rewards/reward_container.h"
#include "support/game/app_fixture.h"
#include "support/game/shipped_screens.h"
#include "support/rules/equipment_balance.h"

// The box reveal, made from its shipped template and stepped a frame at a time: every step starts on the completion
// of the one before, a close request skips ahead instead of closing, and an empty reveal never hangs.

namespace vh {
namespace {

using State = BoxOpeningUI::State;

class BoxReveal : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        test::AddEquipmentRows(balance);
        BoxItemConfig box;
        box._id = 1;
        box._name = "item_box_daily";
        box._token = "box_daily";
        balance.Balance()._items->Boxes.push_back(box);
        test::UseShippedCatalogue(world, templates, SceneType::Main);
        Pool::Install(&world);
        Node& root = test::AddScreensRoot(world, "Main UI");
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
        window = GameGUI::Get<BoxOpeningUI>();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        Pool::Reset();
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
        AppFixture::TearDown();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameGUI::UpdateMe(1.0f / 60.0f);  // the application's update, which runs before the tweens
            world.Tick(1.0 / 60.0);
        }
    }
    static ItemData Box(int left) {
        ItemData box(ItemType::Box, 1);
        box.Count = static_cast<uint8_t>(left);
        return box;
    }
    static std::vector<Reward> ThreeRewards() {
        return {Reward(CurrencyType::Soft, 10), Reward(CurrencyType::Hard, 2), Reward(CurrencyType::Food, 30)};
    }

    test::SchoolBalance balance;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    BoxOpeningUI* window = nullptr;
};

TEST_F(BoxReveal, EachStepStartsWhenTheOneBeforeCompletes) {
    window->Open(Box(2), ThreeRewards());
    EXPECT_EQ(window->CurrentState(), State::ShakingBox);
    Frames(59);
    EXPECT_EQ(window->CurrentState(), State::ShakingBox);
    Frames(2);  // 1.0 s: the shake is over
    EXPECT_EQ(window->CurrentState(), State::PlayingOpening);
    EXPECT_FALSE(window->OpenedSpriteShown());
    Frames(4);
    EXPECT_FALSE(window->OpenedSpriteShown());
    Frames(3);  // 0.1 s into the opening
    EXPECT_TRUE(window->OpenedSpriteShown());
    EXPECT_FALSE(window->FlashShown());  // it showed for one frame only
    Frames(53);  // 2.0 s: the rewards canvas is in
    EXPECT_EQ(window->CurrentState(), State::PlayingRewards);
    Frames(40);  // 0.2 x 2 + 0.3 = 0.7 s for the three cells
    EXPECT_EQ(window->CurrentState(), State::PlayingRewards);
    Frames(4);
    EXPECT_EQ(window->CurrentState(), State::PlayingInfoAndButtons);
    EXPECT_TRUE(window->OneMoreButton()->GetNode().ActiveInHierarchy());
    Frames(62);  // the info line fades in over 1 s
    EXPECT_EQ(window->CurrentState(), State::Played);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

TEST_F(BoxReveal, CloseRequestsSkipToTheOpeningThenToTheEndThenClose) {
    window->Open(Box(2), ThreeRewards());
    Frames(20);
    window->Close();  // during the shake
    EXPECT_EQ(window->CurrentState(), State::PlayingOpening);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_TRUE(window->FlashShown());
    EXPECT_EQ(window->Lights()->Lights().size(), 7u);  // the template's one ray, copied up to the count
    window->Close();
    EXPECT_EQ(window->CurrentState(), State::Played);
    for (const Ref<RewardContainer>& cell : window->Rewards()->Containers()) {
        EXPECT_FLOAT_EQ(cell->GetNode().LocalScale().x, 1.0f);
    }
    EXPECT_TRUE(window->IsOpened());
    window->Close();
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

TEST_F(BoxReveal, TheBackIgnoresTapsForTwoSecondsAfterEveryOpen) {
    window->Open(Box(2), ThreeRewards());
    Frames(114);  // 1.9 s
    EXPECT_FALSE(window->Back()->Enabled());
    Frames(12);  // 2.1 s
    ASSERT_TRUE(window->Back()->Enabled());
    window->Back()->OnShortPress();  // a close request like the button's
    EXPECT_EQ(window->CurrentState(), State::Played);
    EXPECT_TRUE(window->IsOpened());

    // One more: the sequence starts over in the open window, and the back waits again.
    std::vector<int> asked;
    BoxOpeningUI::OpenBoxEvent().Connect([&](const ItemData& box) { asked.push_back(box.Id); });
    window->OneMoreButton()->OnClick();
    EXPECT_EQ(asked, std::vector<int>{1});
    window->Open(Box(1), ThreeRewards());
    EXPECT_EQ(window->CurrentState(), State::ShakingBox);
    EXPECT_FALSE(window->Back()->Enabled());
    EXPECT_TRUE(window->IsOpened());
}

TEST_F(BoxReveal, TheLastBoxHidesOneMoreAndEndsRightAfterTheLastCell) {
    window->Open(Box(0), ThreeRewards());
    EXPECT_FALSE(window->OneMoreButton()->GetNode().ActiveSelf());
    Frames(120 + 44);
    EXPECT_EQ(window->CurrentState(), State::Played);
}

TEST_F(BoxReveal, ARevealWithNoRewardsPassesTheRewardStepAndCloses) {
    window->Open(Box(2), {});
    Frames(125);
    EXPECT_EQ(window->CurrentState(), State::PlayingInfoAndButtons);
    Frames(62);
    EXPECT_EQ(window->CurrentState(), State::Played);

    window->Open(Box(2), {Reward::FromStr("item_equip_10001")});  // a nothing item: drawn as no cell
    EXPECT_EQ(window->Rewards()->RewardsCount(), 0);
    window->Close();
    window->Close();
    EXPECT_EQ(window->CurrentState(), State::Played);
    window->Close();
    EXPECT_FALSE(window->IsOpened());
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

}  // namespace
}  // namespace vh
