/*
 * Opens the loading screen, a dialog, a tooltip and a bubble one after another and judges each by
 * its labels and its drawn pixels. SetUp() builds a world with texts, art and the scene for one
 * size and language, and the test then reaches the screens through GameGUI. Shot() runs the frames
 * and returns the picture, which InsidePanel() and PixelsOffBackground() sample, while
 * ExpectNothingClipped() asks the live labels. Much of what is used here is static and shared by
 * all cases in the process, so SetUp() resets it first and TearDown() lets go of it again.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "balance/import/balance_loader.h"
#include "balance/localization/localization.h"
#include "balance/localization/localizations_container.h"
#include "core/framework/static_state.h"
#include "engine/animation/animation_step.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/template_library.h"
#include "engine/core/content_root.h"
#include "engine/platform/preferences.h"
#include "engine/render/atlas_loader.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "presentation/gui/game_gui.h"
#include "presentation/settings/game_prefs.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/loading/loading_ui.h"
#include "school_screens/tooltips/popup.h"
#include "school_screens/tooltips/popup_ui.h"
#include "support/engine/shared_display.h"

namespace vh {
namespace {

// One case of the suite. The name goes into the test's name, the preferences folder and the kept
// pictures, so it must be unique and hold only letters, digits and underscores, as GoogleTest asks
// of parameter names.
struct Look {
    glm::ivec2 size;
    Language language;
    std::string name;
};

// The shell's screens from their templates, drawn at the phone and desktop sizes in both languages: every shown
// text fits its box, and the window kit's colours are where the layout puts them. VH_KEEP_SHOTS=dir keeps the
// pictures for a look by eye.
class ScreenLooks : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override {
        display = &test::SharedDisplay();
        if (display->RendererName() == "none") {
            GTEST_SKIP() << "no renderer on this machine";
        }
        ResetStaticState();
        NotificationBubbleUI::ResetStagger();  // each case's world starts its clock again
        GameGUI::Reset();
        TweenClock::ResetAll();
        TweenClock::Install(world);
        AnimationStep::Install(world);
        contentRoot = ContentRoot::Get();
        ContentRoot::Set(std::string(VH_SOURCE_DIR) + "/assets");
        // The scene's sound player reads the player's options.
        prefsFolder = std::filesystem::temp_directory_path() /
                      ("varnhold-looks-" + std::to_string(::getpid()) + "-" + GetParam().name);
        std::filesystem::remove_all(prefsFolder);
        std::filesystem::create_directories(prefsFolder);
        std::string refusal;
        prefs = Preferences::Open(prefsFolder.string(), &refusal);
        ASSERT_TRUE(prefs) << refusal;
        // GamePrefs gets a bare pointer while the fixture keeps ownership, so TearDown() installs
        // null before it frees the preferences.
        GamePrefs::Install(prefs.get());
        const Look& look = GetParam();
        display->Resize(look.size);
        SpriteLibrary::Instance().Reset();
        // At least one atlas has to load. The assert ends SetUp() here, so the pixel checks do not
        // run on screens without their art.
        ASSERT_GE(AtlasLoader::LoadAll(SpriteLibrary::Instance(), VH_BAKED_ART_DIR,
                                       AtlasLoader::ChooseDensity(look.size, 96.0f)),
                  1);
        texts = BalanceLoader::LoadTexts(std::filesystem::path(VH_SOURCE_DIR) / "assets/texts");
        // The container has to be in place before a language is applied to it. It too is handed
        // over as a bare pointer and withdrawn in TearDown().
        LocalizationsContainer::SetInstance(texts.get());
        Localization::ApplyLanguage(look.language);

        world.CreateRoot("Camera").AddComponent<Camera>().SetBackground(*Color::FromHex("#4a8df0"));
        Node& events = world.CreateRoot("EventSystem");
        auto& system = events.AddComponent<UiSystem>();
        system.SetScreenSize(glm::vec2(look.size));
        // Every node is told the same scene name, whichever scene it was loaded from. This is set
        // before InitRoots() runs.
        GameGUI::SceneNameOf = [](const Node&) { return std::string("Main scene"); };
        // The school scene's screens as the game loads them; their root stands in for every scene's here.
        scenes.Load("Meta scene");
        world.Tick(1.0 / 60.0);  // the load lands in the frame's scene events
        for (Node* top : scenes.Roots("Meta scene")) {
            if (top->Name() == "Meta UI") {
                root = top;
            }
        }
        ASSERT_TRUE(root);
        GameGUI::InitRoots();
    }
    void TearDown() override {
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        LocalizationsContainer::SetInstance(nullptr);
        Localization::Reset();
        TweenClock::ResetAll();
        SpriteLibrary::Instance().Reset();
        ResetStaticState();
        ContentRoot::Set(contentRoot);
        GamePrefs::Install(nullptr);
        prefs.reset();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(prefsFolder, ignored);
    }

    /// Runs the frames of the opening animations, then draws.
    Image Shot(const std::string& what) {
        // 40 frames of 1/60 s make about 0.67 s, the time the animations get. The world ticks
        // first, then the GUI's update and late update, and only after the last frame is the
        // picture drawn.
        for (int i = 0; i < 40; ++i) {
            world.Tick(1.0 / 60.0);
            GameGUI::UpdateMe(1.0f / 60.0f);
            GameGUI::LateUpdateMe();
        }
        display->DrawFrame(world);
        Image shot = display->ReadFrame(world);
        // The file name joins the step and the case, as in "dialog_1280_en.png".
        if (const char* keep = std::getenv("VH_KEEP_SHOTS")) {
            WritePng((std::filesystem::path(keep) / (what + "_" + GetParam().name + ".png")).string(), shot);
        }
        return shot;
    }
    /// Every label that is shown fits its rectangle.
    void ExpectNothingClipped(const std::string& what) {
        for (Label* label : world.FindObjectsOfType<Label>()) {
            // Hidden and empty labels are passed over, so a text is judged only while its screen
            // is open: call this between opening and closing it.
            if (label->GetNode().ActiveInHierarchy() && !label->Text().empty()) {
                EXPECT_FALSE(label->LabelOverflows())
                    << what << ": '" << label->Text() << "' on " << label->GetNode().Path();
            }
        }
    }
    /// The colour just inside the left edge of a named plate or panel, halfway up, where no text or bar lies.
    const uint8_t* InsidePanel(const Image& shot, Node& screen, const std::string& panel) const {
        for (RectTransform* rect : screen.GetComponentsInChildren<RectTransform>(false)) {
            if (rect->GetNode().Name() == panel) {
                const UiRect area = rect->ScreenRect();
                const int x = static_cast<int>(area.min.x + area.Width() * 0.03f);
                // Screen heights grow upwards while picture rows run from the top, so the row is
                // flipped: in a 720 high shot a centre at 200 is row 720 - 1 - 200 = 519. Each
                // pixel takes 4 bytes.
                const int y = GetParam().size.y - 1 - static_cast<int>(area.Center().y);
                return &shot.rgba[static_cast<std::size_t>((y * GetParam().size.x + x) * 4)];
            }
        }
        ADD_FAILURE() << "no " << panel;
        // Callers index the result straight away, so a missing panel gives them static zeros along
        // with the recorded failure, not a null pointer.
        static const uint8_t none[4] = {};
        return none;
    }

    /// How many pixels of a node's screen rectangle differ clearly from the background, as the shot's corner shows it.
    int PixelsOffBackground(const Image& shot, RectTransform& rect) const {
        const glm::ivec2 size = GetParam().size;
        // The first pixel is the top left corner, so nothing may be drawn there when this is
        // called.
        const uint8_t* back = &shot.rgba[0];
        const UiRect area = rect.ScreenRect();
        int count = 0;
        // The rectangle is cut to the screen here and in the inner loop, so a box reaching past an
        // edge reads no pixel outside the shot.
        for (int sy = std::max(0, static_cast<int>(area.min.y)); sy < std::min(size.y, static_cast<int>(area.max.y));
             ++sy) {
            for (int x = std::max(0, static_cast<int>(area.min.x)); x < std::min(size.x, static_cast<int>(area.max.x));
                 ++x) {
                const uint8_t* p = &shot.rgba[static_cast<std::size_t>(((size.y - 1 - sy) * size.x + x) * 4)];
                const int off = std::abs(p[0] - back[0]) + std::abs(p[1] - back[1]) + std::abs(p[2] - back[2]);
                // The differences of the three colours are added up: 40 + 30 + 20 = 90 does not
                // count yet, 91 does. Faint blending at the edges of letters is left out that way.
                count += off > 90 ? 1 : 0;
            }
        }
        return count;
    }

    std::string contentRoot;
    std::filesystem::path prefsFolder;
    std::unique_ptr<Preferences> prefs;
    // Shared between the cases and not owned here, which is why each SetUp() resizes it to its own
    // look.
    Display* display = nullptr;
    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    // Built from the world and the templates, so it must be declared after both. Members are
    // destroyed in reverse order, which lets it go before the things it was built from.
    SceneManager scenes{world, templates, std::string(VH_SOURCE_DIR) + "/assets/scenes"};
    std::unique_ptr<LocalizationsContainer> texts;
    // Points at a node owned by the world; null until SetUp() finds the scene's root by name.
    Node* root = nullptr;
};

// Each screen is closed before the next one opens, so that the labels and pixels looked at belong
// to one screen at a time.
TEST_P(ScreenLooks, LoadingDialogTooltipAndBubbleFitTheirTexts) {
    auto* loading = GameGUI::Get<LoadingUI>();
    ASSERT_TRUE(loading);
    loading->Open(0.45f);
    loading->SetText(Localization::Localized("loading"));
    const Image loadingShot = Shot("loading");
    ExpectNothingClipped("loading");
    const uint8_t* amber = InsidePanel(loadingShot, loading->GetNode(), "TitlePlate");  // the name's plate
    // Amber is strong in red, middling in green and weak in blue. Limits, not exact values, leave
    // room for shading on the plate.
    EXPECT_GT(amber[0], 200);
    EXPECT_GT(amber[1], 120);
    EXPECT_LT(amber[2], 120);
    loading->Close();

    DialogGUI* dialog = GameGUI::OpenDialogYesNo(
        Token::no_place_for_room, [] {}, [] {});
    ASSERT_TRUE(dialog);
    dialog->SetTitle(Token::attention);
    const Image dialogShot = Shot("dialog");
    ExpectNothingClipped("dialog");
    const uint8_t* panel = InsidePanel(dialogShot, dialog->GetNode(), "Panel");
    EXPECT_GT(panel[0], 200);
    EXPECT_GT(panel[1], 190);
    dialog->Close();
    // Run for its frames, which give the dialog time to finish closing before the tooltip; the
    // returned picture is not looked at.
    Shot("closing");

    Node& counter = root->CreateChild("Counter");
    auto& rect = counter.AddComponent<RectTransform>();
    // Anchors and pivot sit at the top centre, so the offset of -40 puts the box's upper edge 40
    // units below its parent's.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -40.0f});
    rect.SetSizeDelta({400.0f, 110.0f});
    auto& popup = counter.AddComponent<Popup>();
    popup.SetToken("soft_desc");
    popup.OnShortPress();
    // Comes after the short press, so the button is added to the tooltip that is already open, and
    // the label check covers both texts.
    GameGUI::Get<PopupUI>()->ShowBtn(
        Token::locate_unit_goto, [] {}, false);
    Shot("tooltip");
    ExpectNothingClipped("tooltip");
    GameGUI::Get<PopupUI>()->Close();

    auto* bubbles = GameGUI::Get<NotificationBubbles>();
    ASSERT_TRUE(bubbles);
    // Half the size is the middle of the screen, 640 by 360 in the smaller look.
    NotificationBubbleUI* bubble = bubbles->ShowBubble("full_storage", glm::vec2(GetParam().size) * 0.5f);
    ASSERT_TRUE(bubble);
    const Image bubbleShot = Shot("bubble");
    ExpectNothingClipped("bubble");
    // Risen and fully shown by now, the text's white letters and dark outline stand out from the background, near
    // the point it was shown at.
    EXPECT_FLOAT_EQ(bubble->_alpha, 1.0f);
    EXPECT_GT(bubble->_rise, 20.0f);
    auto& textRect = *bubble->_text->GetNode().GetComponent<RectTransform>();
    EXPECT_GT(PixelsOffBackground(bubbleShot, textRect), 500);
    const UiRect placed = bubble->GetNode().GetComponent<RectTransform>()->ScreenRect();
    // The bubble's own rectangle is still centred on the point although _rise has passed 20, so
    // the rise must not be applied to this rectangle.
    EXPECT_NEAR(placed.Center().x, GetParam().size.x * 0.5f, 2.0f);
    EXPECT_NEAR(placed.Center().y, GetParam().size.y * 0.5f, 2.0f);
}

// Two sizes times two languages give four cases, and the last argument names each after its look.
INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ScreenLooks,
                         ::testing::Values(Look{{1280, 720}, Language::En, "1280_en"},
                                           Look{{1280, 720}, Language::Ru, "1280_ru"},
                                           Look{{2400, 1080}, Language::En, "2400_en"},
                                           Look{{2400, 1080}, Language::Ru, "2400_ru"}),
                         [](const ::testing::TestParamInfo<Look>& info) { return info.param.name; });

}  // namespace
}  // namespace vh
