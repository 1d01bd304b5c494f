/*
 * Checks the GUI widgets on nodes built by hand in a World, with no templates loaded. The first
 * test is a table of inputs and expected texts that covers the tag helpers, text plates, timers,
 * bars, safe area and tabs; the others follow sequences in which an earlier step decides a later
 * result. Several tests plant a marker value and look whether the widget overwrote it, which tells
 * a skipped update from a repeated one. Registries, tween clocks and the text measurer are static,
 * so the fixture clears them between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/framework/static_state.h"
#include "balance/localization/time_and_values_drawer.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "presentation/gui/badge_notification.h"
#include "presentation/gui/base_progress_bar.h"
#include "presentation/gui/game_gui.h"
#include "presentation/gui/safe_area.h"
#include "presentation/gui/tabs_gui.h"
#include "presentation/gui/tutorial_element.h"
#include "presentation/text/auto_localization.h"
#include "presentation/text/text_auto_size.h"
#include "presentation/text/text_presets.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

/// A bar whose parts a test reaches.
class TestBar final : public ComponentOf<TestBar, BaseProgressBar> {
public:
    static constexpr std::string_view kTypeName = "TestBar";
    // Green is the normal colour and red the critical one, so the red channel alone tells which is
    // showing: 0 or 1. The critical limit is not set here and stays at the base class's default.
    void Setup(UiImage& image, bool changeColor) {
        _image = Ref<UiImage>(image);
        _changeColor = changeColor;
        _normalColor = {0.0f, 1.0f, 0.0f, 1.0f};
        _criticalColor = {1.0f, 0.0f, 0.0f, 1.0f};
    }
};

/// A screen with nothing of its own: it hides itself and refreshes its texts as every screen does.
class CaptionScreen final : public ComponentOf<CaptionScreen, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "CaptionScreen";
};

class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        GameGUI::Reset();
        TweenClock::ResetAll();
        TimeAndValuesDrawer::SetTexts({});
    }
    void TearDown() override {
        // Measure is static and the table test replaces it, so it is cleared here to keep those
        // fixed sizes out of later tests.
        TextAutoSize::Measure = nullptr;
        GameGUI::Reset();
        TweenClock::ResetAll();
        ResetStaticState();
    }

    // The GameGUI is left to the caller, because the tests that want one add it after the presets
    // or tutorial elements it has to find.
    Node& UiRoot(const std::string& name) {
        Node& root = world.CreateRoot(name);
        root.AddComponent<RectTransform>();
        return root;
    }

    /// Tabs with `pages` pages (the second one unnamed) and one button.
    TabsGUI& MakeTabs(Node& parent, int pages) {
        // The TabsGUI component goes on last, when its button and pages already exist, and Init is
        // left to the caller because some tests check what happens before it.
        Node& node = parent.CreateChild("Tabs");
        node.AddComponent<RectTransform>();
        Node& buttons = node.CreateChild("Buttons");
        Node& button = buttons.CreateChild("Tab");
        button.AddComponent<RectTransform>();
        button.AddComponent<UiImage>();
        button.AddComponent<Button>();
        button.AddComponent<TabButtonGUI>();
        for (int i = 0; i < pages; ++i) {
            Node& page = node.CreateChild("Page" + std::to_string(i));
            page.AddComponent<RectTransform>();
            auto& content = page.AddComponent<TabContentGUI>();
            if (i != 1) {
                SetTabName(content, "page " + std::to_string(i));
            }
        }
        return node.AddComponent<TabsGUI>();
    }
    // A derived class may touch a protected member only through its own type, hence the local
    // subclass and the cast.
    static void SetTabName(TabContentGUI& content, std::string name) {
        struct Access : TabContentGUI {
            static void Name(TabContentGUI& page, std::string text) {
                static_cast<Access&>(page)._tabName = std::move(text);
            }
        };
        Access::Name(content, std::move(name));
    }

    World world;
    test::LogCapture log;
};

// The worked numbers of the shared helpers, one row each: what is read against what it must be.
TEST_F(Widgets, SharedHelpersGiveTheirWorkedResults) {
    Node& root = UiRoot("Main UI");
    auto& gold = root.AddComponent<TextColor>();
    // Type and colour are filled in before GameGUI is added to the root; the rows then look the
    // preset up by its type.
    gold.type = TextColorType::Gold;
    gold.color = {1.0f, 0.0f, 0.0f, 1.0f};
    root.AddComponent<GameGUI>();

    // A label measuring 101 x 37, with its plate elsewhere.
    Node& plate = root.CreateChild("Plate");
    auto& plateRect = plate.AddComponent<RectTransform>();
    Node& caption = root.CreateChild("Caption");
    caption.AddComponent<RectTransform>();
    auto& label = caption.AddComponent<Label>();
    auto& autoSize = caption.AddComponent<TextAutoSize>();
    autoSize.Bind(&label, &plateRect);
    autoSize.SetOffset({10.0f, 0.0f});
    // Fixed numbers in place of font measuring: 101 wide unless the given bound is narrower, and
    // 37 high. The plate sizes in the rows therefore do not depend on a font.
    TextAutoSize::Measure = [](const Label&, glm::vec2 bounds) { return glm::vec2(std::min(101.0f, bounds.x), 37.0f); };

    Node& timerNode = root.CreateChild("Timer");
    timerNode.CreateChild("Text").AddComponent<Label>();
    auto& timer = timerNode.AddComponent<BadgeNotificationTimer>();
    Label& timerText = *timerNode.GetComponentInChildren<Label>(true);

    Node& barNode = root.CreateChild("Bar");
    auto& barImage = barNode.AddComponent<UiImage>();
    auto& bar = barNode.AddComponent<TestBar>();
    bar.Setup(barImage, true);

    Node& panelNode = root.CreateChild("Panel");
    auto& panel = panelNode.AddComponent<RectTransform>();
    // Four different anchors, none of them 0 or 1, so an edge the safe area wrote can be told from
    // one it left alone.
    panel.SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
    auto& safeArea = panelNode.AddComponent<SafeArea>();
    // The third flag is the lower edge, as the safe area row shows: only the lower anchor moves
    // there.
    safeArea.SetEdges(false, false, true, false);

    TabsGUI& tabs = MakeTabs(root, 3);

    // Rows run in table order and share the widgets above, so their order matters: "timer keeps
    // its minute" needs the 1h 2m left by the row before it, and the bounds and measurer set in
    // one plate row stay for the next.
    struct Row {
        std::string what;
        std::function<std::string()> got;
        std::string expected;
    };
    // Casting to int drops the fraction, so the rows compare whole units.
    const auto size = [](RectTransform& rect) {
        return std::to_string(static_cast<int>(rect.Size().x)) + "x" + std::to_string(static_cast<int>(rect.Size().y));
    };
    const std::vector<Row> rows = {
        {"colour preset", [] { return GameGUITools::AddColor("x", TextColorType::Gold); }, "<color=#FF0000>x</color>"},
        {"missing preset", [] { return GameGUITools::AddColor("x", TextColorType::Brown); }, "x</color>"},
        {"missing size preset", [] { return GameGUITools::AddSize("x", TextSizeType::_125); }, "x</voffset></size>"},
        {"plate round a 101x37 text",
         [&] {
             // The offset is added to the text and odd results go up to the next even number: 101
             // + 10 = 111 gives 112, and 37 gives 38.
             autoSize.SetText("caption");
             return size(plateRect);
         },
         "112x38"},
        {"plate within a maximum width",
         [&] {
             // The first pair is the minimum and the second the maximum, and a zero means no
             // limit: the width stops at 60 while the height is still 38.
             autoSize.SetBounds({0.0f, 0.0f}, {60.0f, 0.0f});
             autoSize.UpdateSize();
             return size(plateRect);
         },
         "60x38"},
        {"plate at its minimum width",
         [&] {
             // From here on a text measures 30 by 20. With the offset cleared only the minimum can
             // widen the plate, from 30 to 80; the height has no minimum and, being even already,
             // stays 20.
             TextAutoSize::Measure = [](const Label&, glm::vec2) { return glm::vec2(30.0f, 20.0f); };
             autoSize.SetOffset({0.0f, 0.0f});
             autoSize.SetBounds({80.0f, 0.0f}, {0.0f, 0.0f});
             autoSize.UpdateSize();
             return size(plateRect);
         },
         "80x20"},
        {"timer at 3725 s",
         [&] {
             // 3725 s is 3600 + 120 + 5; above an hour the 5 seconds are not shown.
             timer.UpdateLeftTime(3725);
             return timerText.Text();
         },
         "1h 2m"},
        {"timer keeps its minute",
         [&] {
             // The marker survives only if the timer skips the write. Comparing against "1h 2m"
             // would not do, since a needless rewrite would give the same text.
             timerText.SetText("kept");
             timer.UpdateLeftTime(3721);  // 1 h 2 min 1 s: the shown minute, so no rewrite
             const std::string kept = timerText.Text();
             timer.UpdateLeftTime(3700);  // 1 h 1 min 40 s
             return kept + " / " + timerText.Text();
         },
         "kept / 1h 1m"},
        {"timer under a minute",
         [&] {
             // Below a minute the seconds are what is shown, so here a change of one second has to
             // rewrite the label.
             timer.UpdateLeftTime(59);
             const std::string first = timerText.Text();
             timer.UpdateLeftTime(58);
             return first + " / " + timerText.Text();
         },
         "59s / 58s"},
        {"timer at 0 hides",
         [&] {
             timer.UpdateLeftTime(0);
             return std::string(timerNode.ActiveSelf() ? "shown" : "hidden");
         },
         "hidden"},
        {"bar at 0.456",
         [&] {
             // 45.6 percent is rounded to 46, not cut down to 45.
             bar.SetValue(0.456f);
             return bar.StringValue();
         },
         "46%"},
        {"bar above 1",
         [&] {
             // The value is clamped when it is stored, not just when it is drawn, so Value() and
             // the image's fill both read 1.
             bar.SetValue(1.7f);
             return std::to_string(bar.Value()) + " " + std::to_string(barImage.FillAmount());
         },
         "1.000000 1.000000"},
        {"bar critical at its limit",
         [&] {
             // The limit itself counts as critical: at 0.5 the bar is red, at 0.51 it is back to
             // green, whose red channel is 0.
             bar.SetValue(0.5f);
             const float atLimit = barImage.GetColor().r;
             bar.SetValue(0.51f);
             return std::to_string(atLimit) + " " + std::to_string(barImage.GetColor().r);
         },
         "1.000000 0.000000"},
        {"safe area's lower edge",
         [&] {
             // The second argument is the screen size: the safe area begins 40 units up a screen
             // of 1000, and 40 / 1000 = 0.04. The left anchor 0.1 and the upper anchor 0.8 keep
             // their values because their flags are off.
             safeArea.Apply(UiRect{{0.0f, 40.0f}, {500.0f, 1000.0f}}, {500.0f, 1000.0f});
             return std::to_string(panel.AnchorMin().y) + " " + std::to_string(panel.AnchorMin().x) + " " +
                    std::to_string(panel.AnchorMax().y);
         },
         "0.040000 0.100000 0.800000"},
        {"tabs: 3 pages, 1 button",
         [&] {
             // Init copies the single button twice to match the three pages and opens the first
             // page. The open tab's button has alpha 1 and the others 0.5; the unnamed page leaves
             // its button with the caption "tab".
             tabs.Init(false);
             std::string text;
             for (const Ref<TabButtonGUI>& button : tabs.Buttons()) {
                 // to_string gives six decimals, so the first three characters turn 0.500000 into
                 // 0.5.
                 text += button->Text() + "=" + std::to_string(button->Alpha()).substr(0, 3) + " ";
             }
             for (const Ref<TabContentGUI>& page : tabs.Contents()) {
                 text += page->GetNode().ActiveSelf() ? "shown " : "hidden ";
             }
             return text;
         },
         "page 0=1.0 tab=0.5 page 2=0.5 shown hidden hidden "},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.got(), row.expected) << row.what;
    }
    // Missing presets and a value above 1 are accepted silently; none of the rows may log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(Widgets, TabButtonsOpenTheirPagesAndOnlyChangedButtonsFade) {
    Node& root = UiRoot("Meta UI");
    TabsGUI& tabs = MakeTabs(root, 3);
    tabs.OpenTab(2);  // before Init: initialises with the inactive pages too
    ASSERT_TRUE(tabs.IsInitialized());
    ASSERT_EQ(tabs.Buttons().size(), 3u);
    // 0.25 is neither the open tab's 1.0 nor the closed tab's 0.5, so any write to this button
    // would show. The click below takes the open state from button 2 to button 0, and button 1 is
    // closed before and after.
    tabs.Buttons()[1]->SetAlpha(0.25f);  // a state that does not change leaves the alpha alone
    tabs.Buttons()[0]->SimulateClick();
    std::vector<float> alphas;
    std::vector<bool> shown;
    for (std::size_t i = 0; i < 3; ++i) {
        alphas.push_back(tabs.Buttons()[i]->Alpha());
        shown.push_back(tabs.Contents()[i]->GetNode().ActiveSelf());
    }
    EXPECT_EQ(alphas, (std::vector<float>{1.0f, 0.25f, 0.5f}));
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
    // The copies sit after the first button, in order.
    EXPECT_EQ(tabs.Buttons()[2]->GetNode().SiblingIndex(), 2u);
    tabs.Init(true);  // a second Init changes nothing
    EXPECT_EQ(tabs.Buttons().size(), 3u);
}

TEST_F(Widgets, SafeAreaIsAppliedAgainOnlyWhenItChanges) {
    Node& root = UiRoot("Meta UI");
    auto& system = root.AddComponent<UiSystem>();
    // The system on the root supplies the screen size and safe area that the panel's SafeArea
    // picks up during the tick.
    system.SetScreenSize({500.0f, 1000.0f});
    system.SetSafeArea(UiRect{{0.0f, 40.0f}, {500.0f, 1000.0f}});
    Node& node = root.CreateChild("Panel");
    auto& panel = node.AddComponent<RectTransform>();
    panel.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto& safeArea = node.AddComponent<SafeArea>();
    // The third and fourth flags turn on the lower and upper edges, which are the two anchors
    // checked after the turn.
    safeArea.SetEdges(false, false, true, true);
    world.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.04f);
    // Moving the anchor by hand plants a marker: a component that applied its area on every tick
    // would put 0.04 back.
    panel.SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    world.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.5f);                    // same safe area: not applied again
    system.SetSafeArea(UiRect{{0.0f, 100.0f}, {500.0f, 900.0f}});  // turned
    // Both edges follow the new area on the 1000 unit screen: 100 / 1000 = 0.1 and 900 / 1000 =
    // 0.9.
    world.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(panel.AnchorMax().y, 0.9f);

    Node& bare = root.CreateChild("NoRect");
    // Without a RectTransform there is nothing to anchor; adding the component is enough to log
    // the error, with no tick in between.
    bare.AddComponent<SafeArea>();
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
    log.Clear();
}

TEST_F(Widgets, ATextOfAHiddenScreenFindsItsShownLabelWhenTheScreenStarts) {
    Node& root = UiRoot("Meta UI");
    Node& screen = root.CreateChild("Screen");
    screen.AddComponent<RectTransform>();
    Node& plate = screen.CreateChild("Plate");
    // Spare comes before Title among the children, so a search that took the first label it met
    // would fill the wrong one.
    Node& spare = plate.CreateChild("Spare");
    spare.AddComponent<Label>().SetText("spare");
    spare.SetActive(false);  // switched off: never the one filled
    Node& title = plate.CreateChild("Title");
    title.AddComponent<Label>();
    auto& text = plate.AddComponent<AutoLocalization>();
    text.SetStringToken("dev_sender_title");  // no texts loaded: the key itself comes back
    auto& gui = screen.AddComponent<CaptionScreen>();

    gui.Init();  // hides the screen, then refreshes its texts
    EXPECT_FALSE(screen.ActiveSelf());
    // The screen is hidden by now, so no label below it is active in the hierarchy. Title can only
    // be found by its own flag, which is still on, while Spare's own flag is off.
    EXPECT_EQ(title.GetComponent<Label>()->Text(), "dev_sender_title");
    EXPECT_EQ(spare.GetComponent<Label>()->Text(), "spare");
}

TEST_F(Widgets, CountBadgesHideAtZero) {
    Node& root = UiRoot("Meta UI");
    Node& node = root.CreateChild("Badge");
    node.CreateChild("Count").AddComponent<Label>();
    auto& badge = node.AddComponent<BadgeNotification>();
    badge.Redraw(3);
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_EQ(node.GetComponentInChildren<Label>(true)->Text(), "3");
    badge.Redraw(0);
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(Widgets, TutorialElementsKeepTheFirstOfATypeAndTargetsFollowTheBattleMode) {
    // Both roots live in one World, so the scene name is derived from the root's name; that lets a
    // single test have a battle scene and a meta scene side by side.
    GameGUI::SceneNameOf = [](const Node& root) { return root.Name() == "Battle UI" ? "Battle scene" : "Meta scene"; };
    const auto makeRoot = [&](const std::string& name) -> Node& {
        Node& root = UiRoot(name);
        Node& shop = root.CreateChild("Shop");
        shop.AddComponent<TutorialElement>().SetType(TutorialElementType::Shop);
        Node& target = root.CreateChild("Highlight");
        target.AddComponent<TutorialTarget>();
        return root;
    };
    // A root gets its GameGUI once its children are in place, and the meta root goes first. Its
    // Shop element therefore takes the entry, and the battle root's element of the same type is
    // refused with a log line.
    Node& meta = makeRoot("Meta UI");
    meta.AddComponent<GameGUI>();
    Node& battle = makeRoot("Battle UI");
    battle.AddComponent<GameGUI>();
    auto* first = meta.GetComponentInChildren<TutorialElement>(true);
    auto* second = battle.GetComponentInChildren<TutorialElement>(true);

    EXPECT_EQ(GameGUI::GetTutorialElement(TutorialElementType::Shop), first);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Tutorial element Shop already exists"), std::string::npos);
    EXPECT_FALSE(meta.GetComponentInChildren<TutorialTarget>(true)->GetNode().ActiveSelf());  // Init hid it

    first->Deactivate();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(GameGUI::GetTutorialElement(TutorialElementType::Shop), first);  // still registered
    first->Activate();
    EXPECT_TRUE(first->GetNode().ActiveSelf());

    EXPECT_EQ(GameGUI::GetTutorialTarget(), meta.GetComponentInChildren<TutorialTarget>(true));
    // The hook changes between two lookups with nothing registered anew, so the mode has to be
    // asked at the time of the call and not remembered.
    GameGUI::InBattleMode = [] { return true; };
    EXPECT_EQ(GameGUI::GetTutorialTarget(), battle.GetComponentInChildren<TutorialTarget>(true));

    GameGUI::UnregisterTutorialElement(second);  // the entry of its type goes, whoever holds it
    EXPECT_EQ(GameGUI::GetTutorialElement(TutorialElementType::Shop), nullptr);
    // Cleared so that the two lines provoked next are at index 0 and 1.
    log.Clear();
    // The entry is already gone, so a second removal only logs, and so does registering null;
    // neither may crash.
    GameGUI::UnregisterTutorialElement(second);
    GameGUI::RegisterTutorialElement(nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].find("There is no registered Shop"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("Cannot register null tutorial element"), std::string::npos);
    log.Clear();
}

}  // namespace
}  // namespace vh
