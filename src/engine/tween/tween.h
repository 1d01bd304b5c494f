#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/ref.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace vh {

class TweenClock;
class Tween;

enum class LoopType : uint8_t { Restart, Yoyo };

namespace detail {

/// What a tween moves. Begin runs once, when the tween first leaves its delay; Apply gets eased and plain progress.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual void Begin() {}
    virtual void Apply(float eased, float linear) = 0;
    /// The distance the value travels, read after Begin, for speed-based tweens.
    [[nodiscard]] virtual float Distance() const { return 0.0f; }
    /// Sequences drive their items by time rather than by an eased value.
    [[nodiscard]] virtual bool IsSequence() const { return false; }
    virtual void OnKill() {}
};

struct TweenState {
    std::unique_ptr<TweenDriver> driver;
    std::weak_ptr<const void> owner;
    const Owned* target = nullptr;

    float duration = 0.0f;         // seconds; for a speed-based tween, known once it has begun
    float speedOrDuration = 0.0f;  // as given: seconds, or units per second when speedBased
    float delay = 0.0f;
    // Sums of many frame steps drift in single precision: 60 steps of 1/60 s must reach a second.
    double delayElapsed = 0.0;
    double elapsed = 0.0;  // within the current loop
    int loops = 1;         // -1: for ever
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::optional<Curve> curve;
    bool speedBased = false;
    bool independent = false;  // runs on unscaled time
    bool paused = false;
    bool begun = false;
    bool complete = false;
    bool killed = false;
    std::function<void()> onComplete;
    TweenClock* clock = nullptr;  // null while an item of a sequence

    [[nodiscard]] bool OwnerAlive() const { return !owner.expired(); }
    [[nodiscard]] bool Active() const { return !complete && !killed && OwnerAlive(); }
    void Advance(float seconds);
    void Finish(bool callBack);
    void Rewind();
    /// Leaves the clock, to be driven by a sequence instead.
    void LeaveClock();
    [[nodiscard]] float TotalSeconds() const;

private:
    void BeginOnce();
    void ApplyLoop(float progress, int loopIndex);
    [[nodiscard]] float EndProgress() const;
};

}  // namespace detail

/// A running animation of a value, bound to an owner: it lapses, without completing, once the owner's life ends.
///
/// A Tween is a light handle; copies refer to the same animation, and dropping every handle does not stop it. A
/// new tween runs on the default clock (the frame's tween step, on scaled time) unless moved to another clock or
/// marked independent of the time scale. Settings return the handle so they chain:
///
///     Tween::Float(*this, 0.0f, 1.0f, 0.3f, [this](float a) { SetAlpha(a); }).SetEase(Ease::InCubic).SetDelay(0.1f);
class Tween final {
public:
    Tween() = default;

    // --- Value tweens ---------------------------------------------------------------------------------------------

    using FloatSetter = std::function<void(float)>;
    static Tween Float(const Owned& owner, float from, float to, float seconds, FloatSetter setter);
    static Tween Float(const Owned& owner, std::function<float()> getter, FloatSetter setter, float to, float seconds);
    static Tween Int(const Owned& owner, int from, int to, float seconds, std::function<void(int)> setter);
    static Tween Int(const Owned& owner, std::function<int()> getter, std::function<void(int)> setter, int to,
                     float seconds);
    static Tween Vec2(const Owned& owner, std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                      glm::vec2 to, float seconds);
    static Tween Vec3(const Owned& owner, std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                      glm::vec3 to, float seconds);
    /// Colours are RGBA in 0..1.
    static Tween Color(const Owned& owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                       glm::vec4 to, float seconds);
    static Tween Quat(const Owned& owner, std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                      glm::quat to, float seconds);
    /// A call after some seconds, and nothing else.
    static Tween Delay(const Owned& owner, float seconds, std::function<void()> call);
    /// A tween driven by a custom driver; the node tweens, punch and shake are built on it.
    static Tween Custom(const Owned& owner, std::unique_ptr<detail::TweenDriver> driver, float seconds);

    /// An empty sequence; fill it with Append, Join, Insert and the callbacks below.
    static Tween Sequence(const Owned& owner);

    // --- Settings -------------------------------------------------------------------------------------------------

    Tween& SetEase(Ease ease);
    /// Eases along a curve from (0,0) to (1,1) instead of a standard ease.
    Tween& SetEase(const Curve& curve);
    /// Seconds to wait before starting. May be changed while the tween waits: the new delay counts from the start.
    Tween& SetDelay(float seconds);
    /// Repeats; loops -1 repeats for ever. Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Reads the duration as a speed in units per second: the duration becomes the distance at start / speed.
    Tween& SetSpeedBased(bool speedBased = true);
    /// Runs on unscaled time, so the time scale neither slows nor stops it.
    Tween& SetIndependent(bool independent = true);
    /// Moves the tween to another clock, such as the manual one the application advances itself.
    Tween& SetClock(TweenClock& clock);
    Tween& OnComplete(std::function<void()> call);

    // --- Sequences ------------------------------------------------------------------------------------------------

    // An item's place is fixed from its delay, duration and loops when it is added, so set those first. Items leave
    // their clock and run only inside the sequence; sequences restart their loops (no yoyo).

    /// Adds a tween after everything already in the sequence.
    Tween& Append(Tween tween);
    /// Adds a tween that starts with the item appended last.
    Tween& Join(Tween tween);
    Tween& Insert(float at, Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> call);
    Tween& InsertCallback(float at, std::function<void()> call);

    // --- Control --------------------------------------------------------------------------------------------------

    /// Stops the tween where it is; no completion is called.
    void Kill();
    /// Jumps to the end value, then calls the completion once.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();

    /// Neither complete nor killed, and its owner lives.
    [[nodiscard]] bool IsActive() const;
    /// Active and not paused (also while it waits out its delay).
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    /// Seconds of the whole tween: delay plus every loop; -1 for endless loops.
    [[nodiscard]] float TotalSeconds() const;
    [[nodiscard]] float Delay() const;
    [[nodiscard]] bool Valid() const { return _state != nullptr; }
    /// Names the tween without keeping it: handles of one tween answer the same, and a callback may hold it
    /// without holding the tween that owns the callback.
    [[nodiscard]] const void* Id() const { return _state.get(); }

    // --- All tweens of a target -----------------------------------------------------------------------------------

    /// Kills every tween owned by target on every clock; with complete, completes them instead.
    static void KillAll(const Owned& target, bool complete = false);
    /// The active tweens owned by target.
    [[nodiscard]] static std::vector<Tween> AllOf(const Owned& target);

private:
    friend class TweenClock;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}
    static Tween Make(const Owned& owner, std::unique_ptr<detail::TweenDriver> driver, float seconds);
    detail::TweenState& SequenceState() const;

    std::shared_ptr<detail::TweenState> _state;
};

}  // namespace vh
