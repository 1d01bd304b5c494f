/*
 * Drives stacked windows, the GUI registry, buttons and the window back through their rules on
 * nodes built by hand. Window callbacks and global UI events are written into one shared list, so
 * a test can compare the order in which they happen. Opening and closing take time on the default
 * TweenClock, and the final state is reached only when a test advances it. Windows are created
 * before their root gets its GameGUI, and GameGUI::InitRoots has to run before they are opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "core/framework/static_state.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/gui/game_gui.h"
#include "presentation/gui/window_back.h"
#include "presentation/settings/game_settings.h"
#include "presentation/text/text_presets.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

// AddComponent builds the windows without arguments, so they reach the running test's list through
// this pointer. It owns nothing and is set only between SetUp and TearDown.
std::vector<std::string>* gCalls = nullptr;

/// A stacked window that writes down what it is told.
class LogWindow : public BaseWindow {
public:
    LogWindow() = default;
    LogWindow(const LogWindow&) = default;
    // The entry is written before the base class reacts and carries the stack size, which shows
    // whether the new window has been pushed yet.
    void OnAboveWindowOpened(BaseWindow& window) override {
        gCalls->push_back(GetNode().Name() + ".AboveOpened(" + window.GetNode().Name() + ") stack " +
                          std::to_string(Stack().size()));
        BaseWindow::OnAboveWindowOpened(window);
    }
    void OnAboveWindowClosed(BaseWindow& window) override {
        gCalls->push_back(GetNode().Name() + ".AboveClosed(" + window.GetNode().Name() + ")");
        BaseWindow::OnAboveWindowClosed(window);
    }
};
// TestWindow and OtherWindow behave alike; they are separate types so that lookups by type and the
// names in UI events can tell them apart.
class TestWindow final : public ComponentOf<TestWindow, LogWindow> {
public:
    static constexpr std::string_view kTypeName = "TestWindow";
};
class OtherWindow final : public ComponentOf<OtherWindow, LogWindow> {
public:
    static constexpr std::string_view kTypeName = "OtherWindow";
};
class InsistingWindow final : public ComponentOf<InsistingWindow, LogWindow> {
public:
    static constexpr std::string_view kTypeName = "InsistingWindow";
    // Keeps the window's animation running even when BaseWindow::ForceWindowAnims is on.
    [[nodiscard]] bool DontSkipAnims() const override { return true; }
};

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        GameGUI::Reset();
        TweenClock::ResetAll();
        gCalls = &calls;
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        AppEventsProvider::Action().Connect([this](const EventValue& value, const EventArgs& args) {
            // Only global events with an argument are written down, in the form "UIOpened
            // TestWindow"; sounds and others would clutter the expected lists.
            if (value.Is<GlobalEvents>() && !args.empty()) {
                const auto* name = args[0].If<std::string>();
                calls.push_back(std::string(EnumName(value.As<GlobalEvents>().value())) + " " + (name ? *name : ""));
            }
        });
    }
    void TearDown() override {
        GameGUI::Reset();
        TweenClock::ResetAll();
        ResetStaticState();
        GameSettings::Reset();
        // Cleared last, so a window called back during the resets above would still find the list.
        gCalls = nullptr;
    }

    /// A window with the kit's parts: an inner "Window", a close button, a back and an input group.
    template <typename T>
    T& MakeWindow(Node& parent, const std::string& name) {
        // The node's name is what the stack callbacks log, while UI events carry the type's name.
        // The window component is added at the end, when the parts it needs are already there.
        Node& node = parent.CreateChild(name);
        node.AddComponent<RectTransform>();
        node.AddComponent<AlphaGroup>();
        Node& inner = node.CreateChild("Window");
        inner.AddComponent<RectTransform>();
        Node& close = inner.CreateChild("Close");
        close.AddComponent<Button>();
        close.AddComponent<CloseWindowButton>();
        Node& back = node.CreateChild("Back");
        back.AddComponent<WindowBack>();
        return node.AddComponent<T>();
    }

    /// Ends every running open or close animation.
    static void FinishAnimations() { TweenClock::Default().Advance(1.0f, 1.0f); }

    Node& MakeRoot(const std::string& name, bool withTemplate = true) {
        Node& root = world.CreateRoot(name);
        root.AddComponent<RectTransform>();
        if (withTemplate) {
            // The animation on the root serves as the template for windows that have none of their
            // own. Its 0.3 s is well inside the full second FinishAnimations advances.
            auto& anim = root.AddComponent<ScaleGuiAnim>();
            anim.DurationShow = 0.3f;
        }
        return root;
    }

    World world;
    test::LogCapture log;
    std::vector<std::string> calls;
};

TEST_F(Screens, TheStackTellsTheOldTopBeforeThePushAndTheNewTopAfterThePop) {
    Node& root = MakeRoot("UI");
    auto& a = MakeWindow<TestWindow>(root, "A");
    auto& b = MakeWindow<OtherWindow>(root, "B");
    root.AddComponent<GameGUI>();
    GameGUI::InitRoots();
    ASSERT_TRUE(a.IsClosed());
    ASSERT_EQ(a.CustomAnims().size(), 1u);  // the default scale animation on "Window"

    a.Open();
    FinishAnimations();
    EXPECT_TRUE(a.IsTop());
    EXPECT_TRUE(a.CanvasGroup()->TakesInput());
    b.Open();
    // A is told while it is still alone in the stack, hence size 1. B's own UIOpened is missing
    // because it is sent only when the opening animation ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"UIOpened TestWindow", "A.AboveOpened(B) stack 1"}));
    EXPECT_FALSE(a.CanvasGroup()->TakesInput());
    EXPECT_FALSE(b.CanvasGroup()->TakesInput());  // while it animates
    FinishAnimations();
    EXPECT_TRUE(b.CanvasGroup()->TakesInput());

    calls.clear();
    b.Close();
    // Closing takes B off the stack at once, so A is top and takes input again while B is still
    // animating. Hiding the node and sending UIClosed wait for the end of the animation.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.AboveClosed(B)"}));
    EXPECT_TRUE(a.IsTop());
    EXPECT_TRUE(a.CanvasGroup()->TakesInput());
    FinishAnimations();
    EXPECT_FALSE(b.GetNode().ActiveSelf());
    EXPECT_EQ(calls.back(), "UIClosed OtherWindow");

    // A close from the middle of the stack tells nobody.
    b.Open();
    FinishAnimations();
    calls.clear();
    a.Close();
    FinishAnimations();
    EXPECT_EQ(calls, (std::vector<std::string>{"UIClosed TestWindow"}));
    EXPECT_TRUE(b.IsTop());
    EXPECT_EQ(BaseWindow::Stack(), (std::vector<BaseWindow*>{&b}));
}

TEST_F(Screens, StackOperationsCloseTopFirstAndLeaveUnstackedWindowsOut) {
    Node& root = MakeRoot("UI");
    auto& a = MakeWindow<TestWindow>(root, "A");
    auto& b = MakeWindow<OtherWindow>(root, "B");
    auto& c = MakeWindow<InsistingWindow>(root, "C");
    c.SetAddToOpenedStack(false);  // as the bubbles and the loading screen are
    root.AddComponent<GameGUI>();
    GameGUI::InitRoots();

    a.Open();
    BaseWindow::CloseWindowBefore(&a);  // only A: nothing
    EXPECT_TRUE(a.IsOpened());
    BaseWindow::CloseAllAbove(&b);  // B is closed: nothing
    EXPECT_TRUE(a.IsOpened());
    b.Open();
    // C is opened last but never joins the stack, so B stays on top.
    c.Open();
    EXPECT_EQ(BaseWindow::Stack(), (std::vector<BaseWindow*>{&a, &b}));
    EXPECT_TRUE(b.IsTop());
    FinishAnimations();
    calls.clear();
    // B is closed as the only stacked window above A; C is open too, but the stack does not know
    // it. IsClosed is already true although B's closing animation has not been advanced.
    BaseWindow::CloseAllAbove(&a);
    EXPECT_TRUE(b.IsClosed());
    EXPECT_TRUE(c.IsOpened());
    EXPECT_TRUE(a.IsTop());
    EXPECT_EQ(calls, (std::vector<std::string>{"A.AboveClosed(B)"}));
    c.Close();
    EXPECT_TRUE(a.IsTop());
}

TEST_F(Screens, ForcedAnimationsOpenInTheSameCallUnlessAWindowInsists) {
    Node& root = MakeRoot("UI");
    auto& a = MakeWindow<TestWindow>(root, "A");
    auto& c = MakeWindow<InsistingWindow>(root, "C");
    root.AddComponent<GameGUI>();
    GameGUI::InitRoots();
    // With the flag on, A is opened and announced inside Open without any clock being advanced; C
    // overrides DontSkipAnims and still has to animate.
    BaseWindow::ForceWindowAnims = true;
    a.Open();
    EXPECT_EQ(a.ViewState(), BaseGUIBehaviour::State::Opened);
    EXPECT_EQ(calls, (std::vector<std::string>{"UIOpened TestWindow"}));
    c.Open();
    EXPECT_EQ(c.ViewState(), BaseGUIBehaviour::State::PlayingAnim);
    // The open animation runs on the default clock whatever the time scale.
    world.SetTimeScale(0.0f);
    // The first delta is the scaled one and stays 0, so the animation moves on the second alone:
    // 0.2 s of its 0.3 s is not enough, and 0.4 s in total ends it at full scale.
    TweenClock::Default().Advance(0.0f, 0.2f);
    EXPECT_EQ(c.ViewState(), BaseGUIBehaviour::State::PlayingAnim);
    EXPECT_GT(c.GetNode().FindChild("Window")->LocalScale().x, 0.85f);
    TweenClock::Default().Advance(0.0f, 0.2f);
    EXPECT_EQ(c.ViewState(), BaseGUIBehaviour::State::Opened);
    EXPECT_FLOAT_EQ(c.GetNode().FindChild("Window")->LocalScale().x, 1.0f);
}

TEST_F(Screens, TheRegistryFindsCachesAndSkipsOldRoots) {
    Node& old = MakeRoot("UI Old");
    // A second OtherWindow under the older root: if that root were searched, AllGuis would hold an
    // extra entry.
    MakeWindow<OtherWindow>(old, "Stale");
    old.AddComponent<GameGUI>();
    Node& root = MakeRoot("UI");
    auto& a = MakeWindow<TestWindow>(root, "A");
    auto& b = MakeWindow<OtherWindow>(root, "B");
    root.AddComponent<GameGUI>();
    EXPECT_EQ(GameGUI::AllGuis(), (std::vector<BaseGUI*>{&a, &b}));
    EXPECT_EQ(GameGUI::Get<OtherWindow>(), &b);
    EXPECT_EQ(GameGUI::Get<BaseWindow>(), &a);  // the first subtype, cached under the base
    EXPECT_EQ(GameGUI::Get<BaseWindow>(), &a);
    EXPECT_EQ(GameGUI::GetBeforeInit<OtherWindow>(), &b);
    // The lookups only find windows; none of them may initialise one as a side effect.
    EXPECT_TRUE(b.IsNotInitialized());

    // Get has already cached b, so destroying it must drop the cached entry too, or the next line
    // would return a dangling pointer.
    GameGUI::Destroy<OtherWindow>();
    EXPECT_EQ(GameGUI::Get<OtherWindow>(), nullptr);  // no template to make another from
    EXPECT_EQ(GameGUI::AllWindows(), (std::vector<BaseWindow*>{&a}));

    GameGUI::InitRoots();
    EXPECT_TRUE(a.IsClosed());
    log.Clear();
    GameGUI::InitRoots();  // nothing twice
    EXPECT_TRUE(log.Lines().empty());
    // InitRoots passes over initialised windows silently, whereas a direct second Init is reported
    // as an error.
    a.Init();
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u);
}

TEST_F(Screens, OnlyTheAllowedTutorialButtonClicksAndOnlyOnce) {
    Node& root = MakeRoot("UI");
    Node& nodeA = root.CreateChild("A");
    auto& engineA = nodeA.AddComponent<Button>();
    auto& a = nodeA.AddComponent<ScreenSpaceButton>();
    Node& nodeB = root.CreateChild("B");
    auto& engineB = nodeB.AddComponent<Button>();
    auto& b = nodeB.AddComponent<ScreenSpaceButton>();
    std::vector<std::string> clicks;
    a.SetListener([&] { clicks.push_back("A"); });
    b.SetListener([&] { clicks.push_back("B"); });
    int pressed = 0;
    int sounds = 0;
    BaseButton::ButtonPressed.Connect([&](BaseButton&) { ++pressed; });
    AppEventsProvider::Action().Connect(
        [&](const EventValue& value, const EventArgs&) { sounds += value.Is<SoundEvents>() ? 1 : 0; });

    // While one button is allowed, a click on another does nothing at all: no listener, no
    // ButtonPressed, no sound. The click on B uses the permission up, after which A works again.
    BaseButton::SetAllowedTutorialButton(&b);
    engineA.Click();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(sounds, 0);
    engineB.Click();
    EXPECT_EQ(BaseButton::AllowedTutorialButton(), nullptr);
    engineA.Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));  // one click per press
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(sounds, 2);

    // Neither a click on the engine button nor a simulated one gets past the disabled state, so
    // the count stays at 2.
    a.SetInteractable(false);
    engineA.Click();
    a.SimulateClick();
    EXPECT_EQ(clicks.size(), 2u);
    // ButtonPressed is static and its listener refers to a local counter, so it is disconnected
    // before that counter goes out of scope.
    BaseButton::ButtonPressed.DisconnectAll();
}

TEST_F(Screens, ABackClosesItsWindowOnAShortPressOnly) {
    Node& root = MakeRoot("UI");
    auto& a = MakeWindow<TestWindow>(root, "A");
    root.AddComponent<GameGUI>();
    GameGUI::InitRoots();
    a.Open();
    FinishAnimations();
    WindowBack& back = *a.Back();
    // Counts PointerDown events, one for each press whether or not it closes the window.
    int released = 0;
    back.PointerDown.Connect([&] { ++released; });
    float now = 10.0f;
    // The clock's lambda captures nothing and so cannot refer to the local time; a static pointer
    // can be read without a capture.
    static float* clock = nullptr;
    clock = &now;
    InteractableGUIItem::SetClockForTesting([] { return *clock; });

    const PointerEvent event{};
    back.OnPointerDown(event);
    // Held for 0.5 s the press leaves the window open, while 0.05 s below closes it; the limit
    // lies somewhere between.
    now += 0.5f;
    back.OnPointerUp(event);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(a.IsOpened());
    back.OnPointerDown(event);
    now += 0.05f;
    back.OnPointerUp(event);
    EXPECT_EQ(released, 2);
    EXPECT_TRUE(a.IsClosed());
    // The hook reads a local variable through the pointer, so it is removed before that variable
    // ends.
    InteractableGUIItem::SetClockForTesting(nullptr);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST_F(Screens, ColourTagsComeFromTheRegisteredPresets) {
    Node& root = MakeRoot("UI");
    auto& gold = root.AddComponent<TextColor>();
    gold.type = TextColorType::Gold;
    // The alpha of 0.5 does not reach the tag, which holds only red, green and blue: 1, 0, 0
    // becomes FF0000.
    gold.color = glm::vec4(1.0f, 0.0f, 0.0f, 0.5f);
    // Adding the GameGUI is enough for the preset to be found; InitRoots is not needed for it.
    root.AddComponent<GameGUI>();
    EXPECT_EQ(GameGUITools::AddColor("x", TextColorType::Gold), "<color=#FF0000>x</color>");
    EXPECT_EQ(GameGUITools::AddColor("x", TextColorType::Red), "x</color>");
    EXPECT_EQ(GameGUITools::AddSize("x", TextSizeType::_150), "x</voffset></size>");
}

}  // namespace
}  // namespace vh
