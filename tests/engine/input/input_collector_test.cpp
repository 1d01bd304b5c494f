/*
 * Feeds touches, keys, mouse buttons, text and SDL events into an input collector and checks the
 * state it shows frame by frame. Events are queued between frames, and BeginFrame turns them into
 * the state for one frame, so each check belongs to the latest BeginFrame. Presses, releases, text
 * and wheel movement last a single frame, while held keys and touches carry over. The last test
 * lets a world's tick begin the frame.
 */
#include <gtest/gtest.h>

#include "engine/input/input_collector.h"
#include "engine/scene/world.h"

namespace {

using vh::TouchPhase;

TEST(Input, ATapSeenFrameByFrameAsTheDriverSendsIt) {
    vh::InputCollector input;
    // The driver measures from the top left, so y = 20 in a window 720 high becomes 720 - 20 =
    // 700.
    input.TouchDown(0, vh::InputCollector::FromTopLeft({100, 20}, 720));
    input.BeginFrame();
    ASSERT_EQ(input.State().Touches().size(), 1u);
    EXPECT_EQ(input.State().Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.State().Touches()[0].position, glm::vec2(100, 700));  // origin at the bottom left
    EXPECT_TRUE(input.State().PrimaryDown());
    EXPECT_TRUE(input.State().PrimaryHeld());
    EXPECT_EQ(input.State().PointerPosition(), glm::vec2(100, 700));

    // With no new event the finger stays in the list as Stationary, and PrimaryDown falls back to
    // false because it marks only the frame of the press.
    input.BeginFrame();
    EXPECT_EQ(input.State().Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_FALSE(input.State().PrimaryDown());
    EXPECT_TRUE(input.State().AnyHeld());

    input.TouchUp(0);
    // A lifted touch stays listed for one frame as Ended, so that readers can react to it, and is
    // gone after the next BeginFrame.
    input.BeginFrame();
    EXPECT_EQ(input.State().Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.State().PrimaryUp());
    EXPECT_FALSE(input.State().PrimaryHeld());

    input.BeginFrame();
    EXPECT_TRUE(input.State().Touches().empty());
    EXPECT_FALSE(input.State().AnyHeld());
}

TEST(Input, SeveralFingersWithPhasesAndNoPressLostInOneFrame) {
    vh::InputCollector input;
    input.TouchDown(1, {10, 10});
    input.TouchDown(2, {50, 50});
    input.BeginFrame();
    input.TouchMove(1, {14, 13});
    input.TouchUp(2);
    input.TouchDown(3, {90, 90});
    input.TouchUp(3);  // lifted in the frame it touched down: it still begins first
    // Sent after the lift that has to wait a frame. Letting it overtake would change the order of
    // events, so the key press is held back as well and shows up one frame later.
    input.KeyDown(SDLK_s);
    input.BeginFrame();
    const vh::InputState& state = input.State();
    ASSERT_EQ(state.Touches().size(), 3u);
    EXPECT_EQ(state.FindTouch(1)->phase, TouchPhase::Moved);
    // Moving from (10, 10) to (14, 13) since the last frame gives a delta of (4, 3).
    EXPECT_EQ(state.FindTouch(1)->delta, glm::vec2(4, 3));
    EXPECT_EQ(state.FindTouch(2)->phase, TouchPhase::Ended);
    EXPECT_EQ(state.FindTouch(3)->phase, TouchPhase::Began);
    EXPECT_FALSE(state.KeyPressed(SDLK_s));  // waits behind the early lift, in order
    input.BeginFrame();
    EXPECT_EQ(input.State().FindTouch(3)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.State().FindTouch(2), nullptr);
    EXPECT_EQ(input.State().FindTouch(1)->phase, TouchPhase::Stationary);
    EXPECT_TRUE(input.State().KeyPressed(SDLK_s));
}

TEST(Input, KeysHeldPressedAndReleasedWithShiftHeldAcrossFrames) {
    vh::InputCollector input;
    input.KeyDown(SDL_GetKeyFromName("Left Shift"));
    // Shift gets a frame of its own, so that in the next one it is held but no longer newly
    // pressed, while S is both.
    input.BeginFrame();
    input.KeyDown(SDL_GetKeyFromName("S"));
    input.BeginFrame();
    EXPECT_TRUE(input.State().KeyHeld(SDLK_LSHIFT));
    EXPECT_FALSE(input.State().KeyPressed(SDLK_LSHIFT));
    EXPECT_TRUE(input.State().KeyPressed(SDLK_s));
    input.KeyUp(SDLK_s);
    input.KeyUp(SDLK_LSHIFT);
    input.TypeText("Мир");
    input.MouseWheel(-2);
    input.BeginFrame();
    EXPECT_TRUE(input.State().KeyReleased(SDLK_s));
    EXPECT_TRUE(input.State().KeyReleased(SDLK_LSHIFT));
    EXPECT_FALSE(input.State().KeyHeld(SDLK_s));
    EXPECT_EQ(input.State().Text(), "Мир");
    EXPECT_FLOAT_EQ(input.State().Wheel(), -2.0f);
    input.BeginFrame();
    EXPECT_TRUE(input.State().Text().empty());
    EXPECT_FLOAT_EQ(input.State().Wheel(), 0.0f);
}

TEST(Input, SdlEventsAreFlippedAndMouseMadeFromTouchIsIgnored) {
    vh::InputCollector input;
    const glm::vec2 window{1280, 720};
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 7;
    event.tfinger.x = 0.25f;
    event.tfinger.y = 0.25f;
    EXPECT_TRUE(input.HandleSdlEvent(event, window));
    // SDL_Event is a union, so the finger's fields are wiped before the same storage is filled in
    // as a mouse button event.
    event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks mouse events it makes from touches with this id. Counting them would report one
    // finger twice, as a touch and as a left click.
    event.button.which = SDL_TOUCH_MOUSEID;
    event.button.button = SDL_BUTTON_LEFT;
    input.HandleSdlEvent(event, window);
    // The event keeps its button-down type; only the device, button and position change, which
    // makes it a press from a real mouse.
    event.button.which = 0;
    event.button.button = SDL_BUTTON_RIGHT;
    event.button.x = 100;
    event.button.y = 20;
    input.HandleSdlEvent(event, window);
    input.SetDpi(160);
    input.BeginFrame();
    const vh::InputState& state = input.State();
    ASSERT_NE(state.FindTouch(7), nullptr);
    // SDL gives finger positions as fractions of the window from the top left: 0.25 * 1280 = 320,
    // and (1 - 0.25) * 720 = 540 once y is flipped.
    EXPECT_EQ(state.FindTouch(7)->position, glm::vec2(320, 540));
    EXPECT_FALSE(state.MouseDown(vh::MouseButton::Left));
    EXPECT_TRUE(state.MouseDown(vh::MouseButton::Right));
    EXPECT_EQ(state.MousePosition(), glm::vec2(100, 700));
    EXPECT_FLOAT_EQ(state.Dpi(), 160.0f);
}

TEST(Input, TheStateIsBuiltFirstInTheInputStep) {
    vh::World world;
    vh::InputCollector input;
    input.AttachTo(world);
    bool sawDown = false;
    // This system runs in the same step as the collector and is added after it. It sees the press
    // within a single tick only if the state has been built before it runs; no one calls
    // BeginFrame by hand here.
    world.AddSystem(vh::FrameStep::Input, [&](const vh::FrameTime&) { sawDown = input.State().PrimaryDown(); });
    input.MouseButtonDown(vh::MouseButton::Left);
    world.Tick(1.0 / 60);
    EXPECT_TRUE(sawDown);
}

}  // namespace
