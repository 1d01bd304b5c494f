#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio.h"
#include "support/engine/log_capture.h"
#include "support/engine/temp_folder.h"

namespace {

/// Writes a mono 16-bit WAV of silence lasting `seconds`.
std::string WriteWav(const vh::test::TempFolder& folder, const std::string& name, double seconds) {
    const uint32_t rate = 22050;
    const auto samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::string wav = "RIFF";
    auto put32 = [&](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    folder.Write(name + ".wav", wav);
    return folder.File(name + ".wav");
}

TEST(Audio, ClipsKnowTheirLengthAndOneShotsOverlap) {
    vh::test::TempFolder folder;
    vh::Audio audio;  // the tests run on the dummy driver: decoded and timed, not heard
    EXPECT_TRUE(audio.Silent());
    auto hit = audio.Load(WriteWav(folder, "hit", 0.5));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "hit");
    EXPECT_NEAR(hit->Length(), 0.5, 1e-3);

    audio.PlayOneShot(*hit);
    audio.PlayOneShot(*hit, 0.5f);
    EXPECT_EQ(audio.PlayingSounds(), 2);
    EXPECT_EQ(audio.TakeStarted(), (std::vector<std::string>{"hit", "hit"}));
    EXPECT_TRUE(audio.TakeStarted().empty());

    vh::test::LogCapture log;
    EXPECT_EQ(audio.Load(folder.File("none.wav")), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot read the sound"), std::string::npos);
}

TEST(Audio, MusicLoopsRestartsPausesStopsAndFades) {
    vh::test::TempFolder folder;
    vh::Audio audio;
    auto theme = audio.Load(WriteWav(folder, "theme", 1.0));
    auto jingle = audio.Load(WriteWav(folder, "jingle", 0.25));
    ASSERT_TRUE(theme && jingle);

    audio.PlayMusic(theme, true);
    audio.SetMusicVolume(0.8f);
    for (int i = 0; i < 120; ++i) {
        audio.Update(1.0f / 60);  // a looping piece outlasts its length
    }
    EXPECT_EQ(audio.Music().clip, "theme");
    EXPECT_TRUE(audio.Music().looping);
    EXPECT_FLOAT_EQ(audio.Music().volume, 0.8f);
    audio.PlayMusic(theme, true);  // a restart is a new start
    EXPECT_EQ(audio.TakeStarted(), (std::vector<std::string>{"theme", "theme"}));

    audio.PauseMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_TRUE(audio.Music().paused);
    audio.ResumeMusic();
    EXPECT_TRUE(audio.MusicPlaying());

    int faded = 0;
    audio.FadeMusic(0.0f, 1.0f, true, [&] { ++faded; });
    audio.Update(0.5f);
    EXPECT_NEAR(audio.Music().volume, 0.4f, 1e-6);
    EXPECT_EQ(audio.Music().clip, "theme");
    audio.Update(0.5f);
    EXPECT_EQ(audio.Music().clip, "");
    EXPECT_EQ(faded, 1);

    audio.SetMusicVolume(1.0f);
    audio.PlayMusic(jingle, false);  // once through, then silence
    audio.SetMusicMuted(true);
    EXPECT_TRUE(audio.MusicMuted());
    EXPECT_FLOAT_EQ(audio.Music().volume, 1.0f);  // muting keeps the volume for later
    audio.Update(0.2f);
    EXPECT_EQ(audio.Music().clip, "jingle");
    audio.Update(0.1f);
    EXPECT_EQ(audio.Music().clip, "");

    int interrupted = 0;
    audio.PlayMusic(theme, true);
    audio.FadeMusic(0.2f, 1.0f, false, [&] { ++interrupted; });
    audio.StopMusic();  // a stop ends the fade without its call
    audio.Update(2.0f);
    EXPECT_EQ(interrupted, 0);
}

TEST(Audio, TheMixerLoadsOnTheFirstSoundAndItsAbsenceOnlySilences) {
    vh::test::TempFolder folder;
    const std::string hit = WriteWav(folder, "hit", 0.5);
    vh::test::LogCapture log;
    {
        // Nothing is loaded or opened while no sound is asked for.
        vh::Audio audio("libvarnhold-no-such-mixer.so");
        EXPECT_FALSE(audio.Opened());
        audio.SetSoundsMuted(true);
        audio.SetMusicVolume(0.5f);
        EXPECT_TRUE(log.lines.empty());
        // The first sound finds no mixer: one error, and the game plays on with a silent clip of no length.
        auto clip = audio.Load(hit);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Chunk(), nullptr);
        audio.PlayOneShot(*clip);
        EXPECT_EQ(audio.TakeStarted(), (std::vector<std::string>{"hit"}));
        EXPECT_FALSE(audio.Opened());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("sound is not available"), std::string::npos);
    }
    {
        vh::Audio again("libvarnhold-no-such-mixer.so");
        EXPECT_NE(again.Load(hit), nullptr);
        EXPECT_EQ(log.lines.size(), 1u);  // a missing library is reported once a run
    }
    // The real mixer opens on its first sound and keeps what was set before.
    vh::Audio audio;
    audio.SetMusicVolume(0.25f);
    EXPECT_FALSE(audio.Opened());
    auto clip = audio.Load(hit);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(audio.Opened());
    EXPECT_NE(clip->Chunk(), nullptr);
    EXPECT_FLOAT_EQ(audio.Music().volume, 0.25f);
}

}  // namespace

TEST(Audio, ShippedSoundsAreOggVorbisAndDecodeWhole) {
    vh::Audio audio;
    int sounds = 0;
    vh::test::LogCapture log;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VH_SOURCE_DIR) / "assets/sounds")) {
        const auto path = entry.path();
        EXPECT_EQ(path.extension(), ".ogg") << path;
        std::ifstream in(path, std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::string(magic, 4), "OggS") << path;
        const auto clip = audio.Load(path.string());
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->Length(), 0.04) << path;
        if (path.stem() == "music_battle") {
            EXPECT_NEAR(clip->Length(), 27.43, 0.02);  // sixteen bars at 140 beats a minute, nothing cut
        }
        ++sounds;
    }
    EXPECT_EQ(sounds, 7);
    EXPECT_TRUE(log.lines.empty());
}
