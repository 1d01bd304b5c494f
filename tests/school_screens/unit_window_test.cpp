/*
 * Drives the unit window, the units list, the equipment slots, the backpack and the search for
 * items and students on shipped balance and templates. UnitWindow starts a school with students;
 * Equipment adds the full balance, a chosen student and the pieces he needs; Backpack builds on
 * both. Tests change models or press widgets, then call Run, so that open screens read the models
 * again and floating texts move on. The content root, the current balance, the screen registry and
 * the MetaScreens callbacks are shared statics, so the order of setup matters and changed hooks
 * are put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/localization/token.h"
#include "balance/units/unit_prototype.h"
#include "balance/units/units_balance.h"
#include "balance/battle/battle_balance.h"
#include "battle/battle_data.h"
#include "balance/data/enum_text.h"
#include "school_client/model/meta_screens.h"
#include "engine/assets/template_library.h"
#include "engine/particles/particle_emitter.h"
#include "engine/core/content_root.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/ui_system.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "balance/items/item_configs.h"
#include "school_client/building/building_model.h"
#include "school_client/components/items_component.h"
#include "school_client/components/unit_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/school_client_fixture.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_client/views/scene_layers.h"
#include "school_client/views/units/health_bar_ui.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/currency.h"
#include "school_model/units/job_rooms.h"
#include "school_screens/box_opening/box_opening_ui.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/inventory/inventory_ui.h"
#include "school_screens/inventory/item_cell_ui.h"
#include "school_screens/inventory/item_info_ui.h"
#include "school_screens/inventory/item_stats_ui.h"
#include "school_screens/cards/unit_card_ui.h"
#include "school_screens/tooltips/popup_ui.h"
#include "school_screens/unit_window/unit_ability_info_ui.h"
#include "school_screens/unit_window/unit_info_param_ui.h"
#include "school_screens/unit_window/unit_info_ui.h"
#include "school_screens/unit_window/unit_rank_and_items_ui.h"
#include "school_screens/unit_window/unit_view_ui.h"
#include "school_screens/units_list/units_list_ui.h"
#include "support/game/shipped_screens.h"
#include "support/rules/log_capture.h"

namespace vh {
namespace {

/// A started school on the shipped balance with the unit screens made from their shipped templates.
class UnitWindow : public test::SchoolClientTest {
protected:
    void SetUp() override {
        // The content root is global, so the earlier value is kept here for TearDown to put back.
        contentRoot = ContentRoot::Get();
        ContentRoot::Set(std::string(VH_SOURCE_DIR) + "/assets");
        DefineSceneLayers();
        // The floating texts run on this world's clock, with no stagger left by an earlier bubble.
        NotificationBubbleUI::Now = nullptr;
        NotificationBubbleUI::ResetStagger();
        world.CreateRoot("EventSystem").AddComponent<UiSystem>().SetScreenSize({1280.0f, 720.0f});
        test::UseShippedCatalogue(world, templates, SceneType::Meta);
        Node& root = test::AddScreensRoot(world, "Meta UI");
        // The floating texts and the tooltip live in the scene, not in the catalogue.
        Prefabs::CopyTemplate("screens/bubbles", &root);
        Prefabs::CopyTemplate("screens/popup", &root);
        root.AddComponent<GameGUI>();
        // The registry is filled after the bubbles and the tooltip have been copied in, so that
        // GameGUI::Get can find them too.
        GameGUI::InitRoots();
        StartSchool();
        // Three students of the first visible prototypes, in the school.
        for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
            // Students() is counted afresh for each prototype, so units the school started with
            // count towards the three.
            if (!prototype.Hide && Students().size() < 3) {
                Spawn(prototype);
            }
        }
    }
    void TearDown() override {
        ContentRoot::Set(contentRoot);
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
    }
    void Run(double seconds) {
        // A positive time runs at least one frame, and Run(0.1) about six, so a change made just
        // before it is seen several times over.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            GameGUI::UpdateMe(1.0f / 60.0f);  // the application's own update asks the open screens
            world.Tick(1.0 / 60.0);
        }
    }
    /// The school's students, in container order.
    std::vector<std::shared_ptr<MetaUnitModel>> Students() {
        std::vector<std::shared_ptr<MetaUnitModel>> students;
        for (const auto& unit : meta->Units().All()) {
            // The container holds units by their base type; those that are not MetaUnitModel are
            // left out.
            if (auto student = std::dynamic_pointer_cast<MetaUnitModel>(unit)) {
                students.push_back(student);
            }
        }
        return students;
    }
    std::shared_ptr<MetaUnitModel> Spawn(const UnitPrototype& prototype) {
        auto unit = std::dynamic_pointer_cast<MetaUnitModel>(meta->Units().SpawnUnit(prototype));
        // The flag is cleared so that the tests get a student who is already settled in the
        // school.
        unit->ClearFlag(UnitFlag::WaitingForDestiny);
        return unit;
    }
    /// A visible prototype of the given source that no student of the school is.
    const UnitPrototype* Unowned(UnitSource source) {
        for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
            // Ownership is compared by address, so this holds for units spawned from the current
            // balance's own rows; a copied prototype would look unowned.
            const bool owned = std::ranges::any_of(Students(), [&](const auto& s) { return s->Prototype() == &prototype; });
            if (!prototype.Hide && !owned && prototype.Source == source) {
                return &prototype;
            }
        }
        // Null means that the balance has no such prototype left, so a caller has to check before
        // opening it.
        return nullptr;
    }
    UnitInfoUI& Window() {
        UnitInfoUI* window = GameGUI::Get<UnitInfoUI>();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    UnitInfoParamUI* Row(UnitInfoUI& window, UnitParam param) {
        for (const auto& row : window.Params()) {
            if (row->Param() == param) {
                return row.Get();
            }
        }
        // Null means that the window has no row for this parameter.
        return nullptr;
    }
    std::vector<std::string> BubbleTexts() {
        std::vector<std::string> texts;
        for (NotificationBubbleUI* bubble : world.FindObjectsOfType<NotificationBubbleUI>()) {
            // A bubble that has ended may still exist switched off, so the active ones alone count
            // as shown.
            if (bubble->GetNode().ActiveInHierarchy()) {
                texts.push_back(bubble->Text());
            }
        }
        return texts;
    }

    std::string contentRoot;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
};

TEST_F(UnitWindow, ParameterRowsWriteTheirLabelOnlyWhenTheRoundedValueOrTheUnitChanges) {
    const auto students = Students();
    ASSERT_GE(students.size(), 2u);
    MetaUnitModel& first = *students[0];
    UnitInfoUI& window = Window().Open(first, true);
    UnitInfoParamUI* level = Row(window, UnitParam::FighterSkill);
    UnitInfoParamUI* experience = Row(window, UnitParam::ExpFighterSkill);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(experience, nullptr);
    // Opening the window already writes the label, so later writes are counted from this value.
    const int written = level->Writes();
    EXPECT_EQ(level->Text(), std::to_string(first.GetParamInt(UnitParam::FighterSkill)));

    Run(0.5);  // asked every frame, unchanged
    EXPECT_EQ(level->Writes(), written);
    first.Params[UnitParam::FighterSkill] += 0.2f;  // the same when rounded
    Run(0.1);
    EXPECT_EQ(level->Writes(), written);
    first.Params[UnitParam::FighterSkill] += 1.0f;
    Run(0.1);
    // The new value is seen on several frames but is written on the first of them alone.
    EXPECT_EQ(level->Writes(), written + 1);
    EXPECT_EQ(level->Text(), std::to_string(first.GetParamInt(UnitParam::FighterSkill)));

    first.Params[UnitParam::ExpFighterSkill] = 3.0f;
    Run(0.1);
    const int needed = first.CachedBalance.NextLevelExp;
    EXPECT_EQ(experience->Text(), "3 / " + std::to_string(needed));
    // With no next level the needed amount is 0, and the slider then stands at 0 instead of the
    // result of a division by zero.
    EXPECT_FLOAT_EQ(experience->SliderValue(), needed == 0 ? 0.0f : 3.0f / static_cast<float>(needed));

    window.Open(*students[1], false);  // another unit with the same level still writes
    // The window keeps its rows from one unit to the next, so the pointer taken for the first
    // student now answers for the second.
    EXPECT_EQ(level->Unit(), students[1].get());
}

TEST_F(UnitWindow, APrototypeIsASilhouetteWithoutUpgradesRankOrStarButton) {
    const UnitPrototype* lootbox = Unowned(UnitSource::Lootbox);
    const UnitPrototype* battle = Unowned(UnitSource::Battle);
    ASSERT_NE(lootbox, nullptr);
    UnitInfoUI& window = Window();
    // The question is answered by the test, so the result does not hang on which rewards the
    // shipped campaign pays.
    window.CheckIfExistsInRewards = [](const std::string&) { return false; };
    // A student is shown first, so the prototype has to hide blocks that were visible a moment ago
    // and not just leave them off.
    window.Open(*Students()[0], false);
    window.Open(*lootbox);
    EXPECT_TRUE(window.ShowingPrototype());
    EXPECT_FALSE(window.RankAndItems()->GetNode().ActiveSelf()) << "a prototype has no rank block";
    EXPECT_FALSE(window.UpgradeStarsBtn()->GetNode().ActiveSelf());
    for (const auto& row : window.Abilities()) {
        EXPECT_FALSE(row->UpgradeBtn()->GetNode().ActiveSelf()) << EnumName(row->Group());
    }
    const Color tint = window.View()->Image()->GetColor();
    // The picture is darkened by its tint and not swapped, so the same image has to get its colour
    // back for the next owned student, as the last line checks.
    EXPECT_FLOAT_EQ(tint.r, 0.0f);
    EXPECT_FLOAT_EQ(tint.a, UnitInfoUI::SILHOUETTE_ALPHA);
    EXPECT_TRUE(window.LocateUnitBtn()->GetNode().ActiveSelf()) << "a box student can always be asked about";

    // The shipped balance may have no unowned battle student, and this part is then left out.
    if (battle != nullptr) {
        window.Open(*battle);
        EXPECT_FALSE(window.LocateUnitBtn()->GetNode().ActiveSelf()) << "no campaign level offers it";
        window.CheckIfExistsInRewards = [](const std::string&) { return true; };
        // The window is opened again so that the new answer is asked for.
        window.Open(*battle);
        EXPECT_TRUE(window.LocateUnitBtn()->GetNode().ActiveSelf());
    }
    window.Open(*Students()[0], false);
    EXPECT_EQ(window.View()->Image()->GetColor().r, 1.0f) << "an owned student is drawn in colour again";
}

TEST_F(UnitWindow, PreviousAndNextWrapRoundTheListAndAListOfOneDisablesThem) {
    const auto students = Students();
    ASSERT_GE(students.size(), 2u);
    UnitInfoUI& window = Window().Open(*students.back(), false);
    // The window already shows the last student, so the list has to find the place of the unit on
    // show and not start at its own front.
    window.SetUnitsList(students);
    window.OnChangeUnit(true);
    // With three students, next goes from index 2 to 0, and previous then goes from 0 back to 2.
    EXPECT_EQ(window.Unit(), students.front().get()) << "next on the last shows the first";
    window.OnChangeUnit(false);
    EXPECT_EQ(window.Unit(), students.back().get()) << "previous on the first shows the last";
    EXPECT_TRUE(window.NextUnitBtn()->Interactable());
    window.SetUnitsList({students.front()});
    // Both buttons go dead together, since in a list of one either direction would lead to the
    // same student.
    EXPECT_FALSE(window.NextUnitBtn()->Interactable());
    EXPECT_FALSE(window.PrevUnitBtn()->Interactable());
}

TEST_F(UnitWindow, TheListShowsOwnedThenLockedThenEmptyCardsAndSortsByStarsAndLevel) {
    // Students() returns its own list of shared pointers, so units can be removed from the school
    // while it is walked.
    for (const auto& unit : Students()) {
        meta->Units().RemoveUnit(*unit);
    }
    const auto& prototypes = GameBalance::Units()->Prototypes;
    std::vector<const UnitPrototype*> visible;
    for (const UnitPrototype& prototype : prototypes) {
        if (!prototype.Hide) {
            visible.push_back(&prototype);
        }
    }
    // Two prototypes become students below, so a third is needed for the locked group not to be
    // empty.
    ASSERT_GE(visible.size(), 3u);
    auto low = Spawn(*visible[0]);
    auto high = Spawn(*visible[1]);
    for (const auto& [unit, level] : {std::pair{low, 5}, std::pair{high, 7}}) {
        // Equal stars leave the order to the level alone; the lower student is spawned first, so
        // spawn order would give the wrong answer.
        unit->Params[UnitParam::StarsLevel] = 2.0f;
        unit->Params[UnitParam::FighterSkill] = static_cast<float>(level);
    }
    UnitsListUI* list = GameGUI::Get<UnitsListUI>();
    ASSERT_NE(list, nullptr);
    // Owned and locked cards together take one place for each visible prototype, so four places
    // are left over: with 20 visible, 24 - 2 - 18 = 4.
    const int total = static_cast<int>(visible.size()) + 4;
    list->SetMinCount(total);
    list->Open(meta.get());
    list->Redraw();

    ASSERT_EQ(list->UnlockedCards().size(), 2u);
    EXPECT_EQ(list->UnlockedCards()[0]->Unit(), high.get()) << "level 7 before level 5 at equal stars";
    EXPECT_EQ(list->LockedCards().size(), visible.size() - 2);
    EXPECT_EQ(list->UpcomingCards().size(), 4u) << "empty places make up the minimum";
    const auto index = [](const Ref<UnitCardUI>& card) { return card->GetNode().SiblingIndex(); };
    // The sibling index is the order under the parent, so comparing the end of one group with the
    // start of the next shows that the groups do not mix.
    EXPECT_LT(index(list->UnlockedCards().back()), index(list->LockedCards().front()));
    EXPECT_LT(index(list->LockedCards().back()), index(list->UpcomingCards().front()));

    // A redraw takes the same cards back from the pool: none is made or lost.
    const std::size_t cards = list->UnlockedCards().size() + list->LockedCards().size() + list->UpcomingCards().size() +
                              list->PooledCards();
    // The world's count catches cards made anew, while the sum over the groups and the pool
    // catches a card that dropped out of the list's own books.
    const auto before = world.FindObjectsOfType<UnitCardUI>().size();
    list->Redraw();
    EXPECT_EQ(world.FindObjectsOfType<UnitCardUI>().size(), before);
    EXPECT_EQ(list->UnlockedCards().size() + list->LockedCards().size() + list->UpcomingCards().size() +
                  list->PooledCards(),
              cards);

    // Cards of both kinds open the same window: an owned card shows its unit, a locked one its
    // prototype.
    list->UnlockedCards()[0]->OnClick();
    UnitInfoUI& window = Window();
    EXPECT_TRUE(window.IsOpened());
    EXPECT_EQ(window.Unit(), high.get());
    list->LockedCards()[0]->OnClick();
    EXPECT_TRUE(window.ShowingPrototype());
}

// Needs no school: a bar on a bare node is enough to see when it hides itself.
TEST(HealthBar, ClosesWhenFullOnlyWhenAsked) {
    World world;
    Node& node = world.CreateRoot("Bar");
    auto& bar = node.AddComponent<HealthBarUI>();
    struct Case {
        float amount;
        bool closeWhenFull;
        bool shown;
    };
    // The limit is exact: 0.999 still counts as hurt and stays on show.
    for (const Case c : {Case{1.0f, true, false}, Case{0.999f, true, true}, Case{1.0f, false, true}}) {
        // An earlier case may have closed the bar, so each starts from a visible one.
        node.SetActive(true);
        bar.Redraw(c.amount, c.closeWhenFull);
        EXPECT_EQ(node.ActiveSelf(), c.shown) << c.amount << " " << c.closeWhenFull;
    }
}

TEST_F(UnitWindow, ExperienceBubblesShowTheGainAndTheLevelsButNotAtTheCapOrInBattle) {
    auto interaction = meta->Get<UnitInteractionComponent>();
    ASSERT_NE(interaction, nullptr);
    MetaUnitModel& unit = *Students()[0];
    using Type = MetaUnitModelBase::ExpIncreaseResultType;
    // The gain carries a fraction on purpose: 2.4 points have to read as +2.
    MetaUnitModelBase::ExpIncreaseResult gain{.AddedExp = 2.4f, .LevelUpgrades = 1, .Result = Type::Increased};
    interaction->OnUnitExpIncreased(unit, gain);
    Run(0.6);  // the second bubble follows the first
    const auto texts = BubbleTexts();
    EXPECT_NE(std::ranges::find(texts, "+2"), texts.end()) << ::testing::PrintToString(texts);
    EXPECT_NE(std::ranges::find(texts, "+1 " + Localization::Localized(Token::lvl)), texts.end())
        << ::testing::PrintToString(texts);

    // The earlier bubbles have to be gone, or the empty check at the end would prove nothing about
    // the two calls that follow.
    Run(3.0);
    ASSERT_TRUE(BubbleTexts().empty());
    interaction->OnUnitExpIncreased(unit, {.AddedExp = 0.0f, .Result = Type::NotIncreasedBecauseOfLevelCap});
    // The call at the level cap is made before the flag is set, so battle mode cannot be what
    // keeps it quiet. The second call repeats the gain that showed bubbles above.
    meta->SetFlag(MetaFlag::BattleMode);
    interaction->OnUnitExpIncreased(unit, gain);
    Run(0.1);
    EXPECT_TRUE(BubbleTexts().empty());
}

TEST_F(UnitWindow, ASpeedUpPressedAfterTheTrainingEndedCollectsItAndChargesNothing) {
    MetaUnitModel& unit = *Students()[0];
    // The place is emptied first so that the gym can be built on it.
    meta->Building().DestroyRoom(0, 6, true);
    const auto gym = meta->Building().BuildRoom(RoomType::BattleTraining, 0, 6, RoomSize::Small, 1, false);
    ASSERT_NE(gym, nullptr);
    Models::Get<JobRooms>()->Assign(gym, std::static_pointer_cast<MetaUnitModelBase>(unit.SharedUnit()), 0);
    // The two flags put the student at the end of a training cycle without running one; the
    // assertion below confirms that the model reads them so.
    unit.SetFlag(UnitFlag::IsOnTrainingNode);
    unit.SetFlag(UnitFlag::WaitingForExpPickup);
    ASSERT_EQ(unit.GetTrainingSpeedUpInfo().Message, MetaUnitModelBase::UnitTrainingSpeedUpMessage::TrainingIsOver);
    GameData& data = meta->Data();
    // The player is given enough to pay with, so an unchanged balance means that nothing was
    // charged and not that nothing could be.
    data.GetCurrencyObj(CurrencyType::Hard).Add(100, CurrencySource::Earned);
    const int hard = data.GetCurrency(CurrencyType::Hard);
    const float exp = unit.Params[UnitParam::ExpFighterSkill];
    const int level = unit.GetParamInt(UnitParam::FighterSkill);

    meta->Get<UnitInteractionComponent>()->OnPressedSpeedUpTraining(unit);
    EXPECT_EQ(data.GetCurrency(CurrencyType::Hard), hard);
    EXPECT_FALSE(unit.HasFlag(UnitFlag::WaitingForExpPickup)) << "the finished cycle is collected";
    // Collected experience may roll over into a level and leave a smaller remainder, so a rise in
    // either value proves the pickup.
    EXPECT_TRUE(unit.Params[UnitParam::ExpFighterSkill] > exp || unit.GetParamInt(UnitParam::FighterSkill) > level);
    EXPECT_TRUE(DialogGUI::OpenedDialogs().empty()) << "nothing to explain or to pay for";
}

TEST_F(UnitWindow, LocatingABoxStudentExplainsWhereItComesFromWithoutAButton) {
    const UnitPrototype* lootbox = Unowned(UnitSource::Lootbox);
    ASSERT_NE(lootbox, nullptr);
    UnitInfoUI& window = Window().Open(*lootbox);
    auto interaction = meta->Get<UnitInteractionComponent>();
    // The button's rectangle goes along as the element the tooltip is placed against.
    interaction->OnPressedLocateUnit(lootbox->Name, *window.LocateUnitBtn()->GetNode().GetComponent<RectTransform>());
    PopupUI* popup = GameGUI::Get<PopupUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->Text(), Localization::Localized("source_Lootbox"));
    // A missing button and a hidden one are both accepted, since for a box student there is no
    // campaign level to go to.
    EXPECT_TRUE(popup->Btn() == nullptr || !popup->Btn()->GetNode().ActiveSelf());
}

/// The first student at a chosen level with its window open, and the pieces its next rank needs.
class Equipment : public UnitWindow {
protected:
    void SetUp() override {
        // The whole shipped balance: the sets and pieces are in the items sheets beside the units'.
        shipped = BalanceLoader::LoadBalance(std::filesystem::path(VH_SOURCE_DIR) / "assets" / "balance");
        // The balance has to be current before the base SetUp, which chooses the students from it.
        // Tests further down edit this same object and see the change through GameBalance.
        shipped->SetAsCurrent();
        UnitWindow::SetUp();
    }
    // A failed ASSERT returns from this helper alone, so the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop there as well.
    void SetUpStudent(int level) {
        data = Models::Get<GameData>();
        student = Students()[0];
        // The level is set before the window opens, so the first draw of the slots already judges
        // the pieces against it.
        student->Params[UnitParam::FighterSkill] = static_cast<float>(level);
        items = meta->Get<ItemsComponent>();
        ASSERT_NE(items, nullptr);
        const auto needed = items->GetEquipNeededForNextUnitRank(*student);
        ASSERT_TRUE(needed && !needed->empty()) << student->PrototypeName();
        pieces = *needed;
        Window().Open(*student, true);
        Run(0.1);
        block = Window().RankAndItems();
        ASSERT_NE(block, nullptr);
    }
    void Give(const EquipItemConfig& piece, int count) {
        ItemData stack = piece.ToItem();
        // The count is stored in one byte, so a stack given here can hold at most 255.
        stack.Count = static_cast<uint8_t>(count);
        data->AddItem(stack, false);
        // The inventory was changed past the window, so the slots have to be redrawn before
        // States() tells of the new piece.
        Window().RedrawRankAndItems();
    }
    /// The counts of the piece in the inventory and worn.
    [[nodiscard]] std::pair<int, int> InventoryAndWorn(const EquipItemConfig& piece) const {
        std::pair<int, int> counts;
        // Owner 0 means that the stack lies in the inventory, and another owner that it is worn.
        // Three pieces with one put on give (2, 1).
        for (const ItemData& item : data->Items()) {
            if (item.Type == ItemType::Equip && item.Id == piece.Id()) {
                (item.OwnerUnit == 0 ? counts.first : counts.second) += item.Count;
            }
        }
        return counts;
    }
    void Press(std::size_t slot) {
        ASSERT_LT(slot, block->Cells().size());
        ItemCellUI* cell = block->Cells()[slot].Get();
        ASSERT_NE(cell, nullptr);
        // Goes through the cell's own callback, so the block reacts as it would to a player's
        // press.
        cell->Pressed(cell);
    }
    /// The gold texts of the gains a change brought, one bubble each, in order.
    static std::vector<std::string> GainTexts(const BattleSpecsModifiers& after, const BattleSpecsModifiers& before) {
        std::vector<std::string> texts;
        const BattleSpecsModifiers change = after - before;
        for (const BattleSpecsModifier& modifier : change.Modifiers()) {
            // Power and changes below 1 get no bubble, so they must not be expected: a change of
            // 0.4 is left out, one of 1 stays.
            if (modifier.Spec != BattleSpecs::Power && modifier.K >= 1.0f) {
                texts.push_back(Localization::Localized(modifier, TextColorType::Gold));
            }
        }
        return texts;
    }
    /// Runs the seconds frame by frame; each text a bubble showed, with the time it first showed.
    std::vector<std::pair<std::string, double>> WatchBubbles(double seconds) {
        std::vector<std::pair<std::string, double>> seen;
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            // This length comes to a single frame, so no bubble can come and go between two looks.
            Run(1.0 / 60.0);
            for (const std::string& text : BubbleTexts()) {
                // Texts are told apart by their words, so two bubbles with the same text would be
                // noted once, at the time of the first.
                if (std::ranges::find(seen, text, &std::pair<std::string, double>::first) == seen.end()) {
                    seen.emplace_back(text, t);
                }
            }
        }
        return seen;
    }
    [[nodiscard]] int EmittingCells() const {
        int emitting = 0;
        for (const Ref<ItemCellUI>& ref : block->Cells()) {
            for (const ParticleEmitter* particles : ref.Get()->GetNode().GetComponentsInChildren<ParticleEmitter>()) {
                // Counts running emitters, which equals the number of sparkling cells as long as a
                // cell has a single emitter.
                emitting += particles->GetNode().ActiveInHierarchy() && particles->IsEmitting() ? 1 : 0;
            }
        }
        return emitting;
    }

    std::unique_ptr<GameBalance> shipped;
    std::shared_ptr<GameData> data;
    std::shared_ptr<MetaUnitModel> student;
    std::shared_ptr<ItemsComponent> items;
    std::vector<const EquipItemConfig*> pieces;
    UnitRankAndItemsUI* block = nullptr;
};

// Drops the times and keeps the order, so that what was seen can be compared with the expected
// texts in one step.
std::vector<std::string> Texts(const std::vector<std::pair<std::string, double>>& seen) {
    std::vector<std::string> texts;
    for (const auto& [text, at] : seen) {
        texts.push_back(text);
    }
    return texts;
}

TEST_F(Equipment, APieceFromAStackOfThreeLeavesTwoAndShowsEachGainAtOnce) {
    ASSERT_NO_FATAL_FAILURE(SetUpStudent(50));
    Give(*pieces[0], 3);
    ASSERT_TRUE(block->States()[0].Has(UnitEquipItemState::ExistsInInventory)) << block->States()[0].ToString();

    // A copy is needed because the press changes the student's modifiers, and a difference against
    // the same object would be empty.
    const BattleSpecsModifiers before = student->EquipSpecsModifiers->Copy();
    Press(0);
    const std::vector<std::string> gains = GainTexts(*student->EquipSpecsModifiers, before);
    ASSERT_FALSE(gains.empty()) << "the piece raises something besides power";
    EXPECT_EQ(InventoryAndWorn(*pieces[0]), std::make_pair(2, 1));
    EXPECT_TRUE(block->States()[0].Has(UnitEquipItemState::Equipped)) << "the slot redraws as worn";
    EXPECT_EQ(EmittingCells(), 1) << "only the pressed cell sparkles";

    // Bubbles follow each other half a second apart. With three gains the watch lasts 1.7 s and
    // the last one starts at about 1.0 s.
    const auto seen = WatchBubbles(0.5 * static_cast<double>(gains.size()) + 0.2);
    EXPECT_EQ(Texts(seen), gains);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen[0].second, 0.1) << "a piece put on shows its first gain without waiting";
}

TEST_F(Equipment, TheWholeSetRaisesTheRankAndItsGainsFollowASecondLater) {
    ASSERT_NO_FATAL_FAILURE(SetUpStudent(50));
    for (std::size_t slot = 0; slot < pieces.size(); ++slot) {
        Give(*pieces[slot], 1);
        // Each piece is put on before the next is given, so each press meets a slot whose piece is
        // in the inventory.
        Press(slot);
        Run(0.5);
    }
    WatchBubbles(3.0);  // the pieces' own bubbles pass
    // With every piece worn the block offers the new rank.
    ASSERT_TRUE(block->IncreaseRankShown());
    const int rank = student->GetParamInt(UnitParam::RankIndex);
    const std::string rankText = block->RankText();

    // Taken with the whole set on, so the difference is what the rank itself adds after its pieces
    // are gone.
    const BattleSpecsModifiers before = student->EquipSpecsModifiers->Copy();
    ASSERT_NE(block->IncreaseRankBtn(), nullptr);
    block->IncreaseRankBtn()->SimulateClick();
    EXPECT_EQ(student->GetParamInt(UnitParam::RankIndex), rank + 1);
    EXPECT_NE(block->RankText(), rankText);
    const std::vector<std::string> gains = GainTexts(*student->EquipSpecsModifiers, before);
    ASSERT_FALSE(gains.empty()) << "the set's bonus raises something";
    EXPECT_EQ(EmittingCells(), block->ShownCells()) << "every cell sparkles with the new rank";
    for (const EquipItemConfig* piece : pieces) {
        EXPECT_EQ(InventoryAndWorn(*piece), std::make_pair(0, 0)) << "the set is used up";
    }

    const auto seen = WatchBubbles(1.0 + 0.5 * static_cast<double>(gains.size()) + 0.2);
    EXPECT_EQ(Texts(seen), gains);
    ASSERT_FALSE(seen.empty());
    // The margin of 0.05 s, about three frames, allows for times that are measured in whole
    // frames.
    EXPECT_GE(seen[0].second, 0.95) << "a new rank waits a second before its gains";
}

TEST_F(Equipment, APieceAboveTheStudentsLevelSaysTheLevelAndStaysInTheInventory) {
    ASSERT_NO_FATAL_FAILURE(SetUpStudent(1));
    // If the piece could be worn at level 1, the refusal below would have nothing to refuse.
    ASSERT_GT(pieces[0]->MinLevel, 1);
    Give(*pieces[0], 1);
    // Refers to the block's own state, so it is read here, before the press can have the slots
    // redrawn.
    const UnitEquipStateInfo& state = block->States()[0];
    ASSERT_TRUE(state.Has(UnitEquipItemState::LevelNeeded) && state.Has(UnitEquipItemState::ExistsInInventory))
        << state.ToString();

    Press(0);
    EXPECT_EQ(InventoryAndWorn(*pieces[0]), std::make_pair(1, 0));
    // The student wears nothing else, so a refused piece must leave no modifiers at all.
    EXPECT_FALSE(student->EquipSpecsModifiers->Exists());
    EXPECT_EQ(Texts(WatchBubbles(0.3)),
              std::vector<std::string>{Localization::Localized(Token::unit_lvl_needed, pieces[0]->MinLevel)});
    EXPECT_EQ(EmittingCells(), 0);
}

TEST_F(Equipment, AWornPieceWhoseRowIsGoneKeepsAPlainCellInItsSlotAndTheRankStillRises) {
    ASSERT_NO_FATAL_FAILURE(SetUpStudent(50));
    for (std::size_t slot = 0; slot < pieces.size(); ++slot) {
        Give(*pieces[slot], 1);
        Press(slot);
    }
    ASSERT_GE(pieces.size(), 2u);
    // The number is kept before the row is renamed, because from then on the piece's own Id()
    // gives the new one.
    const int gone = pieces[0]->Id();
    int unused = 9000;
    // Looks for a number that no row uses, so that the renamed row does not collide with another
    // piece.
    while (GameBalance::Items()->GetEquipConfig(unused) != nullptr) {
        ++unused;
    }
    // pieces[0] points into the Equip table, so subtracting the table's start gives its index. The
    // row is renamed and not erased, which keeps the other pointers in pieces valid.
    shipped->_items->Equip[static_cast<std::size_t>(pieces[0] - shipped->_items->Equip.data())]._id = unused;
    // The player's data read back under that balance, as at the next start.
    const Bytes saved = data->Serialize();
    int position = 0;
    ASSERT_TRUE(data->Deserialize(saved, position));

    test::LogCapture log;
    Window().RedrawRankAndItems();
    Window().RedrawRankAndItems();
    // Two redraws meet the same missing row, and it is reported once, not once per draw.
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u) << ::testing::PrintToString(log.Lines());
    ASSERT_EQ(block->ShownCells(), static_cast<int>(pieces.size())) << "every slot keeps its cell";
    ItemCellUI* first = block->Cells()[0].Get();
    // With no row to take a name from, the cell shows the stored number.
    EXPECT_EQ(first->NameText(), fmt::format("#{}", gone));
    EXPECT_EQ(block->Cells()[1]->StateInfo->Slot, 1) << "the pieces after it stay in their own slots";
    Press(0);  // nothing to put on or look up
    EXPECT_EQ(InventoryAndWorn(*pieces[1]), std::make_pair(0, 1));

    // The rank rises over it and takes it with the rest of the set.
    ASSERT_TRUE(block->IncreaseRankShown());
    const int rank = student->GetParamInt(UnitParam::RankIndex);
    block->IncreaseRankBtn()->SimulateClick();
    EXPECT_EQ(student->GetParamInt(UnitParam::RankIndex), rank + 1);
    // Looks through stored items whoever their owner is, so the piece is neither worn nor back in
    // the inventory.
    EXPECT_EQ(data->FindItem([&](const ItemData& item) { return item.Id == gone; }), nullptr);
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u) << ::testing::PrintToString(log.Lines());
}

/// The backpack and its boxes on the shipped balance, with the student's window left closed.
class Backpack : public Equipment {
protected:
    void SetUp() override {
        Equipment::SetUp();
        // Equipment fills these in SetUpStudent, which not every backpack test calls.
        data = Models::Get<GameData>();
        items = meta->Get<ItemsComponent>();
        ASSERT_NE(items, nullptr);
    }
    [[nodiscard]] int CountOf(ItemType type, int id) const {
        int count = 0;
        for (const ItemData& item : data->Items()) {
            // Worn pieces are left out: an item with an owner is not in the backpack.
            count += item.Type == type && item.Id == id && item.OwnerUnit == 0 ? item.Count : 0;
        }
        return count;
    }
    /// Finding a piece from where the campaign stands, or from a level before it: the school goes to the campaign, and
    /// the level map is asked for the piece's level only when it is not the current one.
    void FindThePieceFrom(bool atTheCurrentLevel) {
        const std::vector<ItemLocationInfo> places = items->GetItemLocationsAndLevels(pieces.front(), false);
        ASSERT_FALSE(places.empty());
        const ItemLocationInfo& place = places.front();
        // The stored value is one below the level being played: for a piece at level 5, 4 makes
        // level 5 the current one, and 6 puts the campaign past it. The assertion below checks
        // both cases.
        data->PveLevel = static_cast<uint8_t>(atTheCurrentLevel ? place.Level - 1 : place.Level + 1);
        data->PveLocation = static_cast<uint8_t>(place.Location);
        ASSERT_EQ(battle::BattleData::PVELevel() == place.Level, atTheCurrentLevel);
        std::vector<std::pair<int, int>> opened;
        MetaScreens::Current().openLevelAndLocation = [&opened](int location, int level) {
            opened.emplace_back(location, level);
        };
        // The flag has to be down at first, or finding it up afterwards would not show that
        // FindItem raised it.
        ASSERT_FALSE(meta->HasFlag(MetaFlag::BattleMode));
        items->FindItem(place);
        EXPECT_TRUE(meta->HasFlag(MetaFlag::BattleMode));
        const std::vector<std::pair<int, int>> expected =
            atTheCurrentLevel ? std::vector<std::pair<int, int>>{} : std::vector{std::pair{place.Location, place.Level}};
        EXPECT_EQ(opened, expected);
        // The callback holds a reference to the local list, so it has to be taken off before this
        // function returns.
        MetaScreens::Current().openLevelAndLocation = nullptr;
    }
    [[nodiscard]] const ItemData* Stored(ItemType type, int id) const {
        for (const ItemData& item : data->Items()) {
            if (item.Type == type && item.Id == id) {
                // The pointer leads into the player's own item list, so it is to be used before
                // that list changes.
                return &item;
            }
        }
        return nullptr;
    }
};

TEST_F(Backpack, AnOpenedBoxPaysBeforeItsRevealShowsAndTheBackpackCountsOneLess) {
    // A box of coins alone, found at school level 1.
    BoxItemConfig coins;
    coins._id = 90;
    coins._name = "item_box_daily";
    coins._token = "box_daily";
    coins.Groups = {1};
    shipped->_items->Boxes.push_back(coins);
    Currency& soft = data->GetCurrencyObj(CurrencyType::Soft);
    // The purse is emptied, so what it holds after the opening is exactly the amount drawn.
    soft.Spend(soft.Int());
    ItemData box(ItemType::Box, coins._id);
    box.SetValueInt(1);
    box.Count = 2;
    data->AddItem(box, false);
    const auto [least, most] = GameBalance::Items()->DropGroup.front().GetResourceRange(box);
    // A range with a single value could not tell an excluded top from an included one.
    ASSERT_LT(least, most);

    InventoryUI& backpack = GameGUI::Get<InventoryUI>()->Open();
    BoxOpeningUI* reveal = GameGUI::Get<BoxOpeningUI>();
    ASSERT_NE(reveal, nullptr);
    // Stays empty until the first change of coins, so a payment that never came is told apart from
    // one that came too late.
    std::optional<bool> paidWithTheRevealClosed;
    const Connection paid = Currency::CurrencyChanged().Connect([&](CurrencyType type) {
        if (type == CurrencyType::Soft && !paidWithTheRevealClosed) {
            paidWithTheRevealClosed = !reveal->IsOpened();
        }
    });
    const OpenedBoxResult result = items->OpenBox(*Stored(ItemType::Box, coins._id));
    ASSERT_TRUE(result.Success);
    ASSERT_EQ(result.Rewards.size(), 1u);
    const int drawn = result.Rewards.front().Value;
    EXPECT_TRUE(reveal->IsOpened());
    EXPECT_EQ(paidWithTheRevealClosed, std::optional<bool>(true)) << "the coins come before the reveal opens";
    // The reveal has to announce the same amount that was paid, not a second draw.
    EXPECT_EQ(data->GetCurrency(CurrencyType::Soft), drawn);
    EXPECT_GE(drawn, least);
    EXPECT_LT(drawn, most) << "the range's top is never drawn";
    EXPECT_EQ(CountOf(ItemType::Box, coins._id), 1);
    ASSERT_FALSE(backpack.Cells().empty());
    ASSERT_TRUE(backpack.Cells().front()->Item);
    EXPECT_EQ(backpack.Cells().front()->Item->Count, 1) << "the backpack is drawn again with the one box left";
}

TEST_F(Backpack, APieceOrBoxTheBalanceNoLongerHasKeepsAPlainCellAndIsNeitherOpenedNorFound) {
    // A save holding the last piece and the last box, read back after their rows left the balance.
    auto& catalogue = *shipped->_items;
    // The last rows are used so that popping them later leaves the other rows where they are.
    const int gonePiece = catalogue.Equip.back().Id();
    const int goneBox = catalogue.Boxes.back().Id();
    // The piece is made into an item while its row still exists; the row goes after the save is
    // written.
    data->AddItem(catalogue.Equip.back().ToItem(), false);
    ItemData box(ItemType::Box, goneBox);
    box.SetValueInt(1);
    data->AddItem(box, false);
    const Bytes saved = data->Serialize();
    catalogue.Equip.pop_back();
    catalogue.Boxes.pop_back();
    int position = 0;
    // Reading the save back under the smaller balance is what leaves the player with items that
    // have no row.
    ASSERT_TRUE(data->Deserialize(saved, position));

    test::LogCapture log;
    InventoryUI& backpack = GameGUI::Get<InventoryUI>()->Open();
    std::vector<std::string> names;
    for (const Ref<ItemCellUI>& cell : backpack.Cells()) {
        names.push_back(cell->NameText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{fmt::format("#{}", goneBox), fmt::format("#{}", gonePiece)}))
        << "the box first, each still told apart";

    // The box is refused before it is used up, and stays for the day its row is back.
    const ItemData* stored = Stored(ItemType::Box, goneBox);
    ASSERT_NE(stored, nullptr);
    // The refusal has to come before the stack is reduced; otherwise the box would be lost with no
    // reward for it.
    EXPECT_FALSE(items->OpenBox(*stored).Success);
    EXPECT_EQ(CountOf(ItemType::Box, goneBox), 1);
    EXPECT_FALSE(GameGUI::Get<BoxOpeningUI>()->IsOpened());
    EXPECT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());

    const ItemData* piece = Stored(ItemType::Equip, gonePiece);
    ASSERT_NE(piece, nullptr);
    ItemInfoUI& window = GameGUI::Get<ItemInfoUI>()->Open(*piece);
    EXPECT_EQ(window.Stats()->StatsText(), Localization::Localized("unavailable"));
    EXPECT_FALSE(window.Stats()->ButtonShown());
    EXPECT_TRUE(window.Rows().empty());
    // Still the single line from before: neither the refused box nor the item's own window adds
    // another report.
    EXPECT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
}

TEST_F(Backpack, APieceShowsEveryCampaignLevelThatPaysItEvenBeforeTheyAreReached) {
    // The first set's pieces drop only from the replays of early levels: a new player is still shown where.
    ASSERT_NO_FATAL_FAILURE(SetUpStudent(1));
    const EquipItemConfig& piece = *pieces.front();
    Give(piece, 1);
    ItemInfoUI& window = GameGUI::Get<ItemInfoUI>()->Open(*Stored(ItemType::Equip, piece.Id()));
    ASSERT_FALSE(window.Rows().empty()) << piece.Name();
    // Starts below any level, so a first row at level 0 passes as well. The strict comparison then
    // catches both a wrong order and a level listed twice.
    int previous = -1;
    for (const Ref<ItemLocationUI>& row : window.Rows()) {
        ASSERT_TRUE(row->Info());
        const ItemLocationInfo& info = *row->Info();
        EXPECT_GT(info.Level, previous) << "in level order, each once";
        previous = info.Level;
        // A level that is not yet open is listed without a find button.
        EXPECT_EQ(row->FindShown(), info.Unlocked) << info.Level;
        // Locations count from 0 and their text keys from 1, so location 0 reads "location1".
        EXPECT_EQ(row->LocationText(), Localization::Localized(fmt::format("location{}", info.Location + 1)));
    }
}

TEST_F(Backpack, FindingAPieceAtTheCurrentLevelOnlyTakesTheSchoolToTheCampaign) {
    ASSERT_NO_FATAL_FAILURE(SetUpStudent(1));
    FindThePieceFrom(true);
}

TEST_F(Backpack, FindingAPieceElsewhereOpensTheLevelMapAtItsLevel) {
    ASSERT_NO_FATAL_FAILURE(SetUpStudent(1));
    FindThePieceFrom(false);
}

TEST_F(Backpack, LocatingAStudentWonInTheCampaignNamesItsLevelAndItsButtonTakesTheMapThere) {
    GameData& data = meta->Data();
    data.PveLocation = 3;  // every location open, the current level still the first
    auto interaction = meta->Get<UnitInteractionComponent>();
    const UnitPrototype* battler = nullptr;
    // The pair holds the location first and the level second, the reverse of the order in the
    // method's name; -1 stands for nowhere.
    std::pair<int, int> place{-1, -1};
    for (const UnitPrototype& prototype : GameBalance::Units()->Prototypes) {
        // Once a student is found the rest are skipped, because another pass would overwrite place
        // with a different student's.
        if (prototype.Hide || prototype.Source != UnitSource::Battle || battler != nullptr) {
            continue;
        }
        place = interaction->GetUnitLevelAndLocation(prototype.Name);
        // At the current level the map is not asked to open, so the student has to come from
        // another one for the callback to be heard.
        if (place.first >= 0 && place.second != battle::BattleData::PVELevel()) {
            battler = &prototype;
        }
    }
    ASSERT_NE(battler, nullptr) << "some student is won at a later campaign level";
    std::vector<std::pair<int, int>> opened;
    MetaScreens::Current().openLevelAndLocation = [&opened](int location, int level) {
        opened.emplace_back(location, level);
    };
    UnitInfoUI& window = Window().Open(*battler);
    interaction->OnPressedLocateUnit(battler->Name, *window.LocateUnitBtn()->GetNode().GetComponent<RectTransform>());
    PopupUI* popup = GameGUI::Get<PopupUI>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Btn(), nullptr);
    ASSERT_TRUE(popup->Btn()->GetNode().ActiveSelf()) << popup->Text();
    // The button has to do both things: take the school to the campaign and ask the map for the
    // student's level.
    popup->Btn()->SimulateClick();
    EXPECT_TRUE(meta->HasFlag(MetaFlag::BattleMode));
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{place}));
    MetaScreens::Current().openLevelAndLocation = nullptr;
}

TEST_F(Backpack, ARewardRowPastTheCampaignIsNeitherAPlaceToFindNorToLocateAndIsReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(SetUpStudent(1));
    const EquipItemConfig& piece = *pieces.front();
    const UnitPrototype* battler = Unowned(UnitSource::Battle);
    ASSERT_NE(battler, nullptr);
    // A level past the last one pays the piece and the student; it is the only place for the student.
    BattleBalance& campaign = *shipped->_battle;
    for (auto* table : {&campaign.PveReward, &campaign.PveSubReward}) {
        for (PveReward& row : *table) {
            // The student's shipped rewards are taken out of both tables, so the row added below
            // is the one place left. Names in rewards are lower case, hence the conversion before
            // comparing.
            std::erase_if(row._rewards, [&](const Reward& reward) {
                return reward.Type == RewardType::Unit && reward.StrValue == AsciiLowerText(battler->Name);
            });
        }
    }
    // With 50 rows past is 52, and the table grows to 53 so that its last index is 52. The rows in
    // between stay without rewards.
    const int past = static_cast<int>(campaign.PveReward.size()) + 2;
    campaign.PveReward.resize(static_cast<std::size_t>(past) + 1);
    campaign.PveReward.back()._rewards = {Reward::FromStr(fmt::format("item_equip_{}", piece.Id())),
                                          Reward(RewardType::Unit, AsciiLowerText(battler->Name))};
    test::LogCapture log;
    Give(piece, 1);
    ItemInfoUI& window = GameGUI::Get<ItemInfoUI>()->Open(*Stored(ItemType::Equip, piece.Id()));
    for (const Ref<ItemLocationUI>& row : window.Rows()) {
        // The shipped levels that pay the piece may still be listed; just the row past the
        // campaign has to be missing.
        EXPECT_LT(row->Info()->Level, past);
    }
    const auto interaction = meta->Get<UnitInteractionComponent>();
    EXPECT_EQ(interaction->GetUnitLevelAndLocation(battler->Name), std::make_pair(-1, -1));
    EXPECT_FALSE(interaction->CheckIfExistsInRewards(battler->Name)) << "the window hides its locate button";
    // The piece's window and both questions about the student meet the same row, yet it is
    // reported a single time.
    EXPECT_EQ(log.CountStartingWith("[Error]"), 1u) << ::testing::PrintToString(log.Lines());
}

}  // namespace
}  // namespace vh
