#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/signal.h"
#include "school_model/units/units_container_model_base.h"

namespace vh {

class MetaUnitModel;

/// The school's units in play: the rules' container, plus the announcement of new units, putting loaded units back
/// in place and passing school-wide changes (room states, the halls view) on to every unit. The unit views hang on
/// the hooks below; without them the units play on alone.
class UnitsContainerModel final : public UnitsContainerModelBase {
public:
    Signal<MetaUnitModel&> UnitSpawned;
    /// The view of one unit: made, or dropped. The view layer fills these in.
    static inline std::function<void(MetaUnitModel& unit)> InitUnitView;
    static inline std::function<void(MetaUnitModel& unit)> DestroyUnitView;

    /// Listens to the rooms' state (once, however often it is started) and installs the reward filter.
    void Start() override;
    void End() override;
    [[nodiscard]] UnitPtr NewUnit() const override;
    [[nodiscard]] UnitPtr NewUnit(const UnitPrototype& prototype) const override;
    UnitPtr SpawnUnit(const UnitPrototype& prototype) override;
    bool RemoveUnit(const MetaUnitModelBase& unit) override;

    /// After the save is read: every unit back on its node, and any that found none next to the entrance doors.
    void FinishLoading();
    void RemoveUnitWithNullNode();
    [[nodiscard]] bool Loaded() const { return _loaded; }
    void UpdateUnitsViewStateByShowingHalls(std::optional<bool> showingHalls);
    void UpdateAnimationStates();
    void OnRoomStateChanged(RoomModelBase& room);

private:
    Connection _roomStateConnection;
    Connection _rootStateConnection;
    bool _loaded = false;
};

}  // namespace vh
