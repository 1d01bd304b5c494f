/*
 * Shows either an owned unit or a prototype in one window and keeps its parts in step. Both Open
 * overloads set the unit and the prototype flag, then RedrawUnit passes them to the figure, rank
 * block, parameter rows, stars and ability rows. A prototype is wrapped in a temporary unit model,
 * so the same drawing code serves both. Presses leave through signals that carry the current unit,
 * and changes come back through the redraw methods. Several of those do nothing while the window
 * is closed, so opening has to come before drawing.
 */
#include "school_screens/unit_window/unit_info_ui.h"

#include <algorithm>

#include "balance/battle/battle_specs_modifiers.h"
#include "balance/data/enum_text.h"
#include "balance/localization/localization.h"
#include "balance/localization/text_color_type.h"
#include "balance/units/unit_prototype.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/game_gui.h"
#include "school_client/components/unit_interaction_component.h"
#include "school_client/components/items_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/bubbles/notification_bubbles.h"
#include "school_screens/hud/meta_hud_currency.h"
#include "school_screens/tooltips/popup.h"
#include "school_screens/unit_window/unit_ability_info_ui.h"
#include "school_screens/unit_window/unit_info_param_ui.h"
#include "school_screens/unit_window/unit_rank_and_items_ui.h"
#include "school_screens/unit_window/unit_view_ui.h"
#include "school_screens/unit_window/unit_window_access.h"

namespace vh {

VH_REGISTER_COMPONENT(UnitInfoUI);

namespace {

/// Each increased spec's bubble follows the one before by this much.
constexpr float kSpecBubbleStagger = 0.5f;

// A node without a RectTransform yields the origin, so a bubble or event still gets a usable
// position.
glm::vec2 ScreenCentre(Node& node) {
    RectTransform* rect = node.GetComponent<RectTransform>();
    return rect != nullptr ? rect->ScreenRect().Center() : glm::vec2(0.0f);
}

}  // namespace

// Only the template references are copied. The shown unit, the lists, the collected rows and the
// remembered row band start empty, and Init has to collect the rows from the copy's own children.
UnitInfoUI::UnitInfoUI(const UnitInfoUI& other)
    : ComponentOf<UnitInfoUI, BaseWindow>(other),
      _typeImage(other._typeImage),
      _typePopup(other._typePopup),
      _windowBack(other._windowBack),
      _unitName(other._unitName),
      _upgradeStarsBtn(other._upgradeStarsBtn),
      _locateUnitBtn(other._locateUnitBtn),
      _prevUnitBtn(other._prevUnitBtn),
      _nextUnitBtn(other._nextUnitBtn),
      _skillPoints(other._skillPoints),
      _scrollRect(other._scrollRect) {
    // The default constructor sets this too; a user-written copy constructor does not run it, so
    // the flag is repeated here.
    _updatable = true;
}

void UnitInfoUI::Init() {
    // This reference is shared by all instances, so IfMade returns the window that ran Init last.
    _made = Ref<UnitInfoUI>(this);
    Node& node = GetNode();
    _unitView = Ref<UnitViewUI>(node.GetComponentInChildren<UnitViewUI>(true));
    if (UnitViewUI* view = _unitView.Get()) {
        view->Init();
    }
    _rankAndItems = Ref<UnitRankAndItemsUI>(node.GetComponentInChildren<UnitRankAndItemsUI>(true));
    if (UnitRankAndItemsUI* rank = _rankAndItems.Get()) {
        rank->Init();
    }
    // The row lists are emptied before they are filled, so a repeated Init leaves no row listed
    // twice.
    _params.clear();
    for (UnitInfoParamUI* row : node.GetComponentsInChildren<UnitInfoParamUI>(false)) {
        row->Init();
        _params.emplace_back(row);
    }
    _abilities.clear();
    Ref<UnitInfoUI> self(this);
    for (UnitAbilityInfoUI* row : node.GetComponentsInChildren<UnitAbilityInfoUI>(true)) {
        Ref<UnitAbilityInfoUI> rowRef(row);
        // The listener holds references rather than raw pointers and resolves them at the moment
        // of the press. If the window or the row is gone, or no unit is set, the press does
        // nothing.
        row->SetListener([self, rowRef](AbilityGroup group) {
            UnitInfoUI* window = self.Get();
            UnitAbilityInfoUI* pressed = rowRef.Get();
            if (window == nullptr || pressed == nullptr || !window->_unit || window->PressedUpgradeAbility.Count() == 0) {
                return;
            }
            // The row's screen centre travels with the event, with z set to 0, so the handler
            // knows where on screen the press came from.
            const glm::vec2 at = ScreenCentre(pressed->GetNode());
            window->PressedUpgradeAbility(*window->_unit, group, glm::vec3(at, 0.0f));
        });
        _abilities.emplace_back(row);
    }
    if (BaseButton* stars = _upgradeStarsBtn.Get()) {
        stars->SetListener([self] {
            UnitInfoUI* window = self.Get();
            if (window != nullptr && window->_unit && window->PressedUpgradeUnitStars.Count() > 0) {
                window->PressedUpgradeUnitStars(*window->_unit);
            }
        });
    }
    if (BaseButton* locate = _locateUnitBtn.Get()) {
        locate->SetListener([self] {
            UnitInfoUI* window = self.Get();
            if (window == nullptr || !window->_unit || window->PressedLocateUnit.Count() == 0) {
                return;
            }
            // The button's own rectangle is an argument of the signal, so without a RectTransform
            // the signal is not raised.
            if (RectTransform* rect = window->_locateUnitBtn->GetNode().GetComponent<RectTransform>()) {
                window->PressedLocateUnit(window->_unit->PrototypeName(), *rect);
            }
        });
    }
    if (BaseButton* previous = _prevUnitBtn.Get()) {
        previous->SetListener([self] {
            if (UnitInfoUI* window = self.Get()) {
                window->OnChangeUnit(false);
            }
        });
    }
    if (BaseButton* next = _nextUnitBtn.Get()) {
        next->SetListener([self] {
            if (UnitInfoUI* window = self.Get()) {
                window->OnChangeUnit(true);
            }
        });
    }
    // The tooltip falls back to the one on the type image's own node, and only when the template
    // named none.
    if (_typePopup.Get() == nullptr && _typeImage.Get() != nullptr) {
        _typePopup = Ref<Popup>(_typeImage->GetNode().GetComponent<Popup>());
    }
    if (MetaHUDCurrencyMirror* points = _skillPoints.Get()) {
        points->Init();
    }
    BaseWindow::Init();
    // Without a school model the window still initialises; it just gets no interaction handlers
    // and no item or rank events.
    if (const MetaModel* meta = Models::Get<MetaModel>().get()) {
        if (const auto interaction = meta->Get<UnitInteractionComponent>()) {
            interaction->ConnectWindow(*this);
        }
        if (const auto items = meta->Get<ItemsComponent>()) {
            Ref<UnitInfoUI> self(this);
            // The event carries whichever unit changed, so the handler itself has to check that it
            // is the one on show.
            items->ItemEquippedOrRankIncreased.Connect(
                *this, [self](MetaUnitModelBase& unit, const BattleSpecsModifiers& changedSpecs, float specsDelay) {
                    if (UnitInfoUI* window = self.Get()) {
                        window->OnItemEquippedOrRankIncreased(unit, changedSpecs, specsDelay);
                    }
                });
        }
    }
}

void UnitInfoUI::OnItemEquippedOrRankIncreased(MetaUnitModelBase& unit, const BattleSpecsModifiers& changedSpecs,
                                               float specsDelay) {
    // Units are compared by address, not by name or id. Changes to a unit that is not on show are
    // dropped, since the next Open draws everything afresh anyway.
    if (!IsOpened() || Unit() != &unit) {
        return;
    }
    // The rows are redrawn before the bubbles appear, so the numbers already include the gains
    // that the bubbles announce.
    RedrawRankAndItems();
    RedrawParams();
    RedrawAbilities(false);
    ShowIncreasedSpecs(changedSpecs, specsDelay);
    // Only a new rank waits before its gains show; a piece put on shows them at once.
    if (specsDelay > 0.0f) {
        PlayIncreasedRankAnim(true);
    }
}

void UnitInfoUI::DrawBack(bool grey) {
    if (UiImage* back = _windowBack.Get()) {
        back->SetVariant(grey ? SpriteVariant::Grey : SpriteVariant::Normal);
    }
}

// Calling this on an open window swaps the unit in place, without opening the base window or the
// skill points again. The order matters: the window must be open before RedrawUnit, because the
// row, ability and rank redraws return early when it is closed.
UnitInfoUI& UnitInfoUI::Open(MetaUnitModel& unit, bool updateUnitsList) {
    if (IsNotInitialized()) {
        Init();
    }
    if (!IsOpened()) {
        BaseWindow::Open();
        if (MetaHUDCurrencyMirror* points = _skillPoints.Get()) {
            points->Open();
        }
        // This has to follow the opening of the skill points, because it reads whether their node
        // is active.
        FitRowsUnderSkillPoints();
    }
    // Both prototype fields are cleared before RedrawUnit, which reads the flag to decide on the
    // rank block and the buttons.
    _prototype = nullptr;
    _showingPrototype = false;
    // The window shares ownership of the unit, so it stays valid while shown even if the school
    // lets go of it.
    _unit = std::static_pointer_cast<MetaUnitModel>(unit.SharedUnit());
    DrawBack(false);
    if (UnitViewUI* view = _unitView.Get()) {
        // White undoes the silhouette tint that an earlier prototype may have left on the figure.
        view->SetUnitColor(glm::vec4(1.0f));
    }
    RedrawUnit(true);
    if (updateUnitsList) {
        std::vector<std::shared_ptr<MetaUnitModel>> all;
        if (const MetaModel* meta = Models::Get<MetaModel>().get()) {
            for (const auto& each : meta->Units().All()) {
                // Entries that are not a MetaUnitModel fail the cast and are left out of the list.
                if (auto school = std::dynamic_pointer_cast<MetaUnitModel>(each)) {
                    all.push_back(std::move(school));
                }
            }
        }
        SetUnitsList(std::move(all));
    }
    return *this;
}

UnitInfoUI& UnitInfoUI::Open(const UnitPrototype& prototype) {
    if (IsNotInitialized()) {
        Init();
    }
    if (!IsOpened()) {
        BaseWindow::Open();  // the skill points stay as they are: a prototype spends none
    }
    // Only the address is kept, so the prototype must outlive its time in the window. OnChangeUnit
    // later finds its place in the list by this same address.
    _prototype = &prototype;
    _showingPrototype = true;
    // The temporary model belongs to this window and is not added to the school's units.
    _unit = std::make_shared<MetaUnitModel>(prototype);
    if (const MetaModel* meta = Models::Get<MetaModel>().get()) {
        // A fresh model knows nothing of the shards already collected, so the count is fetched
        // from the game data before the first draw.
        _unit->Params[UnitParam::Shards] = static_cast<float>(meta->Data().GetUnitShards(prototype));
    }
    DrawBack(true);
    RedrawUnit(true);
    if (UnitViewUI* view = _unitView.Get()) {
        // The tint is applied after RedrawUnit, which has ShowUnit put the new figure in place.
        view->SetUnitColor(glm::vec4(0.0f, 0.0f, 0.0f, SILHOUETTE_ALPHA));
    }
    return *this;
}

void UnitInfoUI::UpdateStepButtons(std::size_t count) {
    for (BaseButton* button : {_prevUnitBtn.Get(), _nextUnitBtn.Get()}) {
        if (button != nullptr) {
            // With a single entry a step would wrap back to the same one, so both buttons need at
            // least two.
            button->SetInteractable(count > 1);
        }
    }
}

UnitInfoUI& UnitInfoUI::SetUnitsList(std::vector<std::shared_ptr<MetaUnitModel>> list) {
    // The list is stored as weak pointers, so it does not keep a unit alive once the school drops
    // it.
    _unitsList.assign(list.begin(), list.end());
    UpdateStepButtons(_unitsList.size());
    return *this;
}

UnitInfoUI& UnitInfoUI::SetPrototypesList(std::vector<const UnitPrototype*> list) {
    _prototypesList = std::move(list);
    UpdateStepButtons(_prototypesList.size());
    return *this;
}

// This gates the stars button and the ability rows alike: a unit waiting for its destiny and a
// prototype can be looked at but not upgraded.
bool UnitInfoUI::IsActionable() const {
    return _unit && !_unit->HasFlag(UnitFlag::WaitingForDestiny) && !_showingPrototype;
}

// Needs a unit to be set, as it dereferences it without a check; both Open overloads see to that
// first.
void UnitInfoUI::RedrawUnit(bool firstDraw) {
    MetaUnitModel& unit = *_unit;
    if (firstDraw) {
        if (Label* name = _unitName.Get()) {
            name->SetText(unit.LocalizedName());
        }
        if (UnitViewUI* view = _unitView.Get()) {
            view->ShowUnit(unit);
            view->RedrawBusiness();
        }
        RedrawRankAndItems();
        if (ScrollView* scroll = _scrollRect.Get()) {
            // The scroll position is reset, so a newly opened unit does not inherit the one left
            // by the unit before.
            scroll->SetNormalizedPosition(glm::vec2(1.0f, 1.0f));
        }
    }
    if (UiImage* type = _typeImage.Get()) {
        // The sprite name comes from the enumerator's own name in lower case, so renaming a unit
        // type also changes which sprite is looked up.
        type->SetSpriteName("unit_type_" + AsciiLowerText(EnumName(unit.UnitType)));
    }
    if (Popup* popup = _typePopup.Get()) {
        popup->SetToken(Localization::ToDescriptionToken(unit.UnitType));
    }
    if (BaseButton* stars = _upgradeStarsBtn.Get()) {
        stars->SetInteractable(IsActionable());
    }
    RedrawParams();
    RedrawStars(false);
    RedrawAbilities(false);
}

UnitInfoUI& UnitInfoUI::RedrawParams() {
    if (!IsOpened() || !_unit) {
        return *this;
    }
    for (const Ref<UnitInfoParamUI>& row : _params) {
        if (UnitInfoParamUI* param = row.Get()) {
            param->Redraw(*_unit);
        }
    }
    return *this;
}

UnitInfoUI& UnitInfoUI::RedrawAbilities(bool animate) {
    if (!IsOpened() || !_unit) {
        return *this;
    }
    const bool actionable = IsActionable();
    for (const Ref<UnitAbilityInfoUI>& row : _abilities) {
        if (UnitAbilityInfoUI* ability = row.Get()) {
            ability->Redraw(*_unit, actionable);
            if (animate) {
                ability->AnimateUpgrade();
            }
        }
    }
    return *this;
}

UnitInfoUI& UnitInfoUI::RedrawRankAndItems() {
    UnitRankAndItemsUI* rank = _rankAndItems.Get();
    if (!IsOpened() || !_unit || rank == nullptr) {
        return *this;
    }
    // A prototype has no rank or equipment to show, so the whole block is hidden and its redraw
    // skipped.
    rank->GetNode().SetActive(!_showingPrototype);
    if (!_showingPrototype) {
        rank->Redraw(*_unit);
    }
    return *this;
}

// Unlike the other partial redraws this one needs a unit but not an open window.
UnitInfoUI& UnitInfoUI::RedrawStars(bool animateLastOne) {
    if (!_unit) {
        return *this;
    }
    if (UnitViewUI* view = _unitView.Get()) {
        view->RedrawStars(animateLastOne).RedrawShardsProgress(_showingPrototype);
    }
    const UnitPrototype* prototype = _unit->Prototype();
    // Units from other sources count as locatable without a check. One that comes from battle
    // needs the callback to confirm it, and with no callback set it counts as not locatable.
    bool canBeLocated = true;
    if (prototype != nullptr && prototype->Source == UnitSource::Battle) {
        canBeLocated = CheckIfExistsInRewards && CheckIfExistsInRewards(prototype->Name);
    }
    const bool canUpgrade = !_showingPrototype && _unit->CanUpgradeStars();
    if (BaseButton* locate = _locateUnitBtn.Get()) {
        // The two buttons are never shown together: a possible star upgrade hides the locate
        // button. A battle unit that is not among the rewards and cannot be upgraded shows
        // neither.
        locate->GetNode().SetActive(!canUpgrade && canBeLocated);
    }
    if (BaseButton* stars = _upgradeStarsBtn.Get()) {
        stars->GetNode().SetActive(canUpgrade);
    }
    return *this;
}

void UnitInfoUI::Redraw() {
    if (_unit) {
        const std::shared_ptr<MetaUnitModel> unit = _unit;  // Open resets what it reads from
        // Passing false keeps the list being stepped through, which a full reopening would replace
        // with all school units.
        Open(*unit, false);
    }
}

void UnitInfoUI::RedrawIfOpened() {
    // Redraw goes through Open, which would bring a closed window back up as long as a unit is
    // still held, hence this check.
    if (IsOpened()) {
        Redraw();
    }
}

UnitInfoUI& UnitInfoUI::PlayLevelUpAnim(bool ability) {
    if (UnitViewUI* view = _unitView.Get()) {
        view->PlayLevelUpAnim(ability);
    }
    return *this;
}

void UnitInfoUI::PlayIncreasedRankAnim(bool forItemsToo) {
    PlayLevelUpAnim(false);
    if (UnitRankAndItemsUI* rank = _rankAndItems.Get(); forItemsToo && rank != nullptr) {
        rank->PlayParticlesAnims();
    }
}

void UnitInfoUI::ShowIncreasedSpecs(const BattleSpecsModifiers& changedSpecs, float delay) {
    UnitViewUI* view = _unitView.Get();
    const glm::vec2 at = view != nullptr ? ScreenCentre(view->GetNode()) : glm::vec2(0.0f);
    for (const BattleSpecsModifier& modifier : changedSpecs.Modifiers()) {
        // A gain under one whole point would read "+0": it shows in the bonus tooltip, not as a bubble.
        if (modifier.Spec == BattleSpecs::Power || modifier.K < 1.0f) {
            // Skipped modifiers do not use up a time step. With a delay of 1.0 and gains of 5, 0.5
            // and 3, the bubbles come at 1.0 and 1.5.
            continue;
        }
        if (NotificationBubbleUI* bubble =
                GameGUI::ShowNotificationBubble(Localization::Localized(modifier, TextColorType::Gold), at)) {
            bubble->SetDelay(delay);
        }
        delay += kSpecBubbleStagger;
    }
}

void UnitInfoUI::DisableAbilityUpgradeButtons() {
    for (const Ref<UnitAbilityInfoUI>& row : _abilities) {
        if (UnitAbilityInfoUI* ability = row.Get()) {
            ability->DisableUpgradeButton();
        }
    }
}

void UnitInfoUI::UpdateMe(float deltaTime) {
    BaseWindow::UpdateMe(deltaTime);
    // Values are polled every frame instead of being pushed; each row compares before writing, so
    // unchanged rows leave their labels alone.
    RedrawParams();
}

void UnitInfoUI::FitRowsUnderSkillPoints() {
    ScrollView* scroll = _scrollRect.Get();
    auto* rect = scroll != nullptr ? scroll->GetNode().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    // The authored size and position are captured once, before the first change. Reading them
    // again later could pick up the zeroed values and lose the original layout.
    if (!_rowsUnderPoints) {
        _rowsUnderPoints.emplace(rect->SizeDelta(), rect->AnchoredPosition());
    }
    // Skill points hide until the player has them: the rows then rise into their band rather than leave it empty.
    const MetaHUDCurrencyMirror* points = _skillPoints.Get();
    const bool pointsShown = points != nullptr && points->GetNode().ActiveSelf();
    const auto [size, position] = *_rowsUnderPoints;
    // Only the vertical parts change. An authored size of (400, -80) at (0, -40) becomes (400, 0)
    // at (0, 0) while the points are hidden, and returns in full once they show.
    rect->SetSizeDelta(pointsShown ? size : glm::vec2(size.x, 0.0f));
    rect->SetAnchoredPosition(pointsShown ? position : glm::vec2(position.x, 0.0f));
}

// Closing keeps the unit and its figure; Free is what releases them.
void UnitInfoUI::Close() {
    if (ClearDeveloperSkip) {
        ClearDeveloperSkip();
    }
    if (MetaHUDCurrencyMirror* points = _skillPoints.Get()) {
        points->Close();
    }
    BaseWindow::Close();
}

void UnitInfoUI::Free() {
    _unit.reset();
    if (UnitViewUI* view = _unitView.Get()) {
        view->DestroyUnit();
    }
    for (const Ref<UnitInfoParamUI>& row : _params) {
        if (UnitInfoParamUI* param = row.Get()) {
            // Clearing the rows makes them write again for the next unit, even if its numbers
            // happen to match.
            param->Free();
        }
    }
}

void UnitInfoUI::OnChangeUnit(bool next) {
    // The index wraps at both ends: in a list of five, next from 4 goes to 0 and previous from 0
    // goes to 4.
    const auto step = [next](int index, int count) {
        index += next ? 1 : -1;
        if (index >= count) {
            return 0;
        }
        return index < 0 ? count - 1 : index;
    };
    if (_showingPrototype) {
        const auto at = std::ranges::find(_prototypesList, _prototype);
        // An entry missing from the list has no neighbours, so the step is ignored; an empty list
        // ends here too.
        if (at == _prototypesList.end()) {
            return;
        }
        const int count = static_cast<int>(_prototypesList.size());
        if (const UnitPrototype* found = _prototypesList[static_cast<std::size_t>(
                step(static_cast<int>(at - _prototypesList.begin()), count))]) {
            Open(*found);
        }
        return;
    }
    const auto at = std::ranges::find_if(_unitsList, [this](const std::weak_ptr<MetaUnitModel>& entry) {
        return entry.lock() == _unit;
    });
    if (at == _unitsList.end()) {
        return;
    }
    const int count = static_cast<int>(_unitsList.size());
    // The neighbour is locked before use, because a weak entry may have expired since the list was
    // set.
    if (const auto found =
            _unitsList[static_cast<std::size_t>(step(static_cast<int>(at - _unitsList.begin()), count))].lock()) {
        Open(*found, false);
    }
}

// Opens with the full list of school units. If no window can be had, the connection returned is
// empty and the callback is not connected to anything.
ScopedConnection OpenUnitWindow(MetaUnitModel& unit, std::function<void()> onClosed) {
    UnitInfoUI* window = GameGUI::Get<UnitInfoUI>();
    if (window == nullptr) {
        return {};
    }
    window->Open(unit, true);
    return window->Closed.Connect(*window, std::move(onClosed));
}

std::string UnitInfoUI::NameText() const {
    const Label* name = _unitName.Get();
    return name != nullptr ? name->Text() : std::string();
}

}  // namespace vh
