/*
 * Shows one timed offer as a button with a picture or avatar, a countdown and a selection frame.
 * Draw looks the offer up in the balance and chooses which of the two images is switched on, and
 * UpdateMe then asks the supplied function for the time left and passes it to the badge. A button
 * needs both Draw and SetLeftTimeFunc before its countdown means anything.
 */
#include "school_screens/hud/offer_hud_btn.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "balance/rewards/reward.h"
#include "balance/units/unit_prototype.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"

namespace vh {

VH_REGISTER_COMPONENT(OfferHudBtn);

// The time function is not carried over, so a copy reads zero seconds left until SetLeftTimeFunc
// is called on it.
OfferHudBtn::OfferHudBtn(const OfferHudBtn& other)
    : ComponentOf<OfferHudBtn, BaseButton>(other),
      OfferId(other.OfferId),
      _timer(other._timer),
      _icon(other._icon),
      _unitIcon(other._unitIcon),
      _selectionFrame(other._selectionFrame) {}

namespace {

// Throws when the balance is absent or has no such id. The reference points into the balance's own
// list, so it must not outlive that list.
const OfferConfig& FindOffer(int offerId) {
    const GlobalBalance* global = GameBalance::Global();
    if (global != nullptr) {
        const auto found = std::ranges::find(global->Offers, offerId, &OfferConfig::Id);
        if (found != global->Offers.end()) {
            return *found;
        }
    }
    throw std::out_of_range(fmt::format("There is no offer {}", offerId));
}

/// The offer's own picture, else the default one (an entry for no particular offer).
SpriteHandle OfferPicture(int offerId) {
    if (!GameResources::IsLoaded()) {
        return nullptr;
    }
    const auto& icons = GameResources::Me().OfferIcons;
    auto found = std::ranges::find(icons, offerId, &GameResources::OfferIcon::OfferId);
    if (found == icons.end()) {
        // With entries for 0 and 7, offer 9 finds no match and takes the entry for 0. Without a
        // default entry the result is null.
        found = std::ranges::find_if(icons, [](const GameResources::OfferIcon& icon) { return icon.OfferId <= 0; });
    }
    return found != icons.end() ? found->Sprite() : nullptr;
}

SpriteHandle UnitAvatar(const std::string& prototypeName) {
    const UnitPrototype* prototype = UnitPrototype::Get(prototypeName);
    if (prototype == nullptr || !GameResources::IsLoaded()) {
        return nullptr;
    }
    return presentation::AvatarsManager::Get(*prototype, false);
}

}  // namespace

OfferHudBtn& OfferHudBtn::Draw(int offerId) {
    if (!_timer) {
        // The countdown comes from the kit's badge, found on the button rather than named in its template.
        _timer = Ref<BadgeNotificationTimer>(GetNode().GetComponentInChildren<BadgeNotificationTimer>(true));
    }
    OfferId = offerId;
    const OfferConfig& offer = FindOffer(offerId);
    // The first unit among the rewards decides the avatar; later ones are ignored.
    const auto unit = std::ranges::find(offer.Rewards, RewardType::Unit, &Reward::Type);
    UiImage* icon = _icon.Get();
    UiImage* unitIcon = _unitIcon.Get();
    if (unit != offer.Rewards.end()) {
        if (icon != nullptr) {
            // Both branches set both nodes, because a button may be drawn again for an offer of
            // the other kind.
            icon->GetNode().SetActive(false);
        }
        if (unitIcon != nullptr) {
            unitIcon->GetNode().SetActive(true);
            unitIcon->SetSprite(UnitAvatar(unit->StrValue));
        }
    } else {
        if (unitIcon != nullptr) {
            unitIcon->GetNode().SetActive(false);
        }
        if (icon != nullptr) {
            icon->GetNode().SetActive(true);
            // A null picture leaves the sprite the icon already has.
            if (SpriteHandle picture = OfferPicture(offerId)) {
                icon->SetSprite(std::move(picture));
            }
        }
    }
    SetSelectionFrameState(false);
    return *this;
}

OfferHudBtn& OfferHudBtn::SetLeftTimeFunc(LeftTimeFunc getLeftTime) {
    _getLeftTime = std::move(getLeftTime);
    return *this;
}

void OfferHudBtn::UpdateMe(float deltaTime) {
    // The undrawn template holds -1 and leaves here, before the base update too.
    if (OfferId < 0) {
        return;
    }
    const float left = _getLeftTime ? _getLeftTime(OfferId) : 0.0f;
    if (!_timer) {
        _timer = Ref<BadgeNotificationTimer>(GetNode().GetComponentInChildren<BadgeNotificationTimer>(true));
    }
    if (BadgeNotificationTimer* timer = _timer.Get()) {
        // Rounding up keeps the last second visible: 0.2 seconds left shows as 1, and 0 appears
        // once no time remains.
        timer->UpdateLeftTime(static_cast<int>(std::ceil(left)));
    }
    BaseButton::UpdateMe(deltaTime);
}

void OfferHudBtn::OnClick() {
    BaseButton::OnClick();
    // Set last, so the frame ends up on even if handling the click switched it off.
    SetSelectionFrameState(true);
}

void OfferHudBtn::SetSelectionFrameState(bool active) {
    if (Node* frame = _selectionFrame.Get()) {
        frame->SetActive(active);
    }
}

bool OfferHudBtn::SelectionFrameShown() const {
    const Node* frame = _selectionFrame.Get();
    return frame != nullptr && frame->ActiveSelf();
}

bool OfferHudBtn::ShowsUnit() const {
    // Reads the state Draw left on the avatar's node; no separate flag is kept.
    const UiImage* unitIcon = _unitIcon.Get();
    return unitIcon != nullptr && unitIcon->GetNode().ActiveSelf();
}

}  // namespace vh
