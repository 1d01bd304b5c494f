#pragma once

#include <string_view>

#include "base/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_gui_behaviour.h"

namespace vh {

/// One of the congratulations window's pictures of what happened; the window shows one at a time and asks the
/// one that still animates to finish before it lets the player go.
class CongratulationsWidget : public ComponentKind<CongratulationsWidget, BaseGUIBehaviour> {
public:
    CongratulationsWidget() = default;
    CongratulationsWidget(const CongratulationsWidget& other)
        : ComponentKind<CongratulationsWidget, BaseGUIBehaviour>(other), _label(other._label) {}

    /// True while the widget's own tween plays.
    [[nodiscard]] virtual bool IsPlayingAnim() const { return _tween.Valid() && _tween.IsPlaying(); }
    /// Hides the widget until it is opened.
    virtual void Init();
    /// Brings a playing animation to its end at once.
    virtual void ForceAnims();

    void Open();
    void Close();
    /// Fades a canvas in from clear over `duration`, after `delay` when there is one; the tween becomes the
    /// widget's own.
    Tween& PlayAlpha(AlphaGroup& canvas, float duration, float delay);

    [[nodiscard]] std::string TitleText() const { return _label.Get() != nullptr ? _label->Text() : std::string(); }
    [[nodiscard]] const Tween& CurrentTween() const { return _tween; }

    // Authored in the template: the title over the widget.
    Ref<Label> _label;
    VH_FIELDS(CongratulationsWidget, _label);

protected:
    void SetTitle(std::string_view token);

    Tween _tween;
};

}  // namespace vh
