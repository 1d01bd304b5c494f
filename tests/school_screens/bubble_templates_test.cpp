/*
 * Instantiates four shipped templates one after another under one canvas and checks the component
 * on each: its type and anchor where it is a bubble, and the references to its parts. No frame is
 * ticked, so the checks see the state that instantiation alone leaves. The log capture belongs to
 * the fixture and therefore spans all four, and the test ends by turning what it caught into
 * failures, so a template that merely complains in the log fails as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/framework/static_state.h"
#include "engine/assets/template_library.h"
#include "engine/core/content_root.h"
#include "engine/ui/ui_fixture.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/cards/shards_progress_ui.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/cards/unit_card_ui.h"
#include "school_screens/screen_bubbles/out_of_screen_pointer.h"
#include "school_screens/screen_bubbles/progress_bubble_ui.h"
#include "school_screens/screen_bubbles/unit_bubble_ui.h"
#include "support/engine/log_capture.h"

namespace vh {
namespace {

// The shipped bubble and card templates as the pools copy them: every reference lands and nothing is reported.
class BubbleTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        GameGUI::Reset();
        // The content root is shared by the whole process, so the old value is kept here and put
        // back in TearDown for the tests that follow.
        contentRoot = ContentRoot::Get();
        ContentRoot::Set(std::string(VH_SOURCE_DIR) + "/assets");
    }
    void TearDown() override {
        GameGUI::Reset();
        ResetStaticState();
        ContentRoot::Set(contentRoot);
    }
    template <typename T>
    T& Make(const std::string& name) {
        Node* node = templates.Instantiate(ui.world, name, ui.canvasNode, {});
        EXPECT_TRUE(node) << name;
        // The component is looked up on the template's top node, so T has to sit there and not on
        // a child.
        T* component = node != nullptr ? node->GetComponent<T>() : nullptr;
        EXPECT_TRUE(component) << name;
        return *component;
    }

    std::string contentRoot;
    test::LogCapture log;
    test::UiWorld ui;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
};

TEST_F(BubbleTemplates, TheBubblesAndTheCardWireTheirParts) {
    auto& head = Make<UnitBubbleUI>("bubbles/unit_bubble");
    EXPECT_EQ(head.Type(), ScreenBubbleType::Notification);
    EXPECT_EQ(head.AnchorType(), BubbleAnchorType::UnitHead);
    EXPECT_EQ(head._emotionImages.size(), 1u);
    EXPECT_TRUE(head._need && head._prof && head._emotion && head._emotionText);

    auto& progress = Make<ProgressBubbleUI>("bubbles/progress_bubble");
    EXPECT_EQ(progress.Type(), ScreenBubbleType::Progress);
    EXPECT_EQ(progress.AnchorType(), BubbleAnchorType::Progress);
    EXPECT_TRUE(progress._text && progress._textAutoSize);

    auto& pointer = Make<OutOfScreenPointer>("bubbles/out_of_screen_pointer");
    EXPECT_EQ(pointer.Type(), ScreenBubbleType::OutOfScreen);
    EXPECT_TRUE(pointer._sprite && pointer._btn);
    EXPECT_EQ(pointer._assaultSprite, "pointer_assault");

    auto& card = Make<UnitCardUI>("cards/unit_card");
    EXPECT_TRUE(card._back && card._unitIcon && card._nameText && card._level && card._badge && card._business);
    card.Draw(static_cast<MetaUnitModel*>(nullptr));
    ASSERT_TRUE(card.StarsRow() && card.ShardsBar());
    EXPECT_EQ(card.StarsRow()->_stars.size(), 5u);
    EXPECT_EQ(card.NameText(), "???");

    // Reported line by line, so one run shows all the complaints and not just the first.
    for (const std::string& line : log.lines) {
        ADD_FAILURE() << line;
    }
}

}  // namespace
}  // namespace vh
