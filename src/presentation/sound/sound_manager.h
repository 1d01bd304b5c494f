#pragma once

#include <functional>
#include <memory>

#include "core/events/event_args.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/framework/base_behaviour.h"
#include "presentation/sound/sound_source.h"

namespace vh {

class Audio;

/// The game's one sound player, on the school scene: a source for short sounds and one for music. It follows the
/// player's volume and mute options, plays a button's sound when the button announces its press, and plays music
/// with an optional fade-out timed to end with the clip.
class SoundManager final : public ComponentOf<SoundManager, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "SoundManager";

    /// The scene's sound player, or null before its scene is loaded.
    [[nodiscard]] static SoundManager* Me() { return _instance.Get(); }
    /// The mixer that the sources of every sound player made from now on play through; set by the application.
    /// Without one the player has no sources and stays silent.
    static void UseAudio(Audio* audio) { _audio = audio; }
    static void Reset();

    void Awake() override;
    void OnDestroy() override;

    /// Replaces both sources (tests give recording ones).
    void SetSources(std::shared_ptr<SoundSource> sound, std::shared_ptr<SoundSource> music);
    [[nodiscard]] SoundSource* SoundOutput() const { return _audioSourceSound.get(); }
    [[nodiscard]] SoundSource* MusicOutput() const { return _audioSourceMusic.get(); }

    /// The loader's action: applies the options and listens to their changes and to the application's events.
    void Init();
    /// Puts the player's volumes and mutes on the sources.
    void UpdateSettings();
    void OnAction(const EventValue& event, const EventArgs& arguments);

    /// Plays a clip once, over any sound still playing; nothing when sounds are muted, silent or have no source.
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    /// Plays music from its start. With `fadeLengths` above 0 the music fades out over that many seconds so that
    /// the fade ends with the clip. A new music or a stop cancels the previous music's pending end fade, so that it
    /// never falls on the next music.
    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, float fadeLengths);
    /// Takes the music's volume to 0 over `delay` seconds, runs `onComplete`, then sets the volume back to the
    /// player's music volume.
    void FadeMusic(float delay, std::function<void()> onComplete = {});
    void StopMusic();
    void Continue();

private:
    void FadeMusic(float delay, std::function<void()> onComplete, Tween* handle);
    void CancelEndFade();

    static inline Ref<SoundManager> _instance;
    static inline Audio* _audio = nullptr;

    std::shared_ptr<SoundSource> _audioSourceSound;
    std::shared_ptr<SoundSource> _audioSourceMusic;
    bool _subscribed = false;
    Tween _endFadeTimer;  // the wait until the current music's end fade
    Tween _endFade;       // that fade, once it runs
};

}  // namespace vh
