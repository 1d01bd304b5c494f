/*
 * Collects currency over the real school HUD and follows the icons that fly from the point of
 * collection to the currency's counter. The tests pin how many icons fly, when they appear and
 * land, how long the counter's number is held back, and that landed icons return to the pool they
 * came from. Time passes only through Count, inherited from the HUD fixture, so a test can stop
 * just before and just after a landing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "presentation/catalogue/pool.h"
#include "school_model/meta/game_data.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/icons/resource_bubble_ui.h"
#include "school_screens/icons/resource_bubbles_container.h"
#include "school_screens/school_hud_fixture.h"

namespace vh {
namespace {

/// The shipped flying icons over the shipped HUD.
class ResourceBubbles : public test::SchoolHudTest {
protected:
    void SetUp() override {
        test::SchoolHudTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        container = GameGUI::Get<ResourceBubblesContainer>();
        ASSERT_NE(container, nullptr);
        notices = GameGUI::Get<NotificationBubbles>();
        ASSERT_NE(notices, nullptr);
    }
    /// What the school does when the player collects: the amount is added, the counters are told, the icons fly.
    void Collect(CurrencyType type, int amount) {
        // No time is counted between the three steps, so the counter still shows the old number
        // when Show starts to hold it.
        meta->Data().AddCurrency(type, amount, CurrencySource::Earned);
        CurrencyChanged();
        container->Show(kFrom, type, amount);
    }
    // Returns plain pointers in a list of its own, so a list taken before the landing can still be
    // read after the container has let the icons go to the pool.
    [[nodiscard]] std::vector<ResourceBubbleUI*> Flying() const {
        std::vector<ResourceBubbleUI*> flying;
        for (const Ref<ResourceBubbleUI>& bubble : container->Bubbles()) {
            flying.push_back(bubble.Get());
        }
        return flying;
    }

    static constexpr glm::vec2 kFrom{640.0f, 300.0f};
    ResourceBubblesContainer* container = nullptr;
    NotificationBubbles* notices = nullptr;
};

TEST_F(ResourceBubbles, OneIconStandsForConversionUnitsWithinOneAndMax) {
    struct Case {
        int count, conversion, max, icons;
    };
    // The division rounds down, so 35 over 10 gives 3. The result is capped by the maximum, as
    // 1000 becomes 10, and then raised to at least one: 1 over 10 still gives an icon, and so does
    // a maximum of 0.
    for (const Case& c : {Case{1000, 1, 10, 10}, Case{1, 10, 10, 1}, Case{35, 10, 10, 3}, Case{7, 1, 10, 7},
                          Case{5, 0, 10, 1} /* no division by zero */, Case{5, 1, 0, 1}}) {
        ResourceBubbleSetup setup;
        setup.Conversion = c.conversion;
        setup.Max = c.max;
        EXPECT_EQ(ResourceBubblesContainer::IconsCount(setup, c.count), c.icons)
            << c.count << " over " << c.conversion << ", at most " << c.max;
    }
}

TEST_F(ResourceBubbles, TenIconsStartApartAndTheCounterCountsWhenTheFirstLands) {
    // The counts and times below rest on these two values: 1000 over 1, capped at 10, gives ten
    // icons.
    ASSERT_EQ(container->Setup(CurrencyType::Food)->Conversion, 1);
    ASSERT_EQ(container->Setup(CurrencyType::Food)->Max, 10);
    MetaHUDCurrency& food = Counter(CurrencyType::Food);
    const int before = food.Value();
    Collect(CurrencyType::Food, 1000);
    const int after = meta->Data().GetCurrency(CurrencyType::Food);
    ASSERT_GT(after, before);

    const auto icons = Flying();
    ASSERT_EQ(icons.size(), 10u);
    EXPECT_TRUE(container->GetNode().ActiveSelf());
    EXPECT_TRUE(hud->IsRedrawPaused());
    ASSERT_EQ(notices->ActiveCount(), 1u);
    for (ResourceBubbleUI* icon : icons) {
        EXPECT_EQ(icon->SpriteName(), "food");
        EXPECT_LE(glm::distance(icon->SpreadPosition(), kFrom), 20.0f + 1e-3f) << "spread within the range";
    }

    // Icon i shows at i x 0.08 s; the first lands at 0.8 s and only then does the counter move.
    for (int frame = 1; frame <= 47; ++frame) {
        // 47 frames end at 0.783 s, the last whole frame before the first landing at 0.8 s.
        Count(1.0f / 60.0f);
        const float t = static_cast<float>(frame) / 60.0f;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const float starts = static_cast<float>(i) * 0.08f;
            // The frame in which an icon is due is not checked, since rounding could decide it
            // either way. Icon 3 is due at 0.24 s: it must be hidden at frame 14 (0.233 s) and
            // shown at frame 16 (0.267 s), while frame 15 is passed over.
            if (t < starts - 1e-4f || t > starts + 1.0f / 60.0f + 1e-4f) {
                EXPECT_EQ(icons[i]->GetNode().ActiveSelf(), t > starts) << "icon " << i << " at " << t;
            }
        }
        EXPECT_EQ(food.Value(), before) << "held while the icons fly, at " << t;
    }
    Count(2.0f / 60.0f);  // 0.817 s: the first has landed
    // The second icon lands at 0.88 s, so only one is gone.
    EXPECT_EQ(Flying().size(), 9u);
    EXPECT_FALSE(hud->IsRedrawPaused());
    EXPECT_GT(food.Value(), before) << "counting from the first landing";
    EXPECT_LT(food.Value(), after);

    // This reaches 1.817 s, past the last landing at 1.52 s and the end of the count at 1.8 s.
    Count(1.0f);  // the last lands at 0.8 + 9 x 0.08 s; the count ends a second after the first landed
    EXPECT_TRUE(Flying().empty());
    EXPECT_FALSE(container->GetNode().ActiveSelf()) << "inactive once nothing flies";
    EXPECT_EQ(food.Value(), after);
    for (ResourceBubbleUI* icon : icons) {
        EXPECT_FALSE(icon->IsFlying());
        EXPECT_EQ(glm::distance(icon->ScreenPosition(), icon->TargetPosition()), 0.0f) << "landed on the counter";
    }
}

TEST_F(ResourceBubbles, IconsComeFromThePoolAndGoBackToIt) {
    ASSERT_EQ(Pool::IdleCount<ResourceBubbleUI>(), 30u) << "pre-spawned";
    Collect(CurrencyType::Food, 10);
    const auto first = Flying();
    EXPECT_EQ(Pool::IdleCount<ResourceBubbleUI>(), 20u);
    // Ten icons have all landed after 1.52 s, so two seconds are enough for a whole collection.
    Count(2.0f);
    EXPECT_EQ(Pool::IdleCount<ResourceBubbleUI>(), 30u);

    // The same icons fly again; four collections at once need more than the pool holds, and it grows by copies.
    Collect(CurrencyType::Food, 10);
    const auto again = Flying();
    // Compared as sets, because the pool may hand the same icons out in another order.
    EXPECT_EQ(std::set<ResourceBubbleUI*>(first.begin(), first.end()),
              std::set<ResourceBubbleUI*>(again.begin(), again.end()));
    for (int i = 0; i < 3; ++i) {
        Collect(CurrencyType::Food, 10);
    }
    // Four times ten icons are in the air: the 30 idle ones and ten new copies, which the pool
    // keeps afterwards.
    EXPECT_EQ(Flying().size(), 40u);
    EXPECT_EQ(Pool::IdleCount<ResourceBubbleUI>(), 0u);
    Count(2.0f);
    EXPECT_EQ(Pool::IdleCount<ResourceBubbleUI>(), 40u);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ResourceBubbles, NothingFliesForNoAmountOrACurrencyWithoutASetup) {
    container->Show(CurrencyType::Food, 0, true);
    container->Show(kFrom, CurrencyType::Food, -5);
    container->Show(kFrom, CurrencyType::AidKit, 100);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(notices->ActiveCount(), 0u) << "no floating number either";
    EXPECT_FALSE(hud->IsRedrawPaused()) << "the counters are not held";
}

TEST_F(ResourceBubbles, TheSchoolsCollectionsReachTheIcons) {
    ResourceBubblesContainer::ConnectScreens();
    // The test does not call Show itself, so the icons can only come through the connection made
    // above.
    meta->OnResourceCollected(CurrencyType::Soft, 25);
    EXPECT_EQ(Flying().size(), 10u);
    EXPECT_EQ(notices->ActiveCount(), 1u);
}

}  // namespace
}  // namespace vh
