#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace vh {
namespace {

constexpr int kMusicChannel = 0;  // reserved, so one-shots never take it
constexpr int kChannels = 24;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, double seconds)
    : _name(std::move(name)), _chunk(chunk), _seconds(seconds) {}

AudioClip::~AudioClip() {
    if (_chunk) {
        Mix_FreeChunk(_chunk);
    }
}

Audio::Audio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        // With no device at all, the dummy driver still lets us decode and time every sound, unheard.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 && SDL_AudioInit("dummy") != 0) {
            return;
        }
        _ownsSubsystem = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_AudioQuit();
        if (SDL_AudioInit("dummy") != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            return;
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    _silent = driver && std::string_view(driver) == "dummy";
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(1);
    _opened = true;
}

Audio::~Audio() {
    if (_world) {
        _world->RemoveSystem(_system);
    }
    _music.reset();
    if (_opened) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (_ownsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<AudioClip> Audio::Load(const std::string& file, std::string name) {
    if (name.empty()) {
        name = std::filesystem::path(file).stem().string();
    }
    if (!_opened) {
        // Nothing decodes without the mixer: a clip of no length stands in, so the game plays on and every sound it
        // starts is still recorded, only never heard. A missing file is still a fault.
        if (!std::filesystem::is_regular_file(file)) {
            Log::Error("cannot read the sound {}: no such file", file);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(name), nullptr, 0.0);
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Error("cannot read the sound {}: {}", file, Mix_GetError());
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return std::make_shared<AudioClip>(std::move(name), chunk, bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0);
}

void Audio::AttachTo(World& world) {
    if (_world) {
        _world->RemoveSystem(_system);
    }
    _world = &world;
    _system = world.AddSystem(FrameStep::Tweens, [this](const FrameTime& time) { Update(time.dt); });
}

void Audio::ServeClips(Assets& assets) {
    assets.SetLoader<AudioClip>([this](const std::string& file, const AssetManifest::Entry& entry) {
        return Load(file, std::filesystem::path(entry.path).filename().string());
    });
}

// --- One-shots ------------------------------------------------------------------------------------------------------

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
    _started.push_back(clip.Name());
    if (!_opened || !clip.Chunk()) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, clip.Chunk(), 0);
    if (channel >= 0) {
        Mix_Volume(channel, _soundsMuted ? 0 : MixerVolume(volume * _soundVolume));
    }
    // All channels busy: this sound is dropped, as a crowded mix would drown it anyway.
}

void Audio::SetSoundVolume(float volume) {
    _soundVolume = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::SetSoundsMuted(bool muted) {
    _soundsMuted = muted;
    if (_opened && muted) {
        for (int channel = 1; channel < kChannels; ++channel) {
            Mix_Volume(channel, 0);
        }
    }
}

int Audio::PlayingSounds() const {
    if (!_opened) {
        return 0;
    }
    int playing = 0;
    for (int channel = 1; channel < kChannels; ++channel) {
        playing += Mix_Playing(channel) ? 1 : 0;
    }
    return playing;
}

// --- Music ----------------------------------------------------------------------------------------------------------

void Audio::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop) {
    if (!clip) {
        return;
    }
    _fade.reset();
    _started.push_back(clip->Name());
    _music = std::move(clip);
    _musicLooping = loop;
    _musicPaused = false;
    _musicElapsed = 0.0;
    if (_opened && _music->Chunk()) {
        Mix_HaltChannel(kMusicChannel);
        Mix_PlayChannel(kMusicChannel, _music->Chunk(), loop ? -1 : 0);
        ApplyMusicVolume();
    }
}

void Audio::StopMusic() {
    _fade.reset();
    _music.reset();
    _musicPaused = false;
    if (_opened) {
        Mix_HaltChannel(kMusicChannel);
    }
}

void Audio::PauseMusic() {
    if (_music && !_musicPaused) {
        _musicPaused = true;
        if (_opened) {
            Mix_Pause(kMusicChannel);
        }
    }
}

void Audio::ResumeMusic() {
    if (_music && _musicPaused) {
        _musicPaused = false;
        if (_opened) {
            Mix_Resume(kMusicChannel);
        }
    }
}

void Audio::SetMusicVolume(float volume) {
    _fade.reset();
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void Audio::FadeMusic(float target, float seconds, bool stopAtEnd, std::function<void()> done) {
    _fade = std::make_unique<Fade>(
        Fade{_musicVolume, std::clamp(target, 0.0f, 1.0f), std::max(seconds, 0.0f), 0.0f, stopAtEnd, std::move(done)});
    Update(0.0f);  // a fade of no length lands at once
}

void Audio::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    ApplyMusicVolume();
}

void Audio::ApplyMusicVolume() const {
    if (_opened) {
        Mix_Volume(kMusicChannel, _musicMuted ? 0 : MixerVolume(_musicVolume));
    }
}

bool Audio::MusicPlaying() const {
    return _music != nullptr && !_musicPaused;
}

MusicState Audio::Music() const {
    MusicState state;
    if (_music) {
        state.clip = _music->Name();
        state.looping = _musicLooping;
        state.paused = _musicPaused;
    }
    state.volume = _musicVolume;
    return state;
}

void Audio::Update(float dt) {
    if (_music && !_musicPaused && !_musicLooping) {
        // A single play ends by itself; the record follows the clip's length, with or without a device.
        _musicElapsed += dt;
        if (_musicElapsed >= _music->Length()) {
            _music.reset();
        }
    }
    if (!_fade) {
        return;
    }
    _fade->elapsed += dt;
    const float t = _fade->seconds > 0.0f ? std::min(_fade->elapsed / _fade->seconds, 1.0f) : 1.0f;
    _musicVolume = _fade->from + (_fade->to - _fade->from) * t;
    ApplyMusicVolume();
    if (t < 1.0f) {
        return;
    }
    auto fade = std::move(_fade);
    if (fade->stopAtEnd) {
        const float volume = _musicVolume;
        StopMusic();
        _musicVolume = volume;
    }
    if (fade->done) {
        fade->done();
    }
}

}  // namespace vh
