/*
 * Stands up a world with the interface catalogue, the English texts and a started school, then
 * opens the congratulations in several forms and checks what is on show at chosen moments. The
 * tests move time on through Frames, at sixty steps a second, so a wait is written as a number of
 * frames. Close is used as a request in stages: while something plays it completes that and leaves
 * the window open, and a later call closes it. SetUp installs process-wide state such as the
 * content root, the texts and the GUI registry, and TearDown takes it down again before the next
 * test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "balance/battle/ability_data.h"
#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/localization/localizations_container.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/units_balance.h"
#include "engine/assets/template_library.h"
#include "engine/core/content_root.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/ui_system.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/window_back.h"
#include "school_client/model/meta_model.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_screens/box_opening/congratulations_lights.h"
#include "school_screens/cards/shards_progress_ui.h"
#include "school_screens/room_windows/congratulations_new_level_ui.h"
#include "school_screens/room_windows/congratulations_new_location_ui.h"
#include "school_screens/room_windows/congratulations_new_unit_ui.h"
#include "school_screens/room_windows/congratulations_ui.h"
#include "school_screens/room_windows/congratulations_unit_shards_ui.h"
#include "school_model/units/units_container_model_base.h"
#include "support/game/shipped_screens.h"
#include "support/rules/log_capture.h"

// The congratulations window made from its shipped template in a started school, stepped a frame at a time: the
// back waits before it dismisses, a close request first finishes what plays, and shards that bring a student
// fill their bar before the student is shown.

namespace vh {
namespace {

class Congratulations : public test::SchoolClientTest {
protected:
    void SetUp() override {
        texts = BalanceLoader::LoadTexts(std::filesystem::path(VH_SOURCE_DIR) / "assets/texts");
        LocalizationsContainer::SetInstance(texts.get());
        Localization::ApplyLanguage(Language::En);
        // The content root is shared by the whole process, so the old value is kept for TearDown
        // before the next line replaces it.
        contentRoot = ContentRoot::Get();
        ContentRoot::Set(std::string(VH_SOURCE_DIR) + "/assets");
        world.CreateRoot("EventSystem").AddComponent<UiSystem>().SetScreenSize({1280.0f, 720.0f});
        test::UseShippedCatalogue(world, templates, SceneType::Meta);
        Node& root = test::AddScreensRoot(world, "Meta UI");
        root.AddComponent<GameGUI>();
        // The screens root and its GameGUI have to exist by now, since the window is later looked
        // up through the registry with Get.
        GameGUI::InitRoots();
        StartSchool();
        window = GameGUI::Get<CongratulationsUI>();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        ContentRoot::Set(contentRoot);
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
        // A flag is used rather than a null check on previousBattle, because the school may have
        // had no battle balance at all, and null is then the value to put back.
        if (replacedBattle) {
            const_cast<GameBalance*>(GameBalance::Current())->_battle = previousBattle;
        }
        // The container is registered as a raw pointer while this fixture owns it, so it is
        // unregistered before the texts member is destroyed.
        LocalizationsContainer::SetInstance(nullptr);
        Localization::Reset();
    }
    // Each step updates the GUI first and then ticks the world, both by a sixtieth of a second;
    // Frames(30) is half a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameGUI::UpdateMe(1.0f / 60.0f);
            world.Tick(1.0 / 60.0);
        }
    }
    /// A student of the first visible prototype; `withAbilities` gives the school a battle balance in which the
    /// prototype's first ability is had from the start and its second comes with the second star.
    std::shared_ptr<MetaUnitModel> Student(int stars, bool withAbilities = false) {
        // The first prototype that is not hidden and lists at least two abilities is taken; the
        // null test in the condition keeps later matches from replacing it.
        const UnitPrototype* prototype = nullptr;
        for (const UnitPrototype& each : GameBalance::Units()->Prototypes) {
            if (!each.Hide && each.Abilities.size() >= 2 && prototype == nullptr) {
                prototype = &each;
            }
        }
        // Null means that no prototype fits, so callers assert on the result before using it.
        if (prototype == nullptr) {
            return nullptr;
        }
        auto unit = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(*prototype));
        unit->ClearFlag(UnitFlag::WaitingForDestiny);
        unit->Params[UnitParam::StarsLevel] = static_cast<float>(stars);
        if (withAbilities) {
            battle = std::make_shared<BattleBalance>();  // kept: the unit points into its rows
            AbilityData first;
            first.AbilityType = prototype->Abilities[0];
            first.Group = AbilityGroup::Basic;
            first.UnitType = prototype->Type;
            first.Stars = 1;
            // The copy carries over the unit type, so only the ability, its group and its star
            // requirement differ: one star for the first, two for the second.
            AbilityData second = first;
            second.AbilityType = prototype->Abilities[1];
            second.Group = AbilityGroup::Strong;
            second.Stars = 2;
            battle->Abilities = {first, second};
            // Current() gives read-only access, hence the cast. The pointer is swapped just for
            // the SetPrototypeName call, which must run between the two assignments to see the
            // two-row balance.
            auto* balance = const_cast<GameBalance*>(GameBalance::Current());
            previousBattle = balance->_battle;
            replacedBattle = true;
            balance->_battle = battle;
            unit->SetPrototypeName(prototype->Name);  // takes the ability list from the balance above
            balance->_battle = previousBattle;  // the rest of the school keeps its own
        }
        return unit;
    }
    // Both results are out of 10 shards, so Shards(unit, 4, 10) describes a bar going from 0.4 to
    // 1.0.
    static AddShardsResult Shards(const MetaUnitModel& unit, int before, int after) {
        AddShardsResult result;
        result.Prototype = unit.Prototype();
        result.ProgressBefore = ShardsProgressResult(before, 10);
        result.ProgressAfter = ShardsProgressResult(after, 10);
        return result;
    }

    std::unique_ptr<LocalizationsContainer> texts;
    std::shared_ptr<BattleBalance> previousBattle;
    // Set once Student has swapped the battle balance, and read by TearDown to decide whether
    // previousBattle holds anything meaningful.
    bool replacedBattle = false;
    std::shared_ptr<BattleBalance> battle;
    std::string contentRoot;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    CongratulationsUI* window = nullptr;
    test::LogCapture log;
};

TEST_F(Congratulations, TheBackIgnoresTapsForTwoSecondsThenClosesLikeTheButton) {
    CongratulationsNewLevelUI& level = window->OpenNewLevel(4);
    EXPECT_EQ(level.LevelText(), "4");
    EXPECT_EQ(level.TitleText(), Localization::Localized("congratulations_new_level"));
    EXPECT_GT(window->Lights()->Lights().size(), 1u) << "the rays turn behind it";
    // The checks stand 0.1 s on either side of the two-second wait: 114 frames, then 126 in total,
    // so a rounding error of a frame cannot change the outcome.
    Frames(114);  // 1.9 s
    EXPECT_FALSE(window->BackEnabled());
    Frames(12);  // 2.1 s
    ASSERT_TRUE(window->BackEnabled());
    window->Back()->OnShortPress();
    EXPECT_FALSE(window->IsOpened());
    EXPECT_FALSE(level.GetNode().ActiveSelf());
    // Every opening waits again.
    window->OpenNewLevel(5);
    // A back that stayed enabled from the first opening would let a stray tap dismiss the second
    // one at once.
    EXPECT_FALSE(window->BackEnabled());
}

TEST_F(Congratulations, ClosingWhileTheStoryTypesShowsItWholeAndKeepsTheWindow) {
    CongratulationsNewLocationUI& location = window->OpenNewLocation(1);
    Label* story = location.Story();
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(story->GetNode().ActiveSelf()) << "every boss has a story";
    Frames(10);
    // Ten frames are too few to type the whole story, so the visible count must still be below the
    // text's length; otherwise the Close below would have nothing to finish and would close the
    // window.
    EXPECT_LT(story->MaxVisibleCharacters(), static_cast<int>(story->Text().size()));
    window->Close();
    EXPECT_TRUE(window->IsOpened());
    // INT_MAX lifts the limit altogether, so the whole story shows whatever its length.
    EXPECT_EQ(story->MaxVisibleCharacters(), INT_MAX);
    window->Close();
    EXPECT_FALSE(window->IsOpened());
}

// The frame counts add up from the opening: 27, 45, 65, 119 and 125 frames, or 0.45, 0.75, 1.08,
// 1.98 and 2.08 s. Changing one of them shifts every later check.
TEST_F(Congratulations, ShardsFillAfterHalfASecondThenTheNewStudentOpensAndShakes) {
    const auto unit = Student(1);
    ASSERT_NE(unit, nullptr);
    window->OpenShardsAndNewUnit(Shards(*unit, 4, 10), *unit);
    auto* shards = window->Widget<CongratulationsUnitShardsUI>();
    auto* newUnit = window->Widget<CongratulationsNewUnitUI>();
    ASSERT_TRUE(shards->GetNode().ActiveSelf());
    Frames(27);  // 0.45 s: the bar has faded in but not moved
    EXPECT_FLOAT_EQ(shards->Shards()->BarValue(), 0.4f);
    Frames(18);  // 0.75 s: half-way
    // The middle between 0.4 and 1.0 is 0.7; the wide band proves that the bar is moving without
    // tying the test to an easing curve.
    EXPECT_GT(shards->Shards()->BarValue(), 0.45f);
    EXPECT_LT(shards->Shards()->BarValue(), 0.95f);
    Frames(20);  // 1.08 s: full, and no can-upgrade mark in this run
    EXPECT_FLOAT_EQ(shards->Shards()->BarValue(), 1.0f);
    EXPECT_FALSE(shards->Shards()->MarkerShown());
    EXPECT_FALSE(newUnit->GetNode().ActiveSelf());
    Frames(54);  // 1.98 s: still waiting
    EXPECT_FALSE(newUnit->GetNode().ActiveSelf());
    Frames(6);  // past 2.0 s
    EXPECT_TRUE(newUnit->GetNode().ActiveSelf());
    EXPECT_FALSE(shards->GetNode().ActiveSelf());
    EXPECT_EQ(newUnit->TitleText(), Localization::Localized("congratulations_new_unit"));
    // The position is read on arrival and compared three frames later, so a widget that merely
    // stood somewhere else would not pass as shaking.
    const glm::vec3 rest = newUnit->GetNode().LocalPosition();
    Frames(3);
    EXPECT_NE(newUnit->GetNode().LocalPosition(), rest) << "the new student's widget shakes";
    Frames(60);
    EXPECT_EQ(log.CountStartingWith("[Error]") + log.CountStartingWith("[Warning]"), 0u) << log.Lines().size();
}

// Three requests are needed here: the first completes the bar, the second cuts the wait short and
// brings the student, and the last closes the window.
TEST_F(Congratulations, AClosedRequestDuringTheFillCompletesItAndTheStudentStillComes) {
    const auto unit = Student(1);
    ASSERT_NE(unit, nullptr);
    window->OpenShardsAndNewUnit(Shards(*unit, 4, 10), *unit);
    auto* shards = window->Widget<CongratulationsUnitShardsUI>();
    auto* newUnit = window->Widget<CongratulationsNewUnitUI>();
    // Ten frames are about 0.17 s, before the bar starts to move, so the jump to 1.0 below comes
    // from Close alone.
    Frames(10);
    window->Close();
    EXPECT_TRUE(window->IsOpened());
    EXPECT_FLOAT_EQ(shards->Shards()->BarValue(), 1.0f);
    window->Close();  // during the wait: the student is shown at once rather than lost
    EXPECT_TRUE(window->IsOpened());
    EXPECT_TRUE(newUnit->GetNode().ActiveSelf());
    // Seventy frames, about 1.2 s, let the student's own animation end; a request made while it
    // plays would finish it instead of closing.
    Frames(70);
    window->Close();
    EXPECT_FALSE(window->IsOpened());
}

TEST_F(Congratulations, AStarUpgradeFadesInTheAbilityItUnlocksAfterTheStar) {
    const auto unit = Student(1, true);
    ASSERT_NE(unit, nullptr);
    const AbilityData* unlocked = nullptr;
    // Picks the first ability that needs more than one star, which with the balance from Student
    // is the one that comes at two.
    for (const AbilityData* ability : unit->Abilities()) {
        if (ability != nullptr && ability->Stars > 1 && unlocked == nullptr) {
            unlocked = ability;
        }
    }
    ASSERT_NE(unlocked, nullptr);
    // The star count is raised before the window opens, because the widget works out the unlocked
    // ability from the unit as it then stands.
    unit->Params[UnitParam::StarsLevel] = static_cast<float>(unlocked->Stars);
    CongratulationsNewUnitUI& widget = window->OpenUnit(*unit, false);
    EXPECT_EQ(widget.TitleText(), Localization::Localized("congratulations_unit_upgrade"));
    EXPECT_EQ(widget.UnlockedAbility(), unlocked->AbilityType);
    EXPECT_NE(widget.AbilityText().find(Localization::Localized(unlocked->AbilityType)), std::string::npos);
    // The ability starts to fade in after the star's animation plus the widget's own delay.
    // Stopping two frames short keeps its alpha at exactly 0: a wait of 1.5 s would give 90 - 2 =
    // 88 frames.
    const float waits = widget.Stars()->OnStarDuration() + widget._abilityAnimDelay;
    Frames(static_cast<int>(waits * 60.0f) - 2);
    EXPECT_FLOAT_EQ(widget.AbilityCanvas()->Alpha(), 0.0f);
    EXPECT_TRUE(widget.IsPlayingAnim());
    window->Close();  // forced: the star and the ability show at once
    EXPECT_TRUE(window->IsOpened());
    EXPECT_FLOAT_EQ(widget.AbilityCanvas()->Alpha(), 1.0f);
    window->Close();
    EXPECT_FALSE(window->IsOpened());

    // A star count that unlocks nothing shows no ability and closes at once.
    unit->Params[UnitParam::StarsLevel] = 0.0f;
    CongratulationsNewUnitUI& plain = window->OpenUnit(*unit, true);
    // The two abilities ask for one and two stars, so a count of 0 matches neither.
    EXPECT_EQ(plain.UnlockedAbility(), AbilityType::None);
    EXPECT_FALSE(plain.AbilityCanvas()->GetNode().ActiveSelf());
    window->Close();
    EXPECT_FALSE(window->IsOpened());
}

}  // namespace
}  // namespace vh
