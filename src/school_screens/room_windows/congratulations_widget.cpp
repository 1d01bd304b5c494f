/*
 * Shows, fades and hides one picture through a single tween slot: PlayAlpha fills it, ForceAnims
 * completes and empties it, and Close kills and empties it and hides the node.
 */
#include "school_screens/room_windows/congratulations_widget.h"

#include "balance/localization/localization.h"
#include "engine/scene/node.h"
#include "engine/ui/alpha_group.h"

namespace vh {

void CongratulationsWidget::Init() {
    GetNode().SetActive(false);
}

void CongratulationsWidget::ForceAnims() {
    // The check is virtual: a subclass that counts further animations gets this tween completed
    // even when only those still play.
    if (IsPlayingAnim()) {
        _tween.Complete();
        _tween = {};
    }
}

void CongratulationsWidget::Open() {
    GetNode().SetActive(true);
}

void CongratulationsWidget::Close() {
    _tween.Kill();
    _tween = {};
    GetNode().SetActive(false);
}

Tween& CongratulationsWidget::PlayAlpha(AlphaGroup& canvas, float duration, float delay) {
    // Clear at once, so the canvas does not show during the delay.
    canvas.SetAlpha(0.0f);
    Ref<AlphaGroup> fading(&canvas);
    _tween = Tween::Float(*this, 0.0f, 1.0f, duration, [fading](float alpha) {
        if (AlphaGroup* group = fading.Get()) {
            group->SetAlpha(alpha);
        }
    });
    if (delay > 0.0f) {
        _tween.SetDelay(delay);
    }
    return _tween;
}

void CongratulationsWidget::SetTitle(std::string_view token) {
    if (Label* title = _label.Get()) {
        title->SetText(Localization::Localized(token));
    }
}

}  // namespace vh
