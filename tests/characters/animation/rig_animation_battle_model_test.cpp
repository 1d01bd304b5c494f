// Which clip a fighter's figure plays for its blows, and the few guards that keep a fight going: fighters without
// attacks of their own throw, a monster dressed as a student throws without asking itself again, a shot asked to
// last no time plays at its own speed, and a fallen fighter stays down whatever ends after its fall.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "../log_capture.h"
#include "balance/battle/campaign_rows.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_battle_model.h"

namespace vh::characters {
namespace {

using battle::UnitAnimationAttackType;

struct ClipCase {
    const char* who;
    UnitClass unitClass;
    UnitType type;
    std::optional<UnitClass> monsterLooksLike;  // a computer's fighter whose row dresses it as this
    UnitAnimationAttackType attack;
    AnimationType clip;
};

class BattleFigureClips : public ::testing::Test {
protected:
    std::unique_ptr<RigAnimationBattleModel> Fighter(UnitClass unitClass, UnitType type,
                                                     std::optional<UnitClass> monsterLooksLike = {}) {
        BattleFigureUnit unit;
        unit.Type = type;
        unit.Class = unitClass;
        unit.Gender = UnitGender::Boy;
        if (monsterLooksLike) {
            monster.PlayerVisualClass = *monsterLooksLike;
            unit.IsAi = true;
            unit.Monster = &monster;
        }
        return std::make_unique<RigAnimationBattleModel>(info, unit);
    }

    std::shared_ptr<AnimationInfoObject> info = AnimationInfoObject::Load(testing::Fixture("animation_info.xml"));
    MonsterPrototype monster;
};

TEST_F(BattleFigureClips, FightersWithoutBlowsOfTheirOwnThrowAndEveryOtherPlaysItsOwn) {
    const ClipCase cases[] = {
        {"a student", UnitClass::Kid, UnitType::Bully, {}, UnitAnimationAttackType::Default,
         AnimationType::BattleArenaThrow},
        {"a student nerd", UnitClass::Kid, UnitType::Nerd, {}, UnitAnimationAttackType::Strong,
         AnimationType::BattleArenaThrow},
        {"a student of the arts", UnitClass::Kid, UnitType::Bohema, {}, UnitAnimationAttackType::Default,
         AnimationType::BattleArenaThrow},
        {"a classless nerd", UnitClass::None, UnitType::Nerd, {}, UnitAnimationAttackType::Default,
         AnimationType::BattleArenaThrow},
        {"a classless bully", UnitClass::None, UnitType::Bully, {}, UnitAnimationAttackType::Strong,
         AnimationType::BattleArenaBullyStrongAttack},
        {"a classless geek's ultimate", UnitClass::None, UnitType::Geek, {}, UnitAnimationAttackType::Ultimate,
         AnimationType::BattleArenaGeekUlt},
        {"a hero", UnitClass::Torch, UnitType::Muscles, {}, UnitAnimationAttackType::Default,
         AnimationType::Battle_attack},
        {"a hero's ultimate", UnitClass::Torch, UnitType::Muscles, {}, UnitAnimationAttackType::Ultimate,
         AnimationType::Battle_ultimate},
        {"a monster dressed as a student", UnitClass::Kid, UnitType::Nerd, UnitClass::Kid,
         UnitAnimationAttackType::Default, AnimationType::BattleArenaThrow},
        {"a monster dressed as a hero", UnitClass::Kid, UnitType::Nerd, UnitClass::Archer,
         UnitAnimationAttackType::Default, AnimationType::Battle_attack},
    };
    for (const ClipCase& c : cases) {
        auto fighter = Fighter(c.unitClass, c.type, c.monsterLooksLike);
        EXPECT_EQ(fighter->GetAttackAnimationType(c.type, c.attack, c.unitClass), c.clip) << c.who;
    }
}

TEST_F(BattleFigureClips, AShotOfNoLengthPlaysAtItsOwnSpeedAndAFallenFighterStaysDown) {
    auto fighter = Fighter(UnitClass::Kid, UnitType::Nerd);
    const float throwLength = fighter->GetAnimationDuration(AnimationType::BattleArenaThrow);
    ASSERT_GT(throwLength, 0.0f);
    fighter->Attack(throwLength / 2.0f);
    EXPECT_FLOAT_EQ(fighter->LastTimeScale(), 2.0f) << "a shot asked to last half its clip plays twice as fast";
    fighter->Attack(0.0f);
    EXPECT_FLOAT_EQ(fighter->LastTimeScale(), 1.0f);
    fighter->Attack(-1.0f);
    EXPECT_FLOAT_EQ(fighter->LastTimeScale(), 1.0f);

    // A cast's timer ends in the idle; one that ends after the fall leaves the fighter lying.
    fighter->Attack(UnitAnimationAttackType::Ultimate);
    fighter->Die();
    fighter->PlayDefault();
    EXPECT_EQ(fighter->CurrentAnimation(), AnimationType::BattleArenaLying);
    fighter->TakeDamage();
    fighter->Avoid();
    EXPECT_EQ(fighter->CurrentAnimation(), AnimationType::BattleArenaLying);
}

}  // namespace
}  // namespace vh::characters
