/*
 * Checks the table that links animation types and state hashes to clip names, and classes, genders
 * and bosses to figures. Clip lengths join the two halves: the class and gender lead to a figure,
 * and the type leads to a clip in it. Most lookups answer a missing row with an empty name, a null
 * figure or a default length, so callers can go on without a row. The last test feeds the parser
 * text with bad rows and checks its reports.
 */
#include <gtest/gtest.h>

#include "../log_capture.h"
#include "characters/animation/animation_info_object.h"
#include "engine/animation/state_hash.h"
#include "engine/figures/figure_data.h"

namespace vh::characters {
namespace {

class AnimationInfo : public ::testing::Test {
protected:
    std::shared_ptr<AnimationInfoObject> info = AnimationInfoObject::Load(testing::Fixture("animation_info.xml"));
    // The tests compare the returned pointers and not the contents, so they rely on Load giving
    // the same object whenever the same file is asked for.
    std::shared_ptr<const FigureData> Figure(std::string_view name) { return FigureData::Load(testing::Fixture(name)); }
};

TEST_F(AnimationInfo, RowsAreFoundByTypeAndStateHashWithEmptyFormsForMissingRows) {
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetNameHash(AnimationType::Walking), StateHash("Walking"));
    EXPECT_EQ(info->GetFirstName(AnimationType::Walking), "run");  // the running look for the running flag
    EXPECT_EQ(info->GetNames(StateHash("Needs")), (std::vector<std::string>{"needs", "idle"}));
    EXPECT_EQ(info->GetNameByInx(StateHash("Needs"), 1), "idle");
    // The row has two names, so index 2 is just past the end and gives an empty name instead of
    // failing.
    EXPECT_EQ(info->GetNameByInx(StateHash("Needs"), 2), "");
    EXPECT_EQ(info->GetAnimationType(StateHash("Landing")), AnimationType::Landing);
    EXPECT_EQ(info->GetAnimationType("walk"), AnimationType::Running);

    testing::LogCapture log;
    // A missing row gives a list holding one empty name, not an empty list, so taking the first
    // name still works. Of these lookups only GetNameHash logs an error.
    EXPECT_EQ(info->GetNames(AnimationType::Cheers), (std::vector<std::string>{""}));
    EXPECT_EQ(info->GetFirstName(AnimationType::Cheers), "");
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(info->GetNameHash(AnimationType::Cheers), -1);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Animation hash don't found: Cheers"}));
}

TEST_F(AnimationInfo, RoutesFiguresByTheTableOfEachClass) {
    // Kid goes by gender whatever the pair's class; fighters by class whatever the gender.
    EXPECT_EQ(info->GetSkeletonDataAsset(UnitClass::Kid, UnitGender::Girl), Figure("tiny_a.figure.xml"));
    EXPECT_EQ(info->GetSkeletonDataAsset(UnitClass::Kid, UnitGender::Boy), Figure("rig.figure.xml"));
    EXPECT_EQ(info->GetSkeletonDataAsset(UnitClass::Torch, UnitGender::Boy), Figure("tiny_a.figure.xml"));
    EXPECT_EQ(info->GetSkeletonDataAsset(UnitClass::Monster, UnitGender::None), Figure("tiny_c.figure.xml"));
    EXPECT_EQ(info->GetSkeletonDataAsset(UnitClass::None, UnitGender::Boy), nullptr);
    EXPECT_EQ(info->GetSkeletonDataAsset(UnitClass::Teacher, UnitGender::None, UnitParam::CrafterSkill, ""),
              Figure("rig.figure.xml"));
    EXPECT_EQ(info->GetSkeletonDataAsset(UnitClass::Monster, UnitGender::None, UnitParam::None, "Default"),
              Figure("tiny_c.figure.xml"));
    EXPECT_EQ(info->GetBossSkeletonDataAsset("Boss_1"), Figure("tiny_b.figure.xml"));
    // Boss names are matched with their case.
    EXPECT_EQ(info->GetBossSkeletonDataAsset("boss_1"), nullptr);
    // The None class quietly gives null, but a value outside the enum throws.
    EXPECT_THROW((void)info->GetSkeletonDataAsset(static_cast<UnitClass>(42), UnitGender::Boy, UnitParam::None, ""),
                 std::out_of_range);
}

TEST_F(AnimationInfo, DurationsComeFromTheShortRoutedFigureOrAreOneAndAHalfSeconds) {
    EXPECT_FLOAT_EQ(info->GetAnimationDuration(UnitClass::Kid, UnitGender::Girl, AnimationType::Idle), 2.25f);
    EXPECT_FLOAT_EQ(info->GetAnimationDuration(UnitClass::Kid, UnitGender::Boy, AnimationType::Landing), 0.5f);
    // The default length is reached in different ways: Cheers has no row in the table, and the
    // None class leads to no figure.
    EXPECT_EQ(info->GetAnimationDuration(UnitClass::Kid, UnitGender::Boy, AnimationType::Eating), 1.5f);
    EXPECT_EQ(info->GetAnimationDuration(UnitClass::Kid, UnitGender::Girl, AnimationType::Cheers), 1.5f);
    EXPECT_EQ(info->GetAnimationDuration(UnitClass::None, UnitGender::Girl, AnimationType::Idle), 1.5f);
}

TEST(AnimationInfoLoading, NamesFileAndLineOfEachBadRowAndKeepsTheRest) {
    testing::LogCapture log;
    const auto info =
        AnimationInfoObject::ParseText(R"(<AnimationInfo>
  <State type="Idle" names="idle"/>
  <State type="Dancing" names="dance"/>
  <Kid gender="Boy" class="Kid" figure="missing.figure.xml"/>
  <Boss figure="tiny_b.figure.xml"/>
  <Visual visual="Default" controler="unit.animator.xml"/>
</AnimationInfo>)",
                                       "info.xml", std::string(VH_SOURCE_DIR) + "/tests/characters/fixtures");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->AnimationStateData.size(), 1u);
    // The boss row gives a figure but no name, and it is dropped whole instead of being kept half
    // filled.
    EXPECT_TRUE(info->BossesSkeletonDataPairs.empty());
    for (const char* where : {"info.xml:3", "info.xml:4", "info.xml:5", "info.xml:6"}) {
        EXPECT_TRUE(log.ErrorContains(where)) << where;
    }
}

}  // namespace
}  // namespace vh::characters
