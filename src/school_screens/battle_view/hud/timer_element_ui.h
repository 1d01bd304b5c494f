#pragma once

#include <string_view>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh::battle_view {

/// One of the two labels a clock counter flips between: it shows a number in plain digits.
class TimerElementUI final : public ComponentOf<TimerElementUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "TimerElementUI";
    static constexpr std::string_view ZERO = "0";

    TimerElementUI() = default;
    TimerElementUI(const TimerElementUI& other)
        : ComponentOf<TimerElementUI, BaseGUIBehaviour>(other), _text(other._text) {}

    /// Plain decimal digits, no leading zero: seven seconds read "7".
    void SetNumber(int num);
    /// The label: the authored one, else the first label among the children.
    [[nodiscard]] Label* Text();

private:
    Ref<Label> _text;
    VH_FIELDS(TimerElementUI, _text);
};

}  // namespace vh::battle_view
