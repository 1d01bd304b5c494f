/*
 * Shows shard progress on a slider and a label, either at once or as an animated fill. Redraw and
 * PlayAnim both end in DrawValues, which writes the two controls. PlayAnim stores the progress
 * before and after a gain, and Step blends between them and sets off the marker and shake when the
 * bar becomes full. ForceAnim works from the values of the last PlayAnim.
 */
#include "school_screens/cards/shards_progress_ui.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/component_registry.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/controls/slider.h"
#include "school_model/units/units_container_model_base.h"

namespace vh {

VH_REGISTER_COMPONENT(ShardsProgressUI);

// Runs its lookups once. Redraw, DrawValues and PlayAnim call it themselves, so callers need not.
void ShardsProgressUI::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _slider = Ref<Slider>(GetNode().GetComponent<Slider>());
    _label = Ref<Label>(GetNode().GetComponentInChildren<Label>(true));
}

void ShardsProgressUI::Redraw(const UnitPrototype& prototype, int currentShardsCount, int currentStar) {
    Init();
    const ShardsProgressResult progress = prototype.GetShardsProgress(currentShardsCount, currentStar);
    GetNode().SetActive(true);
    if (Slider* slider = _slider.Get()) {
        slider->SetValue(0.0f, false);
    }
    DrawValues(progress);
}

void ShardsProgressUI::DrawValues(float relative, int current, int needs) {
    Init();
    if (Slider* slider = _slider.Get()) {
        slider->SetValue(relative, false);
    }
    if (Label* label = _label.Get()) {
        label->SetText(fmt::format("{0} / {1}", current, needs));
    }
}

Tween& ShardsProgressUI::PlayAnim(const AddShardsResult& addedShards, float duration) {
    Init();
    // The suppression is cleared here, so DontShowCanUpgrade must be called after PlayAnim to
    // affect that fill.
    _dontShowCanUpgrade = false;
    _prevRelative = 0.0f;
    _animProgress = 0.0f;
    _progressBefore = addedShards.ProgressBefore;
    _progressAfter = addedShards.ProgressAfter;
    DrawValues(_progressBefore);
    if (Node* marker = _canUpgradeObj.Get()) {
        marker->SetActive(false);
    }
    _tween.Kill();
    _tween = Tween::Float(*this, 0.0f, 1.0f, duration, [this](float progress) { Step(progress); });
    // Completion draws the stored end values, so the final numbers don't depend on the last step's
    // rounding.
    _tween.OnComplete([this] { DrawValues(_progressAfter); });
    return _tween;
}

void ShardsProgressUI::Step(float progress) {
    _animProgress = progress;
    const float relative = _progressBefore.Relative + progress * (_progressAfter.Relative - _progressBefore.Relative);
    // The cast drops the fraction, so the count moves in whole shards. From 2 to 8 at progress 0.4
    // it is 2 + 0.4 * 6 = 4.4, shown as 4.
    const int current =
        static_cast<int>(static_cast<float>(_progressBefore.Current) +
                         progress * static_cast<float>(_progressAfter.Current - _progressBefore.Current));
    DrawValues(relative, current, _progressAfter.Needs);
    // Fires on the step that reaches 1, not on later ones. _prevRelative starts at 0, so a bar
    // that was already full before the gain triggers it on its first step.
    if (relative >= 1.0f && _prevRelative < 1.0f) {
        ActivateAndShakeUpgradeObj();
    }
    _prevRelative = relative;
}

void ShardsProgressUI::ActivateAndShakeUpgradeObj() {
    if (Node* marker = _canUpgradeObj.Get(); marker != nullptr && !_dontShowCanUpgrade) {
        marker->SetActive(true);
    }
    // The shake plays even when the marker is suppressed. The previous shake is killed so that two
    // don't move the node together.
    ++_shakes;
    _shake.Kill();
    _shake = NodeTweens::ShakePosition(GetNode(), SHAKE_SECONDS, SHAKE_STRENGTH);
}

void ShardsProgressUI::ForceAnim() {
    if (_tween.Valid() && _tween.IsActive()) {
        _tween.Complete();
    }
    // Checked outside the tween test, so a full bar gets its marker and shake even if the fill had
    // already ended.
    if (_progressAfter.Relative >= 1.0f) {
        ActivateAndShakeUpgradeObj();
    }
}

void ShardsProgressUI::DontShowCanUpgrade() {
    _dontShowCanUpgrade = true;
    if (Node* marker = _canUpgradeObj.Get()) {
        marker->SetActive(false);
    }
}

// Gives 0 before Init has found the slider, as well as when the node has none.
float ShardsProgressUI::BarValue() const {
    const Slider* slider = _slider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

std::string ShardsProgressUI::LabelText() const {
    const Label* label = _label.Get();
    return label != nullptr ? label->Text() : std::string();
}

bool ShardsProgressUI::MarkerShown() const {
    const Node* marker = _canUpgradeObj.Get();
    return marker != nullptr && marker->ActiveSelf();
}

}  // namespace vh
