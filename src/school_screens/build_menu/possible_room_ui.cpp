/*
 * Fills one room card from a PossibleRoom and reports its press. Show writes the texts, picture
 * and lock state, then installs a click listener that hands the same option back to the caller.
 * UpdateSizes refits the plates in _autoSizes after Show and again in LateUpdate.
 */
#include "school_screens/build_menu/possible_room_ui.h"

#include <string>

#include "balance/localization/localization.h"
#include "balance/localization/time_and_values_drawer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"

namespace vh {

VH_REGISTER_COMPONENT(PossibleRoomUI);

// With two spaces, "A B C" becomes "A", a break, then "B C"; a name without a space is returned
// unchanged.
std::string PossibleRoomUI::TypeCaption(RoomType type) {
    std::string name = Localization::Localized(type);
    if (const auto space = name.find(' '); space != std::string::npos) {
        name[space] = '\n';
    }
    return name;
}

void PossibleRoomUI::Show(const PossibleRoom& option, std::function<void(const PossibleRoom& option)> onPressed) {
    _shownType = option.Type;
    if (UiImage* lock = _lockSprite.Get()) {
        lock->GetNode().SetActive(option.IsLocked);
    }
    for (const Ref<Node>& hidden : _hideWhenLocked) {
        if (Node* node = hidden.Get()) {
            node->SetActive(!option.IsLocked);
        }
    }
    if (Label* type = _type.Get()) {
        type->SetText(TypeCaption(option.Type));
    }
    if (Label* description = _description.Get()) {
        // The description's localization key is the type's enum name followed by "_desc2".
        description->SetText(Localization::Localized(std::string(EnumName(option.Type)) + "_desc2"));
    }
    if (Label* price = _price.Get()) {
        price->SetText(TimeAndValuesDrawer::GetRoundedValueStr(option.Price));
        // Any result other than Enough tints the price; it does not stop the card from being
        // pressed.
        const bool canPay = option.CurrencyResult == NeededCurrencyResult::Enough;
        const glm::vec4 color = canPay ? glm::vec4(1.0f) : _noMoneyColor;
        price->SetColor(vh::Color{color.r, color.g, color.b, color.a});
    }
    if (Label* buildTime = _buildTime.Get()) {
        buildTime->SetText(TimeAndValuesDrawer::GetTimeStr(static_cast<float>(option.Duration)));
    }
    if (UiImage* picture = _roomSprite.Get()) {
        // Without a screenshot the image keeps its present sprite and variant.
        if (const SpriteHandle screenshot = GameResources::Me().GetRoomScreenshot(option.Type)) {
            picture->SetSprite(screenshot);
            picture->SetVariant(option.IsLocked ? GameResources::GrayscaleSpriteMaterial : SpriteVariant::Normal);
        }
    }
    // The option is captured by value, so the click still has its data after the caller's list is
    // gone.
    SetListener([onPressed = std::move(onPressed), option] {
        if (onPressed) {
            onPressed(option);
        }
    });
    // Must follow the text changes above, since the plates are fitted to the new texts.
    UpdateSizes();
}

void PossibleRoomUI::UpdateSizes() {
    for (const Ref<TextAutoSize>& autoSize : _autoSizes) {
        if (TextAutoSize* size = autoSize.Get()) {
            size->UpdateSize();
        }
    }
}

void PossibleRoomUI::FindAllAutoSizes() {
    _autoSizes.clear();
    for (TextAutoSize* size : GetNode().GetComponentsInChildren<TextAutoSize>(true)) {
        _autoSizes.emplace_back(size);
    }
}

void PossibleRoomUI::LateUpdate(const FrameTime&) {
    UpdateSizes();
}

}  // namespace vh
