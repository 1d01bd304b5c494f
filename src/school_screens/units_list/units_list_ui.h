#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "presentation/gui/base_window.h"

namespace vh {

class GameData;
class MetaModel;
class MetaUnitModel;
class UnitCardUI;
class UnitPrototype;

/// The students window: the school's own units, then the prototypes not owned yet with their shards, then empty
/// places up to a minimum count. A card opens the unit window; the cards are pooled and only redrawn.
class UnitsListUI final : public ComponentOf<UnitsListUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "UnitsListUI";

    UnitsListUI() = default;
    UnitsListUI(const UnitsListUI& other) : ComponentOf<UnitsListUI, BaseWindow>(other), _content(other._content) {}

    void Init() override;
    /// The list once it has been made, else none: a change in the school redraws a list that exists, and makes
    /// none.
    [[nodiscard]] static UnitsListUI* IfMade() { return _made.Get(); }
    void Open(MetaModel* meta);
    void Redraw();
    void Redraw(const UnitPrototype& prototype);
    void UpdateUnlockedUnits();
    void UpdateUnlockedUnit(MetaUnitModel& unit);
    void RedrawPossibleActionsCounts();

    [[nodiscard]] const std::vector<Ref<UnitCardUI>>& UnlockedCards() const { return _unlockedUnits; }
    [[nodiscard]] const std::vector<Ref<UnitCardUI>>& LockedCards() const { return _lockedUnits; }
    [[nodiscard]] const std::vector<Ref<UnitCardUI>>& UpcomingCards() const { return _upcomingUnits; }
    [[nodiscard]] std::size_t PooledCards() const { return _pool.size(); }
    [[nodiscard]] int MinCount() const { return _minCount; }
    void SetMinCount(int count) { _minCount = count; }

    // Authored in the template.
    Ref<Node> _content;
    VH_FIELDS_DERIVED(UnitsListUI, BaseWindow, _content);

private:
    std::vector<std::string> RedrawUnlockedUnits();
    void RedrawLockedUnits(const std::vector<std::string>& names);
    void RedrawUpcomingUnits();
    UnitCardUI& GetCard();
    void ReturnToPool(std::vector<Ref<UnitCardUI>>& cards);
    static void SortCards(std::vector<Ref<UnitCardUI>>& cards, std::size_t firstSibling);
    void OnUnlockedCard(MetaUnitModel& unit);
    void OnLockedCard(const UnitPrototype& prototype);

    static inline Ref<UnitsListUI> _made;
    int _minCount = 0;
    std::shared_ptr<GameData> _gameData;
    std::vector<Ref<UnitCardUI>> _unlockedUnits;
    std::vector<Ref<UnitCardUI>> _lockedUnits;
    std::vector<Ref<UnitCardUI>> _upcomingUnits;
    std::vector<Ref<UnitCardUI>> _pool;
};

}  // namespace vh
