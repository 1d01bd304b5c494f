/*
 * Ties a unit to one copy of the card prefab and passes the card's events on with this wrapper as
 * the argument. The constructor makes the card, the setters act on it, and Clear or Destroy
 * removes it. Once the card is gone, the setters do nothing and GetRect returns none.
 */
#include "school_screens/battle_view/team/unit_card_gui.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/prefabs.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/battle_view/cards/battle_unit_card_gui.h"

namespace vh::battle_view {

UnitCardGUI::UnitCardGUI(MetaUnitModelBase& unit, Node* parent, Handler clicked, Handler enter, Handler exit,
                         Handler drag)
    : _unit(&unit),
      _enter(std::move(enter)),
      _exit(std::move(exit)),
      _clicked(std::move(clicked)),
      _drag(std::move(drag)) {
    _gui = Ref<BattleUnitCardGUI>(Prefabs::CopyPrefab<BattleUnitCardGUI>(parent, "UnitCard", true));
    if (BattleUnitCardGUI* gui = _gui.Get()) {
        // The lambdas hold `this` and a reference to the handler, so they must be given the
        // members, not the constructor's moved-from parameters. Copying is deleted, and the object
        // has to outlive the card's callbacks. An empty handler becomes an empty function rather
        // than a wrapper that would call it.
        auto forward = [this](const Handler& handler) -> std::function<void()> {
            if (!handler) {
                return nullptr;
            }
            return [this, &handler] { handler(*this); };
        };
        gui->Init(unit, forward(_enter), forward(_exit), forward(_clicked), forward(_drag));
    }
}

UnitCardGUI& UnitCardGUI::SetActive(bool value, bool isBattle) {
    if (BattleUnitCardGUI* gui = _gui.Get()) {
        if (value) {
            gui->Open(isBattle);
        } else {
            gui->Close();
        }
    }
    return *this;
}

void UnitCardGUI::SetToggle(bool value) {
    if (BattleUnitCardGUI* gui = _gui.Get()) {
        gui->SetToggle(value);
    }
}

void UnitCardGUI::DisableToggle() {
    if (BattleUnitCardGUI* gui = _gui.Get()) {
        gui->SetActiveToggle(false);
    }
}

void UnitCardGUI::SetInteractable(bool value) {
    if (BattleUnitCardGUI* gui = _gui.Get()) {
        gui->SetInteractable(value);
    }
}

void UnitCardGUI::SetListener(std::function<void()> action) {
    BattleUnitCardGUI* gui = _gui.Get();
    BaseButton* button = gui != nullptr ? gui->Button() : nullptr;
    if (button == nullptr) {
        return;
    }
    // Added behind what the card already does on a click.
    button->SetListener([before = button->Listener, action = std::move(action)] {
        if (before) {
            before();
        }
        if (action) {
            action();
        }
    });
}

std::optional<UiRect> UnitCardGUI::GetRect() const {
    BattleUnitCardGUI* gui = _gui.Get();
    RectTransform* rect = gui != nullptr ? gui->GetNode().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        return std::nullopt;
    }
    return rect->ScreenRect();
}

// The card is cleared while its node still exists; Destroy then drops the reference, so a repeated
// call does nothing.
void UnitCardGUI::Clear() {
    if (BattleUnitCardGUI* gui = _gui.Get()) {
        gui->Clear();
    }
    Destroy();
}

void UnitCardGUI::Destroy() {
    if (BattleUnitCardGUI* gui = _gui.Get()) {
        gui->GetNode().Destroy();
    }
    _gui = nullptr;
}

}  // namespace vh::battle_view
