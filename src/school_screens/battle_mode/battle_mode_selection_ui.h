#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "battle/battle_types.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "school_screens/battle_mode/battle_mode_button_ui.h"

namespace vh {

class MetaModel;

/// The choice of fight the battle button opens past the first location, once the developer switch that skips it
/// is off: one button per kind of fight. A kind that needs an opponent is refused while there is none, with the
/// reason on a bubble, so the school is never left for a fight that has no enemy.
class BattleModeSelectionUI final : public ComponentOf<BattleModeSelectionUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "BattleModeSelectionUI";

    BattleModeSelectionUI() = default;
    BattleModeSelectionUI(const BattleModeSelectionUI& other)
        : ComponentOf<BattleModeSelectionUI, BaseWindow>(other),
          _buttons(other._buttons),
          _closeButtons(other._closeButtons),
          _title(other._title) {}

    /// Whether the duels' server can be reached; set by the application's network client.
    // TODO(NetModel): the network model answers this; until it does, the duels count as offline.
    static inline std::function<bool()> InternetAvailable;

    void Init() override;
    BaseWindow& Open() override;
    void PlayBattle(battle::BattleType type);

    [[nodiscard]] const std::vector<Ref<BattleModeButtonUI>>& Buttons() const { return _buttons; }

private:
    std::vector<Ref<BattleModeButtonUI>> _buttons;
    std::vector<Ref<BaseButton>> _closeButtons;
    Ref<Label> _title;
    VH_FIELDS_DERIVED(BattleModeSelectionUI, BaseWindow, _buttons, _closeButtons, _title);

    Ref<MetaModel> _metaModel;
};

}  // namespace vh
