/*
 * Aims one ray at boxes on the item and room layers and checks which touch target the collision
 * code picks. The cases place their boxes and read the winner by name, with "none" for no target.
 * Within a layer, the first hit gives a reference point, and the object standing nearest to it
 * wins. Across layers, items are asked before rooms.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/camera_view.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "presentation/framework/touchable.h"
#include "school_client/components/collision_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/views/scene_layers.h"
#include "school_client/views/touch_target.h"

namespace vh {
namespace {

class NamedTouchable final : public ITouchable {
public:
    explicit NamedTouchable(std::string n) : name(std::move(n)) {}
    void OnTouchAction(TouchActionType) override {}
    std::string name;
};

/// Boxes on the two touch layers along the z axis, and a ray from z -10 looking down it.
class CollisionTest : public ::testing::Test {
protected:
    /// A unit cube at `position` whose box sits `boxOffset` from its object; with a touchable it carries a target.
    Node& Box(uint8_t layer, glm::vec3 position, ITouchable* touchable, glm::vec3 boxOffset = glm::vec3(0.0f)) {
        Node& node = world.CreateRoot("Box");
        node.SetLayer(layer);
        node.SetLocalPosition(position);
        node.AddComponent<BoxCollider>().SetCenter(boxOffset);
        if (touchable != nullptr) {
            node.AddComponent<TouchTarget>().Touchable = touchable;
        }
        return node;
    }

    [[nodiscard]] std::string Hit(uint32_t mask) {
        // The cast down holds because every target in these tests is a NamedTouchable; null stays
        // null and reads as "none".
        const auto* found = static_cast<NamedTouchable*>(CollisionComponent::LayerTest(world, ray, mask));
        return found != nullptr ? found->name : "none";
    }
    [[nodiscard]] std::string HitAny() {
        const auto* found = static_cast<NamedTouchable*>(CollisionComponent::Collided(world, ray));
        return found != nullptr ? found->name : "none";
    }

    World world;
    Ray ray{{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}};
    NamedTouchable unit{"unit"}, room{"room"}, near{"near"}, far{"far"}, later{"later"};
};

TEST_F(CollisionTest, UnitsWinOverTheRoomBehindOrInFront) {
    // The room's front face at -3.5 is met before the unit's at -0.5, yet the unit wins.
    Box(ROOMS_LAYER_INDEX, {0.0f, 0.0f, -3.0f}, &room);
    Box(ITEMS_LAYER_INDEX, {0.0f, 0.0f, 0.0f}, &unit);
    EXPECT_EQ(HitAny(), "unit");
    EXPECT_EQ(Hit(ROOMS_LAYER), "room");
}

TEST_F(CollisionTest, AHitWithoutATargetHidesItsLayerSoTheRoomsAreTried) {
    Box(ITEMS_LAYER_INDEX, {0.0f, 0.0f, 0.0f}, nullptr);
    Box(ITEMS_LAYER_INDEX, {0.0f, 0.0f, 3.0f}, &unit);
    Box(ROOMS_LAYER_INDEX, {0.0f, 0.0f, 5.0f}, &room);
    EXPECT_EQ(Hit(ITEMS_LAYER), "none");
    EXPECT_EQ(HitAny(), "room");
}

TEST_F(CollisionTest, TheObjectNearestTheFirstHitWinsNotTheNearestHit) {
    // First hit at z -0.5 (object at 0); a later box whose object stands at -0.4 is nearer that point.
    Box(ROOMS_LAYER_INDEX, {0.0f, 0.0f, 0.0f}, &near);
    Box(ROOMS_LAYER_INDEX, {0.0f, 0.0f, 6.0f}, &far);
    EXPECT_EQ(Hit(ROOMS_LAYER), "near");
    // The offset puts this box at 1.6, so its face at 1.1 is hit after the first one, but its
    // object at -0.4 is 0.1 from the hit point, against 0.5 for near.
    Box(ROOMS_LAYER_INDEX, {0.0f, 0.0f, -0.4f}, &later, {0.0f, 0.0f, 2.0f});
    EXPECT_EQ(Hit(ROOMS_LAYER), "later");
}

TEST_F(CollisionTest, ATieGoesToTheLaterHit) {
    Box(ITEMS_LAYER_INDEX, {0.0f, 0.0f, 0.0f}, &near);
    // Both objects stand 0.5 from the hit point, so distance can't decide between them.
    Box(ITEMS_LAYER_INDEX, {0.0f, 0.0f, 0.0f}, &later);
    EXPECT_EQ(Hit(ITEMS_LAYER), "later");
}

TEST_F(CollisionTest, NothingBeyondAHundredUnits) {
    // The front face is at 89.9, which is 99.9 from the ray's start at -10; the room below starts
    // at 90.5, or 100.5 away.
    Box(ITEMS_LAYER_INDEX, {0.0f, 0.0f, 90.4f}, &near);
    EXPECT_EQ(HitAny(), "near");
    Box(ROOMS_LAYER_INDEX, {0.0f, 0.0f, 91.0f}, &room);
    EXPECT_EQ(Hit(ROOMS_LAYER), "none");
    EXPECT_EQ(CollisionComponent::CollidedRoom(world, ray), nullptr);
}

}  // namespace
}  // namespace vh
