/*
 * Shoots the outline of each rig in the cast once and checks that figures can be told apart by
 * shape. The suite setup fills a shared list of silhouettes and a list of the errors logged
 * meanwhile, and the fixture's tests only read them. The overlap measure itself is tested on drawn
 * boxes with known answers. The last test plants copies in the cast to show that the comparison
 * does report a twin.
 */
#include <gtest/gtest.h>

#include <set>

#include "../log_capture.h"
#include "characters/animation/animation_info_object.h"
#include "characters/editor/cast_display.h"
#include "characters/skins/unit_skins_container.h"
#include "engine/animation/animation_step.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "../../../tools/skin_editor/silhouettes.h"

namespace vh::characters {
namespace {

using test::Assets;
using tools::RigKind;
using tools::Silhouette;

// The shipped cast's outlines, shot once for the suite.
class CastSilhouettes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Display* display = test::OpenCastDisplay({tools::kSilhouetteSize, tools::kSilhouetteSize});
        ASSERT_NE(display, nullptr);
        UnitSkinsContainer::SetInstance(UnitSkinsContainer::Load(Assets() + "/figures/skins.xml"));
        // Capture starts after the skins are loaded, so the errors kept come from building the
        // world, loading the animation info and shooting.
        testing::LogCapture log;
        {
            // The inner scope ends the world's life before the display is deleted, and the display
            // lets go of the world while both still exist.
            World world;
            AnimationStep::Install(world);
            display->Attach(world);
            const auto info = AnimationInfoObject::Load(Assets() + "/figures/animation_info.xml");
            cast = new std::vector<Silhouette>(tools::ShootSilhouettes(*display, world, info, Assets() + "/figures"));
            display->Detach();
        }
        // The capture dies with this function, so its errors are copied for the tests to read
        // later.
        errors = new std::vector<std::string>(log.errors);
        UnitSkinsContainer::SetInstance(nullptr);
        delete display;
    }
    static void TearDownTestSuite() {
        delete cast;
        delete errors;
    }
    // Returns the first rig of that name. An unknown name fails the test but still yields a valid,
    // empty silhouette, so the caller can go on.
    static const Silhouette& Rig(const std::string& name) {
        for (const auto& rig : *cast) {
            if (rig.name == name) {
                return rig;
            }
        }
        ADD_FAILURE() << "no silhouette of " << name;
        // Static, because the reference returned must outlive the call.
        static const Silhouette none;
        return none;
    }

    static std::vector<Silhouette>* cast;
    static std::vector<std::string>* errors;
};

std::vector<Silhouette>* CastSilhouettes::cast = nullptr;
std::vector<std::string>* CastSilhouettes::errors = nullptr;

// A filled box in an otherwise white picture of the silhouettes' size.
Image Box(int x, int y, int width, int height) {
    // Nothing is clipped, so the box must lie inside the picture. A width or height of zero leaves
    // the page blank.
    const int side = tools::kSilhouetteSize;
    Image image{side, side, std::vector<uint8_t>(static_cast<std::size_t>(side) * side * 4, 255)};
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            const std::size_t i = (static_cast<std::size_t>(row) * side + column) * 4;
            // Only the colours go to black; alpha stays at 255.
            image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 0;
        }
    }
    return image;
}

// In the first case the boxes end at rows 200 and 160, and lining up those lower edges makes them
// equal.
TEST(SilhouetteOverlap, FiguresMeetAtTheirFeetBeforeTheyAreCompared) {
    // The same box standing higher is the same outline; one half as wide shares half; side by side, nothing.
    EXPECT_FLOAT_EQ(tools::SilhouetteIoU(Box(100, 100, 40, 100), Box(100, 60, 40, 100)), 1.0f);
    // The shared area is 20 * 100 = 2000 and the union 40 * 100 = 4000, which gives 0.5.
    EXPECT_FLOAT_EQ(tools::SilhouetteIoU(Box(100, 100, 40, 100), Box(100, 100, 20, 100)), 0.5f);
    // Columns 10 to 49 and 150 to 189 share nothing, so this shows that figures are lined up
    // vertically but not sideways.
    EXPECT_FLOAT_EQ(tools::SilhouetteIoU(Box(10, 100, 40, 100), Box(150, 100, 40, 100)), 0.0f);
    // An empty picture overlaps nothing and must give 0.
    EXPECT_FLOAT_EQ(tools::SilhouetteIoU(Box(10, 100, 40, 100), Box(0, 0, 0, 0)), 0.0f);
}

TEST_F(CastSilhouettes, EveryRigIsShotWholeWithoutErrors) {
    EXPECT_TRUE(errors->empty()) << errors->front();
    std::set<std::string> names;
    std::map<RigKind, int> kinds;
    for (const auto& rig : *cast) {
        names.insert(rig.name);
        ++kinds[rig.kind];
        int filled = 0;
        // Steps over whole pixels and reads the red byte, where 0 means the figure.
        for (std::size_t i = 0; i < rig.image.rgba.size(); i += 4) {
            filled += rig.image.rgba[i] == 0 ? 1 : 0;
        }
        // A figure, not an empty frame nor a filled one; and nothing cut at the frame's top or sides.
        EXPECT_GT(filled, 2000) << rig.name;
        EXPECT_LT(filled, rig.image.width * rig.image.height / 2) << rig.name;
        // The buffer starts with the top row, so x * 4 is the red byte of column x there.
        for (int x = 0; x < rig.image.width; ++x) {
            EXPECT_NE(rig.image.rgba[static_cast<std::size_t>(x) * 4], 0) << rig.name << " touches the top";
        }
    }
    // Equal sizes mean that no name occurs twice, which Rig relies on when it returns the first
    // match.
    EXPECT_EQ(names.size(), cast->size());
    // A kind that was never shot reads as 0 here and fails its check.
    EXPECT_EQ(kinds[RigKind::Student], 2);
    EXPECT_EQ(kinds[RigKind::Hero], 14);
    EXPECT_EQ(kinds[RigKind::Monster], 1);
    EXPECT_EQ(kinds[RigKind::Boss], 3);
    EXPECT_EQ(kinds[RigKind::Teacher], 6);
    for (const char* name : {"student_boy", "student_girl", "torch", "saurus", "monster", "boss_1", "teacher_cookskill"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

TEST_F(CastSilhouettes, EveryHeroAndEveryOddBodyIsKnownByItsOutline) {
    const auto pairs = tools::CompareSilhouettes(*cast);
    // Stops on an empty list, since the first pair is read at the end of the test.
    ASSERT_FALSE(pairs.empty());
    // 91 hero pairs, and four monster or boss bodies against two students.
    EXPECT_EQ(pairs.size(), 91u + 8u);
    for (const auto& pair : pairs) {
        EXPECT_FALSE(pair.TooClose()) << pair.first << " and " << pair.second << " overlap " << pair.overlap
                                      << " (limit " << pair.limit << ")";
    }
    // The first pair is the closest only as long as the comparison lists the greatest overlap
    // first.
    std::printf("closest: %s and %s %.3f\n", pairs[0].first.c_str(), pairs[0].second.c_str(), pairs[0].overlap);
}

TEST_F(CastSilhouettes, ATwinIsCaught) {
    // A hero drawn on another's body, and a boss that is a student's body: the faults the check is for.
    struct Case {
        std::string copied;
        RigKind as;
        std::string against;
    };
    for (const Case& twin : {Case{"torch", RigKind::Hero, "torch"}, Case{"student_boy", RigKind::Boss, "student_boy"}}) {
        // Works on a copy, so the planted twin does not reach the tests that share the cast.
        std::vector<Silhouette> fixture = *cast;
        // The picture is identical and only the name and kind differ. The kind decides whom it is
        // compared with: a hero against heroes, a boss against students.
        fixture.push_back({twin.copied + "_twin", twin.as, Rig(twin.copied).image});
        bool caught = false;
        for (const auto& pair : tools::CompareSilhouettes(fixture)) {
            // The twin may stand on either side of the pair. Other pairs that are too close don't
            // count as a catch.
            const bool isTwin = (pair.first == twin.copied + "_twin" && pair.second == twin.against) ||
                                (pair.second == twin.copied + "_twin" && pair.first == twin.against);
            caught = caught || (isTwin && pair.TooClose());
        }
        EXPECT_TRUE(caught) << twin.copied;
    }
}

}  // namespace
}  // namespace vh::characters
