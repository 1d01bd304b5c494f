// Broken content meets the drawn fight: an ultimate whose effect template is missing, and a rig that lacks its
// attack clip. Each is told in one error line, and the fight goes on to its end with nothing stuck.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "balance/units/unit_prototype.h"
#include "base/reflection.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "characters/animation/animation_info_object.h"
#include "characters/animation/rig_animation_battle_model.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "engine/figures/figure.h"
#include "engine/figures/figure_data.h"
#include "presentation/catalogue/battle_fx_resources.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_screens/battle_view/field/battle_area_view.h"
#include "school_screens/battle_view/fx/battle_fx.h"
#include "school_screens/battle_view/units/battle_unit_view.h"
#include "support/game/started_game.h"
#include "support/game/campaign_screens.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

class BattleViewsBadInput : public test::StartedGameTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartGame());
    }

    /// The named students, too weak to end level 5 soon (where easy mode keeps them standing), through the battle
    /// button up to the round's start.
    void EnterFightWith(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const UnitPrototype& prototype = *UnitPrototype::Get(name);
            const auto unit = meta->Units().SpawnUnit(prototype);
            unit->Params[UnitParam::FighterSkill] = 3.0f;
            ASSERT_TRUE(battle::BattleData::AddToTeam(*unit));
        }
        ASSERT_TRUE(EnterCampaignLevelAfter(4));
    }

    [[nodiscard]] static std::shared_ptr<battle::BattleModel> Battle() { return Models::Get<battle::BattleModel>(); }

    /// The player's fighter of a class.
    [[nodiscard]] static battle::BattleUnitModel* FighterOf(UnitClass unitClass) {
        for (const auto& unit : Battle()->Player()->Units) {
            if (unit->MetaUnit->Class() == unitClass) {
                return unit.get();
            }
        }
        return nullptr;
    }

    /// Frames until the fight has a winner or the round is well over; whether it ended.
    bool FightToEnd(const std::function<void(int)>& eachFrame = {}) {
        const auto battle = Battle();
        for (int frame = 0; frame < 60 * 100; ++frame) {
            if (battle->Finished() || battle->Winner() != battle::PlayerType::None) {
                return true;
            }
            shell->Frame();
            if (eachFrame) {
                eachFrame(frame);
            }
        }
        return false;
    }

    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines()) {
            if ((line.starts_with("[Error]") || line.starts_with("[Warning]")) &&
                line.find("Target dont found!") == std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

};

TEST_F(BattleViewsBadInput, AnUltimateWithoutItsTemplateIsToldOnceAndItsCastsStillEndAndResume) {
    // The content names a template for the class's ultimate that the catalogue does not hold.
    auto& resources = const_cast<BattleFXResources&>(*GameResources::FXResources());
    std::string* named = nullptr;
    ForEachMember(resources, [&named](const auto& field, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, std::string>) {
            if (field.name == "_staticUltimate") {
                named = &member;
            }
        }
    });
    ASSERT_NE(named, nullptr);
    const std::string shipped = *named;
    *named = "battle/fx/no_such_ultimate";
    battle_view::BattleFX::Instance()->Initialize();
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("no effect template battle/fx/no_such_ultimate"), std::string::npos) << Errors()[0];
    EXPECT_FALSE(battle_view::BattleFX::Instance()->StaticUltimate);
    ASSERT_TRUE(battle_view::BattleFX::Instance()->LaserUltimate) << "the other effects are made as ever";

    EnterFightWith({"vesna", "dana", "tor"});
    battle::BattleUnitModel* caster = FighterOf(UnitClass::Static);
    ASSERT_NE(caster, nullptr);
    int casts = 0;
    int pausedFrames = 0;
    const bool ended = FightToEnd([&](int frame) {
        pausedFrames = Battle()->Pause() ? pausedFrames + 1 : 0;
        ASSERT_LT(pausedFrames, 60 * 5) << "a cast without its effect left the fight paused";
        if (frame % 90 == 0 && !caster->IsDead() && !Battle()->Pause()) {
            caster->ReceiveMana(battle::BattleData::Balance().ManaMax, false, true);
            caster->UseActiveSkill(true);
            casts += caster->IsCasting() ? 1 : 0;
        }
    });
    EXPECT_TRUE(ended) << "the fight froze";
    EXPECT_GE(casts, 2) << "the caster cast again after its first cast ended";
    EXPECT_EQ(Errors().size(), 1u) << "nothing more is told in the fight: " << Errors().back();
    *named = shipped;
}

TEST_F(BattleViewsBadInput, AFighterWhoseRigLacksItsAttackClipStandsIdleInItsPlaceAndKeepsAttacking) {
    EnterFightWith({"oriel", "dana", "tor"});
    battle::BattleUnitModel* archer = FighterOf(UnitClass::Laser);
    ASSERT_NE(archer, nullptr);
    battle_view::BattleUnitView* view = battle_view::BattleAreaView::ViewOf(*archer);
    ASSERT_TRUE(view != nullptr && view->Animation() != nullptr && view->Animation()->Skeleton() != nullptr);
    // The rig loses every clip its attack could be played with (the figure data is shared by the rig's copies).
    auto& data = const_cast<FigureData&>(*view->Animation()->Skeleton()->Data());
    const auto& info = *view->Animation()->AnimationsInfo;
    std::vector<std::pair<FigureAnimation*, std::string>> renamed;
    for (const std::string& name : info.GetNames(characters::AnimationType::Battle_attack)) {
        if (const FigureAnimation* clip = data.FindAnimation(name)) {
            auto* editable = const_cast<FigureAnimation*>(clip);
            renamed.emplace_back(editable, editable->name);
            editable->name += " (gone)";
        }
    }
    ASSERT_FALSE(renamed.empty()) << "the rig had an attack clip to lose";

    (void)shell->TakeErrors();
    // Without its clip the blow stands idle for the default length and ends as the clip would: the fighter swings
    // again and again rather than freezing in its first blow.
    int swings = 0;
    int longest = 0;
    int run = 0;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const bool before = view->Animation()->CurrentAnimation() == characters::AnimationType::Battle_attack;
        shell->Frame();
        const bool now = view->Animation()->CurrentAnimation() == characters::AnimationType::Battle_attack;
        swings += now && !before ? 1 : 0;
        run = now ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_GE(swings, 3) << "the fighter went on attacking";
    EXPECT_LE(longest, static_cast<int>(characters::AnimationInfoObject::kUnknownDuration * 60.0f) + 5);
    const auto errors = shell->TakeErrors();
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string() : errors.back());
    EXPECT_NE(errors[0].find("Animation don't found"), std::string::npos) << errors[0];
    EXPECT_TRUE(FightToEnd()) << "the fight froze";
    EXPECT_EQ(shell->TakeErrors(), std::vector<std::string>()) << "the missing clip is told once";
    for (auto& [clip, name] : renamed) {
        clip->name = name;
    }
}

}  // namespace
}  // namespace vh
