/*
 * Drives toggles, a slider, a text field and a safe-area panel the way a player or device would,
 * and checks the state and the signals that follow. Each test builds its own UiWorld, places
 * elements on its canvas, and sends touches, keys or a new safe area through it. Signal handlers
 * append to local lists, so the order and number of notifications are checked along with the final
 * values.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace vh {
namespace {

using test::UiWorld;

// An element with an image, so that it takes touches, over a screen rectangle given in pixels at 1280x720.
template <typename Control>
Control& Place(UiWorld& ui, const std::string& name, glm::vec2 pixels, glm::vec2 size) {
    // Canvas units are half a pixel at this size, hence the doubling. With anchors and pivot at 0,
    // pixels is the lower-left corner: {100, 100} with size {50, 50} has its centre at {125, 125}.
    auto& rect = ui.Element(*ui.canvasNode, name, {0, 0}, {0, 0}, {0, 0}, pixels * 2.0f, size * 2.0f);
    rect.GetNode().AddComponent<UiImage>();
    return rect.GetNode().AddComponent<Control>();
}

TEST(Controls, TogglesInAGroupKeepOneOn) {
    UiWorld ui;
    auto& group = ui.canvasNode->AddComponent<ToggleGroup>();
    Toggle& english = Place<Toggle>(ui, "English", {100, 100}, {50, 50});
    Toggle& russian = Place<Toggle>(ui, "Russian", {200, 100}, {50, 50});
    std::vector<std::string> changes;
    english.onValueChanged.Connect([&](bool on) { changes.push_back(on ? "en on" : "en off"); });
    russian.onValueChanged.Connect([&](bool on) { changes.push_back(on ? "ru on" : "ru off"); });
    ui.Tap({125, 125});
    ui.Tap({125, 125});  // Without a group a second tap switches it off again.
    EXPECT_EQ(changes, (std::vector<std::string>{"en on", "en off"}));

    changes.clear();
    english.SetGroup(&group);
    russian.SetGroup(&group);
    Node& tick = russian.GetNode().CreateChild("Tick");
    russian.SetCheckmark(&tick);
    ui.Tap({125, 125});
    // Switching one on switches the other off first, so "en off" is reported before "ru on".
    ui.Tap({225, 125});
    ui.Tap({225, 125});  // The one that is on stays on: the group keeps one.
    EXPECT_EQ(changes, (std::vector<std::string>{"en on", "en off", "ru on"}));
    EXPECT_TRUE(tick.ActiveSelf());
    EXPECT_FALSE(english.IsOn());
    ui.Tap({125, 125});
    EXPECT_FALSE(tick.ActiveSelf());
}

TEST(Controls, SliderFollowsThePressAndTheDrag) {
    UiWorld ui;
    Slider& slider = Place<Slider>(ui, "Volume", {100, 100}, {400, 40});
    // Anchors from 0 to 1 stretch the fill over the slider, which then shows its value by moving
    // the upper anchor.
    auto& fill = ui.Element(slider.GetNode(), "Fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.onValueChanged.Connect([&](float value) { values.push_back(value); });

    ui.Finger({200, 120}, TouchPhase::Began);  // a quarter along
    ui.Finger({400, 120}, TouchPhase::Moved);  // three quarters
    ui.Finger({600, 120}, TouchPhase::Moved);  // past the end
    ui.Finger({600, 120}, TouchPhase::Ended);
    // The slider spans 100 to 500 pixels, so 200 gives 100 / 400 = 0.25, and 600 is clamped to 1.
    // The release changes no value and so adds no fourth entry.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(fill.AnchorMax(), glm::vec2(1, 1));

    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.SetValue(2.7f);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    test::ExpectRect(fill.ScreenRect(), 100, 100, 120, 40);  // the fill shows 3 of 10
}

TEST(Controls, InputFieldEditsAtTheCaretAndEndsOnReturnOrAPressElsewhere) {
    UiWorld ui;
    InputField& field = Place<InputField>(ui, "Name", {100, 100}, {300, 60});
    field.SetText("Ив");
    std::vector<std::string> ended;
    int selected = 0;
    field.onSelect.Connect([&] { ++selected; });
    field.onEndEdit.Connect([&](const std::string& text) { ended.push_back(text); });

    ui.Tap({150, 130});
    EXPECT_TRUE(field.IsSelected());
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(field.Caret(), 2u);  // characters, not bytes

    ui.input.TypeText("ан");
    // The tick delivers the typed text before the next key is sent. The field goes from "Иван" to
    // "Ива" by the backspace, which removes one whole character, not one byte.
    ui.world.Tick(1.0 / 60.0);
    ui.Key(SDLK_BACKSPACE);
    ui.input.TypeText("!");
    ui.world.Tick(1.0 / 60.0);
    EXPECT_EQ(field.Text(), "Ива!");
    EXPECT_TRUE(ended.empty());

    ui.Key(SDLK_RETURN);
    EXPECT_EQ(ended, (std::vector<std::string>{"Ива!"}));
    EXPECT_FALSE(field.IsSelected());
    ui.input.TypeText("x");
    ui.world.Tick(1.0 / 60.0);
    EXPECT_EQ(field.Text(), "Ива!");  // not selected: typing goes nowhere

    ui.Tap({150, 130});
    ui.Tap({900, 600});  // a press on nothing ends the edit
    // The second edit changed nothing, yet its end is reported as well.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(selected, 2);
}

TEST(SafeArea, FitsOnlyTheChosenEdgesAndOnlyWhenTheAreaChanges) {
    UiWorld ui({1280, 1000});
    auto& panel = ui.Element(*ui.canvasNode, "Panel", {0.1f, 0.2f}, {0.9f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& fitter = panel.GetNode().AddComponent<SafeAreaFitter>();
    fitter.SetEdges(false, false, true, false);  // the lower edge only
    ui.system->SetSafeArea(UiRect{{0, 40}, {1280, 1000}});
    ui.world.Tick(1.0 / 60.0);
    // The lower inset of 40 in a height of 1000 gives 0.04, which replaces the panel's own 0.2 and
    // is not added to it.
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.04f);
    EXPECT_EQ(panel.AnchorMin().x, 0.1f);
    EXPECT_EQ(panel.AnchorMax(), glm::vec2(0.9f, 0.8f));

    // An anchor set by hand shows whether the fitter writes again: if it did so every frame, this
    // 0.5 would go back to 0.04.
    panel.SetAnchorMin({0.1f, 0.5f});
    ui.world.Tick(1.0 / 60.0);
    EXPECT_EQ(panel.AnchorMin().y, 0.5f);                   // the same area is not applied again
    ui.system->SetSafeArea(UiRect{{0, 80}, {1280, 1000}});  // a rotation brings another
    ui.world.Tick(1.0 / 60.0);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, 0.08f);
}

}  // namespace
}  // namespace vh
