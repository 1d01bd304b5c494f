/*
 * Keeps a bit mask of the indicators a room's overlay shows and ties its opening to that mask:
 * setting a flag opens a closed overlay, and clearing the last one hides the children and closes
 * it. The selection frame, arrow, tip and upgrade indicator each switch a node of their own along
 * with their flag. The resource icon and the ready mark share one image and one plate, and the
 * plate's own frame gives way while the selection frame shows.
 */
#include "school_screens/overlays/room_worldspace_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "base/logging/debug.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_text.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "school_screens/overlays/room_icon_back.h"

namespace vh {

VH_REGISTER_COMPONENT(RoomWorldspaceUI);

namespace {

constexpr uint32_t Bits(RoomWorldspaceUI::StateFlag flag) {
    return static_cast<uint32_t>(flag);
}

Color ColorOf(const glm::vec4& colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

}  // namespace

// Splits at the first '=' and trims both halves, so "Soft = soft_icon" reads the same as
// "Soft=soft_icon". Text without '=', with an unknown currency name or with nothing after the '='
// gives nullopt.
std::optional<RoomWorldspaceUI::IconSprite> RoomWorldspaceUI::IconSprite::FromText(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const auto icon = EnumParse<CurrencyType>(TrimText(text.substr(0, equals)));
    const std::string_view sprite = TrimText(text.substr(equals + 1));
    if (!icon || sprite.empty()) {
        return std::nullopt;
    }
    return IconSprite{*icon, std::string(sprite)};
}

void RoomWorldspaceUI::Init() {
    // The overlay only shows: a touch on its icon, plate or frame goes through to the room under it, which
    // collects or selects as a touch anywhere else on the room does.
    for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>(true)) {
        graphic->SetTakesInput(false);
    }
    GetNode().SetActive(false);
    // Every child starts hidden to match a mask of zero; the Show and Change methods switch each
    // one on as its flag is set.
    for (Node* child : GetNode().Children()) {
        child->SetActive(false);
    }
    RoomOverlay::Init();
}

void RoomWorldspaceUI::SetFlag(StateFlag flag) {
    _stateFlags |= Bits(flag);
    if (_stateFlags != 0 && !IsOpened()) {
        Open();
    }
}

void RoomWorldspaceUI::ClearFlag(StateFlag flag) {
    // With the frame (2) and the resource icon (4) shown the mask is 6: clearing the frame leaves
    // 4 and the overlay stays open, clearing the icon then leaves 0 and closes it.
    if (HasFlag(flag)) {
        _stateFlags &= ~Bits(flag);
    }
    CloseIfEverythingInactive();
}

void RoomWorldspaceUI::ChangeFlagState(StateFlag flag, bool active) {
    active ? SetFlag(flag) : ClearFlag(flag);
}

bool RoomWorldspaceUI::HasFlag(StateFlag flag) const {
    // None has no bits, so HasFlag(None) is true for any mask; IsInactive is the way to ask
    // whether nothing shows.
    return (_stateFlags & Bits(flag)) == Bits(flag);
}

void RoomWorldspaceUI::CloseIfEverythingInactive() {
    if (!IsInactive()) {
        return;
    }
    // Hidden before closing, so that the next flag to open the overlay does not bring back an
    // indicator left from this time.
    for (Node* child : GetNode().Children()) {
        child->SetActive(false);
    }
    Close();
}

RoomWorldspaceUI& RoomWorldspaceUI::ShowSelectionFrame(Frame frame) {
    if (frame == Frame::None) {
        HideSelectionFrame();
        return *this;
    }
    SetFlag(StateFlag::ShowingSelectionFrame);
    if (UiImage* image = _selectionFrame.Get()) {
        // Any frame kind other than None, Correct and Wrong takes the selection colour.
        const glm::vec4& colour = frame == Frame::Correct ? _correctColor
                                  : frame == Frame::Wrong ? _wrongColor
                                                          : _selectionColor;
        image->SetColor(ColorOf(colour));
        image->GetNode().SetActive(true);
    }
    if (RoomIconBack* back = _iconBack.Get()) {
        back->SetFrameState(false);  // the selection frame takes the plate's place
    }
    return *this;
}

void RoomWorldspaceUI::HideSelectionFrame() {
    if (UiImage* image = _selectionFrame.Get()) {
        image->GetNode().SetActive(false);
    }
    // SetFrameState switches the frame image only, not the plate's node, so a plate that is hidden
    // stays hidden here.
    if (RoomIconBack* back = _iconBack.Get()) {
        back->SetFrameState(true);
    }
    ClearFlag(StateFlag::ShowingSelectionFrame);
}

RoomWorldspaceUI& RoomWorldspaceUI::ShowResourceIcon(CurrencyType icon, bool capReached) {
    if (icon != CurrencyType::None && IsShowingResourceIcon()) {
        // The icon shown stays, whatever currency is asked for now; only its cap mark follows.
        if (RoomIconBack* back = _iconBack.Get()) {
            back->SetCapState(capReached);
        }
        return *this;
    }
    if (icon != CurrencyType::None) {
        const auto found = std::ranges::find_if(_sprites, [icon](const IconSprite& row) { return row.Icon == icon; });
        if (found != _sprites.end()) {
            SetFlag(StateFlag::ShowingResourceIcon);
            if (RoomIconBack* back = _iconBack.Get()) {
                // The order matters: Show turns the plate's frame on and resets the cap mark, so
                // the frame and cap states of this moment have to be applied after it.
                back->Show().SetFrameState(!HasFlag(StateFlag::ShowingSelectionFrame)).SetCapState(capReached);
            }
            ShowIcon(found->Sprite);
            return *this;
        }
        Debug::LogError(fmt::format("No sprite for {}", EnumName(icon)));
    }
    // Both None and a currency without a row in _sprites end here; clearing the flag closes the
    // overlay when no other indicator is left.
    HideIconAndPlate();
    ClearFlag(StateFlag::ShowingResourceIcon);
    return *this;
}

RoomWorldspaceUI& RoomWorldspaceUI::UpdateResourceCapBack(bool capReached) {
    if (RoomIconBack* back = _iconBack.Get(); back != nullptr && IsShowingResourceIcon()) {
        back->SetCapState(capReached);
    }
    return *this;
}

void RoomWorldspaceUI::ShowDragToTrainTip(const std::string& text) {
    if (Label* label = _trainingTipText.Get()) {
        // An empty text stands for the default tip, taken from the localization.
        label->SetText(text.empty() ? Localization::Localized("drag_unit_to_train") : text);
    }
    SetShown(_trainingTip.Get(), true);
    SetFlag(StateFlag::ShowingDragToTrainTip);
}

void RoomWorldspaceUI::HideDragToTrainTip() {
    SetShown(_trainingTip.Get(), false);
    ClearFlag(StateFlag::ShowingDragToTrainTip);
}

void RoomWorldspaceUI::ChangeUpgradeIndicatorState(bool active) {
    SetShown(_upgradeIndicatorObj.Get(), active);
    ChangeFlagState(StateFlag::ShowingUpgradeAvailable, active);
}

void RoomWorldspaceUI::ChangeArrowState(bool active) {
    SetShown(_arrowObj.Get(), active);
    ChangeFlagState(StateFlag::ShowingArrow, active);
}

void RoomWorldspaceUI::ChangeReadyMarkState(bool active) {
    ChangeFlagState(StateFlag::ShowingReadyMark, active);
    RoomIconBack* back = _iconBack.Get();
    if (!active) {
        if (back != nullptr) {
            back->SetFrameState(false);
            back->Hide();
        }
        SetShown(_icon.Get() != nullptr ? &_icon->GetNode() : nullptr, false);
        return;
    }
    if (back != nullptr) {
        // Show brings the frame back, so it is taken off again while the selection frame is up;
        // the ready mark never carries the reached-cap colour.
        back->Show().SetFrameState(!HasFlag(StateFlag::ShowingSelectionFrame)).SetCapState(false);
    }
    ShowIcon(_readyMark);
}

// Accepts null, so callers can pass an unset reference's Get() directly and a missing indicator is
// passed over while its flag still changes.
void RoomWorldspaceUI::SetShown(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void RoomWorldspaceUI::ShowIcon(const std::string& sprite) {
    if (UiImage* image = _icon.Get()) {
        image->SetSpriteName(sprite);
        image->GetNode().SetActive(true);
    }
}

void RoomWorldspaceUI::HideIconAndPlate() {
    SetShown(_icon.Get() != nullptr ? &_icon->GetNode() : nullptr, false);
    if (RoomIconBack* back = _iconBack.Get()) {
        back->Hide();
    }
}

}  // namespace vh
