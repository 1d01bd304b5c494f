#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_clock.h"
#include "presentation/settings/options_events.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_type.h"
#include "support/game/app_fixture.h"

namespace vh {
namespace {

/// A source that records what it is asked to play.
class RecordingSource final : public SoundSource {
public:
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip) override { played.push_back(clip->Name()); }
    void Play(std::shared_ptr<AudioClip> clip, bool loop) override {
        clip_ = std::move(clip);
        looping = loop;
        if (clip_) {
            played.push_back(clip_->Name());
        }
    }
    void Stop() override { stopped = true; }
    void Continue() override {}
    void SetVolume(float value) override { volume = value; }
    [[nodiscard]] float Volume() const override { return volume; }
    void SetMute(bool value) override { mute = value; }
    [[nodiscard]] bool Mute() const override { return mute; }
    [[nodiscard]] const AudioClip* Clip() const override { return clip_.get(); }

    std::vector<std::string> played;
    std::shared_ptr<AudioClip> clip_;
    bool looping = false;
    bool stopped = false;
    bool mute = false;
    float volume = 1.0f;
};

class Sound : public test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        AppEventsProvider::Reset();
        TweenClock::ResetAll();
        TweenClock::Install(world);
        manager = &world.CreateRoot("Sound").AddComponent<SoundManager>();
        manager->SetSources(sound, music);
        PlayerSettings::Load();
        manager->Init();
    }
    void TearDown() override {
        TweenClock::ResetAll();
        AppEventsProvider::Reset();
        SoundManager::Reset();
        AppFixture::TearDown();
    }

    /// Runs frames of 1/10 s until `seconds` of the music have passed.
    void RunTo(double seconds) {
        while (elapsed + 1e-6 < seconds) {
            world.Tick(0.1);
            elapsed += 0.1;
        }
    }

    static std::shared_ptr<AudioClip> Clip(std::string name, double seconds) {
        return std::make_shared<AudioClip>(std::move(name), nullptr, seconds);
    }

    World world;
    std::shared_ptr<RecordingSource> sound = std::make_shared<RecordingSource>();
    std::shared_ptr<RecordingSource> music = std::make_shared<RecordingSource>();
    SoundManager* manager = nullptr;
    double elapsed = 0.0;
};

TEST_F(Sound, AButtonPressPlaysItsClipUnlessSoundsAreMutedOrSilent) {
    const auto click = Clip("click", 0.1);
    const auto press = [&] { AppEventsProvider::TriggerEvent(SoundEvents::PressedButton, {EventArg::Record(click)}); };

    press();
    EXPECT_EQ(sound->played, std::vector<std::string>{"click"});

    OptionsEvents::SoundMuteChanged(true);
    EXPECT_TRUE(sound->mute);
    press();
    OptionsEvents::SoundMuteChanged(false);
    OptionsEvents::SoundVolumeChanged(0.0f);
    EXPECT_EQ(sound->volume, 0.0f);
    press();
    EXPECT_EQ(sound->played.size(), 1u);

    OptionsEvents::SoundVolumeChanged(0.4f);  // takes effect at once
    press();
    EXPECT_EQ(sound->played.size(), 2u);

    // Value 0 of another enumeration is no button press; a press without a clip plays nothing.
    AppEventsProvider::TriggerEvent(MusicType::None, {EventArg::Record(click)});
    AppEventsProvider::TriggerEvent(SoundEvents::PressedButton, {std::string("click")});
    EXPECT_EQ(sound->played.size(), 2u);
}

TEST_F(Sound, MusicFadesOutToEndWithItsClipAndGetsItsVolumeBack) {
    OptionsEvents::MusicVolumeChanged(0.8f);
    manager->PlayMusic(Clip("school", 60.0), false, 10.0f);
    EXPECT_EQ(music->played, std::vector<std::string>{"school"});
    EXPECT_FALSE(music->looping);

    RunTo(49.9);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    RunTo(55.0);
    EXPECT_LT(music->volume, 0.8f);
    EXPECT_GT(music->volume, 0.0f);
    RunTo(59.9);
    EXPECT_LT(music->volume, 0.1f);
    RunTo(60.1);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);  // set back once the fade is over

    // A fade's callback runs with the volume at 0; the volume is restored right after it.
    float heard = -1.0f;
    manager->FadeMusic(1.0f, [&] { heard = music->volume; });
    RunTo(61.2);
    EXPECT_EQ(heard, 0.0f);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
}

TEST_F(Sound, ANewMusicCancelsThePreviousMusicsEndFade) {
    manager->PlayMusic(Clip("school", 60.0), false, 10.0f);
    RunTo(30.0);
    manager->PlayMusic(Clip("battle", 40.0), true, 0.0f);
    EXPECT_TRUE(music->looping);
    RunTo(58.0);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);  // the school's fade would have fallen on the battle from 50 s

    // A stop cancels it too, and so does a new music while the fade already runs.
    manager->PlayMusic(Clip("school", 20.0), false, 10.0f);
    RunTo(70.0);
    manager->StopMusic();
    RunTo(90.0);
    EXPECT_TRUE(music->stopped);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);

    manager->PlayMusic(Clip("school", 20.0), false, 10.0f);
    RunTo(105.0);  // halfway through the fade
    EXPECT_LT(music->volume, 1.0f);
    manager->PlayMusic(Clip("battle", 40.0), true, 0.0f);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    RunTo(120.0);
    EXPECT_FLOAT_EQ(music->volume, 1.0f);

    manager->PlayMusic(nullptr, false, 10.0f);  // no clip: the source is left without one
    EXPECT_EQ(music->Clip(), nullptr);
}

}  // namespace
}  // namespace vh
