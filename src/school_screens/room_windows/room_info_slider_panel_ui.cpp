/*
 * Draws one row of room information: an icon, a caption, a count and an optional bar. Redraw comes
 * first, since it hides the bar and rewrites the count; DrawRatio or DrawSlider then bring the bar
 * back, and the Add methods append to the caption. Icon and caption are rewritten only when the
 * icon or token changes, so Reset must precede a Redraw that has to clear appended text.
 */
#include "school_screens/room_windows/room_info_slider_panel_ui.h"

#include <cstdlib>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "balance/localization/time_and_values_drawer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "presentation/catalogue/game_resources.h"

namespace vh {

VH_REGISTER_COMPONENT(RoomInfoSliderPanelUI);

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::Redraw(SmallIcon sprite, std::string_view token,
                                                     const std::string& valueText) {
    GetNode().SetActive(true);
    if (Label* count = Count.Get()) {
        count->SetText(valueText);
    }
    if (vh::Slider* bar = Slider.Get()) {
        bar->GetNode().SetActive(false);
    }
    // Count and bar are already handled here; only the localization and sprite lookups are spared.
    if (_lastSprite == sprite && _lastToken == token) {
        return *this;
    }
    if (Label* caption = InfoText.Get()) {
        caption->SetText(Localization::Localized(token));
    }
    if (UiImage* icon = Icon.Get()) {
        // The small icons are the catalogue's pictures; before it is read a row names its icon only.
        SpriteHandle picture;
        if (GameResources::IsLoaded() &&
            GameResources::Me().TryGetSprite(std::string(EnumName(sprite)) + "Small", picture)) {
            icon->SetSprite(picture);
        } else {
            icon->SetSpriteName(std::string(EnumName(sprite)) + "Small");
        }
    }
    _lastSprite = sprite;
    // Kept as a string of its own, because the view may point at text that the caller discards.
    _lastToken = std::string(token);
    return *this;
}

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::Redraw(SmallIcon sprite, std::string_view token, int value) {
    return Redraw(sprite, token, fmt::format("{}", value));
}

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::Redraw(SmallIcon sprite, std::string_view token, float value) {
    // The cast drops the fraction: 12.9 is drawn as 12.
    return Redraw(sprite, token, static_cast<int>(value));
}

void RoomInfoSliderPanelUI::Reset() {
    // Once emptied, the pair matches no icon or token, so the next Redraw sets both again, also
    // for a row that so far has its icon by name only.
    _lastSprite.reset();
    _lastToken.reset();
}

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::AddText(const std::string& text) {
    if (Label* caption = InfoText.Get()) {
        caption->SetText(caption->Text() + text);
    }
    return *this;
}

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::DrawRatio(float value, int toValue) {
    // A value of 37.9 toward 50 is written as 37/50, while the bar gets the unrounded 0.758.
    if (Label* count = Count.Get()) {
        count->SetText(fmt::format("{}/{}", static_cast<int>(value), toValue));
    }
    // A room whose cap is not known yet (or is 0) has nothing to fill toward.
    return DrawSlider(toValue > 0 ? value / static_cast<float>(toValue) : 0.0f);
}

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::DrawSlider(float value) {
    if (vh::Slider* bar = Slider.Get()) {
        bar->GetNode().SetActive(true);
        bar->SetValue(value, false);
    }
    return *this;
}

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::AddDelta(int delta) {
    if (delta == 0) {
        return *this;
    }
    // The sign is written apart from the magnitude, so 5 gives " +5" and -3 gives " -3".
    return AddDelta(fmt::format(" {}{}", delta > 0 ? '+' : '-', std::abs(delta)));
}

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::AddDelta(std::string_view delta) {
    std::string text(DELTA_TEMPLATE);
    // The template must contain DELTA_CHAR: without it find returns npos and replace throws.
    text.replace(text.find(DELTA_CHAR), DELTA_CHAR.size(), delta);
    return AddText(text);
}

RoomInfoSliderPanelUI& RoomInfoSliderPanelUI::AddDeltaTime(int delta) {
    if (delta == 0) {
        return *this;
    }
    const std::string sign = delta > 0 ? " +" : " -";
    return AddDelta(sign + TimeAndValuesDrawer::GetTimeStr(static_cast<float>(std::abs(delta)), false));
}

}  // namespace vh
