/*
 * Plays a unit's experience gain as a chain of fill segments on one bar. Play with a result sets
 * labels and sliders to their starting state, cuts the gain into from-to pairs in _values and, if
 * animation is on, starts the first. A finished tween comes back through OnTweenComplete, which
 * steps _index, raises _lastLevel and plays the next pair. A result at the level cap ends in
 * DrawMaximum. Fill and shake share _tween, so starting one kills the other.
 */
#include "school_screens/battle_view/levelup/multi_level_progress_bar_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "balance/localization/localization.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/node_tweens.h"
#include "school_client/units/meta_unit_model.h"
#include "school_screens/unit_window/unit_info_param_ui.h"

namespace vh::battle_view {

VH_REGISTER_COMPONENT(MultiLevelProgressBarUI);

namespace {

void SetSlider(const Ref<Slider>& slider, float value) {
    if (Slider* found = slider.Get()) {
        found->SetValue(value, false);
    }
}

void Show(const Ref<Label>& label, bool shown) {
    if (Label* found = label.Get()) {
        found->GetNode().SetActive(shown);
    }
}

}  // namespace

// Copies the registered fields only; segments, level reached, unit snapshot and tween start fresh,
// so a copied bar does not take over a run in progress.
MultiLevelProgressBarUI::MultiLevelProgressBarUI(const MultiLevelProgressBarUI& other)
    : ComponentOf<MultiLevelProgressBarUI, BaseGUIBehaviour>(other),
      _playAnimation(other._playAnimation),
      _slider(other._slider),
      _finishSlider(other._finishSlider),
      _currentLevel(other._currentLevel),
      _expAdded(other._expAdded),
      _levelCapText(other._levelCapText),
      _particles(other._particles) {}

void MultiLevelProgressBarUI::Play(MetaUnitModelBase& unit, const Result& result) {
    _tween.Kill();
    _expResult = result;
    // The rows show what the unit had and what each level shown has added to it.
    const auto* school = dynamic_cast<const MetaUnitModel*>(&unit);
    _unitBeforeUpgrade = school != nullptr ? school->GetCopy() : nullptr;
    if (_unitBeforeUpgrade != nullptr) {
        // The unit arrives with its new levels already added, so they are taken off the copy: a
        // skill of 7 after two levels gives 5 here. Other kinds of unit leave the snapshot null,
        // and the rows are then not redrawn.
        _unitBeforeUpgrade->Params[UnitParam::FighterSkill] -= static_cast<float>(result.LevelUpgrades);
    }
    Show(_levelCapText, false);
    Show(_expAdded, true);
    _lastLevel = result.LevelBefore;
    if (Label* added = _expAdded.Get()) {
        // nearbyint rounds halves to the even number by default, so 12.5 shows as +12 and 13.5 as
        // +14.
        added->SetText(fmt::format("+{}<size=40%> exp", static_cast<int>(std::nearbyint(result.AddedExp))));
    }
    _values.clear();
    _index = 0;
    SetSlider(_slider, result.ExpBefore);
    SetSlider(_finishSlider, result.ExpAfter);
    UpdateLevelInfo(true);
    if (result.Result == MetaUnitModelBase::ExpIncreaseResultType::None) {
        return;
    }
    if (result.Result == MetaUnitModelBase::ExpIncreaseResultType::NotIncreasedBecauseOfLevelCap) {
        DrawMaximum();
        return;
    }
    _passes = result.LevelUpgrades + 1;
    // Two levels gained from 0.4 to 0.3 give (0.4, 1), (0, 1) and (0, 0.3). On reaching the cap
    // the last pair is left out, since DrawMaximum empties the bar instead.
    for (int pass = 0; pass < _passes; ++pass) {
        if (pass < _passes - 1) {
            _values.emplace_back(pass == 0 ? result.ExpBefore : 0.0f, 1.0f);
        } else if (result.Result != MetaUnitModelBase::ExpIncreaseResultType::IncreasedToLevelCap) {
            _values.emplace_back(0.0f, result.ExpAfter);
        }
    }
    if (!_playAnimation) {
        return;
    }
    const auto [from, to] = _values.empty() ? std::pair{result.ExpBefore, result.ExpAfter} : _values.front();
    Play(from, to, nullptr);
}

void MultiLevelProgressBarUI::Play(float current, float target, std::function<void()> completed) {
    SetSlider(_finishSlider, current);
    // A full bar takes one second and a part its share, so 0.4 to 1 runs 0.6 seconds; anything
    // under a quarter is held at MIN_DURATION to stay visible.
    const float seconds = std::max(MIN_DURATION, target - current);
    _tween.Kill();
    _tween = Tween::Float(*this, current, target, seconds, [this](float value) { SetSlider(_finishSlider, value); })
                 .OnComplete([this, completed = std::move(completed)] {
                     OnTweenComplete();
                     if (completed) {
                         completed();
                     }
                 });
}

void MultiLevelProgressBarUI::OnTweenComplete() {
    ++_index;
    if (_index < static_cast<int>(_values.size())) {
        // The level rises between segments, so three segments raise it twice. A run to the cap has
        // one segment fewer, and the step after the last one below makes up the difference.
        ++_lastLevel;
        UpdateLevelInfo(false);
        SetSlider(_slider, 0.0f);
        const auto [from, to] = _values[static_cast<std::size_t>(_index)];
        Play(from, to, nullptr);
        return;
    }
    _values.clear();
    _index = 0;
    if (_expResult.Result == MetaUnitModelBase::ExpIncreaseResultType::IncreasedToLevelCap) {
        ++_lastLevel;
        UpdateLevelInfo(false);
        DrawMaximum();
    }
}

// Reads _lastLevel and the snapshot, so both must be set before the call. The opening call passes
// true to stop the particles; a level gained passes false and plays them.
void MultiLevelProgressBarUI::UpdateLevelInfo(bool skipParticlesAnim) {
    if (Label* level = _currentLevel.Get()) {
        level->SetText(fmt::to_string(_lastLevel));
    }
    if (_unitBeforeUpgrade != nullptr) {
        for (UnitInfoParamUI* row : ParamRows()) {
            row->RedrawUpgrade(*_unitBeforeUpgrade, _lastLevel);
        }
    }
    if (ParticleEmitter* particles = _particles.Get()) {
        if (skipParticlesAnim) {
            particles->Stop();
        } else {
            if (Node* parent = particles->GetNode().Parent()) {
                particles->GetNode().SetSiblingIndex(parent->Children().size() - 1);
            }
            particles->Play();
        }
    }
}

void MultiLevelProgressBarUI::DrawMaximum() {
    if (Label* cap = _levelCapText.Get()) {
        cap->SetText(Localization::Localized("maximum"));
    }
    Show(_levelCapText, true);
    Show(_expAdded, false);
    SetSlider(_slider, 0.0f);
    SetSlider(_finishSlider, 0.0f);
    // Any fill still running would write its value over the zero just set, so it is killed before
    // the shake takes its place.
    _tween.Kill();
    _tween = NodeTweens::ShakePosition(GetNode(), 0.5f, 12.0f).SetDelay(0.5f);
}

// Drops the pending segments with the tween, so a hidden bar does not carry on; showing it again
// needs a new Play with a result.
void MultiLevelProgressBarUI::OnDisable() {
    _tween.Kill();
    _values.clear();
    _index = 0;
}

float MultiLevelProgressBarUI::Fill() const {
    return _finishSlider.Get() != nullptr ? _finishSlider->Value() : 0.0f;
}

bool MultiLevelProgressBarUI::Shaking() const {
    // The tween is shared, so a running fill segment also reads as true.
    return _tween.IsPlaying();
}

std::vector<UnitInfoParamUI*> MultiLevelProgressBarUI::ParamRows() const {
    return GetNode().GetComponentsInChildren<UnitInfoParamUI>(true);
}

bool MultiLevelProgressBarUI::MaximumShown() const {
    return _levelCapText.Get() != nullptr && _levelCapText->GetNode().ActiveSelf();
}

}  // namespace vh::battle_view
