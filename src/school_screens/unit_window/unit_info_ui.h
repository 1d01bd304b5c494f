#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "balance/battle/battle_enums.h"
#include "base/ref.h"
#include "base/signal.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "school_screens/hud/meta_hud_currency.h"
#include "school_screens/tooltips/popup.h"
#include "engine/ui/controls/scroll_view.h"

namespace vh {

class BattleSpecsModifiers;
class MetaUnitModelBase;
class MetaUnitModel;
class RectTransform;
class UnitAbilityInfoUI;
class UnitInfoParamUI;
class UnitPrototype;
class UnitRankAndItemsUI;
class UnitViewUI;

/// The unit window: one school unit, or a prototype the player does not own yet, with its live figure, name and
/// type, parameter rows, one row per ability group, its rank and equipment, stars and shards, and the buttons to
/// raise its stars, to find where it can be won and to step through a list of units. The three actions that change
/// the school are raised as events; the school performs them and redraws the window.
class UnitInfoUI final : public ComponentOf<UnitInfoUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "UnitInfoUI";
    static constexpr bool DISABLE_NAME_INPUT = true;
    /// The tint of a prototype's figure: a black silhouette.
    static constexpr float SILHOUETTE_ALPHA = 0.7f;

    UnitInfoUI() { _updatable = true; }
    UnitInfoUI(const UnitInfoUI& other);

    Signal<MetaUnitModel&, AbilityGroup, glm::vec3> PressedUpgradeAbility;
    /// The prototype and the locate button, which the answer points at.
    Signal<const std::string&, RectTransform&> PressedLocateUnit;
    Signal<MetaUnitModel&> PressedUpgradeUnitStars;
    /// Whether a prototype can be won as a campaign reward; set by the school.
    std::function<bool(const std::string&)> CheckIfExistsInRewards;
    /// Lets the developer keys work again once the window is gone; set by the developer tools.
    static inline std::function<void()> ClearDeveloperSkip;

    void Init() override;
    /// The window once it has been made, else none.
    [[nodiscard]] static UnitInfoUI* IfMade() { return _made.Get(); }
    UnitInfoUI& Open(MetaUnitModel& unit, bool updateUnitsList);
    UnitInfoUI& Open(const UnitPrototype& prototype);
    UnitInfoUI& SetUnitsList(std::vector<std::shared_ptr<MetaUnitModel>> list);
    UnitInfoUI& SetPrototypesList(std::vector<const UnitPrototype*> list);
    UnitInfoUI& RedrawParams();
    UnitInfoUI& RedrawAbilities(bool animate);
    /// Redraws after a piece was put on or the rank raised, with the gains as bubbles and, for a rank, its
    /// particles.
    void OnItemEquippedOrRankIncreased(MetaUnitModelBase& unit, const BattleSpecsModifiers& changedSpecs,
                                       float specsDelay);
    UnitInfoUI& RedrawRankAndItems();
    UnitInfoUI& RedrawStars(bool animateLastOne);
    void Redraw();
    void RedrawIfOpened();
    UnitInfoUI& PlayLevelUpAnim(bool ability);
    void PlayIncreasedRankAnim(bool forItemsToo);
    void ShowIncreasedSpecs(const BattleSpecsModifiers& changedSpecs, float delay);
    void DisableAbilityUpgradeButtons();
    void UpdateMe(float deltaTime) override;
    void Close() override;
    void Free() override;
    /// Steps to the next or previous entry of the list in use, wrapping round.
    void OnChangeUnit(bool next);

    [[nodiscard]] MetaUnitModel* Unit() const { return _unit.get(); }
    [[nodiscard]] bool ShowingPrototype() const { return _showingPrototype; }
    [[nodiscard]] UnitRankAndItemsUI* RankAndItems() const { return _rankAndItems.Get(); }
    [[nodiscard]] UnitViewUI* View() const { return _unitView.Get(); }
    [[nodiscard]] const std::vector<Ref<UnitInfoParamUI>>& Params() const { return _params; }
    [[nodiscard]] const std::vector<Ref<UnitAbilityInfoUI>>& Abilities() const { return _abilities; }
    [[nodiscard]] BaseButton* UpgradeStarsBtn() const { return _upgradeStarsBtn.Get(); }
    [[nodiscard]] BaseButton* LocateUnitBtn() const { return _locateUnitBtn.Get(); }
    [[nodiscard]] BaseButton* PrevUnitBtn() const { return _prevUnitBtn.Get(); }
    [[nodiscard]] BaseButton* NextUnitBtn() const { return _nextUnitBtn.Get(); }
    [[nodiscard]] std::string NameText() const;

    // Authored in the template.
    Ref<UiImage> _typeImage;
    Ref<Popup> _typePopup;
    Ref<UiImage> _windowBack;
    Ref<Label> _unitName;
    Ref<BaseButton> _upgradeStarsBtn;
    Ref<BaseButton> _locateUnitBtn;
    Ref<BaseButton> _prevUnitBtn;
    Ref<BaseButton> _nextUnitBtn;
    Ref<MetaHUDCurrencyMirror> _skillPoints;
    Ref<ScrollView> _scrollRect;

private:
    void RedrawUnit(bool firstDraw);
    [[nodiscard]] bool IsActionable() const;
    void UpdateStepButtons(std::size_t count);
    void DrawBack(bool grey);
    void FitRowsUnderSkillPoints();

    static inline Ref<UnitInfoUI> _made;
    Ref<UnitViewUI> _unitView;
    Ref<UnitRankAndItemsUI> _rankAndItems;
    std::vector<Ref<UnitInfoParamUI>> _params;
    std::vector<Ref<UnitAbilityInfoUI>> _abilities;
    std::shared_ptr<MetaUnitModel> _unit;
    const UnitPrototype* _prototype = nullptr;
    bool _showingPrototype = false;
    /// The rows' band as authored, under the skill points: its height and centre offsets.
    std::optional<std::pair<glm::vec2, glm::vec2>> _rowsUnderPoints;
    std::vector<std::weak_ptr<MetaUnitModel>> _unitsList;
    std::vector<const UnitPrototype*> _prototypesList;
    VH_FIELDS_DERIVED(UnitInfoUI, BaseWindow, _typeImage, _typePopup, _windowBack, _unitName, _upgradeStarsBtn,
                      _locateUnitBtn, _prevUnitBtn, _nextUnitBtn, _skillPoints, _scrollRect);
};

}  // namespace vh
