#pragma once

#include <string>
#include <string_view>

#include "balance/units/unit_prototype.h"
#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

class Slider;
struct AddShardsResult;

/// How many shards a prototype has toward its next star, as a bar and "8 / 10"; a gain fills the bar, and a full
/// bar shows the can-upgrade marker with a shake.
class ShardsProgressUI final : public ComponentOf<ShardsProgressUI, BaseGUIBehaviour> {
public:
    static constexpr std::string_view kTypeName = "ShardsProgressUI";
    static constexpr float SHAKE_SECONDS = 0.4f;
    static constexpr float SHAKE_STRENGTH = 12.0f;

    ShardsProgressUI() = default;
    ShardsProgressUI(const ShardsProgressUI& other)
        : ComponentOf<ShardsProgressUI, BaseGUIBehaviour>(other), _canUpgradeObj(other._canUpgradeObj) {}

    void Init();
    /// The prototype's progress toward the star after `currentStar` (its own stars minus one when negative).
    void Redraw(const UnitPrototype& prototype, int currentShardsCount, int currentStar);
    void DrawValues(float relative, int current, int needs);
    void DrawValues(const ShardsProgressResult& progress) {
        DrawValues(progress.Relative, progress.Current, progress.Needs);
    }
    /// Fills the bar from the progress before the gain to the one after; the caller may delay the animation and
    /// chain its own completion.
    Tween& PlayAnim(const AddShardsResult& addedShards, float duration);
    /// Ends the animation at once; a full bar shows its marker and shakes.
    void ForceAnim();
    /// Hides the marker and keeps it hidden through the next fill.
    void DontShowCanUpgrade();
    [[nodiscard]] bool IsPlayingAnim() const { return _tween.Valid() && _tween.IsPlaying(); }

    [[nodiscard]] float BarValue() const;
    [[nodiscard]] std::string LabelText() const;
    [[nodiscard]] bool MarkerShown() const;
    [[nodiscard]] int Shakes() const { return _shakes; }

    // Authored in the template.
    Ref<Node> _canUpgradeObj;
    VH_FIELDS(ShardsProgressUI, _canUpgradeObj);

private:
    void Step(float progress);
    void ActivateAndShakeUpgradeObj();

    Ref<Slider> _slider;
    Ref<Label> _label;
    bool _isInitialized = false;
    bool _dontShowCanUpgrade = false;
    float _prevRelative = 0.0f;
    float _animProgress = 0.0f;
    ShardsProgressResult _progressBefore{0, 0};
    ShardsProgressResult _progressAfter{0, 0};
    Tween _tween;
    Tween _shake;
    int _shakes = 0;
};

}  // namespace vh
