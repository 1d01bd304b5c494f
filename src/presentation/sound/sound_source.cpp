#include "presentation/sound/sound_source.h"

namespace vh {

void MixerSoundSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (clip) {
        _audio.PlayOneShot(*clip);
    }
}

void MixerSoundSource::Play(std::shared_ptr<AudioClip> clip, bool /*loop*/) {
    _clip = std::move(clip);
    if (_clip) {
        _audio.PlayOneShot(*_clip);
    }
}

void MixerSoundSource::Continue() {
    if (_clip) {
        _audio.PlayOneShot(*_clip);
    }
}

void MixerMusicSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip) {
    // The music has one voice: a one-shot on it replaces the music, as a short piece of music would.
    Play(clip, false);
}

void MixerMusicSource::Play(std::shared_ptr<AudioClip> clip, bool loop) {
    _clip = std::move(clip);
    _loop = loop;
    if (!_clip) {
        _audio.StopMusic();
        return;
    }
    _audio.PlayMusic(_clip, loop);
}

void MixerMusicSource::Continue() {
    if (_clip) {
        _audio.PlayMusic(_clip, _loop);
    }
}

void MixerMusicSource::SetVolume(float volume) {
    _volume = volume;
    _audio.SetMusicVolume(volume);
}

}  // namespace vh
