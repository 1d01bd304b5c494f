/*
 * Checks skeletal figures by playing animations from a small fixture file and comparing the pose
 * with values worked out by hand. A figure is moved either directly through Advance or by ticking
 * a world that has the animation step installed, and results are read back as bone positions, slot
 * state, draw order and completion signals. The last test needs no world: it parses a faulty text
 * and compares the logged errors with the expected file and line prefixes.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/animation/animation_step.h"
#include "base/logging/log.h"
#include "engine/figures/figure.h"
#include "engine/scene/world.h"

namespace {

// The check is EXPECT and not ASSERT because a fatal gtest assertion can only stand in a function
// returning void. On a failed load the null pointer is therefore still returned to the caller.
std::shared_ptr<const vh::FigureData> Pip() {
    const auto data =
        vh::FigureData::Load(std::string(VH_SOURCE_DIR) + "/tests/engine/fixtures/figures/pip.figure.xml");
    EXPECT_NE(data, nullptr);
    return data;
}

// One bone's local transform as a 3x3 matrix: translate, then rotate, then scale.
glm::mat3 Local(float x, float y, float degrees, float sx = 1.0f, float sy = 1.0f) {
    const float r = glm::radians(degrees);
    // glm fills matrices column by column, so the last three numbers are the translation column
    // and x, y land where a point with w = 1 picks them up.
    const glm::mat3 t(1, 0, 0, 0, 1, 0, x, y, 1);
    const glm::mat3 rot(std::cos(r), std::sin(r), 0, -std::sin(r), std::cos(r), 0, 0, 0, 1);
    const glm::mat3 s(sx, 0, 0, 0, sy, 0, 0, 0, 1);
    return t * rot * s;
}

// The references are bound by member initialisers that use the world, so the world must stay
// declared before the node, and the node before the figure.
class Figures : public ::testing::Test {
protected:
    void SetUp() override {
        // Frames does nothing but tick the world, so the figure's progress in those tests depends
        // on this step being installed.
        vh::AnimationStep::Install(world);
        figure.SetData(Pip());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(1.0f / 60);
        }
    }
    vh::World world;
    vh::Node& node = world.CreateRoot("Pip");
    vh::Figure& figure = node.AddComponent<vh::Figure>();
};

TEST_F(Figures, TheHandOfAThreeBoneChainIsWhereAHandComputationPutsItHalfWayThroughTheWave) {
    ASSERT_GE(figure.Data()->Bones().size(), 20u);
    ASSERT_TRUE(figure.SetAnimation(0, "wave", true));
    figure.Advance(0.5f);

    // At 0.5 s: the torso's curve (control points on y = 0, a cube) gives 40 * 0.125 degrees; the elbow's linear
    // key -15; the hip's translation is a third of the way back from (0.1, 0.05); the shoulder's x scale 1.5 times
    // its setup 1.2.
    const glm::mat3 hip = Local(0.0f, 1.0f, 0.0f) * Local(0.1f * 2.0f / 3.0f, 0.05f * 2.0f / 3.0f, 0.0f);
    // Keyed angles add to the setup pose: 10 degrees of setup plus the curve's 5 make 15.
    const glm::mat3 torso = hip * Local(0.0f, 0.2f, 10.0f + 5.0f);
    // The scale of 1.2 * 1.5 = 1.8 also stretches what hangs below it: the elbow's offset of 0.35
    // becomes 0.63 along the shoulder's x axis, so a scale applied in the wrong order would move
    // the hand.
    const glm::mat3 shoulder = torso * Local(0.25f, 0.5f, -60.0f, 1.2f * 1.5f, 1.0f);
    const glm::mat3 elbow = shoulder * Local(0.35f, 0.0f, 30.0f - 15.0f);
    const glm::mat3 hand = elbow * Local(0.3f, 0.0f, 0.0f);
    const glm::vec3 expected = hand * glm::vec3(0.0f, 0.0f, 1.0f);

    // The node has not been moved yet, so the world position can be compared directly with the
    // chain computed in the figure's own space.
    const auto local = figure.BoneWorldPosition("hand1");
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, expected.x, 1e-4f);
    EXPECT_NEAR(local->y, expected.y, 1e-4f);

    // Through the node: placed, and mirrored by an x scale of -1.
    node.SetLocalPosition({2.0f, 0.5f, 1.0f});
    node.SetLocalScale({-1.0f, 1.0f, 1.0f});
    const auto world = figure.BoneWorldPosition("hand1");
    // The scale applies before the translation: x becomes 2 + (-1) * expected.x, while y is only
    // shifted by 0.5.
    EXPECT_NEAR(world->x, 2.0f - expected.x, 1e-4f);
    EXPECT_NEAR(world->y, 0.5f + expected.y, 1e-4f);
    EXPECT_NEAR(world->z, 1.0f, 1e-6f);
    EXPECT_FALSE(figure.BoneWorldPosition("tail"));
}

TEST_F(Figures, ALoopingSecondRaisesACompletionAtEveryLoopEndToEveryListener) {
    struct Case {
        float timeScale;
        int expected;
    };
    // 181 frames are one more than three seconds, so rounding in the summed 1/60 steps cannot hold
    // back the last loop end. At scale 2 about 6.03 s pass and give six completions; at scale 0
    // time stands still.
    for (const Case c : {Case{1.0f, 3}, Case{2.0f, 6}, Case{0.0f, 0}}) {
        figure.SetTimeScale(c.timeScale);
        figure.SetAnimation(0, "breathe", true);
        int completions = 0;
        // The listener captures this pass's counter by reference, so its connection has to end
        // with the same pass and not carry over into the next case.
        vh::ScopedConnection connection = figure.Completed.Connect([&](const vh::FigureTrack& track) {
            EXPECT_EQ(track.Name(), "breathe");
            ++completions;
        });
        Frames(181);  // 3.02 s, to the frame
        EXPECT_EQ(completions, c.expected) << "time scale " << c.timeScale;
    }

    // The same listener twice is called twice; one that lets go after its first call is called once.
    figure.SetTimeScale(1.0f);
    figure.SetAnimation(0, "breathe", true);
    int calls = 0;
    const auto count = [&](const vh::FigureTrack&) { ++calls; };
    vh::ScopedConnection first = figure.Completed.Connect(count);
    vh::ScopedConnection second = figure.Completed.Connect(count);
    // Declared before it is assigned so that the lambda can capture it by reference and disconnect
    // itself while the signal is calling it.
    vh::Connection once;
    once = figure.Completed.Connect([&](const vh::FigureTrack&) {
        ++calls;
        once.Disconnect();
    });
    // About 2.02 s hold two loop ends: two calls from each of the lasting listeners and one from
    // the listener that let go.
    Frames(121);
    EXPECT_EQ(calls, 2 + 2 + 1);
}

TEST_F(Figures, OneShotsCompleteOnceAndSlotTimelinesSetAttachmentsAndColours) {
    const int eye = figure.Data()->FindSlot("eye");
    int completions = 0;
    int loops = 0;
    // The returned connection is dropped and the listener is still called, so ignoring the result
    // does not disconnect. Track 1 holds the one-shot, any other index counts as a loop.
    figure.Completed.Connect([&](const vh::FigureTrack& track) { ++(track.index == 1 ? completions : loops); });
    figure.SetAnimation(0, "breathe", true);
    figure.SetAnimation(1, "blink", false);
    figure.Advance(0.15f);
    EXPECT_EQ(figure.Pose().Slots()[eye].attachment, "eye_closed");
    EXPECT_NEAR(figure.Pose().Slots()[eye].color.g, 0.25f, 1e-5f);
    EXPECT_EQ(figure.Pose().AttachmentOf(eye)->sprite, "pip_eye_closed");
    figure.Advance(0.1f);
    // The three advances add up to 1.25 s: breathe passes one loop end, and blink, which does not
    // loop, is not counted again in the extra second.
    figure.Advance(1.0f);
    EXPECT_EQ(figure.Pose().Slots()[eye].attachment, "eye_open");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loops, 1);

    EXPECT_FALSE(figure.SetAnimation(0, "dance", true));  // unknown: the track plays on
    EXPECT_EQ(figure.Track(0)->Name(), "breathe");
}

TEST_F(Figures, ALaterSkinPartWinsAndSlotsCanBeSetClearedAndReordered) {
    std::vector<std::string> parts;
    for (int i = 1; i <= 12; ++i) {
        parts.push_back("part" + std::to_string(i));
    }
    const int hat = figure.Data()->FindSlot("hat");
    const int torso = figure.Data()->FindSlot("torso");
    ASSERT_TRUE(figure.SetAttachment("hat", "hat"));
    figure.SetSkinParts(parts);
    EXPECT_EQ(figure.Pose().CurrentSkin().Size(), 13u);  // twelve parts of their own and one hat, given twice
    // Two of the parts dress the hat slot, and the one applied last decides. Counting upwards that
    // is part 11; after the reversal below it is part 3.
    EXPECT_EQ(figure.Pose().AttachmentOf(hat)->sprite, "hat_11");
    std::reverse(parts.begin(), parts.end());
    figure.SetSkinParts(parts);
    EXPECT_EQ(figure.Pose().AttachmentOf(hat)->sprite, "hat_3");
    EXPECT_EQ(figure.Pose().AttachmentOf(torso)->sprite, "pip_torso");  // not in the parts: the default skin's

    // An empty name clears the slot, and AttachmentOf then gives null instead of falling back to
    // the default skin.
    figure.SetAttachment("torso", "");
    EXPECT_EQ(figure.Pose().AttachmentOf(torso), nullptr);
    ASSERT_TRUE(figure.MoveSlot("torso", 0));
    EXPECT_EQ(figure.Pose().DrawOrder().front(), torso);
    figure.SetToSetupPose();
    EXPECT_EQ(figure.Pose().AttachmentOf(torso)->sprite, "pip_torso");
    // Returning to the setup pose restores the draw order as well as the attachments, so the torso
    // goes from the front of the list back to index 2.
    EXPECT_EQ(figure.Pose().DrawOrder()[2], torso);
    EXPECT_FALSE(figure.SetAttachment("wing", "x"));
}

TEST(FigureData, FaultsAreReportedWithFileAndLineAndTheRestLoads) {
    std::vector<std::string> lines;
    const int sink = vh::Log::AddSink([&](vh::LogLevel level, std::string_view line) {
        if (level == vh::LogLevel::Error) {
            lines.emplace_back(line);
        }
    });
    const auto data = vh::FigureData::ParseText(R"(<Figure>
  <Bone name="root"/>
  <Bone name="arm" parent="leg"/>
  <Slot name="a" bone="root" glow="1"/>
  <Animation name="spin"><Bone name="root"><Rotate><Key t="0" angle="x"/><Key t="2" angle="90"/></Rotate></Bone></Animation>
</Figure>)",
                                                "bad.figure.xml");
    // The sink writes into a local vector, so it is removed before the first ASSERT, which could
    // leave the function early with the sink still registered.
    vh::Log::RemoveSink(sink);
    ASSERT_NE(data, nullptr);
    // The bone with an unknown parent is dropped, whereas the slot with an unknown key is kept
    // without it.
    EXPECT_EQ(data->Bones().size(), 1u);
    EXPECT_EQ(data->Slots().size(), 1u);
    ASSERT_NE(data->FindAnimation("spin"), nullptr);
    // The key at t = 2 still sets the duration, although the angle of the first key could not be
    // read.
    EXPECT_FLOAT_EQ(data->FindAnimation("spin")->duration, 2.0f);
    const std::vector<std::string> expected = {"bad.figure.xml:3: bone 'arm' names a parent 'leg'",
                                               "bad.figure.xml:4: unknown key 'glow'",
                                               "bad.figure.xml:5: 'angle' is not a number"};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test and the message may go on after the expected text.
        EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
    }
}

}  // namespace
