#pragma once

#include <string_view>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui.h"

namespace vh::battle_view {

/// The power of the player's team, or of the enemy side: a plain number that follows every change of the battle
/// team, so the figure moves as units are placed or taken out.
class TeamPower final : public ComponentOf<TeamPower, BaseGUI> {
public:
    static constexpr std::string_view kTypeName = "TeamPower";

    TeamPower() = default;
    TeamPower(const TeamPower& other)
        : ComponentOf<TeamPower, BaseGUI>(other), _text(other._text), _isEnemy(other._isEnemy), _auto(other._auto) {}

    /// Follows the team from now on and shows its power; opens the figure when it is not open.
    void Init() override;
    void Redraw();
    /// A figure marked to start itself does so the first time it shows.
    void OnEnable() override;

    [[nodiscard]] std::string Text() const;
    [[nodiscard]] bool IsEnemy() const { return _isEnemy; }

private:
    Ref<Label> _text;
    bool _isEnemy = false;
    bool _auto = false;
    VH_FIELDS_DERIVED(TeamPower, BaseGUI, _text, _isEnemy, _auto);

    Connection _teamUpdated;
};

}  // namespace vh::battle_view
