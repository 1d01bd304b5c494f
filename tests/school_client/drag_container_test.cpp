/*
 * Moves a node sideways by hand and checks how the drag container swings it. A frame shifts the
 * node first and then calls UpdateHanging, which turns the shift into an angle opposite to the
 * movement. The swing then heads for targets of changing sign and shrinking size until angle and
 * target are both exactly 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "school_client/components/drag_container.h"

namespace vh {
namespace {

class DragContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        node = &world.CreateRoot("Drag");
        container = &node->AddComponent<DragContainer>();
        // The start point matches the node's position, so the first frame measures just its own
        // shift.
        container->Init().StarAt({0.0f, 0.0f});
    }

    /// Moves the container sideways and runs one frame.
    void Frame(float dx = 0.0f) {
        glm::vec3 p = node->LocalPosition();
        p.x += dx;
        node->SetLocalPosition(p);
        container->UpdateHanging(1.0f);
    }

    World world;
    Node* node = nullptr;
    DragContainer* container = nullptr;
};

TEST_F(DragContainerTest, AJerkRightSwingsLeftClampedThenTurnsWithShrinkingTargetsToRest) {
    Frame(2.0f);
    EXPECT_FLOAT_EQ(container->Angle(), -41.8f);
    EXPECT_FLOAT_EQ(container->TargetAngle(), 27.0f);
    EXPECT_NEAR(node->LocalEulerAngles().z, -41.8f, 1e-3f);

    std::vector<float> targets{container->TargetAngle()};
    int frames = 1;
    // Rest is exactly 0, so an exact comparison can end the loop; the limit stops a swing that
    // never settles.
    while ((container->Angle() != 0.0f || container->TargetAngle() != 0.0f) && frames < 200) {
        Frame();
        ++frames;
        if (container->TargetAngle() != targets.back()) {
            targets.push_back(container->TargetAngle());
        }
    }
    ASSERT_GE(targets.size(), 5u);
    // A turn flips the sign and keeps 0.6 of the target: 27, -16.2, 9.72. The third keeps 0.6 of
    // 0.6, or 0.36, giving -3.4992.
    EXPECT_FLOAT_EQ(targets[1], -16.2f);
    EXPECT_FLOAT_EQ(targets[2], 9.72f);
    // The third turn is damped twice.
    EXPECT_NEAR(targets[3], -3.4992f, 1e-4f);
    EXPECT_EQ(targets.back(), 0.0f);
    EXPECT_LE(frames, 45);
    EXPECT_NEAR(node->LocalEulerAngles().z, 0.0f, 1e-4f);
}

TEST_F(DragContainerTest, SmallMovesAndRestChangeNothing) {
    for (const float dx : {0.04f, 0.0f, -0.04f}) {
        Frame(dx);
        EXPECT_EQ(container->Angle(), 0.0f) << dx;
        EXPECT_EQ(container->TargetAngle(), 0.0f) << dx;
        EXPECT_NEAR(node->LocalEulerAngles().z, 0.0f, 1e-6f) << dx;
    }
}

TEST_F(DragContainerTest, StopEndsTheSwingAtOnce) {
    Frame(-1.0f);
    EXPECT_GT(container->Angle(), 0.0f);
    container->Stop();
    EXPECT_EQ(container->Angle(), 0.0f);
    // A still frame after Stop must not restart the swing, and it leaves the node upright.
    Frame();
    EXPECT_EQ(container->Angle(), 0.0f);
    EXPECT_NEAR(node->LocalEulerAngles().z, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace vh
