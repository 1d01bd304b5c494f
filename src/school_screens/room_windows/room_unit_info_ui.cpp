/*
 * Runs one unit place of a room window, tying a unit to its card and to a side panel about its
 * lesson. Open stores the unit and the room's trained parameter, clears the slot and draws the
 * card. RedrawTrainingInfo then follows the lesson, and the two draw methods switch the side panel
 * between a plain text and a text with a button. Both remember what they wrote, so that equal
 * texts are skipped, and end in UpdateSize because the panel alters the slot's width.
 */
#include "school_screens/room_windows/room_unit_info_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "balance/localization/text_icons.h"
#include "balance/localization/time_and_values_drawer.h"
#include "base/static_reset.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "presentation/catalogue/game_resources.h"
#include "school_client/components/unit_interaction_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/building/room_model_base.h"
#include "school_screens/cards/unit_card_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(RoomUnitInfoUI);

using SpeedUpMessage = MetaUnitModelBase::UnitTrainingSpeedUpMessage;

namespace {

// The static event outlives every slot; each run starts without the last run's listeners.
[[maybe_unused]] const bool kResetRegistered =
    StaticReset::Register([] { RoomUnitInfoUI::PressedSpeedUp().DisconnectAll(); });

// A missing node or one without a RectTransform gives the zero rectangle, which UpdateSize takes
// as not measured yet.
UiRect RectOf(Node* node) {
    if (node == nullptr) {
        return {};
    }
    auto* rect = node->GetComponent<RectTransform>();
    return rect != nullptr ? rect->Rect() : UiRect{};
}

bool IsZero(const UiRect& rect) {
    return rect.min == glm::vec2(0.0f) && rect.max == glm::vec2(0.0f);
}

}  // namespace

Signal<MetaUnitModel&>& RoomUnitInfoUI::PressedSpeedUp() {
    // Created on first use, so it is ready even when another static initializer asks for it.
    static Signal<MetaUnitModel&> signal;
    return signal;
}

void RoomUnitInfoUI::SetActive(const Ref<Node>& node, bool active) {
    if (Node* found = node.Get()) {
        found->SetActive(active);
    }
}

void RoomUnitInfoUI::Init() {
    if (BaseButton* boost = _boostBtn.Get()) {
        boost->SetListener([this] {
            // The unit is read at press time, so wiring the button once serves every unit the slot
            // is opened for later; an empty place ignores the press.
            MetaUnitModel* unit = _unit.Get();
            if (unit != nullptr && PressedSpeedUp().Count() > 0) {
                PressedSpeedUp()(*unit);
            }
        });
    }
    if (UnitCardUI* card = _unitCard.Get()) {
        card->InitIfNotInitialized();
    }
    GetNode().SetActive(false);
}

RoomUnitInfoUI& RoomUnitInfoUI::Open(RoomModelBase& room, MetaUnitModel* unit) {
    GetNode().SetActive(true);
    _unit = Ref<MetaUnitModel>(unit);
    _targetUnitParam = room.PurposeParam();
    // This is the value RedrawTrainingInfo compares with later. An empty place, or a room without
    // a parameter, starts at 0.
    _unitLevel = unit != nullptr && _targetUnitParam != UnitParam::None ? unit->GetParamInt(_targetUnitParam) : 0;
    // Clearing must come before the card is drawn, as it empties the card too. It also forgets the
    // last texts, so the next redraw writes them anew.
    Clear();
    // Both texts are looked up once per opening, as the redraw uses them every frame. This one
    // ends with the currency icon and a space, ready for the price.
    _localizedSpeedUpText =
        Localization::Localized("speed_up") + "\n" + TextIcons::GetTextIcon(CurrencyType::Hard) + " ";
    _localizedFreeSpeedUpText = Localization::Localized("speed_up");
    if (UnitCardUI* card = _unitCard.Get()) {
        card->Draw(unit);
    }
    RedrawStats(room);
    return *this;
}

void RoomUnitInfoUI::Clear() {
    if (UnitCardUI* card = _unitCard.Get()) {
        card->Clear();
    }
    SetActive(_additionalInfo, false);
    if (Label* text = _additionalInfoText.Get()) {
        text->GetNode().SetActive(false);
    }
    SetActive(_trainingInfo, false);
    _shownInfo.clear();
    _shownButton.clear();
    UpdateSize();
}

void RoomUnitInfoUI::RedrawStats(RoomModelBase& room) {
    UnitCardUI* card = _unitCard.Get();
    if (card == nullptr || _unit.Get() == nullptr) {
        return;
    }
    const std::string stats = GetStatsStrByRoom(room);
    if (!stats.empty()) {
        card->DrawInfo(stats, GameResourcesTools::GetCorrespondingIcon(room.Type(), false));
    }
}

void RoomUnitInfoUI::RedrawTrainingInfo() {
    MetaUnitModel* unit = _unit.Get();
    if (unit == nullptr || unit->CachedBalance.TrainingSkill == UnitParam::None) {
        return;
    }
    // When the parameter goes from 4 to 5 during a lesson, the card's text becomes "5" and 5 is
    // stored, so the next call does not write it again.
    if (_targetUnitParam != UnitParam::None) {
        const int32_t level = unit->GetParamInt(_targetUnitParam);
        if (level != _unitLevel) {
            _unitLevel = level;
            if (UnitCardUI* card = _unitCard.Get()) {
                card->SetInfoText(GetNextLevelStr());
            }
        }
    }
    // The button text decides the panel further down: a finished lesson or one that can be sped up
    // gets a button, while the other messages leave it empty and show as plain text.
    const auto info = unit->GetTrainingSpeedUpInfo();
    std::string text;
    std::string button;
    if (info.Message == SpeedUpMessage::TrainingIsOver) {
        text = UnitInteractionComponent::GetTrainingSpeedUpMessage(*unit, info.Message);
        button = Localization::Localized("accept");
    } else if (info.Message != SpeedUpMessage::None) {
        text = UnitInteractionComponent::GetTrainingSpeedUpMessage(*unit, info.Message);
    } else {
        // Whole seconds keep the text steady between frames: 59.9 and 59.2 both become 59, so
        // DrawTrainingInfo can return early.
        text = TimeAndValuesDrawer::GetTimeStr(std::trunc(info.LeftTrainingTime), true);
        button = info.Price > 0 ? fmt::format("{}{}", _localizedSpeedUpText, info.Price) : _localizedFreeSpeedUpText;
    }
    if (button.empty()) {
        DrawAdditionalInfo(text);
    } else {
        DrawTrainingInfo(text, button);
    }
}

void RoomUnitInfoUI::DrawAdditionalInfo(const std::string& str) {
    // Comparing the text alone is not enough: after Clear the stored text is empty and the panel
    // hidden, so an empty text would match and the panel would stay hidden.
    if (AdditionalInfoShown() && !TrainingInfoShown() && _shownInfo == str) {
        return;
    }
    SetActive(_trainingInfo, false);
    SetActive(_additionalInfo, true);
    if (Label* text = _additionalInfoText.Get()) {
        text->GetNode().SetActive(true);
        text->SetText(str);
    }
    _shownInfo = str;
    _shownButton.clear();
    UpdateSize();
}

void RoomUnitInfoUI::DrawTrainingInfo(const std::string& info, const std::string& btnText) {
    if (TrainingInfoShown() && _shownInfo == info && _shownButton == btnText) {
        return;
    }
    // TrainingInfoShown also requires the side panel to be active, so both nodes are switched on
    // and only the plain label is hidden.
    SetActive(_additionalInfo, true);
    if (Label* text = _additionalInfoText.Get()) {
        text->GetNode().SetActive(false);
    }
    SetActive(_trainingInfo, true);
    if (Label* text = _trainingInfoText.Get()) {
        text->SetText(info);
    }
    if (BaseButton* boost = _boostBtn.Get()) {
        boost->SetCaption(btnText);
    }
    _shownInfo = info;
    _shownButton = btnText;
    UpdateSize();
}

RoomUnitInfoUI& RoomUnitInfoUI::DrawLock(const std::string& str) {
    if (UnitCardUI* card = _unitCard.Get()) {
        card->DrawLock(str);
    }
    return *this;
}

std::string RoomUnitInfoUI::GetNextLevelStr() const {
    const MetaUnitModel* unit = _unit.Get();
    if (unit == nullptr || _targetUnitParam == UnitParam::None) {
        return {};
    }
    // The unit's present value is shown with nothing added: 4 gives "4".
    return fmt::format("{}", unit->GetParamInt(_targetUnitParam));
}

std::string RoomUnitInfoUI::GetStatsStrByRoom(const RoomModelBase& room) const {
    const MetaUnitModel* unit = _unit.Get();
    if (unit == nullptr) {
        return {};
    }
    switch (room.PurposeType()) {
        case RoomPurposeType::Uses:
            return fmt::format("+{}", unit->WorkerFactorPerHour());
        case RoomPurposeType::Trains:
            return GetNextLevelStr();
        default:
            return {};
    }
}

void RoomUnitInfoUI::UpdateSize() {
    UnitCardUI* card = _unitCard.Get();
    if (card == nullptr) {
        return;
    }
    // Both rectangles are measured again until neither is zero, then kept for later calls.
    if (IsZero(_backRect) || IsZero(_additionalRect)) {
        _backRect = RectOf(&card->GetNode());
        _additionalRect = RectOf(_additionalInfo.Get());
    }
    const glm::vec3 scale = card->GetNode().LocalScale();
    // Only the card is scaled: a card of 200 by 300 at scale 0.5 beside a panel 150 wide gives 100
    // + 150 = 250 by 150, or 100 by 150 with the panel hidden.
    float width = _backRect.Width() * scale.x;
    if (Node* side = _additionalInfo.Get(); side != nullptr && side->ActiveSelf()) {
        width += _additionalRect.Width();
    }
    SetSize(width, _backRect.Height() * scale.y);
}

std::optional<glm::vec2> RoomUnitInfoUI::GetTopPos() const {
    UnitCardUI* card = _unitCard.Get();
    if (card == nullptr) {
        return std::nullopt;
    }
    auto* rect = card->GetNode().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const UiRect screen = rect->ScreenRect();
    // A card reaching from (100, 200) to (300, 500) on the screen gives the point (200, 500).
    return glm::vec2(screen.Center().x, screen.max.y);
}

std::string RoomUnitInfoUI::InfoText() const {
    if (TrainingInfoShown()) {
        const Label* text = _trainingInfoText.Get();
        return text != nullptr ? text->Text() : std::string();
    }
    const Label* text = _additionalInfoText.Get();
    return text != nullptr && AdditionalInfoShown() ? text->Text() : std::string();
}

bool RoomUnitInfoUI::AdditionalInfoShown() const {
    const Node* side = _additionalInfo.Get();
    return side != nullptr && side->ActiveSelf();
}

bool RoomUnitInfoUI::TrainingInfoShown() const {
    const Node* training = _trainingInfo.Get();
    return training != nullptr && training->ActiveSelf() && AdditionalInfoShown();
}

}  // namespace vh
