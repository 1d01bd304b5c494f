/*
 * Shows notification bubbles through a small scene built by hand: one window with one bubble whose
 * label and colour table the fixture fills in. Time has two sources that Frame moves together, the
 * seconds passed to UpdateMe, which age the bubbles, and the static clock Now, which tells whether
 * bubbles were asked for at the same moment. The tests cover a bubble's life and reuse, the
 * waiting of simultaneous bubbles, the shortcuts on GameGUI with their default position, and the
 * colour chosen for a type.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/framework/static_state.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/gui/game_gui.h"
#include "presentation/input/game_input.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class Bubbles : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        GameGUI::Reset();
        // The stagger is static state, so a wait left by an earlier test would otherwise delay
        // this test's first bubble.
        NotificationBubbleUI::ResetStagger();
        // The bubbles read the fixture's own clock, which stands still between frames; two calls
        // without a Frame between them therefore fall on the same moment.
        NotificationBubbleUI::Now = [this] { return now; };
        world.CreateRoot("EventSystem").AddComponent<UiSystem>().SetScreenSize({1280.0f, 720.0f});
        Node& root = world.CreateRoot("Meta UI");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        Node& window = root.CreateChild("Bubbles");
        window.AddComponent<RectTransform>();
        Node& bubble = window.CreateChild("Bubble");
        bubble.AddComponent<RectTransform>();
        Node& text = bubble.CreateChild("Text");
        auto& label = text.AddComponent<Label>();
        auto& ui = bubble.AddComponent<NotificationBubbleUI>();
        ui._text = Ref<Label>(&label);
        // Error is the one type with a colour row here; the colour test adds its other rows
        // itself.
        ui._configs = {*NotificationBubbleUI::TypeConfig::FromText("Error #FF0000")};
        bubbles = &window.AddComponent<NotificationBubbles>();
        // GameGUI goes on last, when the window it has to find already stands below the root.
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
    }
    void TearDown() override {
        // The clock lambda holds a pointer to this fixture, so it must be gone before the fixture
        // is.
        NotificationBubbleUI::Now = nullptr;
        GameGUI::Reset();
        ResetStaticState();
    }
    // The bubbles are updated before the clock moves, so during UpdateMe the clock still shows the
    // start of the frame.
    void Frame(float seconds = 1.0f / 60) {
        bubbles->UpdateMe(seconds);
        now += seconds;
    }

    World world;
    test::LogCapture log;
    NotificationBubbles* bubbles = nullptr;
    float now = 10.0f;
};

TEST_F(Bubbles, TheWindowIsOpenExactlyWhileABubbleLives) {
    EXPECT_TRUE(bubbles->IsClosed());
    NotificationBubbleUI* bubble = bubbles->ShowBubble("+5", glm::vec2(100, 100));
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Text(), "+5");  // no token: unchanged
    EXPECT_TRUE(bubbles->IsOpened());
    EXPECT_TRUE(BaseWindow::Stack().empty());  // bubbles leave the stack as it is
    Frame(1.0f);
    EXPECT_TRUE(bubbles->IsOpened());
    Frame(0.25f);  // past its 1.2 s: retired, and the window closes in the same update
    EXPECT_EQ(bubbles->ActiveCount(), 0u);
    EXPECT_TRUE(bubbles->IsClosed());
    EXPECT_EQ(bubbles->ShowBubble("again", glm::vec2(0, 0)), bubble);  // reused
}

TEST_F(Bubbles, BubblesOfOneMomentWaitHalfASecondEach) {
    NotificationBubbleUI* first = bubbles->ShowBubble("a", glm::vec2(0, 0));
    NotificationBubbleUI* second = bubbles->ShowBubble("b", glm::vec2(0, 0));
    NotificationBubbleUI* third = bubbles->ShowBubble("c", glm::vec2(0, 0));
    EXPECT_TRUE(first->GetNode().ActiveSelf());
    EXPECT_FALSE(second->GetNode().ActiveSelf());
    EXPECT_FALSE(third->GetNode().ActiveSelf());
    // Three bubbles at one moment wait 0, 0.5 and 1.0 s. After 0.55 s the second is due, and after
    // 0.55 + 0.5 = 1.05 s the third.
    Frame(0.55f);
    EXPECT_TRUE(second->GetNode().ActiveSelf());
    EXPECT_FALSE(third->GetNode().ActiveSelf());
    Frame(0.5f);
    EXPECT_TRUE(third->GetNode().ActiveSelf());
}

TEST_F(Bubbles, TheRegistrysShortcutsShowAtTheLastTouchUnlessToldAndTypeErrors) {
    const auto placed = [](NotificationBubbleUI* bubble) {
        return bubble->GetNode().GetComponent<RectTransform>()->AnchoredPosition();
    };
    NotificationBubbleUI* there = GameGUI::ShowNotificationBubble("+5", glm::vec2(300.0f, 200.0f));
    ASSERT_TRUE(there);
    const glm::vec2 atThere = placed(there);
    Frame(2.0f);  // retired, so the next one reuses it
    GameInput::TouchPos = {900.0f, 500.0f};
    NotificationBubbleUI* touched = GameGUI::ShowNotificationBubble("+6");
    ASSERT_TRUE(touched);
    const glm::vec2 atTouch = placed(touched);
    EXPECT_NE(atTouch, atThere);
    // The canvas is 2560 units wide on a screen of 1280 pixels, so the 600 pixels between the two
    // touches become 1200 units.
    EXPECT_NEAR(atTouch.x - atThere.x, (900.0f - 300.0f) * 2560.0f / 1280.0f, 1e-3f);  // canvas units
    EXPECT_EQ(touched->Text(), "+6");
    Frame(2.0f);

    NotificationBubbleUI* error = GameGUI::ShowErrorNotificationBubble(Token::cant_build);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Text(), "cant_build");  // the token's text; the token itself while no texts are loaded
    // The error shortcut was given no position either, and the last touch has not moved since.
    EXPECT_EQ(placed(error), atTouch);
    EXPECT_EQ(error->_text->GetColor().g, 0.0f);  // the error colour
    Frame(2.0f);
    // A number is shown as its digits, and the given position wins over the touch position, which
    // is still set.
    NotificationBubbleUI* plain = bubbles->ShowBubble(25, glm::vec2(300.0f, 200.0f));
    EXPECT_EQ(plain->Text(), "25");
    EXPECT_EQ(placed(plain), atThere);
    // The touch position is static, so it goes back to zero for the tests that follow.
    GameInput::TouchPos = glm::vec2(0.0f);

    // The currency shortcuts' kinds.
    const std::pair<CurrencyType, NotificationBubbleType> kinds[] = {
        {CurrencyType::Soft, NotificationBubbleType::PickupSoft},
        {CurrencyType::Hard, NotificationBubbleType::PickupHard},
        {CurrencyType::Prestige, NotificationBubbleType::PickupPrestige},
        {CurrencyType::BattleTickets, NotificationBubbleType::PickupTickets},
        {CurrencyType::AidKit, NotificationBubbleType::Default},
        {CurrencyType::Food, NotificationBubbleType::Default}};
    for (const auto& [currency, kind] : kinds) {
        EXPECT_EQ(NotificationBubbleUI::GetTypeByCurrency(currency), kind) << EnumName(currency);
    }
}

TEST_F(Bubbles, ATypeTakesItsFirstConfigsColourAndATypeWithoutOneKeepsTheColourOfTheLast) {
    NotificationBubbleUI::TypeConfig levelUp{NotificationBubbleType::LevelUp, {0.0f, 0.0f, 1.0f, 1.0f}};
    NotificationBubbleUI::TypeConfig again{NotificationBubbleType::Error, {0.0f, 1.0f, 0.0f, 1.0f}};
    NotificationBubbleUI* bubble = bubbles->ShowBubble("x", glm::vec2(0, 0));
    bubble->_configs.push_back(levelUp);
    bubble->_configs.push_back(again);  // a second Error row is never read
    const auto colour = [&] { return bubble->_text->GetColor(); };
    bubble->SetType(NotificationBubbleType::Error);
    // The rows now read Error red, LevelUp blue, Error green; the search stops at the first match,
    // so red is expected and not green.
    EXPECT_EQ(colour().r, 1.0f);
    EXPECT_EQ(colour().g, 0.0f);
    bubble->SetType(NotificationBubbleType::PickupSoft);  // no row: still the error's red
    EXPECT_EQ(colour().r, 1.0f);
    EXPECT_EQ(colour().b, 0.0f);
    bubble->SetType(NotificationBubbleType::LevelUp);
    EXPECT_EQ(colour().b, 1.0f);

    // In turn: nothing at all, a type without a colour, a colour without a type, an unknown type,
    // and a colour that is not in hex form. Each must give no config instead of a default one.
    for (const char* bad : {"", "Error", "#FF0000", "Nothing #FF0000", "Error red"}) {
        EXPECT_FALSE(NotificationBubbleUI::TypeConfig::FromText(bad)) << bad;
    }
}

}  // namespace
}  // namespace vh
