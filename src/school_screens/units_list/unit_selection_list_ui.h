#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "presentation/gui/base_window.h"

namespace vh {

class MetaUnitModel;
class RectTransform;
class UnitCardUI;

/// The unit picker: a pop-up list of the school's units beside a copy of the card that was pressed, from which a
/// caller (a mission's team slot) takes a unit. Its cards and the copy live from opening to closing.
class UnitSelectionListUI final : public ComponentOf<UnitSelectionListUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "UnitSelectionListUI";

    UnitSelectionListUI() = default;
    UnitSelectionListUI(const UnitSelectionListUI& other)
        : ComponentOf<UnitSelectionListUI, BaseWindow>(other),
          _noUnitsLabel(other._noUnitsLabel),
          _cloneParent(other._cloneParent),
          _pivot(other._pivot),
          _corner(other._corner),
          _list(other._list) {}

    void Init() override;
    UnitSelectionListUI& Open(Node& target, std::function<bool(const MetaUnitModel&)> filter = {});
    UnitSelectionListUI& DontCloseOnSelect();
    UnitSelectionListUI& SetCallback(std::function<void(MetaUnitModel&)> callback);
    UnitSelectionListUI& ForEach(const std::function<void(UnitCardUI&)>& action);
    void Close() override;

    [[nodiscard]] const std::vector<Ref<UnitCardUI>>& Cards() const { return _unitsCards; }
    [[nodiscard]] bool NoUnitsShown() const;
    [[nodiscard]] RectTransform* TargetCopy() const { return _clone.Get(); }

    // Authored in the template.
    Ref<Node> _noUnitsLabel;
    Ref<Node> _cloneParent;
    Ref<RectTransform> _pivot;
    Ref<RectTransform> _corner;
    /// Where the cards go; the card template's parent without one.
    Ref<Node> _list;
    VH_FIELDS_DERIVED(UnitSelectionListUI, BaseWindow, _noUnitsLabel, _cloneParent, _pivot, _corner, _list);

private:
    void InitTarget(Node& target);
    void DrawUnits(const std::function<bool(const MetaUnitModel&)>& filter);
    void OnCard(MetaUnitModel& unit);

    Ref<UnitCardUI> _cardTemplate;
    std::vector<Ref<UnitCardUI>> _unitsCards;
    bool _dontCloseOnSelect = false;
    Ref<RectTransform> _clone;
    std::function<void(MetaUnitModel&)> _selectedUnitCallback;
};

}  // namespace vh
