/*
 * Tests how widgets are copied from templates, parked and handed out again, and how projectiles
 * are let go. Prefabs maps a class name to one or more template names, and Pool keeps idle copies
 * by class, falling back on Prefabs when no parked copy will do. Both work through static calls on
 * an installed world, so the fixture installs and resets them around each test. The projectile
 * lists are static as well, and their test ends with them empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/pool.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/catalogue/projectiles_pool.h"
#include "presentation/gui/close_window_button.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

// Prefabs and Pool are given the addresses of members of this fixture, so both are reset in
// TearDown, before those members are destroyed.
class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        Prefabs::Install(&world, &templates);
        // Ties the class name to the template "widget" of the test fixtures; without such an entry
        // the pool has nothing to copy for the class.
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
    // Parking switches the widget's node off, and the Pop calls above switched it on.
    EXPECT_FALSE(second->GetNode().ActiveSelf());
    // The last one parked comes out first. It comes out once, since the refused push did not add a
    // second entry for it.
    EXPECT_EQ(Pool::Pop<ScreenSpaceButton>(&screen), second);

    const std::size_t nodes = world.NodeCount();
    // Takes the one widget still parked, so that the next call meets an empty pool. The node count
    // was noted before it, and the growth checked below comes from the new copy.
    Pool::Pop<ScreenSpaceButton>(&screen);
    auto* made = Pool::Pop<ScreenSpaceButton>(&screen);  // the pool is empty: a new copy
    EXPECT_TRUE(made);
    EXPECT_GT(world.NodeCount(), nodes);
}

TEST_F(Pools, PopPlacesAParkedItemAndBadRequestsAreLoggedNotObeyed) {
    Node& screen = world.CreateRoot("Screen");
    // The second argument decides whether the widget is handed out active, and it holds for a new
    // copy as well as for a parked one.
    auto* made = Pool::Pop<ScreenSpaceButton>(&screen, false);  // nothing parked: a new inactive copy
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->GetNode().ActiveSelf());

    // Gives the widget a position and scale of its own, so that the checks below can show that the
    // next user gets it at position 0 and scale 1.
    made->GetNode().SetLocalPosition(glm::vec3(5.0f, 6.0f, 0.0f));
    made->GetNode().SetLocalScale(glm::vec3(2.0f));
    Pool::PushToPool(made);
    Node& other = world.CreateRoot("Other");
    auto* again = Pool::Pop<ScreenSpaceButton>(&other, false);
    EXPECT_EQ(again, made);
    EXPECT_EQ(again->GetNode().Parent(), &other);
    EXPECT_FALSE(again->GetNode().ActiveSelf());
    EXPECT_EQ(again->GetNode().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(again->GetNode().LocalScale(), glm::vec3(1.0f));

    Pool::PushToPool<ScreenSpaceButton>(nullptr);
    Pool::Spawn<CloseWindowButton>(3);  // a class with no template
    // Comparing the whole log also shows that the steps above, including the Pop from an empty
    // pool, wrote nothing.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Error]: Trying to push null obj",
                                                     "[Error]: There is no prefab of type CloseWindowButton"}));
    EXPECT_EQ(Pool::IdleCount<ScreenSpaceButton>(), 0u);
    EXPECT_EQ(Pool::IdleCount<CloseWindowButton>(), 0u);
}

TEST_F(Pools, TheCatalogueDropsMissingTemplatesAndKeepsEveryTemplateOfAClassInOrder) {
    // The fixture has already added "widget". Starting over keeps that entry out of the list read
    // from the catalogue.
    Prefabs::Reset();
    Prefabs::Install(&world, &templates);
    Prefabs::Init(std::string(VH_SOURCE_DIR) + "/tests/presentation/fixtures/catalogue");
    EXPECT_TRUE(Prefabs::IsInitialized());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[Error]: Prefabs asset has null entries"});
    // Order matters here, since a copy asked for without a predicate is made from the first name
    // in this list.
    EXPECT_EQ(Prefabs::LoadAllPrefabNames("ScreenSpaceButton"), (std::vector<std::string>{"widget", "widget_wide"}));
    EXPECT_FALSE(Prefabs::Has("Lost"));
    auto* copy = Prefabs::CopyPrefab<ScreenSpaceButton>(nullptr, "", true);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetNode().Name(), "Widget");  // the first listed
    Prefabs::Init("/nonexistent");                // read once: a second call changes nothing
    EXPECT_TRUE(Prefabs::Has("ScreenSpaceButton"));
}

TEST_F(Pools, TemplatesAreReadWithoutCopiesAndAPredicatePicksAmongThemForCopiesAndPools) {
    Prefabs::Add("ScreenSpaceButton", "widget_wide");
    const std::size_t sceneObjects = world.NodeCount();
    // Tells the two templates apart by their rectangle: wider than 300 is wide. A button without a
    // rectangle counts as not wide.
    const auto wide = [](const ScreenSpaceButton& button) {
        const auto* rect = button.GetNode().GetComponent<RectTransform>();
        return rect && rect->SizeDelta().x > 300.0f;
    };
    const auto all = Prefabs::LoadAllPrefabs<ScreenSpaceButton>();
    ASSERT_EQ(all.size(), 2u);
    // The same pointer comes back on a second read, so callers share one template object and must
    // not treat it as a copy of their own.
    EXPECT_EQ(Prefabs::LoadPrefab<ScreenSpaceButton>(), all[0]);
    EXPECT_EQ(all[0]->GetNode().Name(), "Widget");
    EXPECT_EQ(Prefabs::LoadPrefab<ScreenSpaceButton>(wide), all[1]);
    EXPECT_EQ(Prefabs::LoadPrefab<ScreenSpaceButton>([](const ScreenSpaceButton&) { return false; }), nullptr);
    // A class without a template answers null and logs nothing, as the check at the end shows;
    // Spawn logs an error in the same situation.
    EXPECT_EQ(Prefabs::LoadPrefab<CloseWindowButton>(), nullptr);
    EXPECT_EQ(world.NodeCount(), sceneObjects);  // reading templates makes nothing in the scene

    Node& screen = world.CreateRoot("Screen");
    auto* named = Prefabs::CopyPrefab<ScreenSpaceButton>(wide, &screen, "Offer", false);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->GetNode().Name(), "Offer");
    EXPECT_FALSE(named->GetNode().ActiveSelf());
    EXPECT_EQ(named->GetNode().Parent(), &screen);
    EXPECT_NE(&named->GetNode(), &all[1]->GetNode());  // a copy; the template stays as it was

    // The entry is found by exact class, made only when asked to.
    EXPECT_EQ(Pool::GetPoolEntry<ScreenSpaceButton>(false), nullptr);
    // Both copies are made from "widget_wide", yet they are parked under the class. One entry can
    // hold copies of different templates, which is why Pop takes a predicate too.
    Pool::Spawn<ScreenSpaceButton>(2, wide);
    PoolEntry* entry = Pool::GetPoolEntry<ScreenSpaceButton>(false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Type, std::type_index(typeid(ScreenSpaceButton)));
    EXPECT_EQ(entry->Parent()->Name(), "ScreenSpaceButton");
    EXPECT_EQ(entry->IdleCount(), 2u);
    auto* popped = Pool::Pop<ScreenSpaceButton>(&screen, true, wide);
    ASSERT_TRUE(popped);
    EXPECT_EQ(popped->GetNode().Name(), "WideWidget");
    // No parked copy satisfies this one: a new copy of the first template that does, the parked ones untouched.
    const auto narrow = [&](const ScreenSpaceButton& button) { return !wide(button); };
    auto* made = Pool::Pop<ScreenSpaceButton>(&screen, true, narrow);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetNode().Name(), "Widget");
    // Two were parked and the wide Pop took one. The narrow Pop made its own copy, so one wide
    // button is still idle.
    EXPECT_EQ(entry->IdleCount(), 1u);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// Fills the static lists with three projectiles: one in flight, one idle, and one whose node is
// already gone. The first two hold a connection to a signal, which stands for the event that would
// return them.
TEST(ProjectilesPool, ClearingTakesEveryProjectileOutOfFlightAndLetsItGo) {
    World world;
    Signal<> switchedOff;
    int returned = 0;
    Node& inFlight = world.CreateRoot("Bullet");
    Node& idle = world.CreateRoot("Shell");
    Node& gone = world.CreateRoot("Spent");
    ProjectilesPool::UsedProjectiles().push_back({Ref<Node>(&inFlight), switchedOff.Connect([&] { ++returned; })});
    ProjectilesPool::Projectiles().push_back({Ref<Node>(&idle), switchedOff.Connect([&] { ++returned; })});
    ProjectilesPool::Projectiles().push_back({Ref<Node>(&gone), Connection()});
    gone.Destroy();
    // Destroy only marks a node, and the flush removes it. After this the third entry refers to an
    // object that no longer exists when Clear runs.
    world.FlushDestroyed();

    test::LogCapture log;
    ProjectilesPool::Clear();
    EXPECT_TRUE(ProjectilesPool::Projectiles().empty());
    EXPECT_TRUE(ProjectilesPool::UsedProjectiles().empty());
    // Fired after Clear to show that the handlers are disconnected. One still connected would
    // raise the counter.
    switchedOff();
    EXPECT_EQ(returned, 0) << "the return handlers are let go";
    EXPECT_TRUE(inFlight.IsDestroying());
    EXPECT_TRUE(idle.IsDestroying());
    // Clear has marked the nodes for destruction; they leave the world at this flush, so the
    // lookups by name come after it.
    world.FlushDestroyed();
    EXPECT_EQ(world.FindRoot("Bullet"), nullptr);
    EXPECT_EQ(world.FindRoot("Shell"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "an object already gone is passed over";

    ProjectilesPool::Clear();  // empty lists: nothing to do, nothing fails
}

}  // namespace
}  // namespace vh
