/*
 * Declares a projectile and the two components that dress it. `BattleProjectile` owns the flight
 * state, timer, tween and callbacks, and drives a `VFXSettings`, which in turn switches one
 * `PojectileVFX` on for the shooter's type or side. The members listed in `VH_FIELDS` hold the
 * authored setup, while those after it are runtime state that the copy constructor leaves at
 * defaults, apart from `_offsets`.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "core/enums/unit_enums.h"
#include "core/framework/timer.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "presentation/framework/base_behaviour.h"

namespace vh {
class ParticleEmitter;
}

namespace vh::battle {
class BattleUnitModel;
}

namespace vh::battle_view {

/// One look of the old projectile: its body's particles and its trail.
class PojectileVFX final : public ComponentOf<PojectileVFX, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "PojectileVFX";

    void SetActive(bool active);
    // Stops only the main emitters and leaves the node active, unlike `Disable()`, which switches
    // the whole node off.
    void DisableMain();
    void Disable() { SetActive(false); }

private:
    std::vector<Ref<ParticleEmitter>> _mains;
    std::vector<Ref<ParticleEmitter>> _tails;
    VH_FIELDS(PojectileVFX, _mains, _tails);
};

/// Switches the old projectile's look by the shooter's type.
class VFXSettings final : public ComponentOf<VFXSettings, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "VFXSettings";

    void EnableFX(UnitType unitType, bool enemy);
    void DisableMain();
    // Switches every look off and forgets the current one; `DisableMain()` keeps it remembered.
    void DisableAll();
    void OnDisable() override;
    void ApplySettings();

private:
    std::string _sortingLayer = "VFX";
    float _sizeFactor = 1.0f;
    glm::vec3 _position{0.0f};
    Ref<PojectileVFX> _bullyFX;
    Ref<PojectileVFX> _geekFX;
    Ref<PojectileVFX> _musslesFX;
    Ref<PojectileVFX> _enemyFX;
    VH_FIELDS(VFXSettings, _sortingLayer, _sizeFactor, _position, _bullyFX, _geekFX, _musslesFX, _enemyFX);

    // The look chosen by the last `EnableFX()`; null before the first launch and after
    // `DisableAll()`.
    Ref<PojectileVFX> _current;
};

/// The older projectile: an arc with a timed start, pooled by the projectile pool. Attacks in play use the
/// travelling effects instead, so nothing launches it.
class BattleProjectile final : public ComponentOf<BattleProjectile, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleProjectile";

    struct OffsetData {
        std::string Visual;
        float StartDelay = -1.0f;
        float Height = 1.5f;
        glm::vec2 Form{0.0f};
        glm::vec2 To{0.0f};
        bool UseCurve = false;
        Curve HeightCurve = Curve::Linear();
    };

    BattleProjectile() = default;
    /// A copy has the authored look and flight, and no listeners.
    BattleProjectile(const BattleProjectile& other)
        : ComponentOf<BattleProjectile, BaseBehaviour>(other),
          _mainProjectile(other._mainProjectile),
          _criticalVFX(other._criticalVFX),
          _heightCurve(other._heightCurve),
          _height(other._height),
          yOffsetFrom(other.yOffsetFrom),
          yOffsetTo(other.yOffsetTo),
          duration(other.duration),
          _vfxSettings(other._vfxSettings),
          _startDelay(other._startDelay),
          _offsets(other._offsets) {}

    /// A copy of the registered projectile template under the shared parent.
    static BattleProjectile* Create(UnitType unitType, Node& viewRoot);
    // Starts a flight after `_startDelay`. `source` is kept as a plain pointer and read when the
    // delay ends, so it must live at least that long. `onStart` runs as the flight begins, and
    // `onEnd` receives true on arrival.
    void Play(battle::BattleUnitModel& source, glm::vec3 from, glm::vec3 to, UnitType unitType,
              std::function<void()> onStart, std::function<void(bool)> onEnd, bool critical, bool isEnemy);
    // Launches at once with the callbacks stored last, and leaves activating the node and its
    // visuals to the caller.
    void Play(glm::vec3 from, glm::vec3 to);
    void Pause(bool value);
    void TogglePause();
    void UpdatePos(float height, const Curve& curve);
    void OnCompleted();
    void Disable();

    // Raised about half a second after `Disable()`, once the node is inactive. It is the signal
    // that the projectile is done, whereas `Ended` fires on arrival while the visuals are still
    // fading.
    Signal<BattleProjectile&> Disabled;
    Signal<> Started;
    Signal<bool> Ended;
    UnitType Type = UnitType::None;
    [[nodiscard]] float PlayedTime() const { return _playedTime; }

private:
    Ref<Node> _mainProjectile;
    Ref<Node> _criticalVFX;
    // Kept as text and parsed at each launch, so a changed value takes effect on the next flight,
    // not the current one.
    std::string _heightCurve = "Linear";
    // Multiplies the curve's value, so it is the peak lift only when the curve peaks at 1.
    float _height = 1.0f;
    // Added to the start point's y, as `yOffsetTo` is to the target's: a start at y 2 with an
    // offset of 0.5 launches from 2.5.
    float yOffsetFrom = 0.0f;
    float yOffsetTo = 0.0f;
    float duration = 1.0f;
    Ref<VFXSettings> _vfxSettings;
    float _startDelay = 0.0f;
    VH_FIELDS(BattleProjectile, _mainProjectile, _criticalVFX, _heightCurve, _height, yOffsetFrom, yOffsetTo, duration,
              _vfxSettings, _startDelay);

    std::vector<OffsetData> _offsets;
    float _playedTime = 0.0f;
    // The duration taken at launch, so that the arc's progress is measured against a fixed length
    // even if `duration` changes in flight.
    float _duration = 0.0f;
    Tween _tweener;
    // The point on the straight path, without the curve's lift; the node's own position has the
    // lift added.
    glm::vec3 _position{0.0f};
    // Not owned. It is set by the long `Play()` and read only when the start delay runs out.
    battle::BattleUnitModel* _unit = nullptr;
    std::shared_ptr<Timer> _startTimer;
    std::function<void()> _onStart;
    std::function<void(bool)> _onEnd;
};

}  // namespace vh::battle_view
