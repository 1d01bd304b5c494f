#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "base/ref.h"
#include "base/signal.h"
#include "presentation/gui/base_progress_bar.h"
#include "presentation/gui/world_space_gui.h"
#include "school_screens/battle_view/units/battle_unit_view.h"

namespace vh {
class Label;
}

namespace vh::battle_view {

/// A fighter's bar: coloured by side, captioned with its share.
class ProgressBarGUI final : public ComponentOf<ProgressBarGUI, BaseProgressBar> {
public:
    static constexpr std::string_view kTypeName = "ProgressBarGUI";

    ProgressBarGUI() = default;
    ProgressBarGUI(const ProgressBarGUI& other) = default;

    [[nodiscard]] float BarValue() const { return Value(); }
    /// Sets the bar and writes its share into the caption.
    void SetBarValue(float value);
    [[nodiscard]] battle::BattleUnitModel* Unit() const { return _unit; }
    /// Binds the bar to a fighter and colours it by side; null changes nothing.
    void SetUnit(battle::BattleUnitModel* unit);

private:
    Ref<Label> _text;
    glm::vec4 _firend{0.36f, 0.79f, 0.29f, 1.0f};
    glm::vec4 _enemies{0.94f, 0.31f, 0.37f, 1.0f};
    VH_FIELDS_DERIVED(ProgressBarGUI, BaseProgressBar, _text, _firend, _enemies);

    battle::BattleUnitModel* _unit = nullptr;
};

/// A fighter's health and shield bars over its head, in the world.
class BattleUnitGUI final : public ComponentOf<BattleUnitGUI, WorldSpaceGUI> {
public:
    static constexpr std::string_view kTypeName = "BattleUnitGUI";

    BattleUnitGUI() = default;
    BattleUnitGUI(const BattleUnitGUI& other) = default;

    void Init(battle::BattleUnitModel& unit, BattleUnitView::Direction direction);
    void Clear();
    void OnDestroy() override { Clear(); }
    void MetaUnitOnHealthChanged(float current, float max);
    void UnitOnShieldActive(bool active);
    void MetaUnitOnShieldChanged(float current, float max);
    void OnBattleEnd();
    /// Hides or shows both bars for a while (a spin).
    void SetBarsVisible(bool visible);

    [[nodiscard]] ProgressBarGUI* HealthBar() const { return _hpProgressBar.Get(); }
    [[nodiscard]] ProgressBarGUI* ShieldBar() const { return _shieldProgressBar.Get(); }

private:
    Ref<ProgressBarGUI> _hpProgressBar;
    Ref<ProgressBarGUI> _shieldProgressBar;
    glm::vec3 _shieldOffset{0.0f, -40.0f, 0.0f};
    VH_FIELDS_DERIVED(BattleUnitGUI, BaseGUI, _hpProgressBar, _shieldProgressBar, _shieldOffset);

    battle::BattleUnitModel* _unit = nullptr;
    std::vector<Connection> _connections;
    bool _hpShown = false;
    bool _shieldShown = false;
    bool _barsVisible = true;
};

/// The world-space screen of the fight; its bars and buttons are filled by nothing yet.
class BattleGUI final : public ComponentOf<BattleGUI, WorldSpaceGUI> {
public:
    static constexpr std::string_view kTypeName = "BattleGUI";

    BattleGUI() = default;
    BattleGUI(const BattleGUI& other) = default;

private:
    std::vector<Ref<ProgressBarGUI>> _progressBars;
    std::vector<Ref<BaseButton>> _skillButtons;
    Ref<Node> _barsParent;
    Ref<Node> _buttonsParent;
    VH_FIELDS_DERIVED(BattleGUI, BaseGUI, _barsParent, _buttonsParent);
};

}  // namespace vh::battle_view
