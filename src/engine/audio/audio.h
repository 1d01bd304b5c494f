#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace vh {

class Assets;
class World;

/// A sound decoded whole, so that its length is known.
class AudioClip final {
public:
    static constexpr std::string_view kAssetClass = "AudioClip";

    AudioClip(std::string name, Mix_Chunk* chunk, double seconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] double Length() const { return _seconds; }
    [[nodiscard]] Mix_Chunk* Chunk() const { return _chunk; }

private:
    std::string _name;
    Mix_Chunk* _chunk;
    double _seconds;
};

/// What the music source is doing, as the driver's `audio` reports it.
struct MusicState {
    std::string clip;  ///< empty when no music plays
    bool looping = false;
    bool paused = false;
    float volume = 1.0f;
};

/// Sound through SDL_mixer: one-shots that overlap on a pool of channels, and one music source that loops,
/// restarts, stops, pauses and fades. Volumes and mutes apply to each group. Without an audio device it runs
/// silently: everything is decoded, timed and recorded the same, nothing is heard.
///
/// The mixer library (and the codec libraries it pulls in) is loaded, and the device opened, on the first sound
/// decoded, not when the program starts: the first frame never waits for sound. Without the library the game plays
/// on silently, as without a device.
///
/// Fades advance in Update with the frame's scaled seconds, so a fade is the same in a driven run as in play.
class Audio final {
public:
    static constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

    explicit Audio(std::string mixerLibrary = kMixerLibrary);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// True when there is no device and nothing is heard. Opens the mixer when nothing has yet.
    [[nodiscard]] bool Silent();
    /// True once the mixer is open, on a real or the dummy device.
    [[nodiscard]] bool Opened() const { return _opened; }

    /// Decodes a sound file (WAV, OGG); nullptr, with an error, when it cannot be read.
    [[nodiscard]] std::shared_ptr<AudioClip> Load(const std::string& file, std::string name = {});

    // --- One-shots ----------------------------------------------------------------------------------------------

    /// Starts a sound over whatever else plays.
    void PlayOneShot(const AudioClip& clip, float volume = 1.0f);
    void SetSoundVolume(float volume);
    [[nodiscard]] float SoundVolume() const { return _soundVolume; }
    void SetSoundsMuted(bool muted);
    [[nodiscard]] bool SoundsMuted() const { return _soundsMuted; }
    /// The one-shots heard now.
    [[nodiscard]] int PlayingSounds() const;

    // --- Music --------------------------------------------------------------------------------------------------

    /// Plays music from its start (also when the same clip plays already: a restart).
    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop);
    void StopMusic();
    void PauseMusic();
    /// Goes on from where a pause left it.
    void ResumeMusic();
    void SetMusicVolume(float volume);
    /// Moves the music's volume to `target` over scaled seconds; with `stopAtEnd` the music stops when it gets
    /// there (a fade-out). `done` follows, unless another fade or a stop came first.
    void FadeMusic(float target, float seconds, bool stopAtEnd = false, std::function<void()> done = {});
    void SetMusicMuted(bool muted);
    [[nodiscard]] bool MusicMuted() const { return _musicMuted; }
    [[nodiscard]] MusicState Music() const;
    [[nodiscard]] bool MusicPlaying() const;

    /// Advances fades; call once a frame with the scaled seconds.
    void Update(float dt);
    /// Runs Update in the world's tween step, beside the other scaled fades; the world outlives the audio.
    void AttachTo(World& world);
    /// Lets the assets read sound clips ("AudioClip" in the manifest) through this mixer.
    void ServeClips(Assets& assets);

    /// The sounds started (one-shots and music) since the last call, by clip name, in order.
    [[nodiscard]] std::vector<std::string> TakeStarted() { return std::exchange(_started, {}); }

private:
    /// Loads the mixer and opens the device the first time it is asked; true when sounds decode.
    bool Open();
    void ApplyMusicVolume() const;
    static void ChooseConverters();

    std::string _mixerLibrary;
    bool _tried = false;   // Open has run once, whatever it found
    bool _silent = true;   // nothing is heard: no device, or only the dummy one
    bool _opened = false;  // the mixer is open (on a real or the dummy device), so sounds decode
    bool _ownsSubsystem = false;
    float _soundVolume = 1.0f;
    bool _soundsMuted = false;

    std::shared_ptr<AudioClip> _music;
    bool _musicLooping = false;
    bool _musicPaused = false;
    double _musicElapsed = 0.0;  // silent runs time the music themselves
    float _musicVolume = 1.0f;
    bool _musicMuted = false;

    struct Fade {
        float from = 0.0f;
        float to = 0.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
        bool stopAtEnd = false;
        std::function<void()> done;
    };
    std::unique_ptr<Fade> _fade;

    std::vector<std::string> _started;
    World* _world = nullptr;
    int _system = 0;
};

}  // namespace vh
