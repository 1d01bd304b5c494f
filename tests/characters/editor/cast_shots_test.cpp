/*
 * Renders dressed figures into pictures on a hidden display and judges them by counting pixels.
 * The display is opened once for the suite, while each test gets its own world, camera and skins
 * container. A test first aims the camera with Look, then moves time on with Frames, takes
 * pictures with Shot and compares two of them with Stats. Stats maps world boxes to pixels through
 * the camera as it stands at that moment, so the camera must not move between a shot and its
 * measurement.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "../animation/school_animation_fixture.h"
#include "../log_capture.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_meta_model.h"
#include "characters/animation/rig_animation_view.h"
#include "characters/editor/cast_display.h"
#include "characters/editor/unit_skins_test.h"
#include "characters/skins/unit_skins_container.h"
#include "characters/visual/unit_visualization_component.h"
#include "engine/animation/animation_step.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/figures/figure.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh::characters {
namespace {

namespace fs = std::filesystem;

using test::Assets;

/// A world drawn by an orthographic camera into an offscreen frame, read back after each shot.
class Stage : public ::testing::Test {
protected:
    // The atlases load along with the display, so both are shared by the suite. The size gives an
    // aspect of 1.4, and the skins test checks the 1400 again on its first picture.
    static void SetUpTestSuite() { display = test::OpenCastDisplay({1400, 1000}); }
    static void TearDownTestSuite() {
        delete display;
        display = nullptr;
    }
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body.
        ASSERT_NE(display, nullptr);
        AnimationStep::Install(world);
        display->Attach(world);
        UnitSkinsContainer::SetInstance(UnitSkinsContainer::Load(Assets() + "/figures/skins.xml"));
        camera.SetOrthographic(true);
        // White paper is what lets Stats tell ink from background by colour alone, whatever the
        // alpha.
        camera.SetBackground(Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
    void TearDown() override {
        display->Detach();
        UnitSkinsContainer::SetInstance(nullptr);
    }
    // The view spans twice halfHeight vertically and the width follows from the picture's aspect.
    // Look({0, 0.8}, 1) on this display shows y from -0.2 to 1.8 and x from -1.4 to 1.4.
    void Look(glm::vec2 centre, float halfHeight) {
        camera.SetOrthographicSize(halfHeight);
        cameraNode.SetLocalPosition({centre, -10.0f});
    }
    Image Shot(const std::string& name) {
        // The process id keeps test processes running side by side from overwriting each other's
        // pictures.
        const fs::path path = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".png");
        display->DrawFrame(world);
        EXPECT_TRUE(display->Screenshot(path.string()));
        auto image = LoadImageFile(path.string());
        fs::remove(path);
        // An unreadable file gives an empty image here rather than stopping the test.
        return image.value_or(Image{});
    }
    // Time moves in fixed steps of a sixtieth of a second, so the pictures don't depend on how
    // fast the machine runs.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Tick(1.0 / 60.0);
        }
    }
    // Pixels of a world box that differ from the background, and those that differ between two shots.
    struct BoxStats {
        int filled = 0;
        int changed = 0;
    };
    // Both pictures must have the same size and be shot with the current camera. The filled count
    // looks at the first picture only; the changed count compares the two.
    BoxStats Stats(const Image& a, const Image& b, glm::vec2 min, glm::vec2 max) const {
        const float half = camera.OrthographicSize();
        const float aspect = static_cast<float>(a.width) / static_cast<float>(a.height);
        const glm::vec2 centre(cameraNode.LocalPosition());
        // World units become pixels with y turned over, since rows count downwards. After Look({0,
        // 0.8}, 1) on a 1400 by 1000 picture, the point (0.8, 0) lands at about x = 0.8 / 1.4 *
        // 700 + 700 = 1100 and y = 500 + 0.8 * 500 = 900.
        const auto pixel = [&](glm::vec2 p) {
            return glm::ivec2(static_cast<int>((p.x - centre.x) / (half * aspect) * a.width * 0.5f + a.width * 0.5f),
                              static_cast<int>(a.height * 0.5f - (p.y - centre.y) / half * a.height * 0.5f));
        };
        // The top left pixel pairs the smallest x with the largest y because of that turn.
        // Clamping keeps a box that reaches past the view inside the buffer.
        const glm::ivec2 lo = glm::clamp(pixel({min.x, max.y}), glm::ivec2(0), glm::ivec2(a.width - 1, a.height - 1));
        const glm::ivec2 hi = glm::clamp(pixel({max.x, min.y}), glm::ivec2(0), glm::ivec2(a.width - 1, a.height - 1));
        BoxStats stats;
        for (int y = lo.y; y <= hi.y; ++y) {
            for (int x = lo.x; x <= hi.x; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
                // One dark colour channel is enough, so a saturated red counts as ink while
                // near-white shades don't.
                const bool ink = a.rgba[i] < 200 || a.rgba[i + 1] < 200 || a.rgba[i + 2] < 200;
                stats.filled += ink ? 1 : 0;
                bool differs = false;
                for (std::size_t c = 0; c < 4; ++c) {
                    // The comparison is exact and includes alpha; a difference of one step in one
                    // channel marks the pixel as changed.
                    differs = differs || a.rgba[i + c] != b.rgba[i + c];
                }
                stats.changed += differs ? 1 : 0;
            }
        }
        return stats;
    }

    static Display* display;
    std::shared_ptr<AnimationInfoObject> info = AnimationInfoObject::Load(Assets() + "/figures/animation_info.xml");
    // The camera references below are initialised from this world, so it has to be declared before
    // them.
    World world;
    Node& cameraNode = world.CreateRoot("Camera");
    Camera& camera = cameraNode.AddComponent<Camera>();
};

Display* Stage::display = nullptr;

TEST_F(Stage, TheSkinsTestSceneShowsEverySkinInRowsOfSevenAndEveryFigureBreathes) {
    testing::LogCapture log;
    Node& root = world.CreateRoot("SkinsTest");
    constexpr float kGap = 1.6f;
    // Columns run to the right and rows run downwards, 1.6 units apart.
    UnitSkinsTest scene(root, info, {kGap, -kGap});
    const float last = scene.Start();
    const std::size_t skins = UnitSkinsContainer::Skins().size() + UnitSkinsContainer::EnemySkins().size();
    ASSERT_EQ(static_cast<std::size_t>(scene.Spawned()), skins);
    const auto figures = root.Children();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // The seventh column stands at 6 * 1.6 = 9.6, under the limit of 11.1; an eighth would
        // stand at 11.2 and fail.
        EXPECT_LT(figures[i]->LocalPosition().x, 7 * kGap - 0.1f) << figures[i]->Name();
    }
    // Centres on the fourth of seven columns and covers y from last - 0.3 to kGap + 0.3. If last
    // is -3.2, the centre is -0.8 and the half height 2.7, which shows -3.5 to 1.9.
    Look({3 * kGap, (last + kGap) * 0.5f}, (kGap - last) * 0.5f + 0.3f);
    Frames(2);
    const Image first = Shot("skins_test_a");
    // Half a second passes between the pictures, time enough for an idle figure to move.
    Frames(30);
    const Image second = Shot("skins_test_b");
    ASSERT_EQ(first.width, 1400);
    for (Node* figure : figures) {
        const glm::vec2 at(figure->LocalPosition());
        // The box is 1.2 wide and ends at 1.5 above the feet, inside the 1.6 grid step, so boxes
        // of neighbouring figures don't overlap.
        const BoxStats stats = Stats(first, second, at + glm::vec2(-0.6f, 0.05f), at + glm::vec2(0.6f, 1.5f));
        EXPECT_GT(stats.filled, 40) << figure->Name();
        EXPECT_GT(stats.changed, 0) << figure->Name();
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(Stage, AHeroWalksSitsIsDraggedAndLandsWithWeight) {
    testing::LogCapture log;
    // The hero on its own figure through the game's routing and composition, driven by the school model.
    Node& unitNode = world.CreateRoot("Unit");
    Animator& animator = unitNode.AddComponent<Animator>();
    animator.SetController(AnimatorController::Load(Assets() + "/figures/school_unit.animator.xml"));
    Node& figureNode = unitNode.CreateChild("Figure");
    Figure& figure = figureNode.AddComponent<Figure>();
    auto model = std::make_shared<RigAnimationMetaModel>(info);
    RigAnimationView& view = model->InitView(unitNode);
    view.SetModel(model);
    view.Init();
    view.UpdateScale(1.0f, "Default");
    auto unit = std::make_shared<testing::FixtureUnit>();
    model->SetUnitModel(unit);
    class Owner final : public ModelBase {};
    Owner owner;
    UnitVisualizationComponent dress(owner, info);
    VisualUnit hero;
    hero.SkinHash = UnitVisualizationComponent::GetSkinHashByName("Hero_Torch");
    hero.UnitClass = UnitClass::Torch;
    hero.UnitGender = UnitGender::Boy;
    // The last two arguments leave the mask off and put the attachments on.
    dress.Init(hero, figure, false, true);
    Look({0.0f, 0.8f}, 1.0f);

    std::vector<Image> shots;
    // Shoots on frame 0 and then on each multiple of every, so sample(54, 9) adds 6 pictures, not
    // 7. Postponed animations are stepped by hand after each tick.
    const auto sample = [&](int frames, int every) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            model->CheckPostponedAnim();
            if (i % every == 0) {
                shots.push_back(Shot("hero_" + std::to_string(shots.size())));
            }
        }
    };
    // The flag is set on the unit before the model is told, so the model finds the unit already in
    // its new state. The later changes keep this order.
    unit->Set(UnitFlag::Moving, true);
    model->OnSpeedChanged(false);
    model->OnFlagChanged(UnitFlag::Moving, true);
    sample(54, 9);  // one walk cycle in six pictures
    const std::size_t walked = shots.size();
    unit->Set(UnitFlag::Moving, false);
    unit->room = RoomType::CrafterTraining;
    model->IdleHandle();
    sample(20, 10);
    EXPECT_EQ(model->LastPlayed, AnimationType::Sitting);
    unit->Set(UnitFlag::Dragging, true);
    model->OnFlagChanged(UnitFlag::Dragging, true);
    sample(36, 12);
    unit->Set(UnitFlag::Dragging, false);
    model->OnFlagChanged(UnitFlag::Dragging, false);
    // Six walking, two sitting and three dragged pictures come before this, so landing is 11.
    const std::size_t landing = shots.size();
    sample(36, 4);

    // Weight: the walk moves the figure every picture; the landing's squash shows, then settles.
    const glm::vec2 lo{-0.8f, 0.0f};
    const glm::vec2 hi{0.8f, 1.7f};
    for (std::size_t i = 1; i < walked; ++i) {
        EXPECT_GT(Stats(shots[i - 1], shots[i], lo, hi).changed, 100) << "walk " << i;
    }
    // These pictures are four ticks apart, so the two checks cover the first moments after the
    // drop.
    EXPECT_GT(Stats(shots[landing], shots[landing + 1], lo, hi).changed, 100);
    EXPECT_GT(Stats(shots[landing + 1], shots[landing + 2], lo, hi).changed, 100);
    EXPECT_EQ(figure.Track(0)->Name(), "sitting");  // landed and went on to the room's idle, seated
    // Shot deletes its files, so the pictures live only in memory unless this variable names a
    // folder to write them to.
    if (const char* keep = std::getenv("VH_KEEP_SHOTS")) {
        for (std::size_t i = 0; i < shots.size(); ++i) {
            WritePng((fs::path(keep) / ("hero_" + std::to_string(i) + ".png")).string(), shots[i]);
        }
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace vh::characters
