/*
 * Registers the dormant field components and implements the aim and the dragged icon. The aim
 * remembers the slot it last lit, so that ShowContainer can darken it when the finger moves on or
 * Hide ends the aim. The dragged icon is a world-space window whose image is switched separately
 * from the window.
 */
#include "school_screens/battle_view/dormant/battle_field_views.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "school_screens/battle_view/dormant/battle_field_offset.h"
#include "school_screens/battle_view/field/battle_area_view.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(BattleFieldOffset);
VH_REGISTER_COMPONENT(BattleAimView);
VH_REGISTER_COMPONENT(BattleDraggableGUI);
VH_REGISTER_COMPONENT(BattleCardsControllerView);
VH_REGISTER_COMPONENT(BattleItemView);
VH_REGISTER_COMPONENT(BattleUnitSkillView);

glm::vec3 BattleFieldOffset::Offset() {
    return GetNode().LocalPosition();
}

void BattleAimView::Init() {
    // Found at run time and switched off at once, so the aim stays unseen until Show.
    _spriteRenderer = GetNode().GetComponentInChildren<SpriteRenderer>(true);
    if (_spriteRenderer) {
        _spriteRenderer->SetEnabled(false);
    }
    // TODO(ItemCards): the card hand's activation and release events show and hide the aim once the hand exists.
}

// Forgets the remembered slot without darkening it; Hide is the call that does both.
void BattleAimView::Clear() {
    _tempContainer = Ref<BattleFieldContainer>();
}

void BattleAimView::Show() {
    if (_spriteRenderer) {
        _spriteRenderer->SetEnabled(true);
    }
}

void BattleAimView::Hide() {
    if (_spriteRenderer) {
        _spriteRenderer->SetEnabled(false);
    }
    if (_area) {
        _area->SetActive(false);
    }
    // A null slot makes the remembered one go dark and be forgotten.
    ShowContainer(false, nullptr);
}

void BattleAimView::DrawAim(bool cardSelected, BattleFieldContainer* underFinger) {
    // Without a held card nothing changes here, so a lit slot stays lit until Hide.
    if (cardSelected) {
        ShowContainer(true, underFinger);
    }
}

void BattleAimView::ShowContainer(bool value, BattleFieldContainer* underFinger) {
    if (underFinger != nullptr) {
        underFinger->Show(value);
    }
    // Moving from slot A to slot B lights B, darkens A and remembers B. Staying on A must not
    // darken it, hence the comparison.
    if (_tempContainer && _tempContainer.Get() != underFinger) {
        _tempContainer->Show(false);
    }
    _tempContainer = underFinger;
}

void BattleDraggableGUI::Init() {
    WorldSpaceGUI::Init();
    if (_itemImage) {
        _itemImage->GetNode().SetActive(false);
    }
}

void BattleDraggableGUI::Follow(glm::vec3 touchWorld) {
    // The touch's depth is dropped, which keeps the icon on the plane z = 0.
    GetNode().SetWorldPosition({touchWorld.x, touchWorld.y, 0.0f});
}

void BattleDraggableGUI::OpenDirectedSkill() {
    Open();
    // Init hid the image, so a plain Open shows no icon and it has to be switched on here.
    if (_itemImage) {
        _itemImage->GetNode().SetActive(true);
    }
}

void BattleDraggableGUI::CloseIcon() {
    if (_itemImage) {
        _itemImage->GetNode().SetActive(false);
    }
    Close();
}

}  // namespace vh::battle_view
