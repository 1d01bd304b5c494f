/*
 * Drives the real options window through its controls and checks what comes out of it: the saved
 * settings text, the language announcements, the player's name and the log. The fixture builds a
 * Main scene from the shipped templates, loads the player settings before the window is first
 * asked for, and records language changes and window initialisations as they are signalled.
 * Opening and reopening take time, so the helper that opens the window also ticks the world before
 * a test looks at it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school_client/views/scene_layers.h"
#include "balance/localization/localization.h"
#include "engine/assets/template_library.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "core/framework/models.h"
#include "presentation/catalogue/prefabs.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/options/options_ui.h"
#include "support/game/app_fixture.h"
#include "support/game/shipped_screens.h"

namespace vh {
namespace {

/// The shipped options window, made from its template by the registry under the Main root.
class OptionsScreen : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        test::UseShippedCatalogue(world, templates, SceneType::Main);
        Node& root = test::AddScreensRoot(world, "Main UI");
        root.AddComponent<GameGUI>();
        GameGUI::InitRoots();
        PlayerSettings::Load();
        languageConnection =
            OptionsEvents::LanguageChanged.Connect([this](Language language) { languages.push_back(language); });
        initializedConnection = OptionsUI::InitializedEvent.Connect([this] { ++initialized; });
    }
    void TearDown() override {
        // The world is a member and is destroyed only after TearDown returns, so the static
        // registries let go of its nodes while those nodes still exist.
        GameGUI::Reset();
        GameGUI::SceneNameOf = nullptr;
        Prefabs::Reset();
        TweenClock::ResetAll();
        AppFixture::TearDown();
    }

    // Repeated calls reach the same window. The check is an EXPECT because gtest's ASSERT macros
    // return without a value, which a function returning a reference cannot do.
    OptionsUI& OpenOptions() {
        OptionsUI* options = GameGUI::Get<OptionsUI>();
        EXPECT_TRUE(options);
        options->Open();
        Run(0.5);
        return *options;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            world.Tick(1.0 / 60.0);
        }
    }

    World world;
    TemplateLibrary templates{std::string(VH_SOURCE_DIR) + "/assets/templates"};
    std::vector<Language> languages;
    int initialized = 0;
    // Declared after the list and the counter, so the connections are destroyed before them and no
    // handler can write to a member that is gone.
    ScopedConnection languageConnection;
    ScopedConnection initializedConnection;
};

TEST_F(OptionsScreen, ItsControlsChangeThePlayersOptions) {
    DefineSceneLayers();  // the unit and room templates name the school's touch layers
    EXPECT_EQ(templates.CheckAll(world), std::vector<std::string>());  // the shipped template builds cleanly
    OptionsUI& options = OpenOptions();
    EXPECT_TRUE(options.IsOpened());
    EXPECT_EQ(initialized, 1);
    ASSERT_TRUE(options.MusicSlider() && options.SoundSlider() && options.MusicMuteToggle() &&
                options.SoundMuteToggle());
    EXPECT_EQ(options.MusicSlider()->Value(), 1.0f);  // the stored volumes
    // Filling the controls from the stored values must not count as a change: nothing is written
    // until the player moves something.
    EXPECT_FALSE(prefs->Has(PlayerSettings::PREFS_KEY));

    options.MusicSlider()->SetValue(0.5f);
    options.SoundMuteToggle()->SetOn(true);
    // The whole text is compared, which pins the field names and their order. Muting is kept apart
    // from volume, so the muted sound still has its level of 1.
    EXPECT_EQ(Text(PlayerSettings::PREFS_KEY),
              R"({"_volumeMusic":0.5,"_volumeSound":1,"_isMuteMusic":false,"_isMuteSound":true,"_language":1})");
    // The other slider and the other toggle now, so that music and sound wired crosswise would
    // show.
    options.SoundSlider()->SetValue(0.25f);
    options.MusicMuteToggle()->SetOn(true);
    EXPECT_EQ(PlayerSettings::Instance().VolumeSound(), 0.25f);
    EXPECT_TRUE(PlayerSettings::Instance().IsMuteMusic());
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

TEST_F(OptionsScreen, ALanguageChoiceIsAnnouncedAndTheWindowReopensOnlyWhileItIsOpen) {
    OptionsUI& options = OpenOptions();
    options.SetToggle("de");  // no such language toggle
    EXPECT_TRUE(languages.empty());

    options.SetToggle("ru");
    options.SetToggle("ru");  // the language in use: still announced
    EXPECT_EQ(languages, (std::vector<Language>{Language::Ru, Language::Ru}));
    EXPECT_EQ(PlayerSettings::Instance().Language(), Language::Ru);
    Run(0.5);
    EXPECT_TRUE(options.IsOpened());
    EXPECT_EQ(initialized, 1);  // reopened, not made again

    options.Close();
    Run(0.5);
    // The two announcements above were already counted, so a size of 2 means the closed window
    // announced nothing.
    options.SetLanguage(Language::En);
    EXPECT_EQ(languages.size(), 2u);
}

TEST_F(OptionsScreen, DeveloperButtonsCloseTheWindowThenRunTheirAction) {
    OptionsUI& options = OpenOptions();
    int ran = 0;
    // Starts as true, so the last check passes only if the action ran and saw the window closed.
    bool openWhenRun = true;
    options.AddDevBtn("Send log", [&] {
        ++ran;
        openWhenRun = options.IsOpened();
    });
    std::vector<BaseButton*> shown;
    // An inactive button of the same name is left out, so the count is of buttons the player can
    // see.
    for (BaseButton* button : options.GetNode().GetComponentsInChildren<BaseButton>(false)) {
        if (button->GetNode().Name() == "DevButton" && button->GetNode().ActiveInHierarchy()) {
            shown.push_back(button);
        }
    }
    ASSERT_EQ(shown.size(), 1u);
    shown.front()->SimulateClick();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(openWhenRun);
}

TEST_F(OptionsScreen, TheNameFieldShowsTenCharactersUntilEditedAndAnEditRenamesThePlayer) {
    const auto meta = Models::Add<MetaModel>(std::make_shared<MetaModel>());
    struct Case {
        const char* stored;
        const char* shown;
    };
    // Ten characters stay whole and the eleventh brings the cut. The limit counts characters, not
    // bytes: the ten Cyrillic characters kept here take 19 bytes in UTF-8.
    for (const Case& name : {Case{"Abcdefghij", "Abcdefghij"}, Case{"Abcdefghijk", "Abcdefghij..."},
                             Case{"Директор Ивановна", "Директор И..."}, Case{"", ""}}) {
        SCOPED_TRACE(name.stored);
        meta->Data().Name = name.stored;
        OptionsUI& options = OpenOptions();
        ASSERT_TRUE(options.NameField());
        EXPECT_EQ(options.NameField()->Text(), name.shown);
        options.Close();
        Run(0.5);
    }

    meta->Data().Name = "Headmistress Ada";
    OptionsUI& options = OpenOptions();
    InputField& field = *options.NameField();
    field.Select();
    EXPECT_EQ(field.Text(), "Headmistress Ada") << "the whole name is edited";
    EXPECT_EQ(field.Caret(), 16u);
    // Leaving the field must not save the shortened text as the name; only the display goes back
    // to ten characters and the dots.
    field.OnDeselect();  // left without typing
    EXPECT_EQ(meta->Data().Name, "Headmistress Ada");
    EXPECT_EQ(field.Text(), "Headmistre...");

    field.Select();
    options.EndEdit("Ada");
    EXPECT_EQ(meta->Data().Name, "Ada");
    EXPECT_EQ(field.Text(), "Ada");
    EXPECT_EQ(log.Lines(), std::vector<std::string>());
}

}  // namespace
}  // namespace vh
