/*
 * Tests the base class of interface elements and the shared tween helpers on a small panel of
 * child nodes. Size, position and sibling order are set through the element and read back from it
 * or from the panel. Animations are moved by hand, one frame of 0.1 at a time, on either of two
 * clocks: tweens customized by an element follow the manual clock, while the fade and shake
 * helpers follow the default one. Both clocks are static, so they are reset before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "presentation/gui/custom_gui_anim.h"
#include "presentation/gui/game_gui_tools.h"

namespace vh {
namespace {

// Adds nothing but a type name to the base, so the tests see the base class's own behaviour.
class Element final : public ComponentOf<Element, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TestElement";
};

class ElementBase : public ::testing::Test {
protected:
    void SetUp() override { TweenClock::ResetAll(); }
    void TearDown() override { TweenClock::ResetAll(); }

    // Adds the rectangle at once, because an element looks for it on first use and remembers a
    // miss.
    Node& Child(const std::string& name) {
        Node& node = parent.CreateChild(name);
        node.AddComponent<RectTransform>();
        return node;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& child : parent.Children()) {
            names.push_back(child->Name());
        }
        return names;
    }
    static void ManualFrame() { TweenClock::Manual().Advance(0.1f, 0.1f); }
    static void DefaultFrame() { TweenClock::Default().Advance(0.1f, 0.1f); }

    World world;
    // Made from the world, so it has to stay declared after it.
    Node& parent = world.CreateRoot("Panel");
};

TEST_F(ElementBase, SizePositionAndDrawingOrderGoThroughTheElement) {
    Child("Back");
    Element& element = Child("Card").AddComponent<Element>();
    Child("Front");

    // The last argument multiplies the others: 10 by 20 with 2 gives 20 by 40, and 3, 4 with 2
    // gives 6, 8.
    element.SetSize(10.0f, 20.0f, 2.0f).SetPosition(3.0f, 4.0f, 2.0f);
    EXPECT_EQ(element.GetSize(), glm::vec2(20.0f, 40.0f));
    EXPECT_EQ(element.LocalPosition(), glm::vec2(6.0f, 8.0f));
    element.SetSize(glm::vec2(5.0f, 6.0f));
    EXPECT_EQ(element.GetSize(), glm::vec2(5.0f, 6.0f));

    element.SetAsLastSibling();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Back", "Front", "Card"}));
    EXPECT_EQ(element.SiblingIndex(), 2u);
    element.SetAsFirstSibling();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Card", "Back", "Front"}));
    // The index counts places after the move: Card leaves place 0 and goes in at 1, between Back
    // and Front.
    element.SetSiblingIndex(1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Back", "Card", "Front"}));
}

TEST_F(ElementBase, AnElementWithoutARectangleRefusesASize) {
    Element& element = parent.CreateChild("Bare").AddComponent<Element>();
    EXPECT_THROW(element.SetSize(1.0f, 1.0f), std::logic_error);
    EXPECT_THROW((void)element.GetSize(), std::logic_error);
}

TEST_F(ElementBase, TheRectangleAndTheOwnObjectsAnimationsAreLookedUpOnceOnFirstUse) {
    Node& card = Child("Card");
    Element& element = card.AddComponent<Element>();
    auto& own = card.AddComponent<ScaleGuiAnim>();
    card.CreateChild("Inner").AddComponent<ScaleGuiAnim>();  // a child's animation is the child's own

    EXPECT_EQ(element.rectTransform(), card.GetComponent<RectTransform>());
    ASSERT_EQ(element.CustomAnims().size(), 1u);
    EXPECT_EQ(element.CustomAnims()[0].Get(), &own);

    // Looked up once: an object found without a rectangle keeps answering none.
    Node& bare = parent.CreateChild("Bare");
    Element& plain = bare.AddComponent<Element>();
    EXPECT_EQ(plain.rectTransform(), nullptr);
    bare.AddComponent<RectTransform>();
    // The rectangle is there now, but the earlier miss was kept. A rectangle has to be added
    // before the element is first asked for it.
    EXPECT_EQ(plain.rectTransform(), nullptr);
}

TEST_F(ElementBase, ACustomizedTweenRunsOnTheManualClockAndANewTurnReplacesTheOld) {
    Element& element = Child("Dial").AddComponent<Element>();
    std::vector<std::string> done;
    element.AnimateRotation(90.0f, 0.3f, std::nullopt, 0.0f, [&] { done.push_back("first"); });
    // Four frames make 0.4, more than the turn's 0.3, so it would have finished if it followed
    // this clock.
    DefaultFrame();
    DefaultFrame();
    DefaultFrame();
    DefaultFrame();
    EXPECT_TRUE(done.empty()) << "the default clock does not move it";

    // The second turn kills the first, whose completion never comes.
    Tween second = element.AnimateRotation(-90.0f, 0.2f, std::nullopt, 0.1f, [&] { done.push_back("second"); });
    // A delay of 0.1 and a turn of 0.2 need three frames. The tween is checked after two and again
    // after four, so the test does not depend on how the sum of the 0.1 steps rounds at the third.
    ManualFrame();  // the delay
    ManualFrame();
    EXPECT_TRUE(second.IsActive());
    ManualFrame();
    ManualFrame();
    EXPECT_EQ(done, (std::vector<std::string>{"second"}));
    EXPECT_NEAR(element.GetNode().LocalEulerAngles().z, -90.0f, 1e-3);

    // Any tween of the element takes the same clock, delay and completion.
    bool moved = false;
    Tween slide = element.CustomizeTween(
        Tween::Float(element, 0.0f, 1.0f, 0.1f, [&](float) {}), std::nullopt, 0.0f, [&] { moved = true; });
    // The tween lasts 0.1, so two default frames would have completed it had CustomizeTween not
    // moved it to the manual clock.
    DefaultFrame();
    DefaultFrame();
    EXPECT_FALSE(moved);
    ManualFrame();
    ManualFrame();
    EXPECT_TRUE(moved);
    EXPECT_FALSE(slide.IsActive());
}

TEST_F(ElementBase, AnAppearanceFadesInFromNothingAndASecondOneStartsAgain) {
    AlphaGroup& group = Child("Reward").AddComponent<AlphaGroup>();
    bool firstDone = false;
    GameGUITools::AlphaAppearance(group, 0.4f).OnComplete([&] { firstDone = true; });
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // Two frames make 0.2 of a fade of 0.4, so the alpha has to lie strictly between its two ends.
    DefaultFrame();
    DefaultFrame();
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);

    // The running fade is completed, then the new one starts from nothing.
    GameGUITools::AlphaAppearance(group, 0.2f);
    // The replaced fade is completed and its callback runs, whereas a replaced rotation is dropped
    // without one.
    EXPECT_TRUE(firstDone);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    for (int frame = 0; frame < 3; ++frame) {
        DefaultFrame();
    }
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

TEST_F(ElementBase, AShakeEndsWhereTheElementStood) {
    Node& badge = Child("Badge");
    // Set before the shake starts, since this is the place the shake has to return to.
    badge.SetLocalPosition({5.0f, 6.0f, 0.0f});
    GameGUITools::ShakePosition(badge);
    DefaultFrame();
    EXPECT_NE(badge.LocalPosition(), glm::vec3(5.0f, 6.0f, 0.0f));
    for (int frame = 0; frame < 10; ++frame) {
        DefaultFrame();
    }
    // Compared exactly: after 1.1 in all, the badge is back at its place with no remainder of the
    // shake.
    EXPECT_EQ(badge.LocalPosition(), glm::vec3(5.0f, 6.0f, 0.0f));
}

}  // namespace
}  // namespace vh
