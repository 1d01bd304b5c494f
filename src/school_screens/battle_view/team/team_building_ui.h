#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "school_screens/battle_view/cards/battle_unit_card_gui.h"
#include "school_screens/battle_view/team/team_power.h"
#include "school_screens/battle_view/team/team_unit_view_ui.h"
#include "school_screens/battle_view/team/unit_card_gui.h"

namespace vh {
class MetaUnitModelBase;
class World;
}  // namespace vh

namespace vh::battle_view {

/// The choice of the battle team before a fight: a row of places, one per field position, and below it the cards
/// of every unit ready to fight, strongest first. A card of a unit outside the team is picked up and waits for a
/// place; a tap on a place puts it there; a member's card or place taken again leaves the team; a place held or
/// dragged over another swaps the two. Every change goes through the battle data, whose team event moves the
/// power figure and everyone else who listens.
class TeamBuildingUI final : public ComponentOf<TeamBuildingUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "TeamBuildingUI";
    static constexpr std::string_view DRAGGABLE_TAG = "UIDraggable";

    enum class TeamBuildingState : int32_t { None = 0, SelectingPosition = 1 };
    VH_ENUM_MEMBER(TeamBuildingState, None, SelectingPosition);

    TeamBuildingUI() = default;
    TeamBuildingUI(const TeamBuildingUI& other);

    void Init() override;
    /// Opened from the campaign's level, the fight button carries the level's food price.
    BaseWindow& Open() override { return Open(false); }
    /// `fromPvP`: opened with no campaign location given.
    TeamBuildingUI& Open(bool fromPvP);
    void InitFightBtn(bool fromPvP);
    void InitBackBtn(bool fromPvP);
    /// The assault's form: the fight starts the assault, and back leaves for the school.
    void InitForAssault();
    void BackToPVP();
    void BackToPvE();
    void UpdateMe(float deltaTime) override;
    void Close() override;

    void OnUnitCardClicked(UnitCardGUI& card);
    void OnUnitViewClicked(TeamUnitViewUI& slot);
    void OnUnitViewRemove(TeamUnitViewUI& slot);
    void OnBackClicked();
    bool AddUnitToTeam(MetaUnitModelBase& unit, int position);
    void RemoveUnitFromTeam(MetaUnitModelBase& unit);
    void UpdateUnitCardToggleState(const MetaUnitModelBase& unit, bool active);
    void UpdatePowerAndFightBtn();
    void ChangeState(TeamBuildingState state);
    void ClearViews();

    /// The object of the first interface hit under the pointer; none over nothing.
    [[nodiscard]] static Node* GetObjectUnderMouse(const World& world);
    /// The weakest unit's card, the list's last; the tutorial points at it.
    [[nodiscard]] std::optional<UiRect> GetLastUnitCardRect() const;

    [[nodiscard]] TeamBuildingState State() const { return _state; }
    [[nodiscard]] const std::vector<Ref<TeamUnitViewUI>>& Slots() const { return _unitViews; }
    [[nodiscard]] const std::vector<std::unique_ptr<UnitCardGUI>>& Cards() const { return _unitsCards; }
    [[nodiscard]] BaseButton* FightButton() const { return _fightBtn.Get(); }
    [[nodiscard]] std::string PowerText() const;
    [[nodiscard]] TeamPower* Power() const { return _teamPower.Get(); }

private:
    void Launch();
    [[nodiscard]] TeamUnitViewUI* SlotOf(const MetaUnitModelBase& unit) const;
    [[nodiscard]] TeamUnitViewUI* SlotAt(int position) const;
    void InitContent();
    void SetButton(const Ref<BaseButton>& button, std::function<void()> action);

    Ref<Label> _title;
    Ref<Label> _backCaption;
    Ref<Label> _hint;
    Ref<BaseButton> _fightBtn;
    Ref<Label> _fightCaption;
    Ref<BaseButton> _backButton;
    Ref<TeamPower> _teamPower;
    Ref<Node> _itemsContent;
    Ref<ScrollView> _cardsScrollRect;
    Ref<BaseButton> _fullscreenBack;
    Ref<BattleUnitCardGUI> _selectedUnitCard;
    float _dragStartDelay = 0.5f;
    float _dragStartTolerance = 0.2f;
    VH_FIELDS_DERIVED(TeamBuildingUI, BaseWindow, _title, _backCaption, _hint, _fightBtn, _fightCaption, _backButton, _teamPower, _itemsContent,
                      _cardsScrollRect, _fullscreenBack, _selectedUnitCard, _dragStartDelay, _dragStartTolerance);

    std::vector<Ref<TeamUnitViewUI>> _unitViews;
    std::vector<std::unique_ptr<UnitCardGUI>> _unitsCards;
    TeamBuildingState _state = TeamBuildingState::None;
    Ref<MetaUnitModelBase> _selectedUnit;
    Connection _teamUpdated;
};

}  // namespace vh::battle_view
