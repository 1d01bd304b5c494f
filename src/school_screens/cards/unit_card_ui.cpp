/*
 * Draws a unit, a prototype, a monster, an empty slot or a lock on one reusable card. The Draw
 * overloads, DrawEmpty and DrawLock begin with Clear, which prepares the card on first use and
 * wipes the previous subject. They then set the back, icon and texts, while the unit and prototype
 * overloads also store Level and Stars. Optional parts such as DrawLevel, DrawStars, DrawInfo and
 * DrawBusiness are added afterwards from that stored state. Clear drops the click callbacks too,
 * so these have to be set after drawing.
 */
#include "school_screens/cards/unit_card_ui.h"

#include <fmt/format.h>

#include "balance/battle/campaign_rows.h"
#include "balance/units/unit_prototype.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_progress_bar.h"
#include "school_client/units/meta_unit_model.h"
#include "school_screens/cards/shards_progress_ui.h"
#include "school_screens/cards/stars_container.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitCardUI);

namespace {

// Yields a null sprite until the resources are loaded, so a card can be drawn without them.
[[nodiscard]] SpriteHandle AvatarOf(const IUnitPrototype& prototype) {
    return GameResources::IsLoaded() ? presentation::AvatarsManager::Get(prototype, false) : nullptr;
}

// False means that the resources are not loaded or the name is unknown; callers then leave the
// image's sprite alone.
[[nodiscard]] bool TrySprite(std::string_view name, SpriteHandle& sprite) {
    return GameResources::IsLoaded() && GameResources::Me().TryGetSprite(name, sprite);
}

}  // namespace

// Copies the references listed here and nothing else. The drawn unit, the callbacks and the parts
// found by InitIfNotInitialized are not carried over, so a copy does not act on its source's
// subject.
UnitCardUI::UnitCardUI(const UnitCardUI& other)
    : ComponentOf<UnitCardUI, BaseGUIBehaviour>(other),
      _back(other._back),
      _unitIcon(other._unitIcon),
      _infoIcon(other._infoIcon),
      _roleIcon(other._roleIcon),
      _readyMarkIcon(other._readyMarkIcon),
      _defaultBackSprite(other._defaultBackSprite),
      _lockBackSprite(other._lockBackSprite),
      _defaultUnitIcon(other._defaultUnitIcon),
      _levelAndStarsBack(other._levelAndStarsBack),
      _nameText(other._nameText),
      _infoText(other._infoText),
      _lockText(other._lockText),
      _badge(other._badge),
      _level(other._level),
      _business(other._business) {}

// A label's plate is its parent node, so switching the plate off hides the label along with its
// background.
Node* UnitCardUI::ParentOf(const Ref<Label>& label) {
    const Label* found = label.Get();
    return found != nullptr ? found->GetNode().Parent() : nullptr;
}

void UnitCardUI::SetActive(const Ref<Node>& node, bool active) {
    if (Node* found = node.Get()) {
        found->SetActive(active);
    }
}

// Looks up the plates and child components once. Methods such as DrawStars and DrawInfo don't call
// it, so on a fresh card they must follow a Draw or Clear, or the references they use are still
// empty.
void UnitCardUI::InitIfNotInitialized() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _nameBack = Ref<Node>(ParentOf(_nameText));
    _infoBack = Ref<Node>(ParentOf(_infoText));
    _lockBack = Ref<Node>(ParentOf(_lockText));
    _badgeBack = Ref<Node>(ParentOf(_badge));
    _businessBack = Ref<Node>(ParentOf(_business));
    // The reference is tested first because _unitIcon-> would otherwise be followed while empty.
    _unitIconTransform = Ref<Node>(_unitIcon.Get() != nullptr ? &_unitIcon->GetNode() : nullptr);
    (void)Rect();
    if (Node* namePlate = _nameBack.Get()) {
        // The loop stops at once: the first progress bar under the name plate serves as the health
        // bar.
        for (BaseProgressBar* bar : namePlate->GetComponentsInChildren<BaseProgressBar>(false)) {
            _slider = Ref<BaseProgressBar>(bar);
            break;
        }
    }
    _stars = Ref<StarsContainer>(GetNode().GetComponentInChildren<StarsContainer>(true));
    _shardsProgress = Ref<ShardsProgressUI>(GetNode().GetComponentInChildren<ShardsProgressUI>(true));
    if (auto* button = GetNode().GetComponent<BaseButton>()) {
        button->SetListener([this] { OnClick(); });
    }
}

// The back's rectangle is measured once and then cached, so later resizing is not seen. If there
// is nothing to measure, an empty rectangle is returned and the next call tries again.
UiRect UnitCardUI::Rect() {
    if (!_rect) {
        if (UiImage* back = _back.Get()) {
            if (auto* rect = back->GetNode().GetComponent<RectTransform>()) {
                _rect = rect->Rect();
            }
        }
    }
    return _rect.value_or(UiRect{});
}

// A sprite name that can't be resolved leaves the current back in place.
void UnitCardUI::SetBack(std::string_view sprite) {
    UiImage* back = _back.Get();
    SpriteHandle picture;
    if (back != nullptr && TrySprite(sprite, picture)) {
        back->SetSprite(picture);
    }
}

// The placeholder icon and the unit icon take turns: Clear shows the first, and this swaps it for
// the second.
void UnitCardUI::ShowIcon(SpriteHandle sprite) {
    SetActive(_defaultUnitIcon, false);
    if (UiImage* icon = _unitIcon.Get()) {
        icon->SetSprite(std::move(sprite));
        icon->GetNode().SetActive(true);
    }
}

// Returns the card to a neutral state. Whatever a drawing method can switch on or alter for one
// subject needs undoing here, or it would show through on the next one.
UnitCardUI& UnitCardUI::Clear() {
    InitIfNotInitialized();
    _callback = nullptr;
    _unitCallback = nullptr;
    _prototypeCallback = nullptr;
    _unit = nullptr;
    Prototype = nullptr;
    Stars = 0;
    Level = 0;
    if (UiImage* icon = _unitIcon.Get()) {
        // Undoes the grey of a locked prototype, the alpha of DrawTransparentUnitIcon and the
        // mirroring of FlipUnitIcon.
        icon->SetVariant(SpriteVariant::Normal);
        _iconVariant = SpriteVariant::Normal;
        icon->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        icon->GetNode().SetLocalScale(glm::vec3(1.0f));
        icon->GetNode().SetActive(false);
    }
    DrawDefaultBack();
    if (BaseProgressBar* bar = _slider.Get()) {
        bar->GetNode().SetActive(false);
    }
    for (const Ref<Node>* plate :
         {&_nameBack, &_infoBack, &_lockBack, &_businessBack, &_levelAndStarsBack, &_badgeBack}) {
        SetActive(*plate, false);
    }
    for (const Ref<UiImage>* image : {&_roleIcon, &_readyMarkIcon}) {
        if (UiImage* found = image->Get()) {
            found->GetNode().SetActive(false);
        }
    }
    SetActive(_defaultUnitIcon, true);
    return *this;
}

// The unit is stored after Clear, which empties _unit, and before RedrawName, which reads it.
// Level and Stars are merely remembered here; DrawLevel and DrawStars put them on screen.
UnitCardUI& UnitCardUI::Draw(MetaUnitModel* unit) {
    Clear();
    if (unit == nullptr) {
        return DrawEmpty(false);
    }
    _unit = Ref<MetaUnitModel>(unit);
    Prototype = unit->Prototype();
    GetNode().SetName(fmt::format("{0} card", unit->Name()));
    // The back is found by name: the unit type's enum name with "Back" added.
    SetBack(std::string(EnumName(unit->UnitType)) + "Back");
    if (Prototype != nullptr) {
        ShowIcon(AvatarOf(*Prototype));
        DrawRole(*Prototype);
    }
    Level = unit->Level();
    Stars = unit->Stars();
    return RedrawName();
}

// A prototype's card shows UNKNOWN_NAME whether locked or not. Locking changes the back and turns
// the icon grey. No unit is stored, so RedrawHealthBar and the other unit-based methods leave such
// a card as it is.
UnitCardUI& UnitCardUI::Draw(const UnitPrototype* prototype, bool locked) {
    Clear();
    if (prototype == nullptr) {
        return DrawEmpty(false);
    }
    Prototype = prototype;
    SetBack(locked ? LOCKED_UNIT_BACK : std::string(EnumName(prototype->Type)) + "Back");
    ShowIcon(AvatarOf(*prototype));
    if (UiImage* icon = _unitIcon.Get(); icon != nullptr && locked) {
        icon->SetVariant(GameResources::GrayscaleSpriteMaterial);
        _iconVariant = GameResources::GrayscaleSpriteMaterial;
    }
    if (Label* name = _nameText.Get()) {
        name->SetText(std::string(UNKNOWN_NAME));
        SetActive(_nameBack, true);
    }
    DrawRole(*prototype);
    Level = prototype->FighterLvl;
    Stars = prototype->Stars;
    return *this;
}

// If the lookup gives null, the overload above draws an empty card.
UnitCardUI& UnitCardUI::Draw(const std::string& prototypeName, bool locked) {
    return Draw(UnitPrototype::Get(prototypeName), locked);
}

// Prototype stays null for a monster, so UnitType gives None and a click does not reach the
// prototype callback. The flip follows Clear's reset of the scale, so redrawing the same card ends
// mirrored again and does not toggle.
UnitCardUI& UnitCardUI::Draw(const MonsterPrototype& monster) {
    Clear();
    HideName();
    ShowIcon(AvatarOf(monster));
    FlipUnitIcon();
    return DrawRole(monster);
}

// Resets the node's name as well, so a reused card doesn't keep the name of its last unit.
UnitCardUI& UnitCardUI::DrawEmpty(bool locked) {
    Clear();
    GetNode().SetName("Unit card");
    SetBack(locked ? LOCKED_UNIT_BACK : DEFAULT_UNIT_BACK);
    if (Label* name = _nameText.Get()) {
        name->SetText(std::string(UNKNOWN_NAME));
        SetActive(_nameBack, true);
    }
    return *this;
}

void UnitCardUI::DrawRole(UiImage* image, const IUnitPrototype& prototype) {
    if (image == nullptr) {
        return;
    }
    SpriteHandle sprite;
    const bool found = TrySprite(EnumName(prototype.Role()), sprite);
    if (found) {
        image->SetSprite(sprite);
    }
    // Hidden when no sprite is found, so the icon can't show the role of an earlier subject.
    image->GetNode().SetActive(found);
}

UnitCardUI& UnitCardUI::DrawRole(const IUnitPrototype& prototype) {
    DrawRole(_roleIcon.Get(), prototype);
    return *this;
}

// Follows the same rule for a bare role, when there is no prototype at hand.
UnitCardUI& UnitCardUI::DrawRole(BattleRole role) {
    if (UiImage* image = _roleIcon.Get()) {
        SpriteHandle sprite;
        const bool found = TrySprite(EnumName(role), sprite);
        if (found) {
            image->SetSprite(sprite);
        }
        image->GetNode().SetActive(found);
    }
    return *this;
}

UnitCardUI& UnitCardUI::RedrawName() {
    if (Label* name = _nameText.Get()) {
        const MetaUnitModel* unit = _unit.Get();
        // The text comes from the stored unit, so on a prototype's card this writes UNKNOWN_NAME.
        name->SetText(unit != nullptr ? unit->LocalizedName() : std::string(UNKNOWN_NAME));
        SetActive(_nameBack, true);
    }
    return *this;
}

UnitCardUI& UnitCardUI::HideName() {
    SetActive(_nameBack, false);
    return *this;
}

UnitCardUI& UnitCardUI::HideRole() {
    if (UiImage* role = _roleIcon.Get()) {
        role->GetNode().SetActive(false);
    }
    return *this;
}

UnitCardUI& UnitCardUI::FlipUnitIcon() {
    if (Node* icon = _unitIconTransform.Get()) {
        glm::vec3 scale = icon->LocalScale();
        // Negates x, so a second call turns the icon back: 1 becomes -1, then 1 again.
        scale.x = -scale.x;
        icon->SetLocalScale(scale);
    }
    return *this;
}

UnitCardUI& UnitCardUI::DrawDefaultBack() {
    SetBack(_defaultBackSprite);
    return *this;
}

UnitCardUI& UnitCardUI::DrawTransparentUnitIcon(float alpha) {
    if (UiImage* icon = _unitIcon.Get()) {
        icon->SetColor({1.0f, 1.0f, 1.0f, alpha});
    }
    return *this;
}

UnitCardUI& UnitCardUI::DrawReadyMark() {
    if (UiImage* mark = _readyMarkIcon.Get()) {
        mark->GetNode().SetActive(true);
    }
    return *this;
}

// The level plate replaces the info plate. It shows the stored Level, which is 0 after a bare
// Clear.
UnitCardUI& UnitCardUI::DrawLevel() {
    SetActive(_infoBack, false);
    SetActive(_levelAndStarsBack, true);
    if (Label* level = _level.Get()) {
        level->SetText(std::to_string(Level));
    }
    return *this;
}

// Stars and the shards bar are alternatives: this hides the bar, and DrawShardsProgress hides the
// stars.
UnitCardUI& UnitCardUI::DrawStars() {
    if (StarsContainer* stars = _stars.Get()) {
        stars->Redraw(Stars);
    }
    if (ShardsProgressUI* shards = _shardsProgress.Get()) {
        shards->GetNode().SetActive(false);
    }
    return *this;
}

UnitCardUI& UnitCardUI::DrawShardsProgress(int currentShardsCount) {
    if (StarsContainer* stars = _stars.Get()) {
        stars->GetNode().SetActive(false);
    }
    // The bar needs a prototype to measure against; without one it is left as it was.
    if (ShardsProgressUI* shards = _shardsProgress.Get(); shards != nullptr && Prototype != nullptr) {
        shards->Redraw(*Prototype, currentShardsCount, -1);
    }
    return *this;
}

// Refreshes the drawn unit without Clear, so the callbacks and the business plate survive, unlike
// with RedrawUnit.
UnitCardUI& UnitCardUI::UpdateUnitInfo() {
    MetaUnitModel* unit = _unit.Get();
    if (unit == nullptr) {
        return *this;
    }
    RedrawName();
    Level = unit->Level();
    Stars = unit->Stars();
    // Level and stars are redrawn only if their plate is already showing, so a card drawn without
    // them does not gain them here.
    if (const Node* plate = _levelAndStarsBack.Get(); plate != nullptr && plate->ActiveSelf()) {
        DrawLevel();
        DrawStars();
    }
    return *this;
}

void UnitCardUI::SetInfoText(const std::string& text) {
    if (Label* info = _infoText.Get()) {
        info->SetText(text);
    }
}

UnitCardUI& UnitCardUI::DrawInfo(const std::string& info, SmallIcon icon) {
    SetActive(_infoBack, true);
    SetInfoText(info);
    if (UiImage* image = _infoIcon.Get()) {
        // SmallIcon::None hides the image and leaves the text alone on the plate.
        const bool shown = icon != SmallIcon::None;
        if (shown && GameResources::IsLoaded()) {
            image->SetSprite(GameResourcesTools::GetSmallSprite(icon));
        }
        image->GetNode().SetActive(shown);
    }
    return *this;
}

UnitCardUI& UnitCardUI::DrawLock(const std::string& text) {
    Clear();
    // Clear has just shown the placeholder icon and the default back, so both are replaced after
    // it, not before.
    SetActive(_defaultUnitIcon, false);
    SetActive(_lockBack, true);
    if (Label* lock = _lockText.Get()) {
        lock->SetText(text);
    }
    SetBack(_lockBackSprite);
    return *this;
}

// Text passed in wins over the unit's own; when both are empty the card is left untouched. The
// plate and the faded icon set here stay until Clear.
UnitCardUI& UnitCardUI::DrawBusiness(const std::string& text) {
    std::string busy = text;
    if (busy.empty()) {
        if (const MetaUnitModel* unit = _unit.Get()) {
            busy = unit->GetBusinessStr();
        }
    }
    if (busy.empty()) {
        return *this;
    }
    DrawTransparentUnitIcon(0.5f);
    SetActive(_businessBack, true);
    if (Label* business = _business.Get()) {
        business->SetText(busy);
    }
    return *this;
}

UnitCardUI& UnitCardUI::RedrawPossibleActionsCount() {
    Label* badge = _badge.Get();
    MetaUnitModel* unit = _unit.Get();
    if (badge == nullptr || unit == nullptr) {
        return *this;
    }
    const int count = unit->GetPossibleActionsCount();
    badge->SetText(std::to_string(count));
    // The badge disappears at 0, though its text is still updated.
    SetActive(_badgeBack, count > 0);
    return *this;
}

UnitCardUI& UnitCardUI::RedrawParam(UnitParam param) {
    if (const MetaUnitModel* unit = _unit.Get()) {
        // FighterSkill is the one parameter shown with an icon.
        DrawInfo(std::to_string(static_cast<int>(unit->GetParamInt(param))),
                 param == UnitParam::FighterSkill ? SmallIcon::Attack : SmallIcon::None);
    }
    return *this;
}

UnitCardUI& UnitCardUI::RedrawHealthBar() {
    BaseProgressBar* bar = _slider.Get();
    MetaUnitModel* unit = _unit.Get();
    if (bar != nullptr && unit != nullptr) {
        const float max = unit->MaxHealth();
        // Health is drawn as a share of the maximum: 30 of 120 gives 0.25. A maximum of 0 gives an
        // empty bar and avoids the division.
        bar->SetValue(max > 0.0f ? unit->Health() / max : 0.0f);
    }
    return *this;
}

// The pointer is taken before Draw, whose Clear empties _unit. Going through Clear also drops the
// callbacks and optional plates, so the caller has to set them again.
UnitCardUI& UnitCardUI::RedrawUnit() {
    if (MetaUnitModel* unit = _unit.Get()) {
        Draw(unit);
    }
    return *this;
}

// One click can fire all three callbacks, in this order. The unit and prototype are read after
// _callback has run, so if it cleared the card the other two are skipped.
void UnitCardUI::OnClick() {
    if (_callback) {
        _callback();
    }
    if (MetaUnitModel* unit = _unit.Get(); unit != nullptr && _unitCallback) {
        _unitCallback(*unit);
    }
    if (Prototype != nullptr && _prototypeCallback) {
        _prototypeCallback(*Prototype);
    }
}

::vh::UnitType UnitCardUI::UnitType() const {
    return Prototype != nullptr ? Prototype->Type : ::vh::UnitType::None;
}

StarsContainer* UnitCardUI::StarsRow() const {
    return _stars.Get();
}

ShardsProgressUI* UnitCardUI::ShardsBar() const {
    return _shardsProgress.Get();
}

// Empty when there is no label; a hidden name plate still returns its text.
std::string UnitCardUI::NameText() const {
    const Label* name = _nameText.Get();
    return name != nullptr ? name->Text() : std::string();
}

}  // namespace vh
