#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"
#include "base/signal.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {
class MetaUnitModelBase;
}

namespace vh::battle {
class BattleUnitModel;
}

namespace vh::battle_view {

/// A unit's card in team building: its type's back, its avatar, role, name and type, its power (rounded down, as
/// the team power adds it up), whether it stands in the team, and its progress group outside a fight.
class BattleUnitCardGUI final : public ComponentOf<BattleUnitCardGUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "BattleUnitCardGUI";
    using Action = std::function<void()>;

    BattleUnitCardGUI() = default;
    BattleUnitCardGUI(const BattleUnitCardGUI& other);

    /// Shows a unit; the actions go to the card's button (enter, exit, press and click), each when given.
    BattleUnitCardGUI& Init(MetaUnitModelBase& unit, Action onEnter, Action onExit, Action onClicked, Action onDrag);
    /// Shows the card: the progress group only outside a fight, the power figure, the in-team toggle.
    BattleUnitCardGUI& Open(bool isBattle);
    BattleUnitCardGUI& Open() { return Open(false); }
    void Close();
    BattleUnitCardGUI& SetToggle(bool value);
    void SetActiveToggle(bool value);
    /// Lets go of the unit's health.
    void Clear();
    void UnitHealthChanged(float delta, float current);
    void OnEnable() override;

    [[nodiscard]] bool Interactable() const;
    void SetInteractable(bool value);
    [[nodiscard]] MetaUnitModelBase* Unit() const { return _unit.Get(); }
    [[nodiscard]] BaseButton* Button() const { return _baseButton.Get(); }
    [[nodiscard]] bool InTeamShown() const;
    [[nodiscard]] std::string LevelText() const;
    [[nodiscard]] bool ProgressShown() const;

    static void SetProgress(Slider* slider, float value) {
        if (slider != nullptr) {
            slider->SetValue(value, false);
        }
    }

private:
    Ref<UiImage> _background;
    Ref<UiImage> _unitIcon;
    Ref<UiImage> _roleIcon;
    Ref<Label> _type;
    Ref<Label> _level;
    Ref<Label> _name;
    Ref<Node> _skillReady;
    Ref<Node> _uiProgressView;
    Ref<Slider> _hpSlider;
    Ref<Toggle> _inTeam;
    Ref<BaseButton> _baseButton;
    VH_FIELDS(BattleUnitCardGUI, _background, _unitIcon, _roleIcon, _type, _level, _name,
                      _skillReady, _uiProgressView, _hpSlider, _inTeam, _baseButton);

    Ref<MetaUnitModelBase> _unit;
    Connection _health;
};

}  // namespace vh::battle_view
