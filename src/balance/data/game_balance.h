#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "balance/battle/battle_balance.h"
#include "balance/building/building_balance.h"
#include "balance/global/global_balance.h"
#include "balance/items/items_balance.h"
#include "balance/quests/quests_balance.h"
#include "balance/quests/tutorial_balance.h"
#include "balance/units/units_balance.h"

namespace vh {

/// The whole balance: every section every rule reads its numbers from. One balance is current; the sections are
/// read-only once it is.
class GameBalance final {
public:
    static constexpr int NOTHING_ITEM_ID = 10000;

    int32_t _version = 0;
    std::shared_ptr<BuildingBalance> _building;
    std::shared_ptr<UnitsBalance> _units;
    std::shared_ptr<BattleBalance> _battle;
    std::shared_ptr<QuestsBalance> _quests;
    std::shared_ptr<GlobalBalance> _global;
    std::shared_ptr<TutorialBalance> _tutorial;
    std::shared_ptr<ItemsBalance> _items;

    /// An empty balance: version 0, no sections.
    GameBalance() = default;
    /// Reads a saved balance text. From a balance of a higher version only the version and the battle section are
    /// taken, and the battle section only when it is present and reads whole; otherwise a warning is logged and
    /// this balance keeps what it has. Text that is not JSON is logged as an error and changes nothing.
    GameBalance(std::string_view json, bool setAsCurrent);

    static const BattleBalance* Battle();
    static const UnitsBalance* Units();
    static const BuildingBalance* Building();
    static const QuestsBalance* Quests();
    static const GlobalBalance* Global();
    static const TutorialBalance* Tutorial();
    static const ItemsBalance* Items();
    static const GameBalance* Current() { return _current; }

    /// Takes the version and battle section of a balance of a higher version; false when there is none.
    bool CompareAndUpdateBalance(const GameBalance* other);
    void SetAsCurrent();
    /// Forgets the current balance (tests and a restart).
    static void ClearCurrent();
    /// The whole balance as JSON, every field under its own name. Only the version and the battle section are
    /// ever read back.
    [[nodiscard]] std::string ToJSON(bool indented) const;

private:
    static const GameBalance* _current;
};

}  // namespace vh
