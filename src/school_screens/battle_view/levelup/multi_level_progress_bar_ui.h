#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui_behaviour.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {
class MetaUnitModel;
class UnitInfoParamUI;
}  // namespace vh

namespace vh::battle_view {

/// A unit's experience bar on the team level-up: the fill runs through every level gained, one segment after the
/// other, the level figure and the parameter rows below it rising with each, and "maximum" with a shake at the
/// level cap.
class MultiLevelProgressBarUI final : public ComponentOf<MultiLevelProgressBarUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "MultiLevelProgressBarUI";
    static constexpr float MIN_DURATION = 0.25f;
    using Result = MetaUnitModelBase::ExpIncreaseResult;

    MultiLevelProgressBarUI() = default;
    MultiLevelProgressBarUI(const MultiLevelProgressBarUI& other);

    void Play(MetaUnitModelBase& unit, const Result& result);
    void Play(float current, float target, std::function<void()> completed);
    void UpdateLevelInfo(bool skipParticlesAnim);
    void DrawMaximum();
    void OnTweenComplete();
    void OnDisable() override;

    [[nodiscard]] int LastLevel() const { return _lastLevel; }
    [[nodiscard]] const std::vector<std::pair<float, float>>& Segments() const { return _values; }
    [[nodiscard]] int SegmentIndex() const { return _index; }
    [[nodiscard]] float Fill() const;
    [[nodiscard]] bool MaximumShown() const;
    /// Whether the bar is shaking (the level cap's shake, after its short wait).
    [[nodiscard]] bool Shaking() const;
    /// The parameter rows under the bar, in template order.
    [[nodiscard]] std::vector<UnitInfoParamUI*> ParamRows() const;

private:
    bool _playAnimation = true;
    Ref<Slider> _slider;
    Ref<Slider> _finishSlider;
    Ref<Label> _currentLevel;
    Ref<Label> _expAdded;
    Ref<Label> _levelCapText;
    Ref<ParticleEmitter> _particles;
    VH_FIELDS(MultiLevelProgressBarUI, _playAnimation, _slider, _finishSlider, _currentLevel,
                      _expAdded, _levelCapText, _particles);

    int _lastLevel = 0;
    int _passes = 0;
    std::vector<std::pair<float, float>> _values;
    int _index = 0;
    Result _expResult;
    Tween _tween;
    /// The unit as it was before the levels gained, which the parameter rows measure the gain against.
    std::shared_ptr<MetaUnitModel> _unitBeforeUpgrade;
};

}  // namespace vh::battle_view
