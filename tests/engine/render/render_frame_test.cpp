#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "support/engine/shared_display.h"

namespace {

// A solid sprite 100 px square (one world unit) in one colour.
vh::SpriteHandle SolidSprite(const char* name, vh::Color32 color) {
    std::vector<uint8_t> pixels(8 * 8 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = color.r;
        pixels[i + 1] = color.g;
        pixels[i + 2] = color.b;
        pixels[i + 3] = color.a;
    }
    auto sprite = std::make_shared<vh::Sprite>();
    sprite->name = name;
    sprite->textures[0] = std::make_shared<vh::Texture>(name, 8, 8, std::move(pixels));
    sprite->uv = {0, 0, 1, 1};
    sprite->size = {100, 100};
    return sprite;
}

class RenderFrame : public ::testing::Test {
protected:
    void SetUp() override {
        display = &vh::test::SharedDisplay();
        cameraNode.SetLocalPosition({0, 0, -10});
        auto& camera = cameraNode.AddComponent<vh::Camera>();
        camera.SetBackground(*vh::Color::FromHex("#203040"));
        vh::SpriteLibrary::Instance().Add(SolidSprite("test_red", {255, 0, 0, 255}));
        vh::SpriteLibrary::Instance().Add(SolidSprite("test_green", {0, 255, 0, 255}));
    }
    void TearDown() override { display->Detach(); }
    vh::SpriteRenderer& Sprite(const char* name, const char* sprite, glm::vec3 position) {
        vh::Node& node = world.CreateRoot(name);
        node.SetLocalPosition(position);
        auto& renderer = node.AddComponent<vh::SpriteRenderer>();
        renderer.SetSpriteName(sprite);
        return renderer;
    }
    static const uint8_t* PixelAt(const vh::Image& image, glm::vec2 screen) {
        // Screens count y up from the bottom; the image's rows run down from the top.
        const int x = static_cast<int>(screen.x);
        const int y = image.height - 1 - static_cast<int>(screen.y);
        return &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    }

    vh::World world;
    vh::Node& cameraNode = world.CreateRoot("Main Camera");
    vh::Display* display = nullptr;
};

TEST_F(RenderFrame, ShotShowsTheSpriteAtItsProjectedPointAndIsDeterministic) {
    if (display->RendererName() == "none") {
        GTEST_SKIP() << "no renderer on this machine";
    }
    Sprite("Red", "test_red", {2, 1, 0});
    Sprite("Behind", "test_green", {2, 1.6f, 1.8f});  // farther, so the red one covers it
    display->Attach(world);
    world.Tick(1.0f / 60.0f);

    const auto path =
        std::filesystem::temp_directory_path() / ("vh_render_frame_a-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(display->Screenshot(path.string()));
    auto image = vh::LoadImageFile(path.string());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1280);
    ASSERT_EQ(image->height, 720);

    const vh::CameraView view = cameraNode.GetComponent<vh::Camera>()->View({1280, 720});
    const glm::vec3 red = view.WorldToScreen({2, 1, 0});
    const uint8_t* p = PixelAt(*image, red);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
    const uint8_t* corner = PixelAt(*image, {5, 5});
    EXPECT_EQ(corner[0], 0x20);
    EXPECT_EQ(corner[1], 0x30);
    EXPECT_EQ(corner[2], 0x40);
    const glm::vec3 green = view.WorldToScreen({2, 2.0f, 1.8f});  // the part the red sprite leaves uncovered
    EXPECT_EQ(PixelAt(*image, green)[1], 255);
    EXPECT_GE(display->GetRenderer().DrawCalls(), 1u);

    world.Tick(1.0f / 60.0f);
    const auto again =
        std::filesystem::temp_directory_path() / ("vh_render_frame_b-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(display->Screenshot(again.string()));
    auto bytes = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytes(path), bytes(again));
    std::filesystem::remove(path);
    std::filesystem::remove(again);
}

TEST_F(RenderFrame, CulledLayersAndTintAndMidFrameRenderToTexture) {
    if (display->RendererName() == "none") {
        GTEST_SKIP() << "no renderer on this machine";
    }
    auto& tinted = Sprite("Tinted", "test_red", {0, 0, 0});
    tinted.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    auto& hidden = Sprite("OtherLayer", "test_green", {-2, 0, 0});
    hidden.GetNode().SetLayer(5);
    cameraNode.GetComponent<vh::Camera>()->SetCullingMask(~(1u << 5));
    cameraNode.GetComponent<vh::Camera>()->SetBackground(vh::colors::kBlack);

    // A snapshot camera into a 256x256 texture, rendered now rather than in the frame.
    vh::Node& snapNode = world.CreateRoot("Snapshot");
    snapNode.SetLocalPosition({-2, 0, -3});
    auto& snap = snapNode.AddComponent<vh::Camera>();
    snap.SetBackground(vh::colors::kWhite);
    auto target = vh::Texture::CreateTarget("avatar", 256, 256);
    snap.SetTargetTexture(target);
    display->GetRenderer().RenderCamera(world, snap, target);
    const vh::Image avatar = display->GetRenderer().ReadBack(target);
    ASSERT_EQ(avatar.width, 256);
    EXPECT_EQ(PixelAt(avatar, {128, 128})[1], 255);  // the green sprite fills the middle
    EXPECT_EQ(PixelAt(avatar, {128, 128})[0], 0);

    // The snapshot shown as a whole-texture sprite at (3, 0): its green middle appears there in the frame.
    Sprite("Shown", "", {3, -2, 0}).SetSprite(vh::Sprite::WholeTexture("avatar", target));
    display->DrawFrame(world);
    const vh::Image frame = display->ReadFrame(world);
    EXPECT_NEAR(PixelAt(frame, {640, 360})[0], 128, 1);  // half-alpha red over black
    EXPECT_EQ(PixelAt(frame,
                      glm::vec2(cameraNode.GetComponent<vh::Camera>()->View({1280, 720}).WorldToScreen({-2, 0, 0})))[1],
              0);  // culled
}

TEST_F(RenderFrame, ACameraBeneathOneThatClearsIsNotDrawnAtAll) {
    if (display->RendererName() == "none") {
        GTEST_SKIP() << "no renderer on this machine";
    }
    // A lower camera with a picture of its own; the main camera above it clears the whole frame.
    vh::Node& lowNode = world.CreateRoot("Low Camera");
    lowNode.SetLocalPosition({0, 0, -10});
    auto& low = lowNode.AddComponent<vh::Camera>();
    low.SetDepth(-5);
    low.SetBackground(vh::colors::kWhite);
    auto& green = Sprite("Green", "test_green", {-3, 0, 0});
    green.GetNode().SetLayer(6);
    low.SetCullingMask(1u << 6);
    cameraNode.GetComponent<vh::Camera>()->SetCullingMask(~(1u << 6));
    Sprite("Red", "test_red", {2, 0, 0});
    display->Attach(world);
    display->Invalidate();
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 1u) << "only the red sprite of the camera that clears";
    const vh::Image frame = display->ReadFrame(world);
    const glm::vec3 where = cameraNode.GetComponent<vh::Camera>()->View({1280, 720}).WorldToScreen({-3, 0, 0});
    EXPECT_EQ(PixelAt(frame, where)[0], 0x20);  // the main camera's background, as before
    EXPECT_EQ(PixelAt(frame, where)[1], 0x30);

    // Once the main camera no longer clears, the lower camera's picture shows through it.
    cameraNode.GetComponent<vh::Camera>()->SetClearsColor(false);
    display->Invalidate();
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 2u);
    EXPECT_EQ(PixelAt(display->ReadFrame(world), where)[1], 255);
}

// A full-screen window whose back is one opaque colour hides the cameras under it: they are not drawn at all and the
// frame is that colour; a see-through back lets them show again.
TEST_F(RenderFrame, AnOverlayCoveringTheScreenInOneColourLeavesTheCamerasUndrawn) {
    if (display->RendererName() == "none") {
        GTEST_SKIP() << "no renderer on this machine";
    }
    Sprite("Red", "test_red", {0, 0, 0});
    world.CreateRoot("EventSystem").AddComponent<vh::UiSystem>().SetScreenSize({1280, 720});
    vh::Node& canvasNode = world.CreateRoot("Canvas");
    canvasNode.AddComponent<vh::RectTransform>();
    canvasNode.AddComponent<vh::Canvas>();
    vh::Node& back = canvasNode.CreateChild("Back");
    auto& rect = back.AddComponent<vh::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = back.AddComponent<vh::UiImage>();
    image.SetColor(vh::Color{0, 0, 1, 1});
    display->Attach(world);
    display->Invalidate();
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 0u) << "the back is the frame's clear, the camera is not drawn";
    const glm::vec2 centre{640, 360};
    const vh::Image frame = display->ReadFrame(world);
    const uint8_t* covered = PixelAt(frame, centre);
    EXPECT_EQ(covered[0], 0);
    EXPECT_EQ(covered[2], 255);

    image.SetColor(vh::Color{0, 0, 1, 0.5f});
    display->Invalidate();
    world.Tick(1.0f / 60.0f);
    EXPECT_EQ(display->GetRenderer().DrawCalls(), 2u) << "the red sprite, then the back over it";
    EXPECT_GT(PixelAt(display->ReadFrame(world), centre)[0], 100);
}

}  // namespace

namespace {

// A still scene is drawn once and then left as the window shows it; each kind of change draws one frame again:
// a move, a tint, new pixels in a texture it draws from, a live camera's picture, and a window that lost its pixels.
TEST_F(RenderFrame, AStillSceneDrawsOnceAndEachChangeDrawsAgain) {
    if (display->RendererName() == "none") {
        GTEST_SKIP() << "no renderer on this machine";
    }
    auto& red = Sprite("Red", "test_red", {0, 0, 0});
    const vh::TextureHandle page = vh::SpriteLibrary::Instance().Find("test_red")->Texture();
    display->Attach(world);
    display->Invalidate();
    auto framesDrawnOver = [&](int frames) {
        const uint64_t before = display->FramesDrawn();
        for (int i = 0; i < frames; ++i) {
            world.Tick(1.0f / 60.0f);
        }
        return display->FramesDrawn() - before;
    };
    EXPECT_EQ(framesDrawnOver(10), 1u) << "a still scene";
    const uint64_t kept = display->FramesKept();
    EXPECT_EQ(framesDrawnOver(5), 0u);
    EXPECT_EQ(display->FramesKept(), kept + 5);

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { red.GetNode().SetLocalPosition({0.5f, 0, 0}); }},
        {"a tint", [&] { red.SetColor({1.0f, 1.0f, 1.0f, 0.5f}); }},
        {"new pixels in its texture",
         [&] {
             page->EditPixels()[0] = 10;
             page->MarkRowsChanged(0, 1);
         }},
        {"the window lost its pixels", [&] { display->Invalidate(); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        EXPECT_EQ(framesDrawnOver(4), 1u) << change;
    }

    // A camera that renders into a texture each frame, shown on screen: what it sees moving redraws the frame.
    vh::Node& liveNode = world.CreateRoot("Live");
    liveNode.SetLocalPosition({0, 0, -10});
    auto& live = liveNode.AddComponent<vh::Camera>();
    const auto target = vh::Texture::CreateTarget("live", 64, 64);
    live.SetTargetTexture(target);
    live.SetRendersEachFrame(true);
    Sprite("Picture", "", {3, -2, 0}).SetSprite(vh::Sprite::WholeTexture("live", target));
    EXPECT_EQ(framesDrawnOver(4), 1u) << "a live picture appears";
    red.GetNode().SetLocalPosition({0.2f, 0, 0});
    EXPECT_EQ(framesDrawnOver(4), 1u) << "what the live camera sees moved";

    // The still frame's shot is the frame that was drawn.
    const vh::Image shot = display->ReadFrame(world);
    EXPECT_EQ(framesDrawnOver(3), 0u) << "a shot changes nothing on screen";
    EXPECT_EQ(shot.width, 1280);
}

}  // namespace
