/*
 * Binds one card to a school unit and to its fighter in the battle, then redraws it as their
 * signals arrive. Init wires the signals and paints the first state. Health comes from the school
 * unit and mana from the fighter; OnManaReceived turns the mana slider's value into the button's
 * state and, through SetReady, into the effect, the lift and the lit frame. Live cards share one
 * static list, which Init fills, Destroy prunes and GetRectTransform searches. A tap ends in
 * TryUseSkill, which hands the cast to the fighter.
 */
#include "school_screens/battle_view/hud/battle_unit_skill_card_ui.h"

#include <algorithm>

#include "balance/battle/battle_balance.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/events/app_events_provider.h"
#include "core/events/event_enums.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/selectable.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleUnitSkillCardUI);

namespace {

constexpr Color kAvatarAlive{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kAvatarDead{0.0f, 0.0f, 0.0f, 1.0f};

/// The card's own engine button: the card is set up before its first frame binds the button to the base.
void SetButtonInteractable(Node& node, bool interactable) {
    if (Button* button = node.GetComponent<Button>()) {
        button->SetInteractable(interactable);
    }
}

void SetSlider(const Ref<Slider>& slider, float value) {
    if (Slider* found = slider.Get()) {
        found->SetValue(value, false);
    }
}

}  // namespace

// Copies only the authored references and the lift height. The unit, the fighter, the flags and
// the connections start at their defaults, so a copy shows no unit until its own Init.
BattleUnitSkillCardUI::BattleUnitSkillCardUI(const BattleUnitSkillCardUI& other)
    : ComponentOf<BattleUnitSkillCardUI, BaseButton>(other),
      _hp(other._hp),
      _mana(other._mana),
      _background(other._background),
      _skillProgress(other._skillProgress),
      _skillActive(other._skillActive),
      _skillActive2(other._skillActive2),
      _roleIcon(other._roleIcon),
      _avatars(other._avatars),
      _tutorialRect(other._tutorialRect),
      _readyFX(other._readyFX),
      _hpFillImage(other._hpFillImage),
      _body(other._body),
      _liftHeight(other._liftHeight) {}

bool BattleUnitSkillCardUI::IsActiveInHierarchy(const Node& node) {
    return node.ActiveInHierarchy();
}

bool BattleUnitSkillCardUI::IsAssaultAutocast() {
    // Needs both the balance switch and a running assault; with no battle model the answer is
    // false and the card is cast by hand.
    const auto battle = Models::Get<battle::BattleModel>();
    return battle::BattleData::Balance().AssaultPlayerAutocast && battle != nullptr &&
           battle->Type == battle::BattleType::Assault;
}

void BattleUnitSkillCardUI::Init(MetaUnitModelBase& unit) {
    _tutorialLevel = battle::BattleData::IsTutorialLevel();
    if (_tutorialLevel) {
        // The tutorial shows the mana only once the team is hurt enough to need an ultimate.
        SetActiveManabar(false);
        _onBattleAction = AppEventsProvider::Action().Connect(*this, [this](const EventValue& event, const EventArgs&) {
            if (event.Is(BattleEvents::PlayerTeamHave45PercentsHP)) {
                SetActiveManabar(true);
            }
        });
    }
    _onPause = battle::BattleModel::OnPause().Connect(*this, [this](bool pause) { BattleModelOnOnPause(pause); });

    SpriteHandle avatar;
    // Only a MetaUnitModel can name its avatar. For other units, or before the resources are
    // loaded, the images keep the sprite they have and only their colour is reset.
    if (const auto* schoolUnit = dynamic_cast<const MetaUnitModel*>(&unit);
        schoolUnit != nullptr && GameResources::IsLoaded()) {
        avatar = presentation::AvatarsManager::Get(schoolUnit->ToAvatarUnit(), true);
    }
    for (const Ref<UiImage>& image : _avatars) {
        if (UiImage* found = image.Get()) {
            if (avatar) {
                found->SetSprite(avatar);
            }
            found->SetColor(kAvatarAlive);
        }
    }
    _cards.push_back(Ref<BattleUnitSkillCardUI>(this));
    SetListener([this] { TryUseSkill(); });

    _unit = Ref<MetaUnitModelBase>(&unit);
    _battleUnit = Ref<battle::BattleUnitModel>(battle::BattleData::GetBattleUnit(unit));

    if (UiImage* background = _background.Get(); background != nullptr && GameResources::IsLoaded()) {
        background->SetSprite(GameResources::Me().GetUnitBackground(unit.UnitType));
    }
    if (const auto* prototype = unit.Prototype()) {
        UnitCardUI::DrawRole(_roleIcon.Get(), *prototype);
    } else if (UiImage* role = _roleIcon.Get()) {
        role->GetNode().SetActive(false);
    }

    // Without a fighter there are no death or mana signals to follow, and the card can show health
    // only.
    if (battle::BattleUnitModel* fighter = _battleUnit.Get()) {
        _onDead = fighter->Dead.Connect(*this, [this] { Disable(); });
        _onMana = fighter->ManaReceived.Connect(*this, [this](float) { OnManaReceived(); });
        _onManaEmpty = fighter->ManaIsEmpty.Connect(*this, [this] { OnManaIsEmpty(); });
    }
    _onHealth.Disconnect();
    _onHealth = unit.HealthChanged.Connect(*this, [this](float, float) { UnitHealthChanged(); });
    // The signals report changes only, so the first state is painted by hand: health as it stands,
    // mana at zero. Mana the fighter already holds appears with the next OnManaReceived.
    UnitHealthChanged();
    OnManaIsEmpty();
}

// The health, mana and death signals stay connected here, so the bars go on moving until Destroy.
void BattleUnitSkillCardUI::Clear() {
    _onPause.Disconnect();
    if (_tutorialLevel) {
        _onBattleAction.Disconnect();
    }
}

void BattleUnitSkillCardUI::Destroy() {
    _onHealth.Disconnect();
    _onMana.Disconnect();
    _onManaEmpty.Disconnect();
    _onDead.Disconnect();
    // Entries whose card is already gone are swept out together with this one, and before the node
    // is destroyed, so GetRectTransform no longer finds the card.
    std::erase_if(
        _cards, [this](const Ref<BattleUnitSkillCardUI>& card) { return card.Get() == nullptr || card.Get() == this; });
    GetNode().Destroy();
}

RectTransform* BattleUnitSkillCardUI::GetRectTransform(const MetaUnitModelBase& unit) {
    for (const Ref<BattleUnitSkillCardUI>& card : _cards) {
        // Units are matched by address, so the caller must pass the very object that Init was
        // given.
        if (const BattleUnitSkillCardUI* found = card.Get(); found != nullptr && found->_unit.Get() == &unit) {
            return found->_tutorialRect.Get();
        }
    }
    return nullptr;
}

void BattleUnitSkillCardUI::UnitHealthChanged() {
    MetaUnitModelBase* unit = _unit.Get();
    // The fighter is asked as well as _dead, so the bar empties even when the health change is
    // heard before the death signal.
    const battle::BattleUnitModel* fighter = _battleUnit.Get();
    // A fallen unit's card stays empty to the end of the fight, whatever its school unit's health does.
    if (unit == nullptr || _dead || (fighter != nullptr && fighter->IsDead())) {
        SetSlider(_hp, 0.0f);
        return;
    }
    const float maxHealth = unit->MaxHealth();
    // A unit with 30 of 120 health sets the slider to 0.25; a maximum of zero gives an empty bar
    // instead of a division by zero.
    SetSlider(_hp, maxHealth > 0.0f ? unit->Health() / maxHealth : 0.0f);
}

void BattleUnitSkillCardUI::OnManaReceived() {
    // The bar stands still during a pause; the resume calls this method again to catch up.
    if (_pause) {
        return;
    }
    const battle::BattleUnitModel* fighter = _battleUnit.Get();
    const float manaMax = battle::BattleData::Balance().ManaMax;
    SetSlider(_mana, fighter != nullptr && manaMax > 0.0f ? fighter->Mana / manaMax : 0.0f);
    if (IsAssaultAutocast()) {
        return;
    }
    // Readiness is read back from the slider, so a card without one is never ready. With a maximum
    // of 100, 99 mana gives 0.99 and stays dark, while 100 gives 1 and lights it.
    const bool ready = ManaValue() >= 1.0f && fighter != nullptr && !fighter->IsDead() && !_dead;
    SetButtonInteractable(GetNode(), ready);
    const Slider* mana = _mana.Get();
    // The effect also needs a visible mana bar, so on the tutorial level the button can be
    // interactable while the effect is off; TryUseSkill checks for that.
    SetReady(ready && mana != nullptr && IsActiveInHierarchy(mana->GetNode()));
}

void BattleUnitSkillCardUI::OnManaIsEmpty() {
    SetSlider(_mana, 0.0f);
    if (IsAssaultAutocast()) {
        return;
    }
    SetButtonInteractable(GetNode(), false);
    // SetReady(false) leaves the lit frame alone, so it is put out here.
    if (UiImage* active = _skillActive.Get()) {
        active->GetNode().SetActive(false);
    }
    SetReady(false);
}

void BattleUnitSkillCardUI::BattleModelOnOnPause(bool pause) {
    if (IsAssaultAutocast()) {
        return;
    }
    // The flag must change before OnManaReceived runs, since that method returns at once while it
    // is set. Under autocast the flag is never set, so the mana bar keeps moving through a pause.
    _pause = pause;
    if (!pause) {
        OnManaReceived();
        return;
    }
    // Pausing stops the taps, hides the effect and lowers the face but leaves the lit frame as it
    // was.
    if (_readyFX.Get() != nullptr) {
        SetButtonInteractable(GetNode(), false);
        SetReady(false);
    }
}

void BattleUnitSkillCardUI::Disable() {
    // Set first and not cleared again in this class: later health and mana signals see it and can
    // neither refill the health bar nor make the card ready.
    _dead = true;
    ColorAvatars(kAvatarDead);
    SetReady(false);
    if (UiImage* active = _skillActive.Get()) {
        active->GetNode().SetActive(false);  // a fallen unit's card stays grey, never lit
    }
    SetButtonInteractable(GetNode(), false);
    SetSlider(_hp, 0.0f);
    if (Node* fill = _hpFillImage.Get()) {
        fill->SetActive(false);
    }
}

void BattleUnitSkillCardUI::TryUseSkill() {
    // On the tutorial level a tap counts only while the ready effect is visible, which keeps the
    // ultimate back until the mana bar has been revealed.
    if (_tutorialLevel && !ReadyShown()) {
        return;
    }
    if (battle::BattleUnitModel* fighter = _battleUnit.Get()) {
        fighter->UseActiveSkill(true);
    }
}

void BattleUnitSkillCardUI::UpdateMe(float deltaTime) {
    BaseButton::UpdateMe(deltaTime);
    if (_tutorialLevel && GetNode().ActiveInHierarchy()) {
        // Showing or hiding the mana bar raises no mana signal, so the ready state is worked out
        // anew each frame.
        OnManaReceived();
    }
}

void BattleUnitSkillCardUI::SetActiveManabar(bool value) {
    if (Slider* mana = _mana.Get()) {
        mana->GetNode().SetActive(value);
    }
}

void BattleUnitSkillCardUI::SetReady(bool ready) {
    if (Node* fx = _readyFX.Get()) {
        fx->SetActive(ready);
    }
    if (RectTransform* body = _body.Get()) {
        body->SetAnchoredPosition({0.0f, ready ? _liftHeight : 0.0f});
    }
    // The lit frame shows with the ready effect and goes with the mana.
    if (ready) {
        if (UiImage* active = _skillActive.Get()) {
            active->GetNode().SetActive(true);
        }
    }
}

void BattleUnitSkillCardUI::ColorAvatars(const Color& color) {
    for (const Ref<UiImage>& image : _avatars) {
        if (UiImage* found = image.Get()) {
            found->SetColor(color);
        }
    }
}

float BattleUnitSkillCardUI::HealthValue() const {
    const Slider* hp = _hp.Get();
    return hp != nullptr ? hp->Value() : 0.0f;
}

float BattleUnitSkillCardUI::ManaValue() const {
    const Slider* mana = _mana.Get();
    return mana != nullptr ? mana->Value() : 0.0f;
}

bool BattleUnitSkillCardUI::ReadyShown() const {
    const Node* fx = _readyFX.Get();
    // Asks about the whole hierarchy: an effect switched on under a hidden parent counts as not
    // shown.
    return fx != nullptr && fx->ActiveInHierarchy();
}

bool BattleUnitSkillCardUI::HealthFillShown() const {
    const Node* fill = _hpFillImage.Get();
    return fill != nullptr && fill->ActiveSelf();
}

bool BattleUnitSkillCardUI::ManaBarShown() const {
    const Slider* mana = _mana.Get();
    return mana != nullptr && mana->GetNode().ActiveInHierarchy();
}

}  // namespace vh::battle_view
