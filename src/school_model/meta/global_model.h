#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/events/app_events_provider.h"
#include "core/framework/model_base.h"

namespace vh {

class MetaUnitModelBase;

/// What the school-experience model asks of the player's data.
class ISchoolProgress {
public:
    virtual ~ISchoolProgress() = default;
    /// Adds earned school experience and returns the new total.
    virtual int AddSchoolExp(int exp) = 0;
    virtual void SpendSchoolExp(int exp) = 0;
    [[nodiscard]] virtual int SchoolLevel() const = 0;
    virtual void IncreaseSchoolLevel() = 0;
    /// The experience the next school level requires.
    [[nodiscard]] virtual int NextLevelRequiredExp() const = 0;
    [[nodiscard]] virtual int MaxSchoolLevel() const = 0;
};

/// One line of the school-experience list: an event's name and the experience it earns.
struct SchoolExpAction {
    std::string Action;
    int Reward = 0;
};

/// Turns the bus's events into school experience and school levels.
class GlobalModel final : public ModelBase {
public:
    /// The school's own model: at start it takes the registered player data and the balance's school-experience list.
    GlobalModel() = default;
    /// A model over the given progress and experience list, which it keeps.
    GlobalModel(std::shared_ptr<ISchoolProgress> data, std::vector<SchoolExpAction> expActions);

    /// Starts the components, takes the player data and the experience list when none were handed in, fills the
    /// experience table and subscribes to the bus.
    void Start() override;

    /// The bus subscriber: grants the event's experience and raises the school level by at most one.
    void OnAction(const EventValue& type, const EventArgs& parameters);

    /// The experience an event earns: 0 for a completed hidden task and for events the list does not name.
    [[nodiscard]] int GetExpByAction(const EventValue& type, const EventArgs& parameters) const;

    /// The prestige a unit of that level earns when it is annihilated: ProfK times the level, halves to even.
    [[nodiscard]] static int AnnihilationPrestige(float profK, int unitLevel);

    /// A unit leaves the school for good through the portal: it is removed from the school, its prestige is
    /// earned and shown over the room it is in after the removal, and the line is logged.
    void AnnihilateUnit(MetaUnitModelBase& unit);

private:
    std::shared_ptr<ISchoolProgress> _data;
    std::vector<SchoolExpAction> _expActions;
    bool _handedIn = false;
    std::unordered_map<std::string, int> _expRewards;
};

}  // namespace vh
