#pragma once

#include <string>
#include <string_view>

#include "base/reflection.h"
#include "presentation/gui/interactable_gui_item.h"

namespace vh {

/// Makes a pressable element open the tooltip with its explanation: a ready text, else a localization key.
class Popup : public ComponentOf<Popup, InteractableGUIItem> {
public:
    static constexpr std::string_view kTypeName = "Popup";
    [[nodiscard]] const std::string& Token() const { return _localizationToken; }
    void SetToken(std::string token) { _localizationToken = std::move(token); }

    /// A ready text; when not empty it wins over the key.
    std::string LocalizedText;

    void OnShortPress() override { ActivatePopup(); }
    /// Opens the tooltip on this element; nothing without a text or a key.
    virtual void ActivatePopup();

protected:
    std::string _localizationToken;
    VH_FIELDS(Popup, _localizationToken);
};

/// The battle scene's tooltip trigger: keys only.
class PopupBattle final : public ComponentOf<PopupBattle, Popup> {
public:
    static constexpr std::string_view kTypeName = "PopupBattle";
    void ActivatePopup() override;
};

}  // namespace vh
