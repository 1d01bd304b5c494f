// The fight as it is drawn: a school's team fights a campaign level on the shipped field, with its figures, bars,
// texts and effects, run by the game's own frame; and the effect kinds and their store keep their promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/loading/loader_model.h"
#include "app/shell/game_shell.h"
#include "balance/units/unit_prototype.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_player_model.h"
#include "battle/battle_unit_model.h"
#include "characters/animation/rig_animation_battle_model.h"
#include "core/events/app_events_provider.h"
#include "core/framework/models.h"
#include "core/framework/static_state.h"
#include "engine/figures/figure.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"
#include "school_screens/battle_view/field/battle_area_view.h"
#include "school_screens/battle_view/field/battle_unit_gui.h"
#include "school_screens/battle_view/fx/battle_fx.h"
#include "school_screens/battle_view/fx/vfx_linear_move.h"
#include "school_screens/battle_view/fx/vfx_ultimate.h"
#include "school_screens/battle_view/units/battle_unit_view.h"
#include "support/game/started_game.h"
#include "app/devtools/cheats.h"
#include "engine/input/input_collector.h"
#include "engine/ui/label.h"
#include "school_screens/battle_view/flow/debug_unit_info_panel.h"
#include <SDL.h>
#include "support/game/campaign_screens.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

using battle_view::BattleAreaView;
using battle_view::BattleFX;
using battle_view::BattleUnitView;
using battle::VFXPosition;

// Fixture over a fully started game. SetUp only gathers the team; a test enters the fight itself,
// then advances it with Frames or shell->Frame(). Tests that time an effect pause the battle
// first, since otherwise other fighters' blows would mix into what they measure.
class BattleStage : public test::StartedGameTest {
protected:
    void SetUp() override {
        // A fatal assertion inside StartGame only returns from StartGame. The wrapper stops the
        // set-up as well, so no unit is spawned into a game that did not start.
        ASSERT_NO_FATAL_FAILURE(StartGame());
        // A melee fighter, a ranged hero and a student, strong enough to end level 1 either way.
        for (const char* name : {"dana", "oriel", "tor"}) {
            const auto unit = meta->Units().SpawnUnit(*UnitPrototype::Get(name));
            // The developer panel test reads this 30 back in dana's line, so the two values have
            // to change together.
            unit->Params[UnitParam::FighterSkill] = 30.0f;
            ASSERT_TRUE(battle::BattleData::AddToTeam(*unit));
        }
    }
    [[nodiscard]] std::shared_ptr<battle::BattleModel> Battle() const { return Models::Get<battle::BattleModel>(); }

    /// The player's way from the battle button through the level's popup and team building, with food for the
    /// level's price, up to the round's start.
    void EnterFight() {
        const PVEProgress* level = battle::BattleData::GetCurrentPVELevel();
        ASSERT_NE(level, nullptr);
        // The price is added on top of the present balance, so the level is affordable whatever
        // the team already had.
        meta->Data().AddCurrency(CurrencyType::Food, level->Price, CurrencySource::Earned);
        // The helper is handed this fixture's frame runner, so the screens it walks through
        // advance on the game's own frames.
        ASSERT_TRUE(test::EnterCampaignFight(*meta, [this](int frames) { Frames(frames); }));
    }

    // Picks one side's views in the order of the model's unit list. Entries are not filtered for
    // null, so the size counts units rather than views, and callers check an entry before using
    // it.
    [[nodiscard]] std::vector<BattleUnitView*> Views(bool enemies) const {
        std::vector<BattleUnitView*> views;
        for (battle::BattleUnitModel* unit : Battle()->Units()) {
            if (unit->IsAi == enemies) {
                views.push_back(BattleAreaView::ViewOf(*unit));
            }
        }
        return views;
    }

    // Keeps the whole text of each error or warning, so that a failed comparison with an empty
    // list prints what was logged. The log builds up over a test: a later call also returns the
    // earlier problems.
    [[nodiscard]] std::vector<std::string> Problems() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines()) {
            if (line.starts_with("[Error]") || line.starts_with("[Warning]")) {
                lines.push_back(line);
            }
        }
        return lines;
    }

};

TEST_F(BattleStage, ATeamFightsALevelOnTheDrawnFieldToItsEnd) {
    EnterFight();
    BattleAreaView* area = BattleAreaView::Current();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->LastLocation(), battle::BattleData::PVELocation());
    ASSERT_EQ(Views(false).size(), 3u);
    ASSERT_FALSE(Views(true).empty());
    for (BattleUnitView* view : Views(false)) {
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->Animation(), nullptr);
        const Figure* figure = view->Animation()->Skeleton();
        ASSERT_NE(figure, nullptr);
        EXPECT_NE(figure->Data(), nullptr) << "every fighter wears a figure";
        // The two sides are told apart by the sign of world x: the player's fighters stand below
        // zero, the enemy's above.
        EXPECT_LT(view->GetWorldPosition().x, 0.0f) << "the player's side stands on the left";
        EXPECT_FALSE(view->IsAi());
    }
    for (BattleUnitView* view : Views(true)) {
        ASSERT_NE(view, nullptr);
        EXPECT_GT(view->GetWorldPosition().x, 0.0f);
        EXPECT_EQ(view->GetDirection(), BattleUnitView::Direction::Left);
    }

    // The fight runs on the figures' clips and the effects' flights until one side is down or the round is over.
    std::vector<std::string> clips;
    bool texts = false;
    // The cap is 6000 frames, 100 seconds at 60 frames a second. A fight that stalls therefore
    // fails the winner check below instead of hanging the run.
    for (int frame = 0; frame < 60 * 100 && !Battle()->Finished() && Battle()->Winner() == battle::PlayerType::None;
         ++frame) {
        shell->Frame();
        // The views are looked up again on each frame and checked for null, so no view pointer is
        // carried from one frame into the next.
        for (BattleUnitView* view : Views(false)) {
            if (view != nullptr) {
                // Clips are sampled once a frame and only for the player's side, so the clip
                // checks after the loop say nothing about the enemy's figures.
                clips.emplace_back(EnumName(view->Animation()->CurrentAnimation()));
                texts = texts || !view->FloatingTexts().empty();
            }
        }
        for (BattleUnitView* view : Views(true)) {
            texts = texts || (view != nullptr && !view->FloatingTexts().empty());
        }
    }
    EXPECT_NE(Battle()->Winner(), battle::PlayerType::None) << "every fight ends";
    EXPECT_NE(std::ranges::find(clips, "BattleArenaThrow"), clips.end()) << "the students throw with their clip";
    EXPECT_NE(std::ranges::find(clips, "Battle_idle"), clips.end());
    EXPECT_TRUE(texts) << "hits float their numbers";
    EXPECT_EQ(Problems(), std::vector<std::string>());
}

// Swaps the fixture's team for two students and counts damage events by their source. A throw that
// only plays its clip raises no such event and leaves the count at zero.
TEST_F(BattleStage, StudentNerdsAndBohemiansThrowAndTheirThrowsLandOnTheEnemy) {
    // Students of the two types whose student class has no attack effect of its own.
    for (const auto& unit : battle::BattleData::Team()) {
        battle::BattleData::RemoveUnit(*unit);
    }
    for (const char* name : {"milo", "lena"}) {
        const auto unit = meta->Units().SpawnUnit(*UnitPrototype::Get(name));
        unit->Params[UnitParam::FighterSkill] = 3.0f;  // level 5 stands long enough to count their throws
        ASSERT_TRUE(battle::BattleData::AddToTeam(*unit));
    }
    // Passing 4 leads into level 5, the level the low skill above is chosen for.
    ASSERT_TRUE(EnterCampaignLevelAfter(4));
    std::vector<battle::BattleUnitModel*> students;
    for (const auto& unit : Battle()->Player()->Units) {
        ASSERT_EQ(unit->MetaUnit->Class(), UnitClass::Kid);
        // These pointers serve to recognise a student in the damage handler; the battle's player
        // model keeps owning the units.
        students.push_back(unit.get());
    }
    ASSERT_EQ(students.size(), 2u);
    std::vector<int> landed(students.size(), 0);
    const Connection hits = AppEventsProvider::Action().Connect([&](const EventValue& type, const EventArgs& args) {
        // The handler hears every application event, so the type has to be checked before the
        // arguments are read as those of a damage event.
        if (!type.Is(BattleEvents::TakeDamage)) {
            return;
        }
        // Argument 1 is the unit that dealt the damage. It is matched by address, so blows from
        // the enemy add to neither count.
        const auto* source = args.at(1).Object<battle::BattleUnitModel>();
        for (std::size_t i = 0; i < students.size(); ++i) {
            landed[i] += source == students[i] ? 1 : 0;
        }
    });
    // At most 1200 frames, or 20 seconds, and fewer if one side wins earlier.
    for (int frame = 0; frame < 60 * 20 && Battle()->Winner() == battle::PlayerType::None; ++frame) {
        shell->Frame();
    }
    for (std::size_t i = 0; i < students.size(); ++i) {
        EXPECT_GE(landed[i], 2) << EnumName(students[i]->Type) << " lands its throws, not only its clip";
    }
    EXPECT_EQ(Problems(), std::vector<std::string>());
}

TEST_F(BattleStage, TheFieldsCameraTakesTheSettingsAndANightLocationItsNightBackground) {
    EnterFight();
    BattleAreaView* area = BattleAreaView::Current();
    ASSERT_NE(area, nullptr);
    const Camera* camera = area->GetCamera();
    ASSERT_NE(camera, nullptr);
    const battle::BattleMainConfig& config = battle::BattleData::Config;
    // Without this guard a settings object left at zero could match a camera left at zero, and the
    // comparisons below would prove nothing.
    ASSERT_GT(config.CameraFOV, 0.0f) << "the shipped settings give the field a camera";
    EXPECT_FLOAT_EQ(camera->FieldOfView(), config.CameraFOV);
    EXPECT_FLOAT_EQ(camera->FarPlane(), config.CameraFar);
    EXPECT_EQ(camera->GetNode().LocalPosition(), config.CameraPosition);
    ASSERT_FALSE(config.NightLocations.empty());
    const int night = config.NightLocations.front();
    // Reads the camera's current colour on each call and packs its channels into a vector, the
    // form in which it is compared with the settings' colours.
    const auto background = [camera] {
        const Color c = camera->Background();
        return glm::vec4(c.r, c.g, c.b, c.a);
    };
    EXPECT_EQ(background(), config.CameraBackgroundColor) << "the first location is played by day";
    // With equal day and night colours the loop below could not tell which one was applied.
    ASSERT_NE(config.NightCameraBackgroundColor, config.CameraBackgroundColor);
    // The night location comes first, then one that differs from it: night 3 gives 3 and 1, night
    // 1 gives 1 and 2. The second pass shows that the day colour returns after a night. It relies
    // on that second location not being listed as a night one too.
    for (const int location : {night, night == 1 ? 2 : 1}) {
        area->ApplyCameraSettings(config, location);
        const bool isNight = location == night;
        EXPECT_EQ(background(), isNight ? config.NightCameraBackgroundColor : config.CameraBackgroundColor)
            << "location " << location;
    }
}

TEST_F(BattleStage, TextsShownTogetherRiseApartAndEachFightersBarsRideOverItsHead) {
    EnterFight();
    Frames(10);
    BattleUnitView* view = Views(false).front();
    ASSERT_NE(view, nullptr);
    // A miss and two numbers in one frame, as a dodged blow beside a landed one leaves them.
    view->ShowHint("Dodged!", false);
    view->ShowTakeDamageHint("12", false);
    view->ShowTakeDamageHint("7", false);
    const auto heights = [view] {
        std::vector<float> ys;
        for (Node* child : view->GetNode().Children()) {
            // Hidden texts and those already marked for destruction can still be children of the
            // fighter, and counting them would spoil the gaps.
            if (child->Name() == "Hint" && child->ActiveSelf() && !child->IsDestroying()) {
                ys.push_back(child->LocalPosition().y);
            }
        }
        // Once the heights are sorted, checking each neighbouring pair is enough to prove that
        // every pair is far enough apart.
        std::ranges::sort(ys);
        return ys;
    };
    // The waits add up: the heights are checked at 0, 15 and 45 frames after the texts were shown.
    for (int frames : {0, 15, 30}) {
        Frames(frames);
        const std::vector<float> ys = heights();
        // At least three, not exactly three, because the fight is still running and a real blow
        // may add a text of its own.
        ASSERT_GE(ys.size(), 3u) << "after " << frames << " frames";
        for (std::size_t i = 1; i < ys.size(); ++i) {
            EXPECT_GE(ys[i] - ys[i - 1], 0.4f) << "texts " << i - 1 << " and " << i << " after " << frames;
        }
    }

    // A text shown as an older one has just risen clear of its place rises faster than it: it starts beside it,
    // so the two never meet on the way up.
    Frames(70);
    Battle()->TogglePause(nullptr, false, false);  // the fighter stands still under its texts
    // Takes world positions instead of heights, because texts that start side by side can only be
    // told apart by x.
    const auto texts = [view] {
        std::vector<glm::vec3> at;
        for (Node* child : view->GetNode().Children()) {
            if (child->Name() == "Hint" && child->ActiveSelf() && !child->IsDestroying()) {
                at.push_back(child->WorldPosition());
            }
        }
        return at;
    };
    // The older texts must be gone by now, or the pair below could not be told from them.
    ASSERT_TRUE(texts().empty());
    view->ShowTakeDamageHint("12", false);
    // The first text gets 12 frames, a fifth of a second, to rise before the second one starts.
    Frames(12);
    view->ShowTakeDamageHint("7", false);
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        const std::vector<glm::vec3> at = texts();
        // Exactly two: with the battle paused no blow adds a third, and neither text may vanish
        // within the 40 frames watched.
        ASSERT_EQ(at.size(), 2u);
        // Being clear on one axis is enough. Texts more than 0.8 apart sideways may pass each
        // other at the same height, while closer ones need more than 0.4 between their heights.
        EXPECT_TRUE(std::abs(at[0].x - at[1].x) > 0.8f || std::abs(at[0].y - at[1].y) > 0.4f)
            << "the two texts meet " << frame << " frames on";
    }

    // Each fighter's bars sit a little over its own head, whatever its size.
    for (bool enemies : {false, true}) {
        for (BattleUnitView* fighter : Views(enemies)) {
            ASSERT_NE(fighter, nullptr);
            const Figure* figure = fighter->Animation()->Skeleton();
            ASSERT_NE(figure, nullptr);
            // The bone marks the top of the head for each figure. With hair at a height of 2, the
            // bars must lie between 2 and 3, so one fixed height for all fighters would not do for
            // figures of different size.
            const auto hair = figure->BoneWorldPosition("hair");
            ASSERT_TRUE(hair);
            const float bars = fighter->UnitGUI()->GetNode().WorldPosition().y;
            EXPECT_GT(bars, hair->y) << "enemy " << enemies;
            EXPECT_LT(bars, hair->y + 1.0f) << "enemy " << enemies;
        }
    }
    EXPECT_EQ(Problems(), std::vector<std::string>());
}

// Calls the static height search directly, so it needs neither a game nor a fixture.
TEST(BattleTextPlace, ANewTextStartsALineClearOfEveryRisingOneAndTheSearchAlwaysEnds) {
    struct Case {
        float start;
        std::vector<float> taken;
        float expected;
    };
    const float step = 0.45f;
    // Trace of start 1.0 with 1.2 and 1.5 taken: 1.0 is within 0.45 of 1.2, so the place moves to
    // 1.65; that is within 0.45 of 1.5, so it moves to 1.95, which is clear of both. With the
    // order reversed, 1.5 looks clear at first and only covers the place after the move, so a
    // single pass over the list would stop at 1.65.
    const Case cases[] = {
        {1.0f, {}, 1.0f},                        // nothing shown: its own place
        {1.0f, {3.0f}, 1.0f},                    // far from the others
        {1.0f, {1.2f}, 1.2f + step},             // one line over the text it would cover
        {1.0f, {1.2f, 1.5f}, 1.5f + step},       // and over the one that covers that place in turn
        {1.0f, {1.5f, 1.2f}, 1.5f + step},       // in either order
        // A line above these, taken back down by rounding, lies a hair below the text: the place stays put.
        {3.9275088f, {3.9275088f}, 3.9275088f + step},
        {0.24201234f, {0.24201234f, 0.24201234f + step}, 0.24201234f + step + step},
    };
    for (const Case& c : cases) {
        // The comparison allows a few units of float rounding, as the expected values are sums
        // themselves. A search that keeps returning to the same place would hang here, not fail.
        EXPECT_FLOAT_EQ(BattleUnitView::FreeHeight(c.start, step, c.taken), c.expected) << c.start;
    }
}

TEST_F(BattleStage, TheTypeStacksServeTheirStartUpCopyOnceAndTheWeaponsByTag) {
    BattleFX* store = BattleFX::Instance();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->Initialized());
    // One ready copy per stack is what the two pops below count on: the first takes it, the second
    // finds the stack empty.
    EXPECT_EQ(store->StackSize(UnitType::Bully, battle::UnitAnimationAttackType::Default), 1u);
    battle_view::VFXBase* first = store->Pop(UnitType::Bully, battle::UnitAnimationAttackType::Default);
    battle_view::VFXBase* second = store->Pop(UnitType::Bully, battle::UnitAnimationAttackType::Default);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "an empty stack makes a new copy";
    // These handles turn false once their node is destroyed. They are taken before the pushes,
    // since the raw effect pointers must not be used after them.
    Ref<Node> firstNode(&first->GetNode());
    Ref<Node> secondNode(&second->GetNode());
    store->Push(UnitType::Bully, battle::UnitAnimationAttackType::Default, first);
    store->Push(UnitType::Bully, battle::UnitAnimationAttackType::Default, second);
    // The destruction takes effect with the frame, so the handles are read only after one has run.
    Frames(1);
    EXPECT_FALSE(firstNode) << "an ended attack is destroyed, never stacked again";
    EXPECT_FALSE(secondNode);
    EXPECT_EQ(store->StackSize(UnitType::Bully, battle::UnitAnimationAttackType::Default), 0u);

    battle_view::VFXBase* katana = store->Pop("katana");
    ASSERT_NE(katana, nullptr);
    EXPECT_EQ(katana->GetNode().Name(), "katana_battle_FX");
    EXPECT_NE(dynamic_cast<battle_view::VFXMeleeAttack*>(katana), nullptr);
    // A cast of null gives null, so this one check covers both a missing effect and one of the
    // wrong kind.
    EXPECT_NE(dynamic_cast<battle_view::VFXLinearMove*>(store->Pop("pistol")), nullptr);
    // A tag without an effect gives null quietly; the empty problem list two lines on confirms
    // that nothing was logged.
    EXPECT_EQ(store->Pop("bow"), nullptr);
    EXPECT_NE(store->Pop(UnitClass::Kid, battle::UnitAnimationAttackType::Ultimate, false, false), nullptr);
    // Has to come before the refused request below: the log keeps its lines, so the count of one
    // there is only meaningful from a start of zero.
    EXPECT_EQ(Problems(), std::vector<std::string>());
    EXPECT_EQ(store->Pop(UnitClass::Torch, battle::UnitAnimationAttackType::Ultimate, false, false), nullptr);
    EXPECT_EQ(Problems().size(), 1u) << "an attack above Strong for a hero is an error";
    // Unlike the refused hero attack, which logs and returns null, this class raises an exception.
    EXPECT_THROW((void)store->Pop(UnitClass::Teacher, battle::UnitAnimationAttackType::Default, false, false),
                 std::out_of_range);

    store->Clear();
    EXPECT_NE(store->Pop(UnitType::Geek, battle::UnitAnimationAttackType::Strong), nullptr)
        << "after the return a stack makes its copies anew";
    // The per-unit effects have to answer after Clear as well, not only the stacks.
    EXPECT_NE(store->GetPerUnitFx(FXPerUnit::AcidSplash), nullptr);
    EXPECT_NE(store->GetPerUnitFx(FXPerUnit::Stun), nullptr);
}

TEST_F(BattleStage, MeleeBlowsShowTheirHitWhenAskedAndADismissedOneNeverCallsBack) {
    EnterFight();
    BattleUnitView* attacker = Views(false).front();
    BattleUnitView* target = Views(true).front();
    Battle()->TogglePause(nullptr, false, false);  // nobody else's blows in the way
    // Counts the hit effects now alive on the field. The cases compare this with a count taken
    // just before the blow, so leftovers do not matter as long as they do not vanish during the
    // case.
    const auto hits = [] {
        int count = 0;
        for (const Node* child : BattleAreaView::Current()->GetNode().Children()) {
            count += child->Name() == "Hit" && !child->IsDestroying() ? 1 : 0;
        }
        return count;
    };
    struct Case {
        battle_view::PlayOn playHit;
        bool dismiss;
        int hitsAtStart;  // shown with the flash, 0.2 s in
        int hitsAtEnd;    // and by the blow's end, 0.3 s later
        int landings;
    };
    // The hit effect and the landing callback are separate: with None no hit is shown, yet the
    // blow still lands once. Only the dismissed blow does neither.
    for (const Case& c : {Case{battle_view::PlayOn::Start, false, 1, 1, 1},
                          Case{battle_view::PlayOn::Completed, false, 0, 1, 1},
                          Case{battle_view::PlayOn::None, false, 0, 0, 1}, Case{battle_view::PlayOn::Start, true, 0, 0, 0}}) {
        Frames(200);  // the last case's copies are gone
        const int before = hits();
        Node* node = Prefabs::CopyTemplate("battle/fx/attack_torch", &attacker->GetNode(), "Blow", false);
        ASSERT_NE(node, nullptr);
        // Watches the node without keeping it alive, which is how the end of the case can tell
        // whether the blow removed itself.
        Ref<Node> held(node);
        auto* blow = node->GetComponent<battle_view::VFXMeleeAttack>();
        ASSERT_NE(blow, nullptr);
        blow->SetPlayHit(c.playHit);
        // The delay leaves a gap between Play and the blow's start, and the dismissal below falls
        // into that gap.
        blow->IncreaseStartDelay(0.2f);
        int landings = 0;
        // The callback writes to a local of this pass, so the blow has to be over or destroyed
        // before the pass ends.
        blow->Play(*attacker, target, 0.3f, [&landings](bool landed) { landings += landed ? 1 : 0; });
        if (c.dismiss) {
            EXPECT_TRUE(blow->Dismiss());
        }
        // 14 frames are about 0.23 seconds, just past the 0.2 second delay, so a hit shown at the
        // start is there and one shown on completion is not.
        Frames(14);
        EXPECT_EQ(hits() - before, c.hitsAtStart) << static_cast<int>(c.playHit) << " dismissed " << c.dismiss;
        // Together 34 frames, about 0.57 seconds, which is past the delay plus the 0.3 second
        // blow.
        Frames(20);
        EXPECT_EQ(hits() - before, c.hitsAtEnd) << static_cast<int>(c.playHit);
        EXPECT_EQ(landings, c.landings) << static_cast<int>(c.playHit);
        EXPECT_EQ(static_cast<bool>(held), !c.dismiss) << "a dismissed blow takes itself away at its start";
        if (held) {
            // A blow that was not dismissed stays on the attacker after it ends, so the case
            // clears it away itself.
            held->Destroy();
        }
    }
}

TEST_F(BattleStage, AnUltimateEndsAtItsLengthOrItsTicksAndAllyPlacesTakeInTheFallen) {
    EnterFight();
    const auto battle = Battle();
    battle::BattleUnitModel* fallen = battle->Enemy()->Units.front().get();
    fallen->Kill();
    // The death gets two frames to run its course before the pause below stops the battle.
    Frames(2);
    battle->TogglePause(nullptr, false, false);  // the others hold still while the effect is timed
    BattleUnitView* caster = Views(false).front();
    // The last enemy, because the first has just been killed.
    BattleUnitView* target = Views(true).back();
    BattleFX* store = BattleFX::Instance();
    ASSERT_TRUE(store->StaticUltimate);
    const float length = store->StaticUltimate->Length();
    ASSERT_GT(length, 0.0f);
    // A tick duration of 0 leaves the effect its own length; 0.5 replaces that length. Both passes
    // replay the store's one shared effect.
    for (const float ticks : {0.0f, 0.5f}) {
        store->StaticUltimate->SetByTickDuration(ticks);
        int ends = 0;
        int frames = 0;
        store->StaticUltimate->Play(*caster, target, 1.0f, [&ends](bool landed) { ends += landed ? 1 : 0; }, nullptr);
        // Gives up after 600 frames, so an effect that never ends fails the timing check instead
        // of looping forever.
        while (ends == 0 && frames < 600) {
            shell->Frame();
            ++frames;
        }
        // The start delay counts in both cases. With a delay of 0.1 seconds, for example, ticks of
        // 0.5 should end after 0.6 seconds, or 36 frames, give or take three.
        const float expected = (ticks > 0.0f ? ticks : length) + store->StaticUltimate->StartDelay();
        EXPECT_NEAR(static_cast<float>(frames) / 60.0f, expected, 3.0f / 60.0f) << "ticks " << ticks;
    }
    // The effect belongs to the store and keeps its settings between plays, so the override is
    // taken back.
    store->StaticUltimate->SetByTickDuration(0.0f);

    // One enemy down: enemy places leave it out, ally places of its own side keep it.
    BattleUnitView* enemyView = BattleAreaView::ViewOf(*fallen);
    // A fallen fighter still has its view, which the ally lookups below need as their caster.
    ASSERT_NE(enemyView, nullptr);
    auto* probe = store->StaticUltimate.Get();
    // With three enemies and one fallen, this gives two places, while the ally lookup from the
    // fallen one's own side gives three.
    EXPECT_EQ(probe->GetPosition(VFXPosition::Enemies, *caster, target).size(), battle->Enemy()->Units.size() - 1);
    EXPECT_EQ(probe->GetPosition(VFXPosition::Allies, *enemyView, caster).size(), battle->Enemy()->Units.size());
    // The centres are named from the player's side; the computer's side sees them swapped.
    EXPECT_EQ(probe->GetPosition(VFXPosition::EnemiesCenter, *caster, nullptr).front(),
              probe->GetPosition(VFXPosition::AlliesCenter, *enemyView, nullptr).front());
    EXPECT_EQ(battle_view::VFXBase::GetDirection(*enemyView), Direction::Left);
    EXPECT_EQ(battle_view::VFXBase::GetDirection(*caster), Direction::Right);
}

TEST_F(BattleStage, APooledTravellingEffectFliesEveryLaunchAlongTheSameArc) {
    EnterFight();
    Battle()->TogglePause(nullptr, false, false);  // the others hold still while the effect flies
    BattleUnitView* caster = Views(false).front();
    BattleUnitView* target = Views(true).back();
    battle_view::VFXLinearMove* rocket = BattleFX::Instance()->CyborgUltimate.Get();
    ASSERT_NE(rocket, nullptr);
    // Launches the same effect object each time and records its height after every frame until the
    // callback reports the end, whatever result it carries.
    const auto fly = [&] {
        std::vector<float> heights;
        bool landed = false;
        rocket->Play(*caster, target, 1.0f, [&landed](bool) { landed = true; }, nullptr);
        for (int frame = 0; frame < 600 && !landed; ++frame) {
            shell->Frame();
            heights.push_back(rocket->CurrentHeight());
        }
        return heights;
    };
    const std::vector<float> first = fly();
    // Rules out a flight that ends at once, since two nearly empty recordings would match without
    // proving anything.
    ASSERT_GT(first.size(), 10u);
    EXPECT_GT(*std::ranges::max_element(first), 0.5f) << "it flies an arc";
    // Compares every height exactly, and the number of frames too. That only works with caster and
    // target held still by the pause; a height or a clock left over from the first launch would
    // shift the whole recording.
    EXPECT_EQ(fly(), first) << "the second launch starts its arc again";
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

// The developer keys in a fight: Left Shift held with S lists both sides in the developer panel and pauses, again
// hides it and resumes; M alone toggles the pause; with shortcuts suppressed nothing answers.
TEST_F(BattleStage, LeftShiftWithSListsEveryFighterOnceInTheDeveloperPanelAndTogglesThePause) {
    EnterFight();
    const auto battle = Battle();
    ASSERT_TRUE(battle && battle->IsRun);
    InputCollector& input = shell->Runtime().Input();
    // The key stays down over one whole frame, so the game's frame sees it pressed before it is
    // released.
    const auto tap = [&](SDL_Keycode key) {
        input.KeyDown(key);
        Frames(1);
        input.KeyUp(key);
        Frames(30);  // past the pause's fade, which holds the next toggle back
    };
    // Shift goes down a frame before the key and is let go only after it, so the two are held
    // together when the key is handled. The tap's 30 frames pass with Shift still down.
    const auto withShift = [&](SDL_Keycode key) {
        input.KeyDown(SDLK_LSHIFT);
        Frames(1);
        tap(key);
        input.KeyUp(SDLK_LSHIFT);
        Frames(1);
    };
    // Finds the panel anew on each call and gives an empty list if there is none. Inactive items
    // are left out, as they are not part of what is shown.
    const auto lines = [] {
        std::vector<std::string> texts;
        const auto* panel = GameGUI::Get<battle_view::DebugUnitInfoPanel>();
        if (panel == nullptr || panel->ItemsParent() == nullptr) {
            return texts;
        }
        for (const Node* child : panel->ItemsParent()->Children()) {
            const auto* label = child->GetComponent<Label>();
            if (child->ActiveSelf() && label != nullptr) {
                texts.push_back(label->Text());
            }
        }
        return texts;
    };
    const std::size_t fighters = battle->Units().size();
    // The colour check below counts on these three: it takes the first three visible lines as the
    // player's.
    ASSERT_EQ(battle->Player()->Units.size(), 3u);

    withShift(SDLK_s);
    auto* panel = GameGUI::Get<battle_view::DebugUnitInfoPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_TRUE(battle->DebugInfo());
    EXPECT_TRUE(battle->Pause());
    const std::vector<std::string> first = lines();
    ASSERT_EQ(first.size(), fighters);
    // Pins only the name and the skill given in SetUp; the values after them are left open, with
    // just their labels checked further down.
    const auto dana = std::ranges::find_if(first, [](const std::string& line) {
        return line.starts_with("dana |  FighterSkill: 30 |  StarsLevel: ");
    });
    ASSERT_NE(dana, first.end()) << first.front();
    EXPECT_NE(dana->find(" |  Damage: "), std::string::npos);
    EXPECT_NE(dana->find(" |  MaxHP: "), std::string::npos);
    // The player's side in green, then the enemy's in red.
    std::size_t child = 0;
    for (const Node* item : panel->ItemsParent()->Children()) {
        const auto* label = item->GetComponent<Label>();
        if (!item->ActiveSelf() || label == nullptr) {
            continue;
        }
        const Color expected = child++ < 3 ? Color{0.0f, 1.0f, 0.0f, 1.0f} : Color{1.0f, 0.0f, 0.0f, 1.0f};
        EXPECT_EQ(label->GetColor().r, expected.r);
        EXPECT_EQ(label->GetColor().g, expected.g);
    }

    withShift(SDLK_s);
    EXPECT_FALSE(panel->IsOpened());
    EXPECT_FALSE(battle->Pause());
    withShift(SDLK_s);
    // The fight ran on for about half a second between the two showings, so equal lines also mean
    // that they hold nothing which changed in that time.
    EXPECT_EQ(lines(), first) << "a second showing lists each fighter once";

    // The second showing left the battle paused, so the first tap resumes it and the next pauses
    // it again. The panel stays open throughout.
    tap(SDLK_m);
    EXPECT_FALSE(battle->Pause()) << "M resumes the paused fight";
    tap(SDLK_m);
    EXPECT_TRUE(battle->Pause());

    // Set while the battle is paused and the panel open, so that any key still answered would
    // change one of the two.
    Cheats::Skip = true;
    tap(SDLK_m);
    withShift(SDLK_s);
    EXPECT_TRUE(battle->Pause());
    // Needed beside the pause check: if both keys were answered, their two pause toggles could
    // cancel out, but the panel would be closed.
    EXPECT_TRUE(panel->IsOpened());
    EXPECT_EQ(Problems(), std::vector<std::string>());
}

}  // namespace
}  // namespace vh
