/*
 * Binds a team-building card to one unit and keeps its widgets in step with it. Init comes first:
 * it drops the previous unit, wires the button, draws the fixed parts and subscribes to the unit's
 * health. Open then draws what can change between showings, the power figure and the in-team
 * toggle. Clear ends the subscription and forgets the unit, after which the unit-dependent updates
 * do nothing.
 */
#include "school_screens/battle_view/cards/battle_unit_card_gui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleUnitCardGUI);

// Copies the widget references but neither the unit nor the health connection, so a copied card is
// bound to no unit until its own Init.
BattleUnitCardGUI::BattleUnitCardGUI(const BattleUnitCardGUI& other)
    : ComponentOf<BattleUnitCardGUI, BaseGUIBehaviour>(other),
      _background(other._background),
      _unitIcon(other._unitIcon),
      _roleIcon(other._roleIcon),
      _type(other._type),
      _level(other._level),
      _name(other._name),
      _skillReady(other._skillReady),
      _uiProgressView(other._uiProgressView),
      _hpSlider(other._hpSlider),
      _inTeam(other._inTeam),
      _baseButton(other._baseButton) {}

BattleUnitCardGUI& BattleUnitCardGUI::Init(MetaUnitModelBase& unit, Action onEnter, Action onExit, Action onClicked,
                                           Action onDrag) {
    // A card may be reused for another unit, so the old health connection has to go before a new
    // one is made.
    Clear();
    _unit = Ref<MetaUnitModelBase>(&unit);
    // Falls back to a button among the children when the field was left empty.
    if (_baseButton.Get() == nullptr) {
        _baseButton = Ref<BaseButton>(GetNode().GetComponentInChildren<BaseButton>(true));
    }
    if (BaseButton* button = _baseButton.Get()) {
        button->OnEnter = std::move(onEnter);
        button->OnExit = std::move(onExit);
        // The drag action is tied to the press, so it runs as soon as the button goes down.
        button->OnDown = std::move(onDrag);
        button->SetListener(std::move(onClicked));
    }
    // Null for a unit of another kind; the card then leaves its icon as it was and shows the plain
    // name instead of the localized one.
    const auto* schoolUnit = dynamic_cast<const MetaUnitModel*>(&unit);
    if (UiImage* icon = _unitIcon.Get(); icon != nullptr && schoolUnit != nullptr && GameResources::IsLoaded()) {
        if (const SpriteHandle avatar = presentation::AvatarsManager::Get(schoolUnit->ToAvatarUnit(), true)) {
            icon->SetSprite(avatar);
        }
    }
    if (Label* name = _name.Get()) {
        name->SetText(schoolUnit != nullptr ? schoolUnit->LocalizedName() : unit.Name());
    }
    if (Label* type = _type.Get()) {
        type->SetText(Localization::Localized(unit.UnitType));
    }
    if (UiImage* background = _background.Get(); background != nullptr && GameResources::IsLoaded()) {
        background->SetSprite(GameResources::Me().GetUnitBackground(unit.UnitType));
    }
    if (const auto* prototype = unit.Prototype()) {
        UnitCardUI::DrawRole(_roleIcon.Get(), *prototype);
    } else if (UiImage* role = _roleIcon.Get()) {
        // Hidden so that a reused card doesn't keep the previous unit's role.
        role->GetNode().SetActive(false);
    }
    _health = unit.HealthChanged.Connect(*this, [this](float delta, float current) { UnitHealthChanged(delta, current); });
    // Called once by hand so the slider is right before the first health change arrives.
    UnitHealthChanged(0.0f, unit.Params[UnitParam::Health]);
    return *this;
}

// Ignores both arguments and reads the unit, so the signal and the direct call in Init give the
// same result.
void BattleUnitCardGUI::UnitHealthChanged(float /*delta*/, float /*current*/) {
    Slider* slider = _hpSlider.Get();
    MetaUnitModelBase* unit = _unit.Get();
    if (slider == nullptr || unit == nullptr) {
        return;
    }
    const float max = unit->MaxHealth();
    // Health 30 of 120 gives 0.25, and health above the maximum stays at 1. A maximum of 0 gives
    // an empty bar instead of a division by zero.
    slider->SetValue(max > 0.0f ? std::clamp(unit->Params[UnitParam::Health] / max, 0.0f, 1.0f) : 0.0f, false);
}

BattleUnitCardGUI& BattleUnitCardGUI::Open(bool isBattle) {
    if (Node* progress = _uiProgressView.Get()) {
        progress->SetActive(!isBattle);
    }
    // Switched off in and out of a fight alike.
    if (Node* ready = _skillReady.Get()) {
        ready->SetActive(false);
    }
    if (Label* level = _level.Get(); level != nullptr && _unit.Get() != nullptr) {
        // The power, rounded down, as the team's sum shows it.
        level->SetText(fmt::to_string(static_cast<int>(std::floor(battle::BattleData::GetUnitPower(*_unit)))));
    }
    GetNode().SetActive(true);
    // Called directly so the toggle is refreshed even when the card was already active.
    OnEnable();
    return *this;
}

void BattleUnitCardGUI::OnEnable() {
    if (_unit.Get() == nullptr) {
        return;
    }
    const auto team = battle::BattleData::Team();
    // Members are matched by address, so another unit with the same name or type doesn't count as
    // this one.
    SetToggle(std::ranges::any_of(team, [this](const auto& member) { return member.get() == _unit.Get(); }));
}

void BattleUnitCardGUI::Close() {
    GetNode().SetActive(false);
}

BattleUnitCardGUI& BattleUnitCardGUI::SetToggle(bool value) {
    if (Toggle* toggle = _inTeam.Get()) {
        toggle->SetOn(value, false);
    }
    return *this;
}

// Shows or hides the toggle itself, while SetToggle changes whether it is ticked.
void BattleUnitCardGUI::SetActiveToggle(bool value) {
    if (Toggle* toggle = _inTeam.Get()) {
        toggle->GetNode().SetActive(value);
    }
}

void BattleUnitCardGUI::Clear() {
    _health.Disconnect();
    _unit = nullptr;
}

bool BattleUnitCardGUI::Interactable() const {
    return _baseButton.Get() != nullptr && _baseButton->Interactable();
}

void BattleUnitCardGUI::SetInteractable(bool value) {
    if (BaseButton* button = _baseButton.Get()) {
        button->SetInteractable(value);
    }
}

// A card without a toggle reads as not in the team.
bool BattleUnitCardGUI::InTeamShown() const {
    return _inTeam.Get() != nullptr && _inTeam->IsOn();
}

std::string BattleUnitCardGUI::LevelText() const {
    return _level.Get() != nullptr ? _level->Text() : std::string{};
}

bool BattleUnitCardGUI::ProgressShown() const {
    return _uiProgressView.Get() != nullptr && _uiProgressView->ActiveSelf();
}

}  // namespace vh::battle_view
