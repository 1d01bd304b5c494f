#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/catalogue/resource_enums.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// One value row of a room window: an icon, a caption, a number and an optional fill bar. Every drawing call returns
/// the row, so that calls chain. The caption and icon are rewritten only when they change, so a row redrawn every
/// frame costs one number.
class RoomInfoSliderPanelUI final : public ComponentOf<RoomInfoSliderPanelUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "RoomInfoSliderPanelUI";
    static constexpr std::string_view DELTA_CHAR = "##";
    static constexpr std::string_view DELTA_TEMPLATE = "<size=140%><voffset=-0.14em><color=#99F853>##";

    RoomInfoSliderPanelUI() = default;
    RoomInfoSliderPanelUI(const RoomInfoSliderPanelUI& other)
        : ComponentOf<RoomInfoSliderPanelUI, BaseGUIBehaviour>(other),
          Icon(other.Icon),
          Slider(other.Slider),
          Count(other.Count),
          InfoText(other.InfoText) {}

    /// Shows the row with the number and no bar; the caption is the localized key.
    RoomInfoSliderPanelUI& Redraw(SmallIcon sprite, std::string_view token, const std::string& valueText);
    RoomInfoSliderPanelUI& Redraw(SmallIcon sprite, std::string_view token, int value);
    RoomInfoSliderPanelUI& Redraw(SmallIcon sprite, std::string_view token, float value);
    /// Forgets the icon and caption last drawn, so the next draw writes both again.
    void Reset();
    RoomInfoSliderPanelUI& AddText(const std::string& text);
    /// "value/toValue" with the bar at their ratio; a target of 0 or below leaves the bar empty.
    RoomInfoSliderPanelUI& DrawRatio(float value, int toValue);
    RoomInfoSliderPanelUI& DrawSlider(float value);
    /// Appends a green, enlarged "+n" or "-n" to the caption; nothing for 0.
    RoomInfoSliderPanelUI& AddDelta(int delta);
    RoomInfoSliderPanelUI& AddDelta(std::string_view delta);
    /// The same for a time in seconds, written as a duration.
    RoomInfoSliderPanelUI& AddDeltaTime(int delta);

    Ref<UiImage> Icon;
    Ref<vh::Slider> Slider;
    Ref<Label> Count;
    Ref<Label> InfoText;

private:
    std::optional<SmallIcon> _lastSprite;
    std::optional<std::string> _lastToken;
    VH_FIELDS(RoomInfoSliderPanelUI, Icon, Slider, Count, InfoText);
};

}  // namespace vh
