#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/framework/static_state.h"
#include "engine/assets/template_library.h"
#include "engine/input/input_collector.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/game_settings.h"
#include "school_screens/tooltips/popup.h"
#include "school_screens/tooltips/popup_ui.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

// The school's tooltip from its template, on a 1280x720 screen, over pressable elements placed in screen pixels.
class Tooltips : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        GameGUI::Reset();
        TweenClock::ResetAll();
        TweenClock::Install(world);
        GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
        Node& events = world.CreateRoot("EventSystem");
        system = &events.AddComponent<UiSystem>();
        system->SetScreenSize({1280.0f, 720.0f});
        input.AttachTo(world);
        system->SetInputSource(&input.State());
        root = &world.CreateRoot("Meta UI");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        ASSERT_TRUE(templates.Instantiate(world, "screens/popup", root));
        root->AddComponent<GameGUI>();
        GameGUI::InitRoots();
        popup = GameGUI::Get<PopupUI>();
        ASSERT_TRUE(popup);
    }
    void TearDown() override {
        GameGUI::Reset();
        TweenClock::ResetAll();
        ResetStaticState();
        GameSettings::Reset();
    }

    /// A pressable element of `size` pixels whose lower-left corner is at `corner` pixels.
    Popup& Element(glm::vec2 corner, glm::vec2 size = {100.0f, 60.0f}) {
        Node& node = root->CreateChild("Element" + std::to_string(++elements));
        auto& rect = node.AddComponent<RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetAnchoredPosition(corner * 2.0f);  // the canvas is half of its 2560 reference width
        rect.SetSizeDelta(size * 2.0f);
        return node.AddComponent<Popup>();
    }
    UiRect ContentOnScreen() { return ContentRect().ScreenRect(); }
    RectTransform& ContentRect() {
        for (RectTransform* rect : popup->GetNode().GetComponentsInChildren<RectTransform>(true)) {
            if (rect->GetNode().Name() == "Content") {
                return *rect;
            }
        }
        throw std::runtime_error("the tooltip has no content");
    }
    /// One frame, with the registry's updates that the application runs, after the scale-in has ended.
    void Frame() {
        TweenClock::Default().Advance(1.0f, 1.0f);
        world.Tick(1.0 / 60.0);
        GameGUI::UpdateMe(1.0f / 60.0f);
        GameGUI::LateUpdateMe();
    }

    World world;
    test::LogCapture log;
    InputCollector input;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    UiSystem* system = nullptr;
    Node* root = nullptr;
    PopupUI* popup = nullptr;
    int elements = 0;
};

TEST_F(Tooltips, ATooltipHangsBelowItsElementFlipsAboveNearTheFootAndSlidesInFromTheLeftEdge) {
    Popup& middle = Element({590.0f, 400.0f});
    middle.LocalizedText = "Coins buy rooms.";
    middle.OnShortPress();
    ASSERT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->Text(), "Coins buy rooms.");
    Frame();
    UiRect content = ContentOnScreen();
    EXPECT_LE(content.max.y, 400.0f);  // below the element
    EXPECT_NEAR(content.Center().x, 640.0f, 1.0f);
    EXPECT_EQ(popup->GetOutOfScreenBounds().left, 0);

    // Near the foot it opens above; the same window is placed again.
    Popup& low = Element({590.0f, 10.0f});
    low.SetToken("soft");
    low.OnShortPress();
    Frame();
    content = ContentOnScreen();
    EXPECT_GE(content.min.y, 70.0f);  // above the element's top
    EXPECT_EQ(GameGUI::Get<PopupUI>(), popup);

    // At the left edge the content slides right by exactly its overflow.
    Popup& left = Element({0.0f, 400.0f}, {60.0f, 60.0f});
    left.LocalizedText = "Left";
    left.OnShortPress();
    Frame();
    const glm::vec2 size = popup->ContentSize();
    EXPECT_NEAR(ContentOnScreen().Center().x, size.x / 2.0f, 1.0f);

    // A trigger with neither text nor key does nothing.
    popup->Close();
    Element({300.0f, 300.0f}).OnShortPress();
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(Tooltips, ATouchOutsideClosesItAndItsKeyButtonClosesItBeforeActing) {
    Popup& element = Element({590.0f, 400.0f});
    element.LocalizedText = "Ember is in the gym.";
    element.OnShortPress();
    std::vector<std::string> ran;
    popup->ShowBtn(
        Token::locate_unit_goto, [&] { ran.push_back(popup->IsOpened() ? "open" : "closed"); }, true);
    Frame();
    BaseButton* button = popup->Btn();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->GetNode().ActiveInHierarchy());

    // A finger on its button keeps it open for the button to act.
    const glm::vec2 onButton = button->GetNode().GetComponent<RectTransform>()->ScreenRect().Center();
    input.TouchDown(0, onButton);
    Frame();
    EXPECT_TRUE(popup->IsOpened());
    input.TouchUp(0);
    Frame();
    button->SimulateClick();
    EXPECT_EQ(ran, (std::vector<std::string>{"closed"}));

    // Anywhere else it closes at once.
    element.OnShortPress();
    Frame();
    input.TouchDown(0, {50.0f, 50.0f});
    Frame();
    EXPECT_FALSE(popup->IsOpened());
    input.TouchUp(0);
    Frame();
}

}  // namespace
}  // namespace vh
