/*
 * Loads the body templates and view offsets of the school units from the shipped assets and checks
 * that they fit together. The fixture points the process-wide content root at those assets for the
 * length of a test and then puts the old root back. Two tests copy each student type's template
 * into a world, one to inspect its parts and one to follow its outline through Init. The third
 * reads the offset table through its shared instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../log_capture.h"
#include "characters/animation/rig_animation_view.h"
#include "characters/visual/meta_unit_asset.h"
#include "core/tools/text_case.h"
#include "engine/animation/animator.h"
#include "engine/assets/template_library.h"
#include "engine/core/content_root.h"
#include "engine/figures/figure.h"
#include "engine/figures/figure_outline.h"
#include "engine/scene/world.h"
#include "presentation/avatars/unit_view_offsets.h"

namespace vh::characters {
namespace {

std::string Assets() {
    return std::string(VH_SOURCE_DIR) + "/assets";
}

class ShippedUnitAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The old root has to be read before it is replaced, as TearDown restores it from here.
        _root = ContentRoot::Get();
        ContentRoot::Set(Assets());
    }
    void TearDown() override { ContentRoot::Set(_root); }

private:
    std::string _root;
};

// A school unit's view copies the body template of its unit's type; one missing would fail the view's creation.
TEST_F(ShippedUnitAssets, EverySchoolUnitTypeHasABodyWithItsFigureAnimatorAndView) {
    // Opened before any template is copied, so that errors logged while loading count against the
    // final check.
    testing::LogCapture log;
    World world;
    TemplateLibrary templates(Assets() + "/templates");
    for (UnitType type : {UnitType::Bully, UnitType::Geek, UnitType::Nerd, UnitType::Bohema, UnitType::Muscles}) {
        // The template's name comes from the enumerator: Bully asks for units/meta_unit_bully.
        const std::string name = "units/meta_unit_" + TextCase::ToLower(EnumName(type));
        Node* copy = templates.Instantiate(world, name, nullptr);
        ASSERT_NE(copy, nullptr) << name;
        const auto* asset = copy->GetComponent<MetaUnitAsset>();
        ASSERT_NE(asset, nullptr) << name;
        EXPECT_EQ(asset->UnitType(), type);
        EXPECT_EQ(asset->UnitClass(), UnitClass::Kid);
        ASSERT_NE(asset->BodyObj(), nullptr) << name;
        EXPECT_EQ(asset->BodyObj()->Parent(), copy) << "the reference points into the copy";
        EXPECT_NE(asset->BodyObj()->GetComponent<RigAnimationView>(), nullptr) << name;
        const Animator* animator = asset->BodyObj()->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr) << name;
        EXPECT_NE(animator->Controller(), nullptr) << name;
        const Figure* figure = asset->BodyObj()->GetComponentInChildren<Figure>(true);
        ASSERT_NE(figure, nullptr) << name;
        EXPECT_NE(figure->Data(), nullptr) << name;
    }
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// Every body carries an outline on its figure; a fresh copy is readied with it off, as only a carried copy shows it.
TEST_F(ShippedUnitAssets, ReadyingABodyFindsItsFiguresOutlineAndSwitchesItOff) {
    World world;
    TemplateLibrary templates(Assets() + "/templates");
    for (UnitType type : {UnitType::Bully, UnitType::Geek, UnitType::Nerd, UnitType::Bohema, UnitType::Muscles}) {
        Node* copy = templates.Instantiate(world, "units/meta_unit_" + TextCase::ToLower(EnumName(type)), nullptr);
        ASSERT_NE(copy, nullptr);
        auto* asset = copy->GetComponent<MetaUnitAsset>();
        ASSERT_NE(asset, nullptr);
        // Fetched before Init has run, so the outline must be found on demand. The same pointer is
        // expected again after Init.
        FigureOutline* outline = asset->Outline();
        ASSERT_NE(outline, nullptr) << EnumName(type);
        EXPECT_NE(outline->GetNode().GetComponent<Figure>(), nullptr) << "the outline sits with the figure";
        EXPECT_EQ(outline->SkippedSlots(), std::vector<std::string>{"shadow"}) << "the ground shadow gets no rim";
        // Switched on first, so that finding it off afterwards proves Init did it and not the
        // state stored in the template.
        outline->SetEnabled(true);
        asset->Init();
        EXPECT_FALSE(outline->Enabled());
        EXPECT_EQ(asset->Outline(), outline) << "found once and kept";
    }
    // A body without an outline is readied all the same.
    Node& bare = world.CreateRoot("Bare");
    // The figure is there but has no outline, so Init has to accept finding none and Outline has
    // to answer null.
    bare.CreateChild("Figure").AddComponent<Figure>();
    auto& asset = bare.AddComponent<MetaUnitAsset>();
    asset.Init();
    EXPECT_EQ(asset.Outline(), nullptr);
}

// The screens' copies are nudged only where a hero's silhouette overflows its frame; each row names a prototype.
TEST_F(ShippedUnitAssets, ViewOffsetsLoadAndNameShippedPrototypesInLowerCase) {
    testing::LogCapture log;
    presentation::UnitViewOffsets& offsets = presentation::UnitViewOffsets::Instance();
    ASSERT_TRUE(offsets.Load(Assets() + "/settings/unit_view_offsets.xml"));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    ASSERT_FALSE(offsets.Rows().empty());
    for (const auto& row : offsets.Rows()) {
        EXPECT_EQ(row.Visual, TextCase::ToLower(row.Visual));
        // The second part of an offset is its scale. Each row must shrink its figure, so a scale
        // of 1 or more fails here.
        EXPECT_LT(offsets.Get(row.Visual).second.x, 1.0f) << row.Visual;
    }
    // The rows are all lower case, as checked above, so a hit for this capitalised name shows that
    // the lookup ignores case.
    EXPECT_LT(offsets.Get("Dorrik").second.x, 1.0f) << "the saurus hero comes down in scale";
    // A name without a row gets the neutral scale of 1 on both axes.
    EXPECT_EQ(offsets.Get("dana").second, glm::vec2(1.0f)) << "a plain student is not nudged";
}

}  // namespace
}  // namespace vh::characters
