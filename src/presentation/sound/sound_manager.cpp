/*
 * Plays one-shot sounds and music through two sources and keeps their mute and volume in line with
 * PlayerSettings. Init applies the options, then listens for their changes and for app events,
 * where a pressed button plays the clip in its arguments. Music can fade out before its end:
 * PlayMusic starts a delay, the delay starts a fade, and CancelEndFade drops whichever is pending
 * before new music or a stop.
 */
#include "presentation/sound/sound_manager.h"

#include <algorithm>

#include "base/static_reset.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_clock.h"
#include "presentation/settings/player_settings.h"

namespace vh {

VH_REGISTER_COMPONENT(SoundManager);

void SoundManager::Reset() {
    _instance = Ref<SoundManager>();
    _audio = nullptr;
}

void SoundManager::Awake() {
    _instance = Ref<SoundManager>(this);
    // Sources already given through SetSources are kept; the mixer ones are built only when there
    // is no sound source yet.
    if (!_audioSourceSound && _audio) {
        _audioSourceSound = std::make_shared<MixerSoundSource>(*_audio);
        _audioSourceMusic = std::make_shared<MixerMusicSource>(*_audio);
    }
}

void SoundManager::OnDestroy() {
    // The timer and fade callbacks capture this object, so they must not outlive it.
    Tween::KillAll(*this);
}

void SoundManager::SetSources(std::shared_ptr<SoundSource> sound, std::shared_ptr<SoundSource> music) {
    _audioSourceSound = std::move(sound);
    _audioSourceMusic = std::move(music);
}

void SoundManager::Init() {
    UpdateSettings();
    // Settings are applied at every call but the subscriptions are made once; a second set would
    // play each button's clip twice.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    PlayerSettings::SoundSettingsChanged.Connect(*this, [this] { UpdateSettings(); });
    AppEventsProvider::Action().Connect(
        *this, [this](const EventValue& event, const EventArgs& arguments) { OnAction(event, arguments); });
}

void SoundManager::UpdateSettings() {
    const PlayerSettings& options = PlayerSettings::Instance();
    if (SoundSource* music = _audioSourceMusic.get()) {
        music->SetMute(options.IsMuteMusic());
        music->SetVolume(options.VolumeMusic());
    }
    if (SoundSource* sound = _audioSourceSound.get()) {
        sound->SetMute(options.IsMuteSound());
        sound->SetVolume(options.VolumeSound());
    }
}

void SoundManager::OnAction(const EventValue& event, const EventArgs& arguments) {
    if (!event.Is(SoundEvents::PressedButton)) {
        return;
    }
    std::shared_ptr<AudioClip> clip;
    // Without arguments, or with a first one of another type, the clip stays empty and PlaySound
    // plays nothing.
    if (!arguments.empty()) {
        if (const auto* given = arguments.front().RecordAs<std::shared_ptr<AudioClip>>()) {
            clip = *given;
        }
    }
    PlaySound(clip);
}

void SoundManager::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    SoundSource* sound = _audioSourceSound.get();
    if (PlayerSettings::Instance().IsMuteSound() || !sound || !sound->Enabled() || sound->Volume() <= 0.0f) {
        return;
    }
    if (clip) {
        sound->PlayOneShot(clip);
    }
}

void SoundManager::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, float fadeLengths) {
    // Comes first so that the previous track's pending fade cannot lower the new one.
    CancelEndFade();
    SoundSource* music = _audioSourceMusic.get();
    if (!music) {
        return;
    }
    if (!clip) {
        music->Play(nullptr, false);
        return;
    }
    music->Play(clip, loop);
    if (fadeLengths > 0.0f) {
        // A clip of length 60 with a fade of 3 waits 57. A clip of length 2 would give -1, which
        // is raised to 0, so its fade starts at once.
        const float wait = std::max(0.0f, static_cast<float>(clip->Length()) - fadeLengths);
        // The music plays in real time, so its timer does too, whatever the game's time scale.
        _endFadeTimer = Tween::Delay(*this, wait,
                                     [this, fadeLengths] {
                                         _endFadeTimer = Tween();
                                         FadeMusic(fadeLengths, {}, &_endFade);
                                     })
                            .SetIndependent(true)
                            .SetClock(TweenClock::Default());
    }
}

void SoundManager::FadeMusic(float delay, std::function<void()> onComplete) {
    FadeMusic(delay, std::move(onComplete), nullptr);
}

void SoundManager::FadeMusic(float delay, std::function<void()> onComplete, Tween* handle) {
    // The tween's getter and setter share ownership of this source, so it stays alive even if
    // SetSources replaces it during the fade.
    std::shared_ptr<SoundSource> music = _audioSourceMusic;
    if (!music) {
        return;
    }
    auto restore = [this, onComplete = std::move(onComplete), handle] {
        if (handle) {
            *handle = Tween();
        }
        // The callback runs while the volume is still at 0, so it can change or stop the track
        // unheard. The player's volume is put back afterwards, because PlayMusic does not set it
        // and the next track would stay silent.
        if (onComplete) {
            onComplete();
        }
        if (SoundSource* source = _audioSourceMusic.get()) {
            source->SetVolume(PlayerSettings::Instance().VolumeMusic());
        }
    };
    Tween fade = Tween::Float(
                     *this, [music] { return music->Volume(); }, [music](float volume) { music->SetVolume(volume); },
                     0.0f, delay)
                     .SetIndependent(true)
                     .SetClock(TweenClock::Default())
                     .OnComplete(std::move(restore));
    if (handle) {
        *handle = fade;
    }
}

void SoundManager::CancelEndFade() {
    if (_endFadeTimer.Valid()) {
        _endFadeTimer.Kill();
        _endFadeTimer = Tween();
    }
    if (_endFade.Valid()) {
        _endFade.Kill();
        _endFade = Tween();
        // A fade killed half-way leaves the volume lowered, say at 0.4 of 0.8, so the player's
        // setting is restored here. A timer that has not fired has not touched the volume and
        // needs no such step.
        if (SoundSource* music = _audioSourceMusic.get()) {
            music->SetVolume(PlayerSettings::Instance().VolumeMusic());
        }
    }
}

void SoundManager::StopMusic() {
    CancelEndFade();
    if (SoundSource* music = _audioSourceMusic.get()) {
        music->Stop();
    }
}

void SoundManager::Continue() {
    if (SoundSource* music = _audioSourceMusic.get()) {
        music->Continue();
    }
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { SoundManager::Reset(); });

}  // namespace

}  // namespace vh
