/*
 * Checks how the player's options and the game's settings files are loaded, repaired, stored and
 * announced. An option change enters through OptionsEvents, updates PlayerSettings, is written to
 * prefs as one JSON text and, for sound options, raises SoundSettingsChanged, which the fixture
 * counts. GameSettings instead reads XML files from a folder that has to be set first, and throws
 * if one is missing or unreadable.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "presentation/gui/base_gui_behaviour.h"
#include "presentation/settings/game_settings.h"
#include "presentation/settings/options_events.h"
#include "presentation/settings/player_settings.h"
#include "support/game/app_fixture.h"

namespace vh {
namespace {

class Options : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        PlayerSettings::SoundSettingsChanged.Connect([this] { ++soundChanges; });
    }
    int soundChanges = 0;
};

TEST_F(Options, TheFirstChangeWritesAllFiveMembersAndTellsTheSound) {
    PlayerSettings::Load();
    // Loading alone stores nothing; the text first appears with a change.
    EXPECT_FALSE(prefs->Has(PlayerSettings::PREFS_KEY));
    EXPECT_EQ(PlayerSettings::Instance().Language(), Language::En);
    OptionsEvents::MusicVolumeChanged(0.5f);
    // Compared as a whole string, so member names, their order and the number form (1, not 1.0)
    // are all fixed. Language is stored as a number: 1 for En, 0 for Ru.
    EXPECT_EQ(Text(PlayerSettings::PREFS_KEY),
              R"({"_volumeMusic":0.5,"_volumeSound":1,"_isMuteMusic":false,"_isMuteSound":false,"_language":1})");
    EXPECT_EQ(soundChanges, 1);
    EXPECT_FALSE(prefs->Dirty());  // flushed

    OptionsEvents::LanguageChanged(Language::Ru);
    // A language change is saved but does not raise the sound event.
    EXPECT_EQ(soundChanges, 1);
    EXPECT_EQ(Text(PlayerSettings::PREFS_KEY),
              R"({"_volumeMusic":0.5,"_volumeSound":1,"_isMuteMusic":false,"_isMuteSound":false,"_language":0})");

    OptionsEvents::SoundMuteChanged(true);
    OptionsEvents::SoundVolumeChanged(3.0f);  // out of range: clamped
    // One earlier change plus the mute and the volume makes 3. The volume counts although 3.0 is
    // clamped to 1, the value it already had.
    EXPECT_EQ(soundChanges, 3);
    EXPECT_TRUE(PlayerSettings::Instance().IsMuteSound());
    EXPECT_EQ(PlayerSettings::Instance().VolumeSound(), 1.0f);
}

TEST_F(Options, StoredTextsAreReadOverTheDefaults) {
    // A stored text and what it must give. Sound volume and sound mute are left out because no
    // case sets them, so they stay at their defaults.
    struct Case {
        std::string text;
        float music;
        bool muteMusic;
        Language language;
    };
    // The language used when a text names none or names an unknown one. Ru differs from the En of
    // the second case, so a stored choice is seen to win.
    PlayerSettings::SetSystemLanguage("ru");
    const std::vector<Case> cases{
        {R"({"_language":0})", 1.0f, false, Language::Ru},
        {R"({"_language":1,"_volumeMusic":0.25,"_isMuteMusic":true})", 0.25f, true, Language::En},
        {R"({"_language":7})", 1.0f, false, Language::Ru},      // not a language: the device's
        {R"({"_volumeMusic":-2})", 0.0f, false, Language::Ru},  // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerSettings settings;
        // True for the bad language number and the volume of -2 as well: such values are replaced
        // or clamped, and the text is not refused.
        ASSERT_TRUE(settings.FromJson(c.text));
        EXPECT_EQ(settings.VolumeMusic(), c.music);
        EXPECT_EQ(settings.VolumeSound(), 1.0f);
        EXPECT_EQ(settings.IsMuteMusic(), c.muteMusic);
        EXPECT_FALSE(settings.IsMuteSound());
        EXPECT_EQ(settings.Language(), c.language);
    }
}

TEST_F(Options, ADamagedTextGivesTheDefaultsWithOneWarningAndStaysUntilAChange) {
    // Three kinds of damage: text that breaks off, an array where an object is expected, and a
    // string where a bool is expected.
    for (const std::string damaged : {"{\"_volumeMusic\":", "[1]", R"({"_isMuteSound":"yes"})"}) {
        SCOPED_TRACE(damaged);
        // Each round starts afresh, so that the damaged text is read by the first Instance() call
        // below and not hidden by settings already loaded.
        Relaunch();
        prefs->SetText(PlayerSettings::PREFS_KEY, damaged);
        log.Clear();
        EXPECT_EQ(PlayerSettings::Instance().VolumeMusic(), 1.0f);
        EXPECT_EQ(log.CountStartingWith("[Warning]"), 1u);
        // Reading leaves the damaged text as it is. Only the change below replaces it, with the
        // defaults plus the new mute.
        EXPECT_EQ(Text(PlayerSettings::PREFS_KEY), damaged);
        OptionsEvents::MusicMuteChanged(true);
        EXPECT_EQ(Text(PlayerSettings::PREFS_KEY),
                  R"({"_volumeMusic":1,"_volumeSound":1,"_isMuteMusic":true,"_isMuteSound":false,"_language":1})");
    }
}

TEST_F(Options, TheGameSettingsAreReadFromTheirFilesAndSetTheScreenTimings) {
    GameSettings::SetFolder(std::string(VH_SOURCE_DIR) + "/assets/settings");
    // A value other than the expected 0.2, so the check below proves that loading the settings
    // sets it. No Init is called here: the first Me() loads them.
    BaseGUIBehaviour::RotationAnimTime = 0.1f;
    EXPECT_EQ(GameSettings::Me().pushCommandsDelay, 2u);
    EXPECT_FLOAT_EQ(GameSettings::Me().camSmoothness, 0.03f);
    EXPECT_FLOAT_EQ(GameSettings::GetTimings().uiScale, 0.1f);
    EXPECT_FLOAT_EQ(BaseGUIBehaviour::RotationAnimTime, 0.2f);
    EXPECT_FLOAT_EQ(GameSettings::Meta().cellSize.y, 1.96f);
    EXPECT_GT(GameSettings::Meta().scrollK, 0.0f);  // the wheel zooms
    EXPECT_EQ(GameSettings::Meta().viewRoomsHeight, 5);
    EXPECT_FLOAT_EQ(GameSettings::Meta().DragContainerScaleDelay(), 0.0f);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(Options, AMissingSettingsFileStopsTheStartNamingTheFile) {
    test::TempFolder settings;
    // The 3 differs from the shipped 2, so the last checks can tell that this folder was read.
    // BattlerSettings.xml is left out on purpose.
    settings.Write("GameSettings.xml", "<GameSettings pushCommandsDelay=\"3\"><Timings/></GameSettings>");
    settings.Write("MetaSettings.xml", "<MetaSettings/>");
    GameSettings::SetFolder(settings.Path());
    try {
        GameSettings::Init();
        // Reached only if Init did not throw. The message must name the absent file, so that
        // whoever starts the game knows what to restore.
        FAIL() << "a missing file must stop the start";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("BattlerSettings.xml"), std::string::npos) << error.what();
    }
    settings.Write("BattlerSettings.xml", "<BattlerSettings/>");
    // All three files exist now, but "soon" is not a number; that has to stop the start too and
    // not fall back to a default.
    settings.Write("MetaSettings.xml", "<MetaSettings clickTime=\"soon\"/>");
    EXPECT_THROW(GameSettings::Init(), std::runtime_error);
    settings.Write("MetaSettings.xml", "<MetaSettings clickTime=\"0.2\"/>");
    // Succeeds without a Reset in between, so a failed Init does not block a later one.
    GameSettings::Init();
    EXPECT_EQ(GameSettings::Me().pushCommandsDelay, 3u);
    EXPECT_FLOAT_EQ(GameSettings::Meta().DragContainerScaleDelay(), 0.1f);
}

}  // namespace
}  // namespace vh
