#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "engine/assets/assets.h"
#include "base/logging/log.h"
#include "engine/platform/library_symbols.h"
#include "engine/scene/world.h"

namespace vh {
namespace {

constexpr int kMusicChannel = 0;  // reserved, so one-shots never take it
constexpr int kChannels = 24;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The mixer functions the audio calls, looked up when the first sound is decoded: the mixer's codec libraries
/// (MIDI synthesis with its GLib chain, trackers, FLAC, MP3, Opus, Vorbis) cost the first frame a good ten
/// milliseconds of mapping and relocation for sounds that are first needed much later.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ReserveChannels) reserveChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
};

/// The table of the last library loaded; a clip's chunk exists only when it was, and the library stays loaded.
const Mixer* gMixer = nullptr;

/// Loads a mixer library once per process and keeps it loaded (its chunks may outlive any one Audio). A library
/// that cannot be loaded is remembered too, so its error is reported once.
const Mixer* LoadMixer(const std::string& soname) {
    struct Loaded {
        std::unique_ptr<Mixer> mixer;
    };
    static std::mutex mutex;
    static std::map<std::string, Loaded> loaded;
    std::lock_guard lock(mutex);
    auto [it, added] = loaded.try_emplace(soname);
    if (added) {
        std::string error;
        // Lazily bound: the chain's functions are linked when first called, as a program's own libraries are,
        // rather than all of them in the frame that decodes the first sound.
        if (void* handle = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
            auto mixer = std::make_unique<Mixer>();
            std::string missing;
            BindSymbol(handle, "Mix_OpenAudio", mixer->openAudio, missing);
            BindSymbol(handle, "Mix_CloseAudio", mixer->closeAudio, missing);
            BindSymbol(handle, "Mix_QuerySpec", mixer->querySpec, missing);
            BindSymbol(handle, "Mix_AllocateChannels", mixer->allocateChannels, missing);
            BindSymbol(handle, "Mix_ReserveChannels", mixer->reserveChannels, missing);
            BindSymbol(handle, "Mix_LoadWAV", mixer->loadWav, missing);
            BindSymbol(handle, "Mix_FreeChunk", mixer->freeChunk, missing);
            BindSymbol(handle, "Mix_PlayChannel", mixer->playChannel, missing);
            BindSymbol(handle, "Mix_HaltChannel", mixer->haltChannel, missing);
            BindSymbol(handle, "Mix_Volume", mixer->volume, missing);
            BindSymbol(handle, "Mix_Playing", mixer->playing, missing);
            BindSymbol(handle, "Mix_Pause", mixer->pause, missing);
            BindSymbol(handle, "Mix_Resume", mixer->resume, missing);
            if (missing.empty()) {
                it->second.mixer = std::move(mixer);
            } else {
                error = fmt::format("no {} in {}", missing, soname);
            }
        } else {
            const char* why = dlerror();
            error = fmt::format("cannot load {} ({})", soname, why ? why : "unknown");
        }
        if (!error.empty()) {
            Log::Error("sound is not available: {}", error);
        }
    }
    return it->second.mixer.get();
}

/// libasound's error handler, as its header declares it; the library is never included or linked here.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// SDL's ALSA backend loads libasound at run time, and on a machine without a sound card every probe of a device
/// writes its own "ALSA lib ... cannot find card" line to the terminal before SDL gives up on it. Loading the
/// same library first and quieting its error handler silences that copy, which SDL's load then shares: the game
/// says once, in its own log, that it plays silently. The handle is kept, so the handler outlives SDL's use.
void QuietAlsaErrors() {
    static const bool quieted = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) {
            return false;  // no ALSA, so nothing of it will print
        }
        using SetHandler = int (*)(AlsaErrorHandler);
        auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(&IgnoreAlsaError) == 0;
    }();
    (void)quieted;
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, double seconds)
    : _name(std::move(name)), _chunk(chunk), _seconds(seconds) {}

AudioClip::~AudioClip() {
    if (_chunk && gMixer) {
        gMixer->freeChunk(_chunk);
    }
}

Audio::Audio(std::string mixerLibrary) : _mixerLibrary(std::move(mixerLibrary)) {
    // SDL's own audio starts here, before the window and the workers that decode pictures, as it always has; only
    // the mixer library and its device wait for the first sound.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        QuietAlsaErrors();
        // With no device at all, the dummy driver still lets us decode and time every sound, unheard.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 && SDL_AudioInit("dummy") != 0) {
            _tried = true;  // nothing will ever decode
            return;
        }
        _ownsSubsystem = true;
    }
    ChooseConverters();
}

void Audio::ChooseConverters() {
    // SDL picks its sample converters on the first conversion it builds, without a lock. Building one here, on
    // this thread and before any device thread or decoder runs, settles them; otherwise a sound decoded while a
    // device opens can find no converter and fail to load.
    SDL_AudioCVT probe;
    SDL_BuildAudioCVT(&probe, AUDIO_S16SYS, 2, 22050, AUDIO_F32SYS, 2, 44100);
}

bool Audio::Open() {
    if (_tried) {
        return _opened;
    }
    _tried = true;
    const Mixer* mixer = LoadMixer(_mixerLibrary);
    if (!mixer) {
        return false;
    }
    gMixer = mixer;
    if (mixer->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_AudioQuit();
        const std::string why = SDL_GetError();
        if (SDL_AudioInit("dummy") != 0 || mixer->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            return false;
        }
        Log::Info("no sound device ({}): playing silently", why);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    _silent = driver && std::string_view(driver) == "dummy";
    mixer->allocateChannels(kChannels);
    mixer->reserveChannels(1);
    _opened = true;
    // What was set before the device opened applies from its first sound on.
    if (_soundsMuted) {
        SetSoundsMuted(true);
    }
    ApplyMusicVolume();
    return true;
}

bool Audio::Silent() {
    Open();
    return _silent;
}

Audio::~Audio() {
    if (_world) {
        _world->RemoveSystem(_system);
    }
    _music.reset();
    if (_opened) {
        gMixer->haltChannel(-1);
        gMixer->closeAudio();
    }
    if (_ownsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::shared_ptr<AudioClip> Audio::Load(const std::string& file, std::string name) {
    if (name.empty()) {
        name = std::filesystem::path(file).stem().string();
    }
    if (!Open()) {
        // Nothing decodes without the mixer: a clip of no length stands in, so the game plays on and every sound it
        // starts is still recorded, only never heard. A missing file is still a fault.
        if (!std::filesystem::is_regular_file(file)) {
            Log::Error("cannot read the sound {}: no such file", file);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(name), nullptr, 0.0);
    }
    Mix_Chunk* chunk = gMixer->loadWav(file.c_str());
    if (!chunk) {
        Log::Error("cannot read the sound {}: {}", file, SDL_GetError());
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    gMixer->querySpec(&frequency, &format, &channels);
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
    const int channel = gMixer->playChannel(-1, clip.Chunk(), 0);
    if (channel >= 0) {
        gMixer->volume(channel, _soundsMuted ? 0 : MixerVolume(volume * _soundVolume));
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
            gMixer->volume(channel, 0);
        }
    }
}

int Audio::PlayingSounds() const {
    if (!_opened) {
        return 0;
    }
    int playing = 0;
    for (int channel = 1; channel < kChannels; ++channel) {
        playing += gMixer->playing(channel) ? 1 : 0;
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
        gMixer->haltChannel(kMusicChannel);
        gMixer->playChannel(kMusicChannel, _music->Chunk(), loop ? -1 : 0);
        ApplyMusicVolume();
    }
}

void Audio::StopMusic() {
    _fade.reset();
    _music.reset();
    _musicPaused = false;
    if (_opened) {
        gMixer->haltChannel(kMusicChannel);
    }
}

void Audio::PauseMusic() {
    if (_music && !_musicPaused) {
        _musicPaused = true;
        if (_opened) {
            gMixer->pause(kMusicChannel);
        }
    }
}

void Audio::ResumeMusic() {
    if (_music && _musicPaused) {
        _musicPaused = false;
        if (_opened) {
            gMixer->resume(kMusicChannel);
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
        gMixer->volume(kMusicChannel, _musicMuted ? 0 : MixerVolume(_musicVolume));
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
