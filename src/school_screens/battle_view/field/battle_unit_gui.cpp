/*
 * Drives the health and shield bars that hang over a fighter. `Init()` ties the overlay to one
 * unit, subscribes to its health, shield and battle-end signals, and sets the first health value;
 * from then on the signals do the work. Whether a bar should show and whether bars are allowed at
 * all are kept as separate flags, and a bar's node is active only when both hold. `Clear()` cuts
 * the subscriptions and forgets the unit.
 */
#include "school_screens/battle_view/field/battle_unit_gui.h"

#include "battle/battle_fighter.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/battle_view/field/battle_area_view.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(ProgressBarGUI);
VH_REGISTER_COMPONENT(BattleUnitGUI);
VH_REGISTER_COMPONENT(BattleGUI);

// A bar.

void ProgressBarGUI::SetBarValue(float value) {
    // The value is set before the caption is built, so `StringValue()` is read after the change.
    SetValue(value);
    if (_text) {
        _text->SetText(StringValue());
    }
}

void ProgressBarGUI::SetUnit(battle::BattleUnitModel* unit) {
    if (unit == nullptr) {
        return;
    }
    _unit = unit;
    // The side colour is applied only when `_changeColor` is off. The alpha is always 1, whatever
    // the colour fields hold.
    if (!_changeColor && _image) {
        _image->SetColor(Color{unit->IsAi ? _enemies.r : _firend.r, unit->IsAi ? _enemies.g : _firend.g,
                               unit->IsAi ? _enemies.b : _firend.b, 1.0f});
    }
}

// A fighter's bars.

void BattleUnitGUI::Init(battle::BattleUnitModel& unit, BattleUnitView::Direction direction) {
    WorldSpaceGUI::Init();
    // The bars are seen through the field's camera, not the school's.
    if (Canvas* canvas = GetCanvas()) {
        BattleAreaView* area = BattleAreaView::Current();
        canvas->SetCamera(area != nullptr ? area->GetCamera() : nullptr);
    }
    // Overlays not facing right are turned half a circle around y.
    if (direction != BattleUnitView::Direction::Right) {
        GetNode().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    Open();  // the overlay stays open with its fighter; the bars show and hide themselves
    _unit = &unit;
    _connections.push_back(battle::BattleModel::OnEnd().Connect(*this, [this] { OnBattleEnd(); }));
    if (ProgressBarGUI* health = _hpProgressBar.Get()) {
        health->GetNode().SetActive(false);
        health->SetUnit(&unit);
        // Only a `SchoolFighter` with a unit behind it reports health changes here; for other
        // fighters the bar gets just the first value set below.
        if (const auto* fighter = dynamic_cast<const battle::SchoolFighter*>(unit.MetaUnit.get());
            fighter != nullptr && fighter->Unit() != nullptr) {
            _connections.push_back(fighter->Unit()->HealthChanged.Connect(
                *this, [this](float current, float max) { MetaUnitOnHealthChanged(current, max); }));
        }
    }
    if (ProgressBarGUI* shield = _shieldProgressBar.Get()) {
        if (_hpProgressBar) {
            // The shield bar is placed relative to the health bar: with the default offset, a
            // health bar at y 100 puts it at y 60.
            shield->GetNode().SetLocalPosition(_hpProgressBar->GetNode().LocalPosition() + _shieldOffset);
        }
        shield->GetNode().SetActive(false);
        _connections.push_back(
            unit.ShieldChanged.Connect(*this, [this](float current, float max) { MetaUnitOnShieldChanged(current, max); }));
        _connections.push_back(unit.ShieldActive.Connect(*this, [this](bool active) { UnitOnShieldActive(active); }));
    }
    // Must come after `_unit` is set, because the handler returns early without a unit.
    MetaUnitOnHealthChanged(unit.MetaUnit->Health(), unit.MetaUnit->MaxHealth());
}

void BattleUnitGUI::SetBarsVisible(bool visible) {
    // `_hpShown` and `_shieldShown` are left alone, so making the bars visible again brings back
    // just those that were due, including changes that came in while hidden.
    _barsVisible = visible;
    if (_hpProgressBar) {
        _hpProgressBar->GetNode().SetActive(visible && _hpShown);
    }
    if (_shieldProgressBar) {
        _shieldProgressBar->GetNode().SetActive(visible && _shieldShown);
    }
}

void BattleUnitGUI::MetaUnitOnHealthChanged(float current, float max) {
    (void)current;
    (void)max;
    if (_unit == nullptr || !_hpProgressBar) {
        return;
    }
    // The share is read from the unit and the signal's numbers are ignored. A share of 0.4 shows
    // the bar, while 1.0 or 0 hides it.
    const float value = _unit->CurrentHealth();
    _hpProgressBar->SetBarValue(value);
    // Hidden at full health and once knocked out.
    _hpShown = value > 0.0f && value < 1.0f;
    _hpProgressBar->GetNode().SetActive(_barsVisible && _hpShown);
}

void BattleUnitGUI::UnitOnShieldActive(bool active) {
    if (!_shieldProgressBar) {
        return;
    }
    _shieldShown = active;
    if (active) {
        // A newly raised shield starts as a full bar until a change reports its real share.
        _shieldProgressBar->SetBarValue(1.0f);
    }
    _shieldProgressBar->GetNode().SetActive(_barsVisible && _shieldShown);
}

void BattleUnitGUI::MetaUnitOnShieldChanged(float current, float max) {
    if (!_shieldProgressBar) {
        return;
    }
    _shieldShown = current > 0.0f;
    // With 30 left of 120 the bar shows 0.25. A maximum of zero skips the division and leaves the
    // last value in place.
    if (_shieldShown && max > 0.0f) {
        _shieldProgressBar->SetBarValue(current / max);
    }
    _shieldProgressBar->GetNode().SetActive(_barsVisible && _shieldShown);
}

void BattleUnitGUI::OnBattleEnd() {
    // Resetting the flag, not just the node, keeps a later `SetBarsVisible(true)` from bringing
    // the health bar back.
    _hpShown = false;
    if (_hpProgressBar) {
        _hpProgressBar->GetNode().SetActive(false);
    }
}

void BattleUnitGUI::Clear() {
    // The handlers capture this overlay, so they are cut before it goes away; `OnDestroy()` comes
    // through here too.
    for (Connection& connection : _connections) {
        connection.Disconnect();
    }
    _connections.clear();
    _unit = nullptr;
}

}  // namespace vh::battle_view
