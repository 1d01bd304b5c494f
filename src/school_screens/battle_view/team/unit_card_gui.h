#pragma once

#include <functional>
#include <memory>

#include "base/ref.h"
#include <optional>

#include "engine/ui/ui_rect.h"

namespace vh {
class MetaUnitModelBase;
class Node;
}  // namespace vh

namespace vh::battle_view {

class BattleUnitCardGUI;

/// One card of team building's list: the unit and the card made for it, forwarding the card's taps.
class UnitCardGUI final {
public:
    using Handler = std::function<void(UnitCardGUI&)>;

    /// Makes the card under `parent`; each handler only when given.
    UnitCardGUI(MetaUnitModelBase& unit, Node* parent, Handler clicked, Handler enter, Handler exit, Handler drag);
    UnitCardGUI(const UnitCardGUI&) = delete;
    UnitCardGUI& operator=(const UnitCardGUI&) = delete;

    UnitCardGUI& SetActive(bool value, bool isBattle);
    void SetToggle(bool value);
    void DisableToggle();
    void SetInteractable(bool value);
    void SetListener(std::function<void()> action);
    /// The card's rectangle on the screen; none without a card.
    [[nodiscard]] std::optional<UiRect> GetRect() const;
    /// Lets go of the unit and removes the card.
    void Clear();
    void Destroy();

    [[nodiscard]] MetaUnitModelBase* Unit() const { return _unit.Get(); }
    [[nodiscard]] BattleUnitCardGUI* Gui() const { return _gui.Get(); }

private:
    Ref<MetaUnitModelBase> _unit;
    Ref<BattleUnitCardGUI> _gui;
    Handler _enter;
    Handler _exit;
    Handler _clicked;
    Handler _drag;
};

}  // namespace vh::battle_view
