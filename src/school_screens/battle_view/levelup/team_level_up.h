#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_window.h"
#include "school_screens/battle_view/levelup/continue_and_replay_buttons.h"
#include "school_screens/battle_view/team/team_unit_view_ui.h"

namespace vh::battle_view {

/// After a won campaign fight: the team on its field places, each unit's bar filling through the levels the
/// fight's experience brings. The experience is granted when the screen opens, once, never when it is left.
class TeamLevelUp final : public ComponentOf<TeamLevelUp, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "TeamLevelUp";

    TeamLevelUp() = default;
    TeamLevelUp(const TeamLevelUp& other)
        : ComponentOf<TeamLevelUp, BaseWindow>(other),
          _title(other._title),
          _continueCaption(other._continueCaption),
          _replayCaption(other._replayCaption),
          _continueAndReplay(other._continueAndReplay),
          _win(other._win),
          _lose(other._lose),
          _showWinLose(other._showWinLose) {}

    void Init() override;
    /// Grants the fight's experience to the battle team and shows it; `win` picks the win or defeat share.
    void UpdateData(bool win);
    void ReturnToMeta();
    void Replay();
    void Close() override;
    void ClearViews();

    [[nodiscard]] const std::vector<Ref<TeamUnitViewUI>>& Slots() const { return _unitView; }
    [[nodiscard]] ContinueAndReplayButtons* Buttons() const { return _continueAndReplay.Get(); }

private:
    Ref<Label> _title;
    Ref<Label> _continueCaption;
    Ref<Label> _replayCaption;
    Ref<ContinueAndReplayButtons> _continueAndReplay;
    Ref<Node> _win;
    Ref<Node> _lose;
    bool _showWinLose = false;
    VH_FIELDS_DERIVED(TeamLevelUp, BaseWindow, _title, _continueCaption, _replayCaption, _continueAndReplay, _win, _lose, _showWinLose);

    std::vector<Ref<TeamUnitViewUI>> _unitView;
};

}  // namespace vh::battle_view
