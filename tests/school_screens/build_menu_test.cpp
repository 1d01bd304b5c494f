/*
 * Takes build mode from the list of room cards to a room under construction, with the shipped
 * templates, texts and balance. The tests either open the menu or the cells directly with options
 * of their own, or press the HUD's build button and let build mode drive the menu, the pay dialog
 * and the cells in turn. Clicks are simulated and Run advances the world between them, because
 * windows need time to open and ignore some input until then. Much of the wiring is static, so
 * SetUp installs it in a fixed order and TearDown takes it down again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "balance/data/game_balance.h"
#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/localization/localizations_container.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "engine/assets/template_library.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/close_window_button.h"
#include "presentation/gui/custom_gui_anim.h"
#include "presentation/gui/game_gui.h"
#include "presentation/gui/window_back.h"
#include "school_client/building/building_model.h"
#include "school_client/components/room_building_component.h"
#include "school_client/school_client_fixture.h"
#include "school_model/meta/currency.h"
#include "school_model/meta/game_data.h"
#include "school_screens/build_menu/build_mode_screens.h"
#include "school_screens/build_menu/building_ui.h"
#include "school_screens/build_menu/possible_room_ui.h"
#include "school_screens/build_menu/possible_rooms_list_ui.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/hud/meta_hud.h"
#include "school_screens/overlays/school_building_cells_gui.h"
#include "support/game/shipped_screens.h"

namespace vh {
namespace {

/// A started school with the HUD, the build menu and the dialog made from their templates, the build cells on a
/// board of the school's world, and build mode wired to them as the game wires it.
class BuildMenu : public test::SchoolClientTest {
protected:
    void SetUp() override {
        GameGUI::Reset();
        texts = BalanceLoader::LoadTexts(std::filesystem::path(VH_SOURCE_DIR) / "assets/texts");
        // The container instance is a plain pointer to what the fixture owns, so TearDown clears
        // it before the texts are destroyed.
        LocalizationsContainer::SetInstance(texts.get());
        Localization::ApplyLanguage(Language::En);
        world.CreateRoot("EventSystem").AddComponent<UiSystem>();
        GameResources::Use(std::make_unique<GameResources>());
        // No picture files are loaded; a blank 64 by 64 sprite is registered for each buildable
        // type under the name the card's picture is looked up by, so Bank gets room_bank. The
        // cards can then be checked for the right picture without drawing anything.
        for (const RoomType type : GameBalance::Building()->AllowedToBuildRooms) {
            auto picture = std::make_shared<Sprite>();
            picture->name = "room_" + ToLower(EnumName(type));
            picture->page = kPicturesPage;
            picture->size = glm::vec2(64.0f);
            SpriteLibrary::Instance().Add(picture);
        }
        test::UseShippedCatalogue(world, templates, SceneType::Meta);
        Node& root = test::AddScreensRoot(world, "Meta UI");
        ASSERT_NE(templates.Instantiate(world, "screens/hud", &root), nullptr);
        ASSERT_NE(templates.Instantiate(world, "screens/building", &root), nullptr);
        ASSERT_NE(templates.Instantiate(world, "screens/dialog", &root), nullptr);
        root.AddComponent<GameGUI>();  // the root takes in the screens below it as it wakes
        GameGUI::InitRoots();
        Node& school = world.CreateRoot("Meta");
        cells = Prefabs::CopyPrefab<SchoolBuildingCellsGUI>(&school, "CellsGUI", true);
        ASSERT_NE(cells, nullptr);
        // The cells sit under a root of their own and not under the screens root, so GameGUI does
        // not take them in; they are initialised here and handed to build mode by hand.
        cells->Init();
        BuildModeScreens::SetCellsGui(cells);
        // Build mode and the HUD are connected before the school starts, so the hooks are in place
        // when its rooms and their components come to life.
        BuildModeScreens::Install();
        MetaHUD::ConnectScreens();
        StartSchool();
        hud = GameGUI::Get<MetaHUD>();
        menu = GameGUI::Get<BuildingUI>();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(menu, nullptr);
        // Starting the school may already have opened the HUD, so it is opened just when it is
        // still closed.
        if (!hud->IsOpened()) {
            hud->Open();
        }
        Run(0.5);
        // Many kinds of event pass through this one signal; the counter takes the start of a build
        // and ignores the rest.
        events = AppEventsProvider::Action().Connect([this](const EventValue& type, const EventArgs&) {
            if (type.Is(MetaEvents::RoomBuildStarted)) {
                ++buildsStarted;
            }
        });
    }
    void TearDown() override {
        // These are static hooks into screens of this test's world. They are cleared first, so
        // nothing reaches a screen while the rest is taken down.
        RoomBuildingComponent::Screens.reset();
        BuildModeScreens::SetCellsGui(nullptr);
        GameGUI::Reset();
        GameResources::Reset();
        LocalizationsContainer::SetInstance(nullptr);
        Localization::Reset();
        SpriteLibrary::Instance().RemovePage(kPicturesPage);
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
    }
    void Run(double seconds) {
        // Ticks whole frames of 1/60 s until at least the asked time has passed, so the last frame
        // may run slightly over. Just the world is ticked.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            world.Tick(1.0 / 60.0);
        }
    }
    /// The school's own options, sorted and priced as build mode lists them.
    AllPossibleRoomsToBuild Options() {
        BuildingModel& building = meta->Building();
        AllPossibleRoomsToBuild options = BuildingLogic::GetBuildingOptions(building);
        // Sorting needs the principal room's level and the number of rooms of each type already
        // built. The currency results are worked out from the money held at this moment, so a test
        // sets its currencies before it calls this; a later change does not alter a list already
        // made.
        options.Sort(building.PrincipalRoom()->Level(), [&](RoomType type) { return building.GetRoomsCount(type); })
            .CheckCurrencies(meta->Data());
        return options;
    }
    void SetCurrency(CurrencyType type, int amount) {
        Currency& currency = meta->Data().GetCurrencyObj(type);
        // Reaches the exact amount by adding or spending the difference: with 120 held and 100
        // asked for, 20 are spent. Equal amounts end in a spend of 0.
        const int have = static_cast<int>(currency.Total());
        if (amount > have) {
            currency.Add(amount - have, CurrencySource::Earned);
        } else {
            currency.Spend(have - amount);
        }
    }
    static Node* Child(const Node& node, const std::string& name) {
        // Searches at any depth and returns the first match, or null. Inactive nodes are included,
        // because a hidden padlock or price has to be found to be checked as hidden.
        for (Node* child : node.GetComponentsInChildren<RectTransform>(true) |
                               std::views::transform([](RectTransform* rect) { return &rect->GetNode(); })) {
            if (child->Name() == name) {
                return child;
            }
        }
        return nullptr;
    }

    // A page name of the test's own, so that RemovePage takes away just the sprites added in
    // SetUp.
    static constexpr const char* kPicturesPage = "test_build_menu_pictures";
    static std::string ToLower(std::string_view text) {
        std::string lower(text);
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower;
    }

    std::unique_ptr<LocalizationsContainer> texts;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    MetaHUD* hud = nullptr;
    BuildingUI* menu = nullptr;
    SchoolBuildingCellsGUI* cells = nullptr;
    ScopedConnection events;
    int buildsStarted = 0;
};

TEST_F(BuildMenu, CardsFollowTheOrderAndLockedCardsArePadlockedAndWithoutTheirPrice) {
    // Few coins and plenty of crystals, so that some rooms cost more coins than are held but can
    // be topped up with crystals. The list is read after this, as its currency results depend on
    // it.
    SetCurrency(CurrencyType::Soft, 100);
    SetCurrency(CurrencyType::Hard, 500);
    const AllPossibleRoomsToBuild options = Options();
    menu->OpenRoomButtons(options);
    Run(0.5);

    const std::vector<PossibleRoomUI*> cards = menu->RoomButtons();
    ASSERT_EQ(cards.size(), options.Rooms.size());
    bool sawLocked = false;
    bool sawDear = false;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const PossibleRoom& option = options.Rooms[i];
        const PossibleRoomUI& card = *cards[i];
        SCOPED_TRACE(std::string(EnumName(option.Type)));
        EXPECT_EQ(card.Type(), option.Type) << "cards keep the given order";
        EXPECT_TRUE(card.GetNode().ActiveInHierarchy());
        // Padlock and foot are opposites: a locked card shows the padlock and hides the foot, and
        // with it the price.
        EXPECT_EQ(Child(card.GetNode(), "Padlock")->ActiveSelf(), option.IsLocked);
        EXPECT_EQ(Child(card.GetNode(), "Foot")->ActiveSelf(), !option.IsLocked);
        const UiImage& picture = *Child(card.GetNode(), "Picture")->GetComponent<UiImage>();
        EXPECT_EQ(picture.GetSprite(), GameResources::Me().GetRoomScreenshot(option.Type));
        EXPECT_EQ(Child(card.GetNode(), "Name")->GetComponent<Label>()->Text(),
                  PossibleRoomUI::TypeCaption(option.Type));
        const std::string description = Child(card.GetNode(), "Description")->GetComponent<Label>()->Text();
        EXPECT_FALSE(description.empty());
        // A missing text shows its key instead, so a key ending left in the label gives away a
        // type without a description.
        EXPECT_EQ(description.find("_desc2"), std::string::npos) << "every buildable type has its line";
        const Label& price = *Child(card.GetNode(), "Price")->GetComponent<Label>();
        // White means the room can be paid in full with its own currency; any other result must
        // tint the price.
        const bool white = price.GetColor().r == 1.0f && price.GetColor().g == 1.0f && price.GetColor().b == 1.0f;
        EXPECT_EQ(white, option.CurrencyResult == NeededCurrencyResult::Enough);
        sawLocked = sawLocked || option.IsLocked;
        sawDear = sawDear || option.CurrencyResult == NeededCurrencyResult::CanPayWithHard;
    }
    // Without these two the loop could pass on a list that holds no locked or no too expensive
    // room, and so leave those branches untried.
    EXPECT_TRUE(sawLocked);
    EXPECT_TRUE(sawDear);
    // The name breaks at its first space only.
    for (const PossibleRoom& option : options.Rooms) {
        std::string name = Localization::Localized(option.Type);
        // A name of three words, such as "Big Gold Mine", becomes "Big", a line break, then "Gold
        // Mine"; a name without a space stays as it is.
        if (const auto space = name.find(' '); space != std::string::npos) {
            name[space] = '\n';
        }
        EXPECT_EQ(PossibleRoomUI::TypeCaption(option.Type), name);
    }
}

TEST_F(BuildMenu, AListingDropsEveryListenerAndAnUnlistedTypeHasNoRect) {
    int early = 0;
    int late = 0;
    menu->BuildingRoomSelected.Connect([&](const PossibleRoom&) { ++early; });
    menu->ClosePressed.Connect([&] { ++early; });
    const AllPossibleRoomsToBuild options = Options();
    // Opening the list clears the listeners of both signals, so whoever uses the menu has to
    // connect after this call, as the late listener does.
    menu->OpenRoomButtons(options);
    menu->BuildingRoomSelected.Connect([&](const PossibleRoom&) { ++late; });
    Run(0.5);
    menu->RoomButtons().front()->SimulateClick();
    // The early close listener was dropped with the early room listener, so this press leaves the
    // count at 0.
    menu->OnPressedClose();
    EXPECT_EQ(early, 0);
    EXPECT_EQ(late, 1);
    EXPECT_TRUE(menu->GetRoomBtnRect(options.Rooms.front().Type).has_value());
    // The entrance is not among the options, so it has no card and the answer is empty rather than
    // a rect of no size.
    EXPECT_FALSE(menu->GetRoomBtnRect(RoomType::Entrance).has_value());
}

TEST_F(BuildMenu, TheBackClosesLikeTheCloseButtonButNotInTheHardTutorialNorWhileTheListMoves) {
    int closes = 0;
    menu->OpenRoomButtons(Options());
    // Connected after the list was opened, since opening drops earlier listeners.
    menu->ClosePressed.Connect([&] { ++closes; });
    WindowBack* back = menu->Back();
    ASSERT_NE(back, nullptr);
    back->OnShortPress();
    EXPECT_EQ(closes, 0) << "the list is still opening";
    Run(1.0);
    // One second is enough for the list to settle, so from here the flag alone decides whether the
    // tap counts.
    meta->SetFlag(MetaFlag::HardTutorial);
    back->OnShortPress();
    EXPECT_EQ(closes, 0);
    meta->ClearFlag(MetaFlag::HardTutorial);
    back->OnShortPress();
    EXPECT_EQ(closes, 1);
}

TEST_F(BuildMenu, ABuildCellCoversTheCellsOfTheRoomAndHandsItsPositionBack) {
    PossibleRoom option(RoomType::GoldMine);
    // The room's width comes from SizeValue, not from the size inside each position, which is
    // Small in both.
    option.SizeValue = 2;
    option.Positions = {RoomPosition{1, 4, RoomSize::Small}, RoomPosition{0, 8, RoomSize::Small}};
    std::vector<RoomPosition> pressed;
    cells->OpenPossiblePositions(option, [&](RoomPosition position) { pressed.push_back(position); });
    ASSERT_EQ(cells->Buttons().size(), 2u);
    EXPECT_TRUE(cells->IsOpened());
    // One cell of the school measured in the canvas's units, which are a hundred to a world unit.
    const glm::vec2 cell = GameSettings::Meta().cellSize * 100.0f;
    // Position {1, 4} means one cell up and four across. The button is therefore 2 cells wide and
    // 1 high, and stands at 4 cell widths and 1 cell height.
    RectTransform& rect = *cells->Buttons()[0].Get()->GetNode().GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 2 * cell.x);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, cell.y);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 4 * cell.x);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, cell.y);
    cells->Buttons()[1].Get()->SimulateClick();
    ASSERT_EQ(pressed.size(), 1u);
    // The second button returns the second position unchanged, so the caller can build from it
    // directly.
    EXPECT_EQ(pressed[0], option.Positions[1]);

    // Opening again adds to what is shown; closing takes every button away.
    cells->OpenPossiblePositions(option, {});
    // Two buttons are left from the first call and two come with the second. A caller that wants a
    // fresh set closes first.
    EXPECT_EQ(cells->Buttons().size(), 4u);
    Ref<WorldSpaceButton> first = cells->Buttons()[0];
    cells->Close();
    Run(0.1);
    EXPECT_TRUE(cells->Buttons().empty());
    // The reference reads null once its button is destroyed, which shows that closing removes the
    // buttons and does not just hide them.
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_FALSE(cells->IsOpened());
}

TEST_F(BuildMenu, TheBuildButtonLeadsThroughThePayDialogToACellAndARoomUnderConstruction) {
    const int price = GameBalance::Building()->GetPrice(RoomType::Bank, 1);
    // Half the price in coins, rounded down, forces the pay dialog. For a price of 101 the school
    // holds 50, and the missing 51 are what ToHard turns into crystals.
    SetCurrency(CurrencyType::Soft, price / 2);
    SetCurrency(CurrencyType::Hard, 500);
    const int hardNeeded = Currency::ToHard(price - price / 2);

    // The first pair of parentheses fetches the HUD's signal, the second fires it, as a press of
    // the build button would.
    MetaHUD::PressedBuild()();
    Run(1.0);
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_TRUE(meta->HasFlag(MetaFlag::Building));
    for (const MetaHUDItem item :
         {MetaHUDItem::BattleButton, MetaHUDItem::Top, MetaHUDItem::LeftSide, MetaHUDItem::RightSide}) {
        EXPECT_FALSE(hud->Item(item)->GetNode().ActiveSelf()) << EnumName(item) << " hides in build mode";
    }
    EXPECT_TRUE(menu->CloseBtn()->GetNode().ActiveInHierarchy());

    PossibleRoomUI* bank = menu->RoomButton(RoomType::Bank);
    ASSERT_NE(bank, nullptr);
    bank->SimulateClick();
    Run(0.5);
    const std::vector<DialogGUI*> dialogs = DialogGUI::OpenedDialogs();
    ASSERT_EQ(dialogs.size(), 1u) << "the missing coins are asked for in crystals";
    const std::vector<DialogButton*> options = dialogs[0]->GetNode().GetComponentsInChildren<DialogButton>();
    ASSERT_FALSE(options.empty());
    options.front()->SimulateClick();  // pay with crystals
    Run(1.0);
    EXPECT_TRUE(cells->IsOpened());
    ASSERT_FALSE(cells->Buttons().empty());
    EXPECT_FALSE(menu->RoomsList()->IsOpened()) << "the cards step aside while a cell is chosen";
    EXPECT_FALSE(hud->GetCurrencyView(CurrencyType::Soft)->GetNode().ActiveInHierarchy()) << "the counters step aside too";

    // Paying alone builds nothing; the room appears when a cell is pressed.
    ASSERT_EQ(meta->Building().GetRoomsCount(RoomType::Bank), 0);
    cells->Buttons().front().Get()->SimulateClick();
    Run(1.0);
    ASSERT_EQ(meta->Building().GetRoomsCount(RoomType::Bank), 1);
    // Both purses are drawn on: all the coins go, and the crystals cover exactly what was missing.
    EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Soft), 0);
    EXPECT_EQ(meta->Data().GetCurrency(CurrencyType::Hard), 500 - hardNeeded);
    EXPECT_EQ(buildsStarted, 1);
    // The room already counts as one of its type while it is still being built.
    EXPECT_TRUE(meta->Building().GetRoom(RoomType::Bank)->IsInProgress());
    // The chosen cell ends build mode without a further press: menu and cells close, the flag
    // clears and the HUD parts come back.
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_FALSE(cells->IsOpened());
    EXPECT_FALSE(meta->HasFlag(MetaFlag::Building));
    EXPECT_TRUE(hud->GetCurrencyView(CurrencyType::Soft)->GetNode().ActiveInHierarchy());
    for (const MetaHUDItem item :
         {MetaHUDItem::BattleButton, MetaHUDItem::Top, MetaHUDItem::LeftSide, MetaHUDItem::RightSide}) {
        EXPECT_TRUE(hud->Item(item)->GetNode().ActiveSelf()) << EnumName(item) << " is back";
    }
}

}  // namespace
}  // namespace vh
