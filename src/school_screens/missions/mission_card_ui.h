/*
 * Declares the card that shows one mission and turns between a front and a back face. The missions
 * list widget hands it a MissionStatus through Draw, then gives it two callbacks, and ticks it
 * with UpdateMe while the widget is active. Presses leave the card through those callbacks, so it
 * needs no knowledge of the widget that owns it. The mission is held by pointer and read afresh by
 * the accessors, while the side being shown is tracked apart from it in a current and a target
 * State.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_model/meta/mission_status.h"

namespace vh {

class LevelRewards;
class MetaUnitModel;
class UnitCardUI;

/// One mission on the missions room's list. Its front shows the name, story, rewards, duration and state; its
/// back the team the player gathers for it from the unit picker. It only draws the mission's state, which the
/// missions component keeps, and asks the widget to start or complete it.
class MissionCardUI final : public ComponentOf<MissionCardUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "MissionCardUI";
    // The prefix opens a size and a bold tag and closes neither, so text put after it falls under
    // both unless it closes them itself.
    static constexpr std::string_view TEAM_LVL_PREFIX = "<size=110%><b>";
    static constexpr std::string_view READY_MISSION_PREFIX = "<size=150%>";

    // Besides the two resting sides there are two values for a turn in progress. The list widget
    // compares with Front alone, so a card in the middle of a turn, or still at None, counts as
    // not on its front and is sent FlipBack when another card turns.
    enum class State : int32_t { None = 0, Front = 1, Back = 2, PlayingScaleDown = 3, PlayingScaleUp = 4 };
    /// The card's text keys, named as the texts are.
    enum class Token : int32_t {
        // These names are repeated by hand in the VH_ENUM list at the end of the header, so an
        // entry added or renamed here has to be changed there too.
        reward = 0,
        requirements = 1,
        send_to_mission = 2,
        complete = 3,
        unit_already_in_mission_team = 4,
        in_progress = 5,
        unavailable = 6,
        ready = 7,
        team = 8,
        mission_ready_to_start = 9,
    };

    MissionCardUI() = default;
    // A copy constructor written by hand has to name the members it carries over. One that is left
    // out gets its default value in the copy, with no compile error.
    MissionCardUI(const MissionCardUI& other);

    MissionCardUI& Init();
    MissionCardUI& Draw(MissionStatus& mission);
    void UpdateMe(float deltaTime);
    void Flip();
    void FlipBack();
    void OnPressedUnit(UnitCardUI& slot);
    void OnUnitSelected(UnitCardUI& slot, MetaUnitModel& unit);
    [[nodiscard]] bool UnitFilter(const UnitCardUI& slot, const MetaUnitModel& unit) const;

    // Both callbacks are replaced together, so passing an empty function for one drops the one set
    // before.
    void SetCallbacks(std::function<void()> flipCallback, std::function<void()> actionCallback) {
        _flipCallback = std::move(flipCallback);
        _actionCallback = std::move(actionCallback);
    }

    [[nodiscard]] MissionStatus* Mission() const { return _mission; }
    // Null in two cases: no mission has been drawn yet, or the mission has no config.
    [[nodiscard]] const MissionConfig* Config() const { return _mission != nullptr ? _mission->Config : nullptr; }
    // Without a config the id is -1. The widget's GetMissionCard takes -1 to mean the first card,
    // so such a card can't be looked up by its id.
    [[nodiscard]] int MissionId() const { return Config() != nullptr ? Config()->Id : -1; }
    /// The students on the team slots, in slot order.
    [[nodiscard]] std::vector<MetaUnitModel*> Units() const;
    [[nodiscard]] State CurrentState() const { return _currentState; }
    [[nodiscard]] State TargetState() const { return _targetState; }
    [[nodiscard]] MissionState PreviousMissionState() const { return _previousMissionState; }
    [[nodiscard]] const std::vector<UnitCardUI*>& Slots() const { return _units; }
    [[nodiscard]] BaseButton* ActionButton() const { return _actionBtn.Get(); }
    [[nodiscard]] bool ActionButtonShown() const;
    [[nodiscard]] std::string StateText() const;
    [[nodiscard]] std::string DurationText() const;
    [[nodiscard]] float TeamRowY() const;
    [[nodiscard]] LevelRewards* Rewards() const { return _rewards.Get(); }

    // Authored in the template.
    Ref<Node> _front;
    Ref<Node> _back;
    float _flipDuration = 0.4f;
    Ref<BaseButton> _actionBtn;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _duration;
    Ref<Label> _state;
    Ref<Label> _rewardsTitle;
    Ref<Label> _requirementsTitle;
    Ref<Label> _requirements;
    Ref<Label> _teamTitle;
    Color _defaultStateColor{0.17f, 0.11f, 0.23f, 1.0f};
    Color _notAvailableStateColor{0.94f, 0.31f, 0.37f, 1.0f};
    Ref<LevelRewards> _rewards;
    Ref<Node> _requirementsContainer;
    Ref<Node> _teamContainer;
    Ref<RectTransform> _teamTransform;
    int32_t _smallTeamPos = 0;
    VH_FIELDS(MissionCardUI, _front, _back, _flipDuration, _actionBtn, _title, _description, _duration, _state,
              _rewardsTitle, _requirementsTitle, _requirements, _teamTitle, _defaultStateColor,
              _notAvailableStateColor, _rewards, _requirementsContainer, _teamContainer, _teamTransform,
              _smallTeamPos);

private:
    void OnPressed();
    void ChangeSide(bool toFront);
    void OnScaledDown();
    void OnScaledUp();
    void RedrawCurrentState();
    void RedrawStateLabel();
    void UpdateTime();
    void RedrawRequiredUnits();
    void RedrawEmptyUnitCard(UnitCardUI& slot, int index);
    void RedrawUnitsOnMission();
    void DrawUnitOnSlot(UnitCardUI& slot, MetaUnitModel& unit);
    [[nodiscard]] bool InTeam(const MetaUnitModel& unit) const;
    [[nodiscard]] int SlotIndex(const UnitCardUI& slot) const;
    // The token defaults to an empty view, so a call that only hides the button need not name a
    // text.
    void ShowActionButton(bool shown, std::string_view token = {});

    // Not owned. It has to point at the very element in the player's data, because the list widget
    // finds the card of a completed mission by comparing addresses.
    MissionStatus* _mission = nullptr;
    MissionState _previousMissionState = MissionState::None;
    State _currentState = State::None;
    State _targetState = State::None;
    bool _flipBackQueued = false;
    Ref<BaseButton> _button;
    Ref<Node> _content;
    // Not owned either. Slots() hands out this vector by reference, so a caller sees later changes
    // and must not keep it beyond the card's life.
    std::vector<UnitCardUI*> _units;
    Tween _tween;
    bool _isInitialized = false;
    std::function<void()> _flipCallback;
    std::function<void()> _actionCallback;
};
VH_ENUM(MissionCardUI::State, None, Front, Back, PlayingScaleDown, PlayingScaleUp);
VH_ENUM(MissionCardUI::Token, reward, requirements, send_to_mission, complete, unit_already_in_mission_team,
        in_progress, unavailable, ready, team, mission_ready_to_start);

}  // namespace vh
