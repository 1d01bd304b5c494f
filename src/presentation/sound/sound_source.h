#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace vh {

/// One of the sound player's two outputs: the one-shot sounds or the music. The player sets volumes, mutes and
/// clips on it; the mixer stands behind it in the game, a recording stand-in in tests.
class SoundSource {
public:
    virtual ~SoundSource() = default;

    /// Plays a clip once over whatever else plays on this source.
    virtual void PlayOneShot(const std::shared_ptr<AudioClip>& clip) = 0;
    /// Makes `clip` the source's clip and plays it from its start; a null clip stops the source and leaves it
    /// without a clip.
    virtual void Play(std::shared_ptr<AudioClip> clip, bool loop) = 0;
    virtual void Stop() = 0;
    /// Starts the source's clip again.
    virtual void Continue() = 0;

    virtual void SetVolume(float volume) = 0;
    [[nodiscard]] virtual float Volume() const = 0;
    virtual void SetMute(bool mute) = 0;
    [[nodiscard]] virtual bool Mute() const = 0;
    /// False when the source is switched off and takes no sound at all.
    [[nodiscard]] virtual bool Enabled() const { return true; }
    [[nodiscard]] virtual const AudioClip* Clip() const = 0;
};

/// The mixer's one-shot group as a sound source.
class MixerSoundSource final : public SoundSource {
public:
    explicit MixerSoundSource(Audio& audio) : _audio(audio) {}

    void PlayOneShot(const std::shared_ptr<AudioClip>& clip) override;
    void Play(std::shared_ptr<AudioClip> clip, bool loop) override;
    void Stop() override {}
    void Continue() override;
    void SetVolume(float volume) override { _audio.SetSoundVolume(volume); }
    [[nodiscard]] float Volume() const override { return _audio.SoundVolume(); }
    void SetMute(bool mute) override { _audio.SetSoundsMuted(mute); }
    [[nodiscard]] bool Mute() const override { return _audio.SoundsMuted(); }
    [[nodiscard]] const AudioClip* Clip() const override { return _clip.get(); }

private:
    Audio& _audio;
    std::shared_ptr<AudioClip> _clip;
};

/// The mixer's music as a sound source.
class MixerMusicSource final : public SoundSource {
public:
    explicit MixerMusicSource(Audio& audio) : _audio(audio) {}

    void PlayOneShot(const std::shared_ptr<AudioClip>& clip) override;
    void Play(std::shared_ptr<AudioClip> clip, bool loop) override;
    void Stop() override { _audio.StopMusic(); }
    void Continue() override;
    void SetVolume(float volume) override;
    [[nodiscard]] float Volume() const override { return _volume; }
    void SetMute(bool mute) override { _audio.SetMusicMuted(mute); }
    [[nodiscard]] bool Mute() const override { return _audio.MusicMuted(); }
    [[nodiscard]] const AudioClip* Clip() const override { return _clip.get(); }

private:
    Audio& _audio;
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
};

}  // namespace vh
