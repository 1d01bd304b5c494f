#include <gtest/gtest.h>

#include <climits>

#include "core/framework/static_state.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "presentation/text/typewriter.h"

// The shared typing effect: characters appear at the given pace, an early completion shows the whole text and
// reports once, and a finished label no longer cuts a longer text.

namespace vh {
namespace {

class TypewriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStaticState();
        TweenClock::ResetAll();
        TweenClock::Install(world);
        Node& node = world.CreateRoot("Story");
        node.AddComponent<RectTransform>();
        label = &node.AddComponent<Label>();
    }
    void TearDown() override {
        TweenClock::ResetAll();
        ResetStaticState();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60.0) {
            world.Tick(1.0 / 60.0);
        }
    }

    World world;
    Label* label = nullptr;
};

TEST_F(TypewriterTest, CharactersAppearAtThePaceAndACompletionShowsAllOnce) {
    label->SetText("Once upon a time");  // 16 characters: 0.48 s at 0.03 s each
    int typed = 0;
    Tween typing = Typewriter::Play(*label, Typewriter::SECONDS_PER_CHARACTER, [&] { ++typed; });
    EXPECT_EQ(label->MaxVisibleCharacters(), 0);
    Run(0.25);
    EXPECT_GT(label->MaxVisibleCharacters(), 5);
    EXPECT_LT(label->MaxVisibleCharacters(), 11);
    Typewriter::Complete(*label, typing);  // a close request while it types
    EXPECT_EQ(label->MaxVisibleCharacters(), INT_MAX);
    EXPECT_EQ(typed, 1);
    Run(0.5);
    EXPECT_EQ(typed, 1);

    typing = Typewriter::Play(*label, 0.03f, [&] { ++typed; });
    Run(0.55);
    EXPECT_EQ(typed, 2);
    label->SetText("A much longer line than the story had");
    EXPECT_EQ(label->MaxVisibleCharacters(), INT_MAX) << "the next text is not cut at the old length";

    label->SetText("");
    Typewriter::Play(*label, 0.03f, [&] { ++typed; });
    EXPECT_EQ(typed, 3) << "nothing to type shows at once";
}

}  // namespace
}  // namespace vh
