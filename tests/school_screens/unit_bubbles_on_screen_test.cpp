/*
 * Checks the head bubbles of school units on a bubble layer fed by a pool that holds a single
 * widget. SetUp puts the resources, camera, canvas, layer and pool in place before the school
 * starts. A test then raises ShowingEmotion on a unit and asks the layer which widget stands for
 * that unit's bubble model. Frames moves the timers and then the layer, so what a tap leaves
 * pending runs when a test asks for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "balance/units/unit_prototype.h"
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
#include "presentation/input/game_input.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/bubbles/bubble_component.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/screen_bubbles/screen_bubbles_container.h"
#include "school_screens/screen_bubbles/unit_bubble_ui.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

/// A started school whose units show their head bubbles on a real bubble layer with one pooled head bubble.
class UnitBubblesOnScreen : public test::SchoolClientTest {
protected:
    void SetUp() override {
        auto resources = std::make_unique<GameResources>();
        for (const Emotion emotion : BubbleComponent::Emotions()) {
            auto sprite = std::make_shared<Sprite>();
            // Sprites are filed under the enum's own name, so an emotion and its icon share one
            // key.
            sprite->name = std::string(EnumName(emotion));
            resources->_iconsTextureData._emotions.push_back({{sprite->name, sprite}, {}});
        }
        GameResources::Use(std::move(resources));
        // The pool needs its world before the widget below is pushed into it.
        Pool::Install(&world);
        world.CreateRoot("EventSystem").AddComponent<UiSystem>().SetScreenSize({1280.0f, 720.0f});
        Node& cameraNode = world.CreateRoot("Camera");
        cameraNode.SetLocalPosition({0.0f, 0.0f, -10.0f});
        cameraNode.AddComponent<Camera>();
        cameraNode.AddComponent<GameCamera>();
        Node& root = world.CreateRoot("Meta UI");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        Node& layer = root.CreateChild("ScreenBubblesContainer");
        layer.AddComponent<RectTransform>();
        container = &layer.AddComponent<ScreenBubblesContainer>();
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();

        Node& node = root.CreateChild("UnitBubble");
        node.AddComponent<RectTransform>();
        auto& bubble = node.AddComponent<UnitBubbleUI>();
        // These fields are set by hand because the widget is built here node by node; they have to
        // be filled before it goes into the pool.
        bubble._type = ScreenBubbleType::Notification;
        bubble._emotion = Ref<BaseButton>(&node.CreateChild("Emotion").AddComponent<ScreenSpaceButton>());
        // This is the one head bubble the test puts in the pool, so a second unit that shows a
        // bubble is expected to get this very widget.
        Pool::PushToPool(&bubble);

        StartSchool();
        meta->Data().SetFlag(GameData::Flag::TutorialFinished);
        cameraNode.SetLocalPosition({0.0f, 0.0f, -10.0f});  // the school's start moved it over the building
    }
    void TearDown() override {
        // These are reached through statics and outlive the fixture; left set, they would carry
        // this test's world and SkipTap into the next one.
        GameInput::Reset();
        GameCamera::Reset();
        GameGUI::Reset();
        GameResources::Reset();
    }

    std::shared_ptr<MetaUnitModel> Student() {
        auto unit = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*UnitPrototype::Get("dana")));
        // The origin lies straight ahead of the camera, so the unit's feet fall on the middle of
        // the screen.
        unit->SetPosition({0.0f, 0.0f, 0.0f});
        return unit;
    }
    UnitBubbleUI* Shown(MetaUnitModel& unit) {
        return dynamic_cast<UnitBubbleUI*>(container->Find(unit.Get<BubbleComponent>()->Bubble()));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The timers go first, so the layer's late update sees what this frame's callbacks
            // changed.
            TimerManager::Update(1.0f / 60.0f);
            container->LateUpdateMe();
        }
    }

    World world;
    test::LogCapture log;
    ScreenBubblesContainer* container = nullptr;
};

TEST_F(UnitBubblesOnScreen, ABubbleTakenByASecondUnitRightAfterTheFirstsTapStaysTheSeconds) {
    const auto first = Student();
    const auto second = Student();
    first->SetFlag(UnitFlag::ShowingEmotion);
    UnitBubbleUI* bubble = Shown(*first);
    ASSERT_NE(bubble, nullptr);
    bubble->ButtonListener();  // collected: its holder hides it at once, and the burst is still pending
    EXPECT_FALSE(first->HasFlag(UnitFlag::ShowingEmotion));
    EXPECT_TRUE(GameInput::SkipTap);
    EXPECT_EQ(container->Count(), 0u);

    second->SetFlag(UnitFlag::ShowingEmotion);
    ASSERT_EQ(Shown(*second), bubble);  // the same widget, back from the pool
    Frames(30);                         // past the first showing's burst
    EXPECT_EQ(Shown(*second), bubble);
    // One listener means that the first unit's was dropped when the widget went back; a leftover
    // would make two, and a press would reach both units.
    EXPECT_EQ(bubble->ClickListener.Count(), 1u);
    EXPECT_TRUE(bubble->GetNode().ActiveSelf());

    bubble->ButtonListener();  // the second unit's own press reaches it
    EXPECT_FALSE(second->HasFlag(UnitFlag::ShowingEmotion));
    for (const std::string& line : log.Lines()) {
        EXPECT_FALSE(line.starts_with("[Error]") || line.starts_with("[Warning]")) << line;
    }
}

TEST_F(UnitBubblesOnScreen, BubblesRideOverTheUnitsPlaceUntilItHasAView) {
    const auto unit = Student();
    unit->SetFlag(UnitFlag::ShowingEmotion);
    UnitBubbleUI* bubble = Shown(*unit);
    ASSERT_NE(bubble, nullptr);
    const glm::vec2 before = bubble->AnchorScreenPos();
    unit->SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_GT(bubble->AnchorScreenPos().x, before.x);
    // The screen is 720 pixels high and y grows upwards, so more than 360 is the upper half.
    EXPECT_GT(before.y, 360.0f);  // above the unit's feet at the screen's middle
}

}  // namespace
}  // namespace vh
