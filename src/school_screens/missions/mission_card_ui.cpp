/*
 * Shows one mission on a two-sided card and lets the player gather a team for it. Draw() binds the
 * card to a MissionStatus, and UpdateMe() then watches its state, redrawing the card on a change
 * and refreshing the countdown. The unit slots themselves are the record of the team being
 * gathered: pressing one empties it or opens the picker, and a full team brings up the action
 * button. Flipping runs through a small state machine, scale down, change side, scale up, and
 * turning an upcoming mission's card to the front clears the team.
 */
#include "school_screens/missions/mission_card_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "balance/localization/time_and_values_drawer.h"
#include "balance/units/unit_prototype.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/ease.h"
#include "presentation/gui/game_gui.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_screens/cards/unit_card_ui.h"
#include "school_screens/rewards/level_rewards.h"
#include "school_screens/units_list/unit_selection_list_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(MissionCardUI);

namespace {

// The enumerator's name doubles as the localization key, so renaming a Token changes the text that
// is looked up.
std::string Text(MissionCardUI::Token token) { return Localization::Localized(EnumName(token)); }

// Drops the message when the current screens have no error bubble set.
void ShowError(const std::string& text) {
    if (const auto& show = MetaScreens::Current().showErrorBubble) {
        show(text);
    }
}

// Covers the two states in which a team can be gathered. UpcomingDelayed is left out on purpose of
// the callers: such a mission cannot take units yet.
bool IsUpcoming(MissionState state) {
    return state == MissionState::Upcoming || state == MissionState::UpcomingReadyToStart;
}

}  // namespace

// Takes over the template fields alone. The slots, the content node, the mission and the flip
// state belong to one instance, and the copy's own Init() finds its own nodes.
MissionCardUI::MissionCardUI(const MissionCardUI& other)
    : ComponentOf<MissionCardUI, BaseGUIBehaviour>(other),
      _front(other._front),
      _back(other._back),
      _flipDuration(other._flipDuration),
      _actionBtn(other._actionBtn),
      _title(other._title),
      _description(other._description),
      _duration(other._duration),
      _state(other._state),
      _rewardsTitle(other._rewardsTitle),
      _requirementsTitle(other._requirementsTitle),
      _requirements(other._requirements),
      _teamTitle(other._teamTitle),
      _defaultStateColor(other._defaultStateColor),
      _notAvailableStateColor(other._notAvailableStateColor),
      _rewards(other._rewards),
      _requirementsContainer(other._requirementsContainer),
      _teamContainer(other._teamContainer),
      _teamTransform(other._teamTransform),
      _smallTeamPos(other._smallTeamPos) {}

MissionCardUI& MissionCardUI::Init() {
    if (_isInitialized) {
        return *this;
    }
    _isInitialized = true;
    _button = GetNode().GetComponent<BaseButton>();
    if (BaseButton* button = _button.Get()) {
        button->SetListener([this] { OnPressed(); });
    }
    // A slot's position in this list is also the index of its requirement in the mission config,
    // so the order of the slots matters.
    _units = GetNode().GetComponentsInChildren<UnitCardUI>(true);
    if (BaseButton* action = _actionBtn.Get()) {
        // The callback is read at the moment of the press, so it can be set or replaced after
        // Init().
        action->SetListener([this] {
            if (_actionCallback) {
                _actionCallback();
            }
        });
        action->GetNode().SetActive(false);
    }
    if (LevelRewards* rewards = _rewards.Get()) {
        rewards->Init();
    }
    const std::vector<Node*> children = GetNode().Children();
    // The flip scales the first child and not the card's own node. A card without children changes
    // sides with no animation.
    _content = children.empty() ? nullptr : children.front();
    return *this;
}

MissionCardUI& MissionCardUI::Draw(MissionStatus& mission) {
    Init();
    // The card keeps the address and reads the status on each update, so the mission has to
    // outlive the card's use of it or be replaced by another Draw().
    _mission = &mission;
    // Recorded here so that the next UpdateMe() does not take the first state for a change and
    // redraw it again.
    _previousMissionState = mission.State;
    const MissionConfig* config = mission.Config;
    if (Label* label = _rewardsTitle.Get()) {
        label->SetText(Text(Token::reward));
    }
    if (Label* label = _requirementsTitle.Get()) {
        label->SetText(Text(Token::requirements));
    }
    if (config != nullptr) {
        if (Label* label = _title.Get()) {
            label->SetText(Localization::Localized(config->Name));
        }
        if (Label* label = _description.Get()) {
            label->SetText(Localization::LocalizedDescription(config->Name));
        }
        if (Label* label = _teamTitle.Get()) {
            label->SetText(fmt::format("{} {}({} {}+)", Text(Token::team), TEAM_LVL_PREFIX,
                                       Localization::Localized("lvl"), config->RequiredUnitsLevel));
        }
    }
    RedrawCurrentState();
    if (LevelRewards* rewards = _rewards.Get(); rewards != nullptr && config != nullptr) {
        rewards->DrawRewards(config->Rewards, false);
    }
    _currentState = State::Front;
    ChangeSide(true);
    return *this;
}

// The status is polled, as nothing here notifies the card of changes. The time left comes from the
// mission's own Progress, which is why the frame time is not used.
void MissionCardUI::UpdateMe(float /*deltaTime*/) {
    if (_mission == nullptr) {
        return;
    }
    if (_mission->State != _previousMissionState) {
        // Stored before the redraw, so one change leads to one redraw.
        _previousMissionState = _mission->State;
        RedrawCurrentState();
    }
    if (_mission->State == MissionState::InProgress || _mission->State == MissionState::UpcomingDelayed) {
        UpdateTime();
    }
}

// Starts from a common base, with the containers and the duration shown and the action button
// hidden, and lets each state hide or show what differs. Without that base, parts hidden for an
// earlier state would stay hidden in the next. _mission must be set before the call.
void MissionCardUI::RedrawCurrentState() {
    // A state change turns the card back to its front. During a running flip the state is neither
    // Front nor Back, so no second flip starts.
    if (_currentState == State::Back) {
        Flip();
    }
    auto show = [](const Ref<Node>& node, bool shown) {
        if (Node* found = node.Get()) {
            found->SetActive(shown);
        }
    };
    show(_requirementsContainer, true);
    show(_teamContainer, true);
    if (Label* duration = _duration.Get()) {
        duration->GetNode().SetActive(true);
    }
    ShowActionButton(false);
    const MissionConfig* config = Config();
    switch (_mission->State) {
        case MissionState::Upcoming:
        case MissionState::UpcomingReadyToStart:
        case MissionState::UpcomingDelayed:
            if (Label* duration = _duration.Get(); duration != nullptr && config != nullptr) {
                duration->SetText(TimeAndValuesDrawer::GetTimeStr(config->Duration, false));
            }
            show(_requirementsContainer, false);
            if (Label* requirements = _requirements.Get()) {
                requirements->SetText("");
            }
            RedrawRequiredUnits();
            // A delayed mission shares the drawing above, then hides the team and replaces the
            // full duration with the time left until it becomes available.
            if (_mission->State == MissionState::UpcomingDelayed) {
                show(_teamContainer, false);
                UpdateTime();
            }
            break;
        case MissionState::InProgress:
            show(_requirementsContainer, false);
            RedrawUnitsOnMission();
            UpdateTime();
            break;
        case MissionState::WaitingForComplete:
            show(_requirementsContainer, false);
            if (Label* duration = _duration.Get()) {
                // The time has run out, so the label gives way to the action button.
                duration->GetNode().SetActive(false);
            }
            ShowActionButton(true, EnumName(Token::complete));
            RedrawUnitsOnMission();
            break;
        default:
            break;
    }
    RedrawStateLabel();
}

void MissionCardUI::RedrawStateLabel() {
    Label* label = _state.Get();
    if (label == nullptr) {
        return;
    }
    const MissionState state = _mission->State;
    label->SetColor(state == MissionState::UpcomingDelayed ? _notAvailableStateColor : _defaultStateColor);
    switch (state) {
        case MissionState::InProgress:
            label->SetText(Text(Token::in_progress));
            break;
        case MissionState::WaitingForComplete:
            label->SetText(std::string(READY_MISSION_PREFIX) + Text(Token::ready));
            break;
        case MissionState::UpcomingDelayed:
            label->SetText(Text(Token::unavailable));
            break;
        case MissionState::UpcomingReadyToStart:
            label->SetText(Text(Token::mission_ready_to_start));
            break;
        default:
            label->SetText("");
            break;
    }
}

// A delayed mission counts down its Delay, any other its Duration. With a Duration of 600 and a
// Progress of 450 the label gets 150. The lower bound of zero keeps a Progress past the end from
// showing a negative time.
void MissionCardUI::UpdateTime() {
    const MissionConfig* config = Config();
    Label* duration = _duration.Get();
    if (config == nullptr || duration == nullptr) {
        return;
    }
    const float total = _mission->State == MissionState::UpcomingDelayed ? config->Delay : config->Duration;
    duration->SetText(TimeAndValuesDrawer::GetTimeStr(std::max(0.0f, total - _mission->Progress), false));
}

// Empties the slots and so drops the units chosen so far. A row for up to three units stands at
// _smallTeamPos, and one for four or more at 0; the x position is kept.
void MissionCardUI::RedrawRequiredUnits() {
    for (std::size_t i = 0; i < _units.size(); ++i) {
        RedrawEmptyUnitCard(*_units[i], static_cast<int>(i));
    }
    const MissionConfig* config = Config();
    if (RectTransform* row = _teamTransform.Get(); row != nullptr && config != nullptr) {
        const float y = config->RequiredUnitsCount > 3 ? 0.0f : static_cast<float>(_smallTeamPos);
        row->SetAnchoredPosition({row->AnchoredPosition().x, y});
    }
}

void MissionCardUI::RedrawEmptyUnitCard(UnitCardUI& slot, int index) {
    const MissionConfig* config = Config();
    const MissionConfig::Requirement requirement =
        config != nullptr ? config->GetRequirement(index) : MissionConfig::Requirement{};
    // Level -1 marks a slot that the mission does not use, and the slot is hidden.
    if (requirement.Level == -1) {
        slot.GetNode().SetActive(false);
        return;
    }
    slot.GetNode().SetActive(true);
    // The most specific demand is drawn first: a given prototype as a faded icon, otherwise a
    // role, otherwise a plain empty card that takes a unit of any kind.
    if (!requirement.Prototype.empty()) {
        slot.Draw(requirement.Prototype, false);
        slot.DrawDefaultBack().DrawTransparentUnitIcon(0.6f).HideName().HideRole();
    } else if (requirement.Role != BattleRole::Common) {
        slot.DrawEmpty(false).HideName().DrawRole(requirement.Role);
    } else {
        slot.DrawEmpty(false).HideName();
    }
    // The closure holds a reference to the slot, so the slot has to live as long as it can be
    // pressed.
    slot.SetCallback([this, &slot] { OnPressedUnit(slot); });
}

// Fills the slots from the left with the units sent on the mission. An id with no matching unit is
// passed over without using up a slot, so no gap appears, and the slots left over are hidden. With
// no MetaModel all of them are hidden.
void MissionCardUI::RedrawUnitsOnMission() {
    const auto meta = Models::Get<MetaModel>();
    std::size_t next = 0;
    if (meta != nullptr) {
        for (const uint8_t id : _mission->Units) {
            auto* unit = dynamic_cast<MetaUnitModel*>(meta->Units().GetUnit(id).get());
            if (unit == nullptr || next >= _units.size()) {
                continue;
            }
            UnitCardUI& slot = *_units[next++];
            slot.GetNode().SetActive(true);
            slot.Draw(unit);
            slot.HideName().HideRole();
        }
    }
    for (; next < _units.size(); ++next) {
        _units[next]->GetNode().SetActive(false);
    }
}

// The slot keeps a press handler after it is filled, so that a second press can take the unit out
// again.
void MissionCardUI::DrawUnitOnSlot(UnitCardUI& slot, MetaUnitModel& unit) {
    slot.Draw(&unit);
    slot.HideName().HideRole();
    slot.SetCallback([this, &slot] { OnPressedUnit(slot); });
}

// Reads the team from the slots. Inactive slots are skipped because a hidden card may still hold a
// unit from an earlier drawing.
std::vector<MetaUnitModel*> MissionCardUI::Units() const {
    std::vector<MetaUnitModel*> units;
    for (UnitCardUI* slot : _units) {
        if (slot->GetNode().ActiveSelf() && slot->Unit() != nullptr) {
            units.push_back(slot->Unit());
        }
    }
    return units;
}

// Compares addresses, not ids, so the unit passed in must be the same object that the slot holds.
bool MissionCardUI::InTeam(const MetaUnitModel& unit) const {
    const std::vector<MetaUnitModel*> team = Units();
    return std::ranges::find(team, &unit) != team.end();
}

// Gives -1 for a card that is not one of this mission's slots.
int MissionCardUI::SlotIndex(const UnitCardUI& slot) const {
    const auto found = std::ranges::find(_units, &slot);
    return found != _units.end() ? static_cast<int>(found - _units.begin()) : -1;
}

void MissionCardUI::OnPressedUnit(UnitCardUI& slot) {
    // Only a team being gathered changes; a team away on its mission is shown, not edited.
    if (_mission == nullptr || !IsUpcoming(_mission->State)) {
        return;
    }
    // Pressing a filled slot takes its unit out. The team is then no longer complete, so the
    // action button goes too.
    if (MetaUnitModel* unit = slot.Unit(); unit != nullptr && InTeam(*unit)) {
        RedrawEmptyUnitCard(slot, SlotIndex(slot));
        ShowActionButton(false);
        return;
    }
    UnitSelectionListUI* picker = GameGUI::Get<UnitSelectionListUI>();
    if (picker == nullptr) {
        return;
    }
    // The picker stays open on a selection because OnUnitSelected() may refuse the unit; it closes
    // the picker itself once a unit is accepted. Team members and busy units stay in the list and
    // are marked on their cards.
    picker->Open(slot.GetNode(), [this, &slot](const MetaUnitModel& unit) { return UnitFilter(slot, unit); })
        .DontCloseOnSelect()
        .SetCallback([this, &slot](MetaUnitModel& unit) { OnUnitSelected(slot, unit); })
        .ForEach([this](UnitCardUI& card) {
            MetaUnitModel* unit = card.Unit();
            if (unit == nullptr) {
                return;
            }
            if (InTeam(*unit)) {
                card.DrawTransparentUnitIcon(0.5f).DrawReadyMark();
            } else if (unit->IsBusy()) {
                card.DrawBusiness("");
            }
        });
}

// The unit needs at least the required level. A role other than Common then decides alone, and a
// unit without a prototype fails it. With Common, an empty prototype name accepts any unit and a
// given one must match exactly.
bool MissionCardUI::UnitFilter(const UnitCardUI& slot, const MetaUnitModel& unit) const {
    const MissionConfig* config = Config();
    if (config == nullptr) {
        return false;
    }
    const MissionConfig::Requirement requirement = config->GetRequirement(SlotIndex(slot));
    if (unit.Level() < requirement.Level) {
        return false;
    }
    if (requirement.Role != BattleRole::Common) {
        return unit.Prototype() != nullptr && unit.Prototype()->Role() == requirement.Role;
    }
    return requirement.Prototype.empty() || unit.PrototypeName() == requirement.Prototype;
}

// Refusals come before any change, so a refused unit leaves the slot and the picker as they were.
// Team membership is tested first to give its own message.
void MissionCardUI::OnUnitSelected(UnitCardUI& slot, MetaUnitModel& unit) {
    if (InTeam(unit)) {
        ShowError(Text(Token::unit_already_in_mission_team));
        return;
    }
    if (unit.IsBusy()) {
        ShowError(unit.GetBusinessStr());
        return;
    }
    DrawUnitOnSlot(slot, unit);
    if (UnitSelectionListUI* picker = GameGUI::Get<UnitSelectionListUI>(); picker->IsOpened()) {
        picker->Close();
    }
    const MissionConfig* config = Config();
    // The count comes from the slots, so it has to follow DrawUnitOnSlot(). If three units are
    // required, the button appears when the third is placed.
    if (config != nullptr && static_cast<int>(Units().size()) == config->RequiredUnitsCount) {
        ShowActionButton(true, EnumName(Token::send_to_mission));
    }
}

// The token is used only when the button is shown; hiding it leaves its old text.
void MissionCardUI::ShowActionButton(bool shown, std::string_view token) {
    BaseButton* action = _actionBtn.Get();
    if (action == nullptr) {
        return;
    }
    action->GetNode().SetActive(shown);
    if (shown) {
        action->SetText(std::string(token));
    }
}

bool MissionCardUI::ActionButtonShown() const {
    const BaseButton* action = _actionBtn.Get();
    return action != nullptr && action->GetNode().ActiveSelf();
}

std::string MissionCardUI::StateText() const {
    const Label* label = _state.Get();
    return label != nullptr ? label->Text() : std::string();
}

// A hidden label reads as empty, since its text stays in place while a finished mission waits for
// completion.
std::string MissionCardUI::DurationText() const {
    const Label* label = _duration.Get();
    return label != nullptr && label->GetNode().ActiveSelf() ? label->Text() : std::string();
}

float MissionCardUI::TeamRowY() const {
    const RectTransform* row = _teamTransform.Get();
    return row != nullptr ? row->AnchoredPosition().y : 0.0f;
}

// The flip: the content shrinks to an edge, the other side is shown, and it grows back.

void MissionCardUI::OnPressed() { Flip(); }

// Presses during a running flip are ignored. The target side is stored because _currentState holds
// the animation phase until the flip ends.
void MissionCardUI::Flip() {
    if (_currentState == State::PlayingScaleDown || _currentState == State::PlayingScaleUp) {
        return;
    }
    _targetState = _currentState == State::Front ? State::Back : State::Front;
    if (_currentState == State::Front && _flipCallback) {
        // Runs when turning away from the front, while the state is still Front, so a FlipBack()
        // made on this card from the callback does nothing.
        _flipCallback();
    }
    _currentState = State::PlayingScaleDown;
    Node* content = _content.Get();
    if (content == nullptr) {
        OnScaledDown();
        return;
    }
    _tween.Kill();
    // Each half takes half of _flipDuration: at 0.4 seconds, 0.2 to shrink and 0.2 to grow. Only x
    // goes to zero, so the card seems to turn around its vertical axis.
    _tween = Tween::Vec3(
                 *this, [content] { return content->LocalScale(); },
                 [content](glm::vec3 scale) { content->SetLocalScale(scale); }, glm::vec3(0.0f, 1.0f, 1.0f),
                 _flipDuration * 0.5f)
                 .SetEase(Ease::InCubic)
                 .OnComplete([this] { OnScaledDown(); });
}

// The sides are exchanged while the content has no width, so the change itself is not seen.
void MissionCardUI::OnScaledDown() {
    _currentState = State::PlayingScaleUp;
    ChangeSide(_targetState == State::Front);
    Node* content = _content.Get();
    if (content == nullptr) {
        OnScaledUp();
        return;
    }
    _tween = Tween::Vec3(
                 *this, [content] { return content->LocalScale(); },
                 [content](glm::vec3 scale) { content->SetLocalScale(scale); }, glm::vec3(1.0f),
                 _flipDuration * 0.5f)
                 .SetEase(Ease::OutCubic)
                 .OnComplete([this] { OnScaledUp(); });
}

void MissionCardUI::OnScaledUp() {
    // The state has to settle before the queued turn is handled, as Flip() refuses to start during
    // an animation phase.
    _currentState = _targetState;
    _targetState = State::None;
    if (_flipBackQueued) {
        // Cleared before Flip() so that one request causes one turn.
        _flipBackQueued = false;
        if (_currentState == State::Back) {
            Flip();
        }
    }
}

// Brings the card to its front from any phase. On the front, or already turning to it, there is
// nothing to do; on the back it flips at once.
void MissionCardUI::FlipBack() {
    switch (_currentState) {
        case State::Front:
            return;
        case State::Back:
            Flip();
            return;
        default:
            // Turning toward the back: it turns again once it gets there.
            if (_targetState == State::Back) {
                // The request is kept until OnScaledUp(), which starts the return flip.
                _flipBackQueued = true;
            }
            return;
    }
}

// Only a mission open for gathering has its slots and button reset here. Without that test, Draw()
// would hide the button that RedrawCurrentState() has just shown for a mission waiting for
// completion, because it ends with ChangeSide(true).
void MissionCardUI::ChangeSide(bool toFront) {
    if (Node* front = _front.Get()) {
        front->SetActive(toFront);
    }
    if (Node* back = _back.Get()) {
        back->SetActive(!toFront);
    }
    // A team half gathered is dropped when the card is turned away from it.
    if (toFront && _mission != nullptr && IsUpcoming(_mission->State)) {
        RedrawRequiredUnits();
        ShowActionButton(false);
    }
}

}  // namespace vh
