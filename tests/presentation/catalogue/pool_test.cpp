#include <gtest/gtest.h>

#include <string>

#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "presentation/catalogue/pool.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/close_window_button.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        Prefabs::Install(&world, &templates);
        Prefabs::Add("ScreenSpaceButton", "widget");
        Pool::Install(&world);
    }
    void TearDown() override {
        Pool::Reset();
        Prefabs::Reset();
    }

    test::LogCapture log;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/tests/presentation/fixtures/templates"};
};

TEST_F(Pools, PopTakesTheLastParkedAndADoublePushIsRefused) {
    Node& screen = world.CreateRoot("Screen");
    Pool::Spawn<ScreenSpaceButton>(2);
    EXPECT_EQ(Pool::IdleCount<ScreenSpaceButton>(), 2u);

    auto* first = Pool::Pop<ScreenSpaceButton>(&screen);
    auto* second = Pool::Pop<ScreenSpaceButton>(&screen);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetNode().Parent(), &screen);
    EXPECT_TRUE(first->GetNode().ActiveSelf());
    EXPECT_EQ(Pool::IdleCount<ScreenSpaceButton>(), 0u);

    Pool::PushToPool(first);
    Pool::PushToPool(second);
    Pool::PushToPool(second);  // one widget, two owners: refused
    EXPECT_EQ(Pool::IdleCount<ScreenSpaceButton>(), 2u);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
    EXPECT_FALSE(second->GetNode().ActiveSelf());
    EXPECT_EQ(Pool::Pop<ScreenSpaceButton>(&screen), second);

    const std::size_t nodes = world.NodeCount();
    Pool::Pop<ScreenSpaceButton>(&screen);
    auto* made = Pool::Pop<ScreenSpaceButton>(&screen);  // the pool is empty: a new copy
    EXPECT_TRUE(made);
    EXPECT_GT(world.NodeCount(), nodes);
}

}  // namespace
}  // namespace vh
