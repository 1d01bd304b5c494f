#pragma once

#include <memory>

#include "core/framework/model_base.h"

namespace vh {

class GameData;
class MetaModel;
class MetaUnitModel;
class UnitsContainerModel;
namespace battle {
struct PVPPlayerData;
}

/// Assaults on the school. Once unlocked, after a cooldown, a generated team attacks: two of its units walk in
/// from the entrance's spawn points to the assault spots, and tapping one opens the preview whose attack starts the
/// assault fight. The fight's end removes the attackers, counts the assault and moves the win rate, which scales
/// the next attackers' strength. The only component that runs in battle mode too, so a cooldown that runs out
/// there waits in one-second steps.
class AssaultComponent final : public ComponentBaseOf<MetaModel>, public IAlwaysUpdatedComponent {
public:
    /// How often a postponed assault asks again.
    static constexpr float RETRY_SECONDS = 1.0f;

    explicit AssaultComponent(MetaModel& model) : ComponentBaseOf(model) {}

    void Start() override;
    void Update(float deltaTime) override;

    /// Starts an assault: unless forced it waits while the school fights or runs its first tutorial. `isFirst`
    /// unlocks the mode and brings the attackers in from the farther spawn points.
    void Init(bool force, bool isFirst);
    /// Opens the assault's preview for the current opponent; its attack switches to the assault fight.
    void Preview();
    /// The end of an assault fight.
    void OnFinished(bool win);
    /// The assault fight is entered: the strength factor of this assault goes back into the school's temporary
    /// values, which another fight in between may have cleared.
    void RestoreStatsK();

    [[nodiscard]] float AssaultCooldown() const { return _assaultCooldown; }
    void SetAssaultCooldown(float seconds) { _assaultCooldown = seconds; }
    /// The running assault's strength factor; none between assaults.
    [[nodiscard]] float StatsK() const { return _statsK; }

    /// Moves the win rate: a rise always counts, a fall only while it stays above the floor.
    void ChangeWinRate(float delta);

private:
    std::shared_ptr<MetaUnitModel> SpawnAssaultMember(const battle::PVPPlayerData& player, int index, bool firstTime);

    float _assaultCooldown = 0.0f;
    float _statsK = 0.0f;
};

}  // namespace vh
