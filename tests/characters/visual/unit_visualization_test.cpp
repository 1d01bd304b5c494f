/*
 * Dresses a figure from a small set of skins and checks what it ends up wearing. The fixture
 * parses the skins into the shared container, and the component then picks a skeleton, composes
 * the skin's parts and hangs weapons on slots. Tests look at the result from two sides: the
 * composed skin and the attachment the pose really shows. Log lines are compared word for word, so
 * the texts and their number are part of what is tested.
 */
#include <gtest/gtest.h>

#include "../log_capture.h"
#include "characters/animation/animation_info_object.h"
#include "characters/visual/unit_visualization_component.h"
#include "core/tools/random.h"
#include "engine/figures/figure.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace vh::characters {
namespace {

// The entries are picked for their edge cases: parts the rig lacks, two weapons on one slot, a
// weapon and a slot that don't exist, and two names that differ only in case across the two lists.
constexpr const char* kSkins = R"(<UnitSkins>
  <Player>
    <Skin name="hat_girl" gender="Girl" class="Torch" type="Bully" hair="h1" clothes="c1" brows="f_brows_1"
          decor="m_decor_cap;not_in_rig_decor" body="f_body_not_in_rig"/>
    <Skin name="boy_pistol" gender="Boy" type="Geek" clothes="m_clothes_geek_1">
      <Attachment slot="item1_1" name="pistol_1"/>
      <Attachment slot="item1_1" name="shield_1"/>
    </Skin>
    <Skin name="boy_shotgun" gender="Boy" type="Geek" clothes="m_clothes_geek_2">
      <Attachment slot="item1_1" name="shotgun_pistol"/>
    </Skin>
    <Skin name="boy_broken" gender="Boy" type="Nerd" clothes="m_clothes_nerd_1">
      <Attachment slot="item1_1" name="no_such_gun"/>
      <Attachment slot="no_such_slot" name="pistol_1"/>
    </Skin>
    <Skin name="Twin" gender="Boy" type="Bully" clothes="m_clothes_bully_player"/>
  </Player>
  <Enemy>
    <Skin name="twin" gender="Boy" type="Bully" clothes="m_clothes_foe_Loc1"/>
    <Skin name="foe_girl" gender="Girl" type="Bully" clothes="f_clothes_foe_Loc2"/>
  </Enemy>
</UnitSkins>)";

class Model final : public ModelBase {};

class UnitVisualization : public ::testing::Test {
protected:
    void SetUp() override {
        UnitSkinsContainer::SetInstance(UnitSkinsContainer::ParseText(kSkins, "skins.xml"));
        ASSERT_NE(UnitSkinsContainer::Instance(), nullptr);
    }
    // The container is shared by the whole process, so it is cleared to keep these skins from
    // reaching a later test.
    void TearDown() override { UnitSkinsContainer::SetInstance(nullptr); }

    std::shared_ptr<UnitSkin> Skin(std::string_view name) { return UnitVisualizationComponent::GetSkin(name); }
    // Goes the way a unit does: the skin is passed on as a hash, and the component has to find it
    // again from that. The name must exist in the list, as the result is used unchecked.
    void Dress(std::string_view skin, UnitGender gender, UnitClass unitClass, bool mask, bool attachments) {
        VisualUnit unit;
        unit.SkinHash = Skin(skin)->Hash();
        unit.UnitGender = gender;
        unit.UnitClass = unitClass;
        component.Init(unit, figure, mask, attachments);
    }
    // Reads the pose, so it tells what is visible on the slot now; empty means nothing hangs
    // there.
    [[nodiscard]] std::string Shown(std::string_view slot) const {
        const int index = figure.Data()->FindSlot(slot);
        const RegionAttachment* attachment = figure.Pose().AttachmentOf(index);
        return attachment == nullptr ? std::string() : attachment->name;
    }
    // Reads the composed skin instead of the pose, so it finds an entry whether or not the slot
    // shows it at the moment.
    [[nodiscard]] std::string Sprite(std::string_view slot, std::string_view name) const {
        const RegionAttachment* found = component.CurrentSkin.Find(figure.Data()->FindSlot(slot), name);
        return found == nullptr ? std::string() : found->sprite;
    }

    std::shared_ptr<AnimationInfoObject> info =
        AnimationInfoObject::Load(std::string(VH_SOURCE_DIR) + "/tests/characters/fixtures/animation_info.xml");
    World world;
    Node& node = world.CreateRoot("Unit");
    Figure& figure = node.AddComponent<Figure>();
    Model owner;
    // Built from owner and info, so it must be declared after them.
    UnitVisualizationComponent component{owner, info};
};

TEST_F(UnitVisualization, ComposesPartsInOrderWithLaterPartsWinningAndTheMaskLast) {
    testing::LogCapture log;
    // A Torch girl wears the Torch pair listed first, whatever its gender: the fixture's small rig is a boy
    // Kid, so dress her on it through the class-less Kid routing.
    std::shared_ptr<UnitSkin> girl = Skin("hat_girl");
    girl->UnitClass = UnitClass::Kid;
    figure.SetData(FigureData::Load(std::string(VH_SOURCE_DIR) + "/tests/characters/fixtures/rig.figure.xml"));
    // The fields are set by hand instead of through Init, because Init would choose the skeleton
    // by class and gender and replace the small rig loaded above.
    component.SkeletonRig = &figure;
    component.UnitGender = UnitGender::Girl;
    component.UnitClass = UnitClass::Torch;

    // The flags are mask first, then attachments.
    component.SetSkin(girl, false, false);
    EXPECT_EQ(Sprite("head", "hat"), "hat_from_hair");  // the second Hair entry wins over Clothes
    EXPECT_EQ(Sprite("brows", "brows"), "brows_f");
    // The decor part comes after the hair and takes over the picture on that slot.
    EXPECT_EQ(Sprite("hair", "hair"), "decor_cap");
    EXPECT_EQ(Sprite("mask", "mask"), "");

    component.SetSkin(girl, true, false);
    EXPECT_EQ(component.GetMaskAttachment(), "f_Torch_hero_mask");
    EXPECT_EQ(Sprite("mask", "mask"), "mask_torch");
    EXPECT_EQ(Sprite("brows", "brows"), "mask_brows");  // the mask comes after brows
    EXPECT_EQ(component.CurrentSkinHash, girl->Hash());
    EXPECT_TRUE(log.errors.empty());  // parts the rig lacks are skipped silently

    // The list has thirteen fixed places followed by one for each decor part, so two decor parts
    // make 15. Place 12 holds the mask when it is wanted and otherwise the brows a second time, so
    // later places keep their numbers.
    const auto withMask = UnitVisualizationComponent::CompositionOrder(*girl, true, "f_Torch_hero_mask");
    const auto without = UnitVisualizationComponent::CompositionOrder(*girl, false, "f_Torch_hero_mask");
    EXPECT_EQ(withMask[6], "f_brows_1");
    EXPECT_EQ(withMask[12], "f_Torch_hero_mask");
    EXPECT_EQ(without[6], "f_brows_1");
    EXPECT_EQ(without[12], "f_brows_1");
    EXPECT_EQ(withMask[13], "m_decor_cap");
    EXPECT_EQ(withMask.size(), 15u);
}

TEST_F(UnitVisualization, WeaponsMapTheThrowByTheFirstWordAndAMissingOneClearsItsSlot) {
    testing::LogCapture log;
    // The throw stays mapped to the pistol although a shield follows it, while the tag and the
    // slot go to the shield as the later attachment.
    Dress("boy_pistol", UnitGender::Boy, UnitClass::Kid, false, true);
    EXPECT_EQ(component.AnimationByAttachments.at(AnimationType::BattleArenaThrow),
              AnimationType::Monster_shoot_handgun);
    EXPECT_EQ(component.AttachmentTag, "");  // the shield after the pistol resets the tag
    EXPECT_EQ(Shown("item1_1"), "shield_1");

    // The name "shotgun_pistol" holds both weapon words, and the first one decides.
    Dress("boy_shotgun", UnitGender::Boy, UnitClass::Kid, false, true);
    EXPECT_EQ(component.AnimationByAttachments.at(AnimationType::BattleArenaThrow),
              AnimationType::Monster_shoot_shotgun);
    EXPECT_EQ(component.AttachmentTag, "shotgun");
    EXPECT_TRUE(log.errors.empty());

    // The slot still shows the shotgun from the dressing before, so an empty slot proves that the
    // unknown weapon cleared it.
    Dress("boy_broken", UnitGender::Boy, UnitClass::Kid, false, true);
    EXPECT_EQ(Shown("item1_1"), "");
    // Two attachments are wrong but one line is logged, so the unknown slot passes without an
    // error.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"boy_broken has null attachment"}));
    // The mapping of the shotgun is gone as well, and the pistol on the unknown slot has not added
    // a new one.
    EXPECT_TRUE(component.AnimationByAttachments.empty());

    Dress("boy_pistol", UnitGender::Boy, UnitClass::Kid, false, true);
    // Both the slot and the throw mapping have to be emptied; with the mapping left, the unit
    // would still throw as if armed.
    component.RemoveAttachments();
    EXPECT_EQ(Shown("item1_1"), "");
    EXPECT_TRUE(component.AnimationByAttachments.empty());
}

TEST_F(UnitVisualization, LookupsPreferTheirListAndRandomPicksFollowTheSeed) {
    testing::LogCapture log;
    // Case is ignored, and where both lists have the name this lookup gives the player's skin.
    EXPECT_EQ(UnitVisualizationComponent::GetSkin("TWIN")->Clothes, "m_clothes_bully_player");
    EXPECT_EQ(UnitVisualizationComponent::GetSkinHash("Twin"),
              UnitSkinsContainer::EnemySkins()[0]->Hash());  // the enemy copy first
    // A name that isn't found gives -1 and one line in the log.
    EXPECT_EQ(UnitVisualizationComponent::GetSkinHash("nobody"), -1);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Skin whit name \"nobody\" don't found!"}));
    EXPECT_TRUE(UnitVisualizationComponent::SkinHaveAttachments("boy_pistol"));
    EXPECT_FALSE(UnitVisualizationComponent::SkinHaveAttachments("nobody"));

    // The girl is listed as a Bully and is still found for Geek, while asking for another location
    // gives -1.
    EXPECT_EQ(UnitVisualizationComponent::GetEnemySkinHash(UnitGender::Girl, UnitType::Geek, "Loc2"),
              Skin("foe_girl")->Hash());
    EXPECT_EQ(UnitVisualizationComponent::GetEnemySkinHash(UnitGender::Girl, UnitType::Bully, "Loc3"), -1);
    // No boy in the player list is a boss, so the random pick has nothing to choose from and gives
    // -1.
    EXPECT_EQ(UnitVisualizationComponent::GetSkinHash(UnitGender::Boy, UnitType::Boss), -1);

    const int32_t pistol = Skin("boy_pistol")->Hash();
    const int32_t shotgun = Skin("boy_shotgun")->Hash();
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    // Seeding again before each round must repeat the same twelve picks.
    for (auto* picks : {&first, &second}) {
        Random::Seed(7);
        for (int i = 0; i < 12; ++i) {
            picks->push_back(UnitVisualizationComponent::GetSkinHash(UnitGender::Boy, UnitType::Geek));
        }
    }
    EXPECT_EQ(first, second);
    // Both Geek boys must turn up among the twelve. With even odds, a seed that misses one is
    // rare, about 2 / 4096, and the fixed seed keeps the outcome the same from run to run.
    EXPECT_NE(std::ranges::find(first, pistol), first.end());
    EXPECT_NE(std::ranges::find(first, shotgun), first.end());
}

TEST_F(UnitVisualization, AUnitWithoutASkinWearsAPossibleOneAndAnUnknownHashKeepsTheDefaultLook) {
    testing::LogCapture log;
    VisualUnit unit;
    unit.UnitGender = UnitGender::Boy;
    unit.UnitType = UnitType::Geek;
    std::vector<int32_t> worn;
    for (int run = 0; run < 2; ++run) {
        // The same seed before each Init makes the random choice repeat, so the two hashes can be
        // compared.
        Random::Seed(3);
        component.Init(unit, figure, false, false);
        worn.push_back(component.CurrentSkinHash);
    }
    EXPECT_EQ(worn[0], worn[1]);
    // Only these two skins fit a Geek boy, so the choice has to be one of them.
    EXPECT_TRUE(worn[0] == Skin("boy_pistol")->Hash() || worn[0] == Skin("boy_shotgun")->Hash());
    EXPECT_EQ(figure.Data(), info->GetSkeletonDataAsset(UnitClass::Kid, UnitGender::Boy).get());
    EXPECT_TRUE(log.errors.empty());

    // None of the skins above has this hash.
    unit.SkinHash = 12345;
    component.Init(unit, figure, false, false);
    // The unknown hash is still recorded as the current one, so this field alone does not prove
    // that a skin was applied.
    EXPECT_EQ(component.CurrentSkinHash, 12345);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Can't find skin with hash 12345 for Geek Boy"}));
    EXPECT_EQ(Shown("head"), "hat");  // the default skin's picture
    // Nothing was composed, so the picture seen above can't come from parts of the skin chosen
    // earlier.
    EXPECT_EQ(figure.Pose().CurrentSkin().Size(), 0u);
}

TEST_F(UnitVisualization, BossVisualsTakeTheBossFigureAndTeachersAreNotDressed) {
    VisualUnit boss;
    boss.UnitClass = UnitClass::Kid;
    boss.UnitGender = UnitGender::Boy;
    boss.SkinHash = Skin("twin")->Hash();
    // The special visual wins over the class and gender, which by themselves would lead to the Kid
    // boy's skeleton.
    boss.SpecialVisual = "Boss_1";
    component.Init(boss, figure, false, false);
    EXPECT_EQ(component.CurrentSkeletonData, info->GetBossSkeletonDataAsset("Boss_1"));

    VisualUnit teacher;
    teacher.UnitClass = UnitClass::Teacher;
    // The hash belongs to a real skin, so the missing skin below is due to the class and not to a
    // failed lookup.
    teacher.SkinHash = Skin("twin")->Hash();
    // A second component starts without a skin, so nothing worn by the boss can show up in the
    // checks.
    UnitVisualizationComponent other{owner, info};
    other.Init(teacher, figure, false, false);
    EXPECT_EQ(other.AppliedSkin(), nullptr);
    EXPECT_EQ(other.GetMaskAttachment(), "f_None_hero_mask");
}

}  // namespace
}  // namespace vh::characters
