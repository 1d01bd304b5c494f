#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/badge_notification.h"
#include "presentation/gui/base_button.h"

namespace vh {

class Node;

/// The HUD's button of one running timed offer: the offer's picture (or the avatar of the student it sells), the
/// time left on a badge, and a frame while the offer's window is the one open. The HUD keeps one switched-off
/// button in its template and copies it for every offer.
class OfferHudBtn final : public ComponentOf<OfferHudBtn, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "OfferHudBtn";
    using LeftTimeFunc = std::function<float(int offerId)>;

    OfferHudBtn() = default;
    OfferHudBtn(const OfferHudBtn& other);

    /// The offer shown; -1 until a button is drawn.
    int OfferId = -1;

    /// Shows the offer of that id, which must be one of the balance's offers: the avatar of the first student it
    /// grants, or else its own picture (the default offer picture without one). The frame goes off.
    OfferHudBtn& Draw(int offerId);
    OfferHudBtn& SetLeftTimeFunc(LeftTimeFunc getLeftTime);
    /// Counts down while an offer is drawn; a button without one does nothing.
    void UpdateMe(float deltaTime) override;
    /// The click, then the frame on.
    void OnClick() override;
    void SetSelectionFrameState(bool active);

    [[nodiscard]] bool SelectionFrameShown() const;
    [[nodiscard]] bool ShowsUnit() const;
    [[nodiscard]] UiImage* Icon() const { return _icon.Get(); }
    [[nodiscard]] UiImage* UnitIcon() const { return _unitIcon.Get(); }
    [[nodiscard]] BadgeNotificationTimer* Timer() const { return _timer.Get(); }

private:
    Ref<BadgeNotificationTimer> _timer;
    Ref<UiImage> _icon;
    Ref<UiImage> _unitIcon;
    Ref<Node> _selectionFrame;
    VH_FIELDS_DERIVED(OfferHudBtn, BaseButton, _timer, _icon, _unitIcon, _selectionFrame);

    LeftTimeFunc _getLeftTime;
};

}  // namespace vh
