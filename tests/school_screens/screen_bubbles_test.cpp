/*
 * Tests the layer of bubbles that follow world objects on the screen: head bubbles, arrows to
 * units out of view and progress labels. The container takes a bubble from the pool on Show, ties
 * it to an object or one of its anchors, and parks it again when it is hidden. Several tests are
 * about that reuse, since a parked bubble may soon serve another owner while timers from its last
 * showing are still pending. Time moves through Frames, and the captured log shows which errors
 * were reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "balance/localization/time_and_values_drawer.h"
#include "battle/battle_model_base.h"
#include "core/framework/static_state.h"
#include "core/framework/timer_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/camera/game_camera.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/pool.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/gui/game_gui.h"
#include "school_screens/screen_bubbles/out_of_screen_pointer.h"
#include "school_screens/screen_bubbles/progress_bubble_ui.h"
#include "school_screens/screen_bubbles/screen_bubbles_container.h"
#include "school_screens/screen_bubbles/unit_bubble_ui.h"
#include "support/rules/log_capture.h"
#include "support/engine/test_sprite.h"

namespace vh {
namespace {

using test::Picture;

/// A world object the bubbles follow.
class Followed final : public ComponentOf<Followed, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "Followed";
};

/// The school scene's camera 10 units in front of the origin, the bubbles' layer over a 1280x720 screen, and a
/// few bubbles of each kind already in their pools.
class ScreenBubbles : public ::testing::Test {
protected:
    void SetUp() override {
        // Timers, pools and windows are reached through static calls, so what an earlier test left
        // behind is cleared before anything is built.
        ResetStaticState();
        GameGUI::Reset();
        auto resources = std::make_unique<GameResources>();
        // Just these two pictures exist. Happy and FighterSkill are found, and a later test relies
        // on CookSkill being missing.
        resources->_iconsTextureData._emotions.push_back({{"Happy", Picture("emotion_happy")}, {}});
        resources->_iconsTextureData._sprites.push_back({{"FighterSkill", Picture("skill_fighter")}, {}});
        GameResources::Use(std::move(resources));
        Pool::Install(&world);

        world.CreateRoot("EventSystem").AddComponent<UiSystem>().SetScreenSize({1280.0f, 720.0f});
        Node& cameraNode = world.CreateRoot("Camera");
        cameraNode.SetLocalPosition({0.0f, 0.0f, -10.0f});
        cameraNode.AddComponent<Camera>().SetFieldOfView(60.0f);
        cameraNode.AddComponent<GameCamera>();

        Node& root = world.CreateRoot("Meta UI");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        Node& layer = root.CreateChild("ScreenBubblesContainer");
        // Anchored to the corners, so the layer stretches with its parent.
        layer.AddComponent<RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        container = &layer.AddComponent<ScreenBubblesContainer>();
        container->SetAddToOpenedStack(false);
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();

        // Two of each kind are parked, so an idle count of 2 means that none of that kind is in
        // use.
        for (int i = 0; i < 2; ++i) {
            Pool::PushToPool(&MakeUnitBubble(root));
            Pool::PushToPool(&MakePointer(root));
            Pool::PushToPool(&MakeProgress(root));
        }
        target = &world.CreateRoot("Student").AddComponent<Followed>();
        other = &world.CreateRoot("Teacher").AddComponent<Followed>();
    }
    void TearDown() override {
        // One test switches this on. Clearing it here keeps a failed assertion in that test from
        // leaving a battle running for the next one.
        BattleModelBase::IsRun = false;
        GameCamera::Reset();
        GameGUI::Reset();
        GameResources::Reset();
        ResetStaticState();
    }

    // Sets no kind of anchor, which is why this bubble takes an object's first anchor in the
    // tests, while MakeProgress asks for the Progress one.
    UnitBubbleUI& MakeUnitBubble(Node& parent) {
        Node& node = parent.CreateChild("UnitBubble");
        node.AddComponent<RectTransform>();
        auto& bubble = node.AddComponent<UnitBubbleUI>();
        bubble._type = ScreenBubbleType::Notification;
        Node& icon = node.CreateChild("Icon");
        bubble._emotionImages = {Ref<UiImage>(&icon.AddComponent<UiImage>())};
        // Gives each of the three style fields a button on its own child node, so one style can be
        // shown without the others.
        for (auto* field : {&bubble._need, &bubble._prof, &bubble._emotion}) {
            *field = Ref<BaseButton>(&node.CreateChild("Style").AddComponent<ScreenSpaceButton>());
        }
        return bubble;
    }
    OutOfScreenPointer& MakePointer(Node& parent) {
        Node& node = parent.CreateChild("Pointer");
        node.AddComponent<RectTransform>();
        auto& pointer = node.AddComponent<OutOfScreenPointer>();
        pointer._type = ScreenBubbleType::OutOfScreen;
        pointer._sprite = Ref<UiImage>(&node.CreateChild("Badge").AddComponent<UiImage>());
        return pointer;
    }
    ProgressBubbleUI& MakeProgress(Node& parent) {
        Node& node = parent.CreateChild("Progress");
        node.AddComponent<RectTransform>();
        auto& bubble = node.AddComponent<ProgressBubbleUI>();
        bubble._anchorType = BubbleAnchorType::Progress;
        bubble._text = Ref<Label>(&node.CreateChild("Text").AddComponent<Label>());
        return bubble;
    }
    static void Anchor(Node& node, BubbleAnchorType type, glm::vec3 at) {
        // The node is named after its kind, so tests can tell from the name which anchor a bubble
        // chose.
        Node& anchor = node.CreateChild(std::string(EnumName(type)));
        anchor.SetLocalPosition(at);
        anchor.AddComponent<BubbleAnchor>().SetAnchorType(type);
    }
    /// Screen frames, as the timers and the late update see them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            TimerManager::Update(1.0f / 60.0f);
            container->LateUpdateMe();
        }
    }
    /// Where the camera shows a world point, in pixels from the lower left.
    [[nodiscard]] glm::vec2 OnScreen(glm::vec3 world) const {
        return glm::vec2(GameCamera::EngineCamera()->View({1280.0f, 720.0f}).WorldToScreen(world));
    }

    World world;
    // Tests compare the whole list of captured lines, so an unexpected extra error fails them too.
    test::LogCapture log;
    ScreenBubblesContainer* container = nullptr;
    Followed* target = nullptr;
    Followed* other = nullptr;
};

TEST_F(ScreenBubbles, TheLayerOpensItselfOffTheStackAndBubblesComeBackFromThePoolLastInFirstOut) {
    EXPECT_TRUE(container->IsOpened());
    EXPECT_TRUE(BaseWindow::Stack().empty());
    auto* first = container->Show<ProgressBubbleUI>(*target);
    auto* second = container->Show<ProgressBubbleUI>(*other);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Text(), "Student");  // the object's name until the caller writes its own
    EXPECT_EQ(Pool::IdleCount<ProgressBubbleUI>(), 0u);
    // Hiding returns the bubble that was parked, or null when the object has none. The first
    // bubble is parked before the second, so the next Show must hand out the second.
    EXPECT_EQ(container->HideProgressBubble(*target), first);
    EXPECT_EQ(container->HideProgressBubble(*target), nullptr);  // only a shown one
    container->HideBubble(second);
    EXPECT_EQ(Pool::IdleCount<ProgressBubbleUI>(), 2u);
    EXPECT_EQ(container->Show<ProgressBubbleUI>(*target), second);  // the last parked comes first
    EXPECT_TRUE(container->Has<ProgressBubbleUI>());
    EXPECT_FALSE(container->Has<OutOfScreenPointer>());
    container->HideAllBubbles();
    EXPECT_EQ(container->Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ScreenBubbles, ABubbleFollowsItsKindOfAnchorElseTheFirstElseTheObjectItself) {
    Anchor(target->GetNode(), BubbleAnchorType::UnitHead, {0.0f, 1.0f, 0.0f});
    Anchor(target->GetNode(), BubbleAnchorType::Progress, {0.0f, 2.0f, 0.0f});
    // The head anchor was added first, so getting the Progress one shows that the kind is matched
    // before the first anchor is taken as a fallback.
    auto* progress = container->Show<ProgressBubbleUI>(*target);
    EXPECT_EQ(progress->Anchor()->Name(), "Progress");
    auto* head = container->Show<UnitBubbleUI>(*target);  // it asks for no kind: the first anchor
    EXPECT_EQ(head->Anchor()->Name(), "UnitHead");
    EXPECT_EQ(head->AnchorScreenPos(), OnScreen({0.0f, 1.0f, 0.0f}));

    // The same pooled bubble, shown for an object without anchors, follows the object.
    container->HideBubble(progress);
    // Moved off the centre, so that following the object can't be mistaken for a position left at
    // the origin.
    other->GetNode().SetLocalPosition({3.0f, -1.0f, 0.0f});
    EXPECT_EQ(container->Show<ProgressBubbleUI>(*other), progress);
    EXPECT_EQ(progress->Anchor(), &other->GetNode());
    EXPECT_EQ(progress->AnchorScreenPos(), OnScreen({3.0f, -1.0f, 0.0f}));

    // A destroyed anchor is reported once, and the object itself is followed.
    auto* moved = container->Show<ProgressBubbleUI>(*target);
    moved->Anchor()->DestroyImmediate();
    // The student stands at the origin, which is where the bubble must fall back to. The position
    // is asked for twice and the log must still hold one line.
    EXPECT_EQ(moved->AnchorScreenPos(), OnScreen({0.0f, 0.0f, 0.0f}));
    (void)moved->AnchorScreenPos();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[Error]: Null anchor for Student"});
}

TEST_F(ScreenBubbles, AHeadBubbleBurstsWhenPressedAndIsHiddenTwentyFramesLaterWithoutItsHandlers) {
    auto* bubble = container->Show<UnitBubbleUI>(*target);
    int clicks = 0;
    bubble->ClickListener.Connect([&] { ++clicks; });
    // A negative duration sets no time-out, so here the press alone can end the bubble.
    bubble->Show(Emotion::Happy, -1.0f);
    EXPECT_EQ(bubble->Style(), UnitBubbleType::Emotion);
    EXPECT_TRUE(bubble->GetNode().ActiveSelf());
    bubble->ButtonListener();
    bubble->ButtonListener();  // pressed again within the burst: the caller hears it twice
    EXPECT_EQ(clicks, 2);
    // The two counts close in on the twentieth frame: still there after 19, gone after 21. The
    // second press must not start the wait again.
    Frames(19);
    EXPECT_TRUE(container->Has<UnitBubbleUI>());
    Frames(2);
    EXPECT_FALSE(container->Has<UnitBubbleUI>());
    EXPECT_EQ(bubble->ClickListener.Count(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ScreenBubbles, AReusedBubbleKeepsItsNewOwnersHandlersWhatTheOldShowingLeftPending) {
    // The first unit's bubble is pressed and hidden at once by its holder, then reused for a second unit.
    auto* bubble = container->Show<UnitBubbleUI>(*target);
    // The handler hides the bubble from inside its own press, so the bubble goes back to the pool
    // while the burst that would hide it later is still pending.
    bubble->ClickListener.Connect([&] { container->HideUnitBubble(*target); });
    bubble->Show(Emotion::Happy, -1.0f);
    bubble->ButtonListener();
    ASSERT_FALSE(container->Has<UnitBubbleUI>());
    auto* reused = container->Show<UnitBubbleUI>(*other);
    ASSERT_EQ(reused, bubble);
    int clicks = 0;
    reused->ClickListener.Connect([&] { ++clicks; });
    reused->Show(UnitParam::FighterSkill, UnitParam::None, false, -1.0f);
    EXPECT_EQ(reused->Style(), UnitBubbleType::Profession);
    // More than the twenty frames of the old burst. If that pending hide were not tied to its own
    // showing, it would now take the second unit's bubble and its handler away.
    Frames(25);
    EXPECT_TRUE(container->Has<UnitBubbleUI>());
    EXPECT_EQ(reused->ClickListener.Count(), 1u);

    // A time-out lapses with its showing too.
    auto* timed = container->Show<UnitBubbleUI>(*target);
    // The same with a time-out: 0.1 seconds is about 6 frames, plus 20 for the burst, so the old
    // showing would have ended near frame 26 of the 40 below.
    timed->Show(Emotion::Happy, 0.1f);
    container->HideBubble(timed);
    auto* next = container->Show<UnitBubbleUI>(*target);
    ASSERT_EQ(next, timed);
    next->Show(Emotion::Happy, -1.0f);
    Frames(40);
    // The token stands for the present showing, so finding the bubble by it proves that this
    // showing wasn't ended.
    EXPECT_EQ(container->Find(next->Token()), next);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScreenBubbles, AHeadBubbleWithADurationBurstsByItselfAndSkillsWaitOutABattle) {
    auto* bubble = container->Show<UnitBubbleUI>(*target);
    bubble->Show(Emotion::Happy, 0.1f);
    // After 7 frames the 0.1 seconds have run out and the burst has begun, but the bubble is still
    // shown. With 21 more, 28 in all, the burst's 20 frames are over as well.
    Frames(7);
    EXPECT_TRUE(container->Has<UnitBubbleUI>());
    Frames(21);
    EXPECT_FALSE(container->Has<UnitBubbleUI>());

    BattleModelBase::IsRun = true;
    auto* skill = container->Show<UnitBubbleUI>(*target);
    skill->Show(UnitParam::FighterSkill, UnitParam::None, false, -1.0f);
    // During a battle the container still holds the skill bubble, but its node is switched off.
    EXPECT_FALSE(skill->GetNode().ActiveSelf());
    BattleModelBase::IsRun = false;

    // A missing icon is reported, and the bubble shows without it.
    skill->Show(UnitParam::CookSkill, UnitParam::None, false, -1.0f);
    EXPECT_TRUE(skill->GetNode().ActiveSelf());
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[Error]: Sprite don't fount: CookSkill"});
}

TEST_F(ScreenBubbles, AnArrowStaysUntilItsUnitHasBeenInViewAndLeftTheScreen) {
    Node& unit = target->GetNode();
    // At 10 units away a 60-degree view of this screen reaches about 10.3 units to the side at
    // most, so 40 is well outside.
    unit.SetLocalPosition({40.0f, 0.0f, 0.0f});  // far right, off screen
    auto* pointer = container->Show<OutOfScreenPointer>(*target);
    // Leaving the screen isn't enough to end the arrow. The unit hasn't been in view yet, so it
    // must survive these 30 frames.
    Frames(30);
    EXPECT_EQ(pointer->CurrentState(), OutOfScreenPointer::State::OutOffScreen);
    EXPECT_NEAR(*pointer->CurrentAngle(), 0.0f, 1e-3f);  // pointing right
    EXPECT_TRUE(container->Has<OutOfScreenPointer>());

    unit.SetLocalPosition({0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(pointer->CurrentState(), OutOfScreenPointer::State::InRect);
    // Down at the unit is -90, held as 270; far from it the arrow turns 30 % of the way per frame.
    EXPECT_NEAR(*pointer->CurrentAngle(), 0.3f * 270.0f, 1e-3f);
    // The first step reached 0.3 * 270 = 81, leaving 189 degrees. Each frame keeps 70 % of the
    // gap, so it falls below a degree after about 15 more, and 60 are plenty.
    Frames(60);
    EXPECT_NEAR(*pointer->CurrentAngle(), 270.0f, 1e-3f);

    unit.SetLocalPosition({40.0f, 0.0f, 0.0f});
    // Now that the unit has been in view, one frame off screen is enough to send the arrow back to
    // its pool.
    Frames(1);
    EXPECT_FALSE(container->Has<OutOfScreenPointer>());
    EXPECT_EQ(Pool::IdleCount<OutOfScreenPointer>(), 2u);
}

TEST_F(ScreenBubbles, AnArrowSnapsWithinADegree) {
    auto* pointer = container->Show<OutOfScreenPointer>(*target);
    pointer->SetAngle(10.0f);
    // From 10 to 10.9 is less than a degree and is taken whole. From 10.9 to 20.9 is ten degrees,
    // of which 30 % is turned: 10.9 + 3 = 13.9.
    pointer->SetAngle(10.9f);
    EXPECT_FLOAT_EQ(*pointer->CurrentAngle(), 10.9f);
    pointer->SetAngle(20.9f);
    EXPECT_FLOAT_EQ(*pointer->CurrentAngle(), 13.9f);
    // Held as 270, so the arrow turns upwards from 13.9 by 0.3 * 256.1 to about 90.7. Taken as -90
    // it would have turned down below zero.
    pointer->SetAngle(-90.0f);
    EXPECT_GT(*pointer->CurrentAngle(), 13.9f);  // towards 270, never negative
}

TEST_F(ScreenBubbles, AProgressBubbleWritesTheTimeLeft) {
    auto* bubble = container->Show<ProgressBubbleUI>(*target);
    // Replaces the object's name that the bubble shows when it is first attached.
    bubble->SetLeftTime(75.0f);
    EXPECT_EQ(bubble->Text(), TimeAndValuesDrawer::GetTimeStr(75.0f, false));
    EXPECT_NE(bubble->Text(), "Student");
}

}  // namespace
}  // namespace vh
