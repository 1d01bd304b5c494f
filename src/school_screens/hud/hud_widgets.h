#pragma once

#include <string>
#include <string_view>

#include "base/reflection.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// A part of the HUD that shows and hides as one, with the animations on its object.
class HudGroup final : public ComponentOf<HudGroup, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "HudGroup";
};

/// The text token of a label of the HUD; the HUD writes it in the current language.
class HudCaption final : public ComponentOf<HudCaption, BaseBehaviour> {
public:
    static constexpr std::string_view kTypeName = "HudCaption";
    [[nodiscard]] const std::string& Token() const { return _token; }

private:
    std::string _token;
    VH_FIELDS(HudCaption, _token);
};

}  // namespace vh
