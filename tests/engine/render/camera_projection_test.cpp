/*
 * Checks the mapping between world units and screen pixels against figures worked out by hand,
 * then builds on it. The first tests project points and invert the result; the picking tests turn
 * a pixel into a ray and cast it at boxes in a world, so a wrong projection fails them too. The
 * last tests take the same view from a camera component on a node, and create components by name
 * from text attributes. Screen y counts up from the bottom throughout.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/box_collider.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/camera_view.h"
#include "engine/scene/world.h"

namespace {

// Floats between 1024 and 2048 lie about 0.00012 apart, so this leaves roughly eight steps of
// rounding at the right-hand edge of a 1280-pixel screen.
constexpr float kTolerance = 1e-3f;

// The school camera: fov 60 over 1280x720 from (0, 0, -10), looking along +z at the plane z = 0.
vh::CameraView SchoolCamera() {
    // Relies on the default field values: change one of them and the worked numbers below have to
    // be worked out again.
    return vh::CameraView{};
}

TEST(CameraView, PerspectiveWorkedNumbers) {
    const vh::CameraView camera = SchoolCamera();
    EXPECT_NEAR(camera.HalfHeightAt(10.0f), 5.7735f, kTolerance);

    // Half the screen, 360 px, covers 5.7735 units at depth 10, so one unit is 62.354 px and x
    // lands at 640 + 62.354.
    const glm::vec3 right = camera.WorldToScreen({1, 0, 0});
    EXPECT_NEAR(right.x, 702.354f, kTolerance);
    EXPECT_NEAR(right.y, 360.0f, kTolerance);
    EXPECT_NEAR(right.z, 10.0f, kTolerance);

    const glm::vec3 up = camera.WorldToScreen({0, 1, 0});
    EXPECT_NEAR(up.y, 422.354f, kTolerance);
    EXPECT_NEAR(720.0f - up.y, 297.646f, kTolerance);  // from the top, as the driver counts

    // The full height is 11.547 units over 720 px. The value is so small that the usual tolerance
    // would let a 6% error through, hence the tighter one.
    EXPECT_NEAR(camera.UnitsPerPixelAt(10.0f), 0.0160375f, 1e-6f);
    // Parallax: one unit at z 1.8 spans 52.84 px, less than the 62.35 px at z 0.
    EXPECT_NEAR(camera.WorldToScreen({1, 0, 1.8f}).x - 640.0f, 52.8425f, kTolerance);
    // One centimetre at 160 dpi, in world units at the plane.
    EXPECT_NEAR(160.0f / 2.54f * camera.UnitsPerPixelAt(10.0f), 1.0102f, kTolerance);
}

TEST(CameraView, ScreenToWorldAndRaysInvertTheProjection) {
    vh::CameraView camera = SchoolCamera();
    // A touch at depth -Z lands on the plane z = 0.
    const glm::vec3 touched = camera.ScreenToWorld({702.354f, 422.354f}, 10.0f);
    EXPECT_NEAR(touched.x, 1.0f, kTolerance);
    EXPECT_NEAR(touched.y, 1.0f, kTolerance);
    EXPECT_NEAR(touched.z, 0.0f, kTolerance);

    const vh::Ray centre = camera.ScreenPointToRay({640, 360});
    EXPECT_NEAR(centre.origin.z, -10.0f + camera.nearPlane, kTolerance);  // on the near plane
    EXPECT_NEAR(centre.direction.z, 1.0f, kTolerance);

    const vh::Ray corner = camera.ScreenPointToRay({1280, 720});
    // Solves the ray for z = 0. Dividing by direction.z makes this right whether or not the
    // direction has unit length.
    const glm::vec3 onPlane = corner.At((0.0f - corner.origin.z) / corner.direction.z);
    const glm::vec3 back = camera.WorldToScreen(onPlane);
    EXPECT_NEAR(back.x, 1280.0f, kTolerance);
    EXPECT_NEAR(back.y, 720.0f, kTolerance);

    // A pitched camera (the battle's) still round-trips.
    camera.rotation = glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));
    camera.position = {0, 6, -12};
    const glm::vec3 p{2.5f, -1.0f, 3.0f};
    const glm::vec3 s = camera.WorldToScreen(p);
    // s.z is depth along the view axis, not a difference in world z: here about 16.49, although
    // the point is only 15 further along z than the camera.
    const glm::vec3 q = camera.ScreenToWorld({s.x, s.y}, s.z);
    EXPECT_NEAR(glm::length(q - p), 0.0f, kTolerance);
}

TEST(CameraView, OrthographicRaysAreParallel) {
    vh::CameraView ui;
    ui.orthographic = true;
    // This is half the view's height, so 720 units fill 720 pixels. With the camera at (640, 360),
    // world x and y then equal screen x and y.
    ui.orthoSize = 360.0f;  // one unit a pixel
    ui.position = {640, 360, -100};
    EXPECT_NEAR(ui.WorldToScreen({100, 50, 0}).x, 100.0f, kTolerance);
    EXPECT_NEAR(ui.WorldToScreen({100, 50, 40}).y, 50.0f, kTolerance);  // depth does not shrink
    const vh::Ray a = ui.ScreenPointToRay({10, 20});
    const vh::Ray b = ui.ScreenPointToRay({900, 700});
    EXPECT_NEAR(glm::length(a.direction - b.direction), 0.0f, kTolerance);
    EXPECT_NEAR(a.origin.x, 10.0f, kTolerance);
    EXPECT_NEAR(a.origin.y, 20.0f, kTolerance);
}

class Picking : public ::testing::Test {
protected:
    // Position is local to the parent when one is given. The collider keeps its default size, a
    // unit cube centred on the node, which the expected hit points rely on. The node is returned
    // so a test can turn it further.
    vh::Node& Box(const char* name, glm::vec3 position, uint8_t layer, vh::Node* parent = nullptr) {
        vh::Node& node = parent ? parent->CreateChild(name) : world.CreateRoot(name);
        node.SetLocalPosition(position);
        node.SetLayer(layer);
        node.AddComponent<vh::BoxCollider>();
        return node;
    }
    vh::World world;
    vh::CameraView camera = SchoolCamera();
};

TEST_F(Picking, RayThroughTheCentreHonoursLayersMasksAndTheCap) {
    Box("Room", {0, 0, 0}, 9);
    const vh::Ray ray = camera.ScreenPointToRay({640, 360});
    // Masks hold one bit per layer: 512 is 1 << 9, the box's layer, while 1024 is 1 << 10 and so
    // matches nothing here.
    auto hit = vh::Raycast::Nearest(world, ray, vh::Raycast::kMaxDistance, 512);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->Name(), "Room");
    EXPECT_NEAR(hit->point.z, -0.5f, kTolerance);  // the box's near face
    EXPECT_FALSE(vh::Raycast::Nearest(world, ray, vh::Raycast::kMaxDistance, 1024));

    // Without this the first box, straight ahead at the origin, would be hit in place of the
    // distant one.
    world.Clear();
    Box("Far", {0, 0, 95}, 9);  // 105 units from the camera
    EXPECT_FALSE(vh::Raycast::Nearest(world, ray));
    EXPECT_FALSE(vh::Raycast::Nearest(world, ray, 1000.0f));  // no caller lifts the cap
}

TEST_F(Picking, AllHitsNearToFarAndFlatBoxesStillHit) {
    Box("Back", {0, 0, 3}, 9);
    Box("Item", {0, 0, -1}, 10);
    vh::Node& flat = world.CreateRoot("Flat");
    // Zero depth squashes the child box into the plane z = 1 whatever its own turn. The resulting
    // matrix has no inverse, so a hit test that needs one would miss the box.
    flat.SetLocalScale({1, 1, 0});
    flat.SetLocalPosition({0, 0, 1});
    Box("Door", {0, 0, 0}, 9, &flat).SetLocalEulerAngles({0, 30, 0});
    Box("Aside", {5, 0, 0}, 9);

    const vh::Ray ray = camera.ScreenPointToRay({640, 360});
    // Along the ray the faces lie at z -1.5, 1 and 2.5, an order unlike that of creation, so the
    // result must really be sorted. The box at x = 5 starts at 4.5 and is missed.
    const auto hits = vh::Raycast::All(world, ray, vh::Raycast::kMaxDistance, 512 | 1024);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].node->Name(), "Item");
    EXPECT_EQ(hits[1].node->Name(), "Door");
    EXPECT_NEAR(hits[1].point.z, 1.0f, kTolerance);
    EXPECT_EQ(hits[2].node->Name(), "Back");

    // Disabled boxes and inactive nodes are not picked.
    hits[0].collider->SetEnabled(false);
    // Switching off the parent must also hide its child, the box that was hit second.
    flat.SetActive(false);
    const auto rest = vh::Raycast::All(world, ray);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].node->Name(), "Back");
}

TEST(CameraComponent, ViewFollowsTheNode) {
    vh::World world;
    vh::Node& node = world.CreateRoot("Main Camera");
    node.SetLocalPosition({3, 2, -10});
    auto& camera = node.AddComponent<vh::Camera>();
    camera.SetFieldOfView(40.0f);
    const vh::CameraView view = camera.View({1280, 720});
    // The point straight ahead of the moved node falls on the middle column, which shows that the
    // view takes its position from the node.
    EXPECT_NEAR(view.WorldToScreen({3, 2, 0}).x, 640.0f, kTolerance);
    EXPECT_NEAR(view.HalfHeightAt(10.0f), 10.0f * std::tan(glm::radians(20.0f)), kTolerance);
    camera.SetCullingMask(1u << 9);
    EXPECT_TRUE(camera.Sees(9));
    EXPECT_FALSE(camera.Sees(0));
}

}  // namespace

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/load_context.h"

namespace {

TEST(RenderComponents, CreatedByNameWithAuthoredFields) {
    vh::LoadContext context("inline");
    const std::vector<vh::XmlAttribute> camera = {
        {"orthographic", "true", 1}, {"cullingMask", "1024", 1}, {"background", "#FF000080", 1}};
    // Attributes arrive as text and are parsed into typed fields; the cast gives null if the name
    // produced another type.
    auto made = vh::ComponentRegistry::Create("Camera", camera, context, 1);
    auto* cam = dynamic_cast<vh::Camera*>(made.get());
    ASSERT_TRUE(cam);
    EXPECT_TRUE(cam->Orthographic());
    EXPECT_EQ(cam->CullingMask(), 1024u);
    // The colour's last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(cam->Background().a, 128.0f / 255.0f, 1e-6f);

    const std::vector<vh::XmlAttribute> sprite = {{"sprite", "button_green", 2},
                                                  {"color", "1, 0.5, 0, 1", 2},
                                                  {"drawMode", "Sliced", 2},
                                                  {"orderInLayer", "100", 2}};
    // Reassigning lets go of the camera made above, so cam must not be used from here on.
    made = vh::ComponentRegistry::Create("SpriteRenderer", sprite, context, 2);
    auto* renderer = dynamic_cast<vh::SpriteRenderer*>(made.get());
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->SpriteName(), "button_green");
    // Exact comparison works because 1, 0.5 and 0 have exact float values.
    EXPECT_EQ(renderer->GetColor(), (vh::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(renderer->OrderInLayer(), 100);
    for (const char* name : {"LineStrip", "BoxCollider"}) {
        EXPECT_TRUE(vh::ComponentRegistry::Find(name)) << name;
    }
}

}  // namespace
