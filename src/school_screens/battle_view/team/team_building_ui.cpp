/*
 * Lets the player place ready units in the team, then start the fight or go back. Open wires the
 * buttons for PvE or PvP, fills the places and the card list, and resets the state. A tap on a
 * card takes a member out, or picks a newcomer and enters SelectingPosition, where a tap on a
 * place puts the pick there. The team lives in BattleData and the places and card toggles mirror
 * it, so AddUnitToTeam and RemoveUnitFromTeam update both sides and then refresh the power and the
 * fight button.
 */
#include "school_screens/battle_view/team/team_building_ui.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/localization/localization.h"
#include "battle/battle_data.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "school_model/units/meta_unit_model_base.h"
#include "school_screens/battle_view/flow/battle_ui_controller.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(TeamBuildingUI);

// Copies the layout's references and the drag settings only. The places, the cards, the pick and
// the team subscription belong to one window, and a copy gathers its own in Init and Open.
TeamBuildingUI::TeamBuildingUI(const TeamBuildingUI& other)
    : ComponentOf<TeamBuildingUI, BaseWindow>(other),
      _title(other._title),
      _backCaption(other._backCaption),
      _hint(other._hint),
      _fightBtn(other._fightBtn),
      _fightCaption(other._fightCaption),
      _backButton(other._backButton),
      _teamPower(other._teamPower),
      _itemsContent(other._itemsContent),
      _cardsScrollRect(other._cardsScrollRect),
      _fullscreenBack(other._fullscreenBack),
      _selectedUnitCard(other._selectedUnitCard),
      _dragStartDelay(other._dragStartDelay),
      _dragStartTolerance(other._dragStartTolerance) {}

void TeamBuildingUI::Init() {
    BaseWindow::Init();
    for (auto [label, token] : {std::pair{_title.Get(), "team_building"}, std::pair{_backCaption.Get(), "team_back"},
                                std::pair{_hint.Get(), "team_pick_place"}}) {
        if (label != nullptr) {
            label->SetText(Localization::Localized(token));
        }
    }
    // Emptied before gathering, so a repeated Init doesn't list a place twice.
    _unitViews.clear();
    for (TeamUnitViewUI* slot : GetNode().GetComponentsInChildren<TeamUnitViewUI>(true)) {
        // Each place starts without a unit and reports back through two listeners: a tap, whose
        // meaning depends on the state, and a removal, which does not.
        slot->Init(nullptr)
            .SetListeners([this](TeamUnitViewUI& clicked) { OnUnitViewClicked(clicked); },
                          [this](TeamUnitViewUI& removed) { OnUnitViewRemove(removed); })
            .SetDragStartDelay(_dragStartDelay)
            .SetDragStartTolerance(_dragStartTolerance);
        _unitViews.emplace_back(slot);
    }
    if (BaseButton* back = _fullscreenBack.Get()) {
        back->GetNode().SetActive(false);
        back->SetListener([this] { OnBackClicked(); });
    }
    // The team can change from outside this window too; while closed it ignores that, since Open
    // rebuilds everything from the team anyway.
    _teamUpdated = battle::BattleData::TeamUpdated().Connect(*this, [this] {
        if (IsOpened()) {
            UpdatePowerAndFightBtn();
        }
    });
}

// May be called on a window already open: the base opening is skipped, but buttons, content and
// state are still set afresh.
TeamBuildingUI& TeamBuildingUI::Open(bool fromPvP) {
    if (IsNotInitialized()) {
        Init();
    }
    if (!IsOpened()) {
        BaseWindow::Open();
    }
    InitFightBtn(fromPvP);
    InitBackBtn(fromPvP);
    InitContent();
    ChangeState(TeamBuildingState::None);
    return *this;
}

void TeamBuildingUI::SetButton(const Ref<BaseButton>& button, std::function<void()> action) {
    if (BaseButton* found = button.Get()) {
        found->SetListener(std::move(action));
    }
}

void TeamBuildingUI::InitFightBtn(bool fromPvP) {
    // In PvE the food price goes on a second line, so a level priced 5 adds the food sprite and
    // "5". Without a current level the caption is the plain text.
    std::string text = Localization::Localized("battle_start_battle");
    if (fromPvP) {
        // From PvP this button doesn't launch a fight: it goes to the PvP screen, just as the back
        // button does.
        SetButton(_fightBtn, [this] { BackToPVP(); });
    } else {
        if (const PVEProgress* level = battle::BattleData::GetCurrentPVELevel()) {
            text += fmt::format("\n<sprite name=food> {}", level->Price);
        }
        SetButton(_fightBtn, [this] { Launch(); });
    }
    if (Label* caption = _fightCaption.Get()) {
        caption->SetText(text);
    }
}

void TeamBuildingUI::InitBackBtn(bool fromPvP) {
    SetButton(_backButton, [this, fromPvP] { fromPvP ? BackToPVP() : BackToPvE(); });
}

// Open sets these same two buttons, so this has to run after it, or the assault's actions are
// replaced by the PvE or PvP ones.
void TeamBuildingUI::InitForAssault() {
    SetButton(_fightBtn, [this] { Launch(); });
    if (Label* caption = _fightCaption.Get()) {
        caption->SetText(Localization::Localized("battle_start_battle"));
    }
    SetButton(_backButton, [this] {
        Close();
        BattleUIController::Instance().ReturnToMeta();
    });
}

void TeamBuildingUI::Launch() {
    // The window stays while the checks ask: a refusal leaves the player here, and the fight's start closes it.
    // Every fight goes through the flow's checks (the team's size, tired units, the food price, a full team); an
    // assault's price is nothing, but its team is asked about as any other.
    BattleUIController::Instance().Play();
}

void TeamBuildingUI::BackToPVP() {
    Close();
    BattleUIController::Instance().Open(battle::UIType::PVP, 0, -1, battle::PlayerType::None);
}

void TeamBuildingUI::BackToPvE() {
    Close();
    BattleUIController::Instance().Open(battle::UIType::Levels, 0, -1, battle::PlayerType::None);
}

void TeamBuildingUI::Close() {
    // Leaving the state first closes the picked unit's card and forgets the pick, so the next
    // opening doesn't start halfway through a choice. Only the views are emptied after that; the
    // team stays in BattleData, and InitContent puts it back.
    ChangeState(TeamBuildingState::None);
    ClearViews();  // the places' figures leave the stage, and their cameras stop drawing
    BaseWindow::Close();
}

void TeamBuildingUI::UpdateMe(float deltaTime) {
    BaseWindow::UpdateMe(deltaTime);
    // While a place is being chosen, taps on places mean "put the pick here", so no drag may
    // advance.
    if (_state == TeamBuildingState::SelectingPosition) {
        return;
    }
    for (const Ref<TeamUnitViewUI>& slot : _unitViews) {
        if (TeamUnitViewUI* found = slot.Get()) {
            found->UpdateDrag(deltaTime);
        }
    }
}

// Rebuilds the places and the cards from BattleData. The places are emptied first, so a unit that
// moved or left since the last opening isn't shown where it used to stand.
void TeamBuildingUI::InitContent() {
    ClearViews();
    const auto team = battle::BattleData::Team();
    for (const auto& unit : team) {
        // A member whose position has no place here stays in the team but isn't drawn.
        if (TeamUnitViewUI* slot = SlotAt(unit->FieldPos)) {
            slot->Init(unit.get());
        }
    }
    for (const auto& card : _unitsCards) {
        card->Clear();
    }
    _unitsCards.clear();
    auto ready = battle::BattleData::GetReadyToBattleUnits();
    // Strongest first, and equal powers keep their given order: 50, 80, 80 becomes 80, 80, 50 with
    // the two 80s as they came.
    std::ranges::stable_sort(ready, [](const auto& a, const auto& b) {
        return battle::BattleData::GetUnitPower(*a) > battle::BattleData::GetUnitPower(*b);
    });
    for (const auto& unit : ready) {
        if (unit->HasFlag(UnitFlag::WaitingForDestiny)) {
            continue;  // not in the school yet
        }
        // A unit listed twice gets one card, because toggles are looked up by unit.
        const bool carded = std::ranges::any_of(_unitsCards, [&](const auto& card) { return card->Unit() == unit.get(); });
        if (carded) {
            continue;
        }
        auto card = std::make_unique<UnitCardGUI>(
            *unit, _itemsContent.Get(), [this](UnitCardGUI& tapped) { OnUnitCardClicked(tapped); }, nullptr, nullptr,
            nullptr);
        card->SetActive(true, false);
        // Team members have cards as well, switched on, so the list can also take them out.
        card->SetToggle(std::ranges::any_of(team, [&](const auto& member) { return member == unit; }));
        _unitsCards.push_back(std::move(card));
    }
    UpdatePowerAndFightBtn();
}

void TeamBuildingUI::UpdatePowerAndFightBtn() {
    if (TeamPower* power = _teamPower.Get()) {
        if (power->IsNotInitialized()) {
            power->Init();  // from now on it follows the team by itself
        }
        power->Redraw();
    }
    // Counts what the places show, not the team data, so a place has to be filled or emptied
    // before this runs.
    const bool anyone = std::ranges::any_of(
        _unitViews, [](const Ref<TeamUnitViewUI>& slot) { return slot.Get() != nullptr && slot->Unit() != nullptr; });
    if (BaseButton* fight = _fightBtn.Get()) {
        fight->SetInteractable(anyone);
    }
}

// Both branches set every view they touch outright, so entering the same state twice does no harm.
// None also drops the picked unit, so a caller that still needs it must read it first.
void TeamBuildingUI::ChangeState(TeamBuildingState state) {
    _state = state;
    switch (state) {
        case TeamBuildingState::None:
            if (BaseButton* back = _fullscreenBack.Get()) {
                back->GetNode().SetActive(false);
            }
            if (BattleUnitCardGUI* picked = _selectedUnitCard.Get()) {
                picked->Close();
                picked->Clear();
            }
            _selectedUnit = nullptr;
            if (Label* hint = _hint.Get()) {
                hint->GetNode().SetActive(false);
            }
            for (const Ref<TeamUnitViewUI>& slot : _unitViews) {
                if (slot.Get() != nullptr) {
                    slot->HideTeamIcon();
                }
            }
            break;
        case TeamBuildingState::SelectingPosition:
            if (BaseButton* back = _fullscreenBack.Get()) {
                back->GetNode().SetActive(true);
            }
            if (Label* hint = _hint.Get()) {
                hint->GetNode().SetActive(true);
            }
            for (const Ref<TeamUnitViewUI>& slot : _unitViews) {
                if (slot.Get() != nullptr) {
                    slot->ShowTeamIcon();
                }
            }
            break;
    }
}

void TeamBuildingUI::OnUnitCardClicked(UnitCardGUI& card) {
    MetaUnitModelBase* unit = card.Unit();
    if (unit == nullptr) {
        return;
    }
    const auto team = battle::BattleData::Team();
    // Asked before the size limit, so a full team can still lose a member. With a limit of 5 and
    // five in the team, a tap on one of them removes it, and a tap on a sixth unit does nothing.
    if (std::ranges::any_of(team, [&](const auto& member) { return member.get() == unit; })) {
        RemoveUnitFromTeam(*unit);
        card.SetToggle(false);
        return;
    }
    if (static_cast<int>(team.size()) >= battle::BattleData::Balance().MaxUnitsInTeam) {
        return;  // a full team takes no one more
    }
    // Only remembered here; the team doesn't change until a place is tapped. Picking another card
    // meanwhile replaces this pick.
    _selectedUnit = Ref<MetaUnitModelBase>(unit);
    if (BattleUnitCardGUI* picked = _selectedUnitCard.Get()) {
        picked->Init(*unit, nullptr, nullptr, nullptr, nullptr);
        // It waits on its own plate beside the row, where the layout keeps it, rather than over the list.
        picked->Open(false);
    }
    ChangeState(TeamBuildingState::SelectingPosition);
}

void TeamBuildingUI::OnUnitViewClicked(TeamUnitViewUI& slot) {
    if (_state == TeamBuildingState::SelectingPosition) {
        MetaUnitModelBase* picked = _selectedUnit.Get();
        if (picked != nullptr) {
            // The unit standing there leaves first, so its place, its card's toggle and the team
            // data are cleared before the newcomer takes over.
            if (MetaUnitModelBase* standing = slot.Unit()) {
                RemoveUnitFromTeam(*standing);
            }
            AddUnitToTeam(*picked, slot.Position());
        }
        // Runs even if the pick is gone by now, so the tap always ends the choice.
        ChangeState(TeamBuildingState::None);
        return;
    }
    if (MetaUnitModelBase* standing = slot.Unit()) {
        RemoveUnitFromTeam(*standing);
    }
}

// The dark back cancels the choice: the pick is forgotten and the team stays as it was.
void TeamBuildingUI::OnBackClicked() {
    if (_state == TeamBuildingState::SelectingPosition) {
        ChangeState(TeamBuildingState::None);
    }
}

void TeamBuildingUI::OnUnitViewRemove(TeamUnitViewUI& slot) {
    if (MetaUnitModelBase* unit = slot.Unit()) {
        RemoveUnitFromTeam(*unit);
    }
}

// BattleData decides first; when it refuses, no view changes and the result is false.
bool TeamBuildingUI::AddUnitToTeam(MetaUnitModelBase& unit, int position) {
    if (!battle::BattleData::AddToTeam(unit, position)) {
        return false;
    }
    // The place is found by the position now written on the unit, not by the one asked for, so the
    // view follows the data.
    if (TeamUnitViewUI* slot = SlotAt(unit.FieldPos)) {
        slot->Init(&unit);
        slot->PlayParticles(ColoredParticles::ParticlesColor::Green);
    }
    UpdateUnitCardToggleState(unit, true);
    UpdatePowerAndFightBtn();
    return true;
}

// Looks the unit up among the places, so one that stands in none of them is not taken out of
// BattleData here. The place is emptied before the data changes, so a team signal raised by that
// change already finds it free.
void TeamBuildingUI::RemoveUnitFromTeam(MetaUnitModelBase& unit) {
    if (TeamUnitViewUI* slot = SlotOf(unit)) {
        slot->RemoveUnit();
        battle::BattleData::RemoveUnit(unit);
    }
    UpdateUnitCardToggleState(unit, false);
    UpdatePowerAndFightBtn();
}

void TeamBuildingUI::UpdateUnitCardToggleState(const MetaUnitModelBase& unit, bool active) {
    for (const auto& card : _unitsCards) {
        if (card->Unit() == &unit) {
            card->SetToggle(active);
        }
    }
}

// Empties the views alone and leaves the team data untouched, unlike RemoveUnitFromTeam.
void TeamBuildingUI::ClearViews() {
    for (const Ref<TeamUnitViewUI>& slot : _unitViews) {
        if (slot.Get() != nullptr) {
            slot->RemoveUnit();
        }
    }
}

// Matches by address, so it finds this very unit and not another with equal stats. Null when it
// stands in no place.
TeamUnitViewUI* TeamBuildingUI::SlotOf(const MetaUnitModelBase& unit) const {
    for (const Ref<TeamUnitViewUI>& slot : _unitViews) {
        if (slot.Get() != nullptr && slot->Unit() == &unit) {
            return slot.Get();
        }
    }
    return nullptr;
}

TeamUnitViewUI* TeamBuildingUI::SlotAt(int position) const {
    for (const Ref<TeamUnitViewUI>& slot : _unitViews) {
        if (slot.Get() != nullptr && slot->Position() == position) {
            return slot.Get();
        }
    }
    return nullptr;
}

// Gives the node of the first hit under the pointer, or null when there is no UI system, no input
// source, or nothing hit.
Node* TeamBuildingUI::GetObjectUnderMouse(const World& world) {
    const UiSystem* system = UiSystem::Of(world);
    const InputState* input = system != nullptr ? system->InputSource() : nullptr;
    if (input == nullptr) {
        return nullptr;
    }
    const auto hits = system->RaycastAll(input->PointerPosition());
    return hits.empty() || hits.front().graphic == nullptr ? nullptr : &hits.front().graphic->GetNode();
}

// The list is sorted by power, so this is the card of the weakest unit shown; empty when there are
// no cards.
std::optional<UiRect> TeamBuildingUI::GetLastUnitCardRect() const {
    return _unitsCards.empty() ? std::nullopt : _unitsCards.back()->GetRect();
}

std::string TeamBuildingUI::PowerText() const {
    return _teamPower.Get() != nullptr ? _teamPower->Text() : std::string{};
}

}  // namespace vh::battle_view
