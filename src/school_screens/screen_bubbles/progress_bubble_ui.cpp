#include "school_screens/screen_bubbles/progress_bubble_ui.h"

#include "balance/localization/time_and_values_drawer.h"
#include "engine/scene/component_registry.h"
#include "presentation/catalogue/pool.h"

namespace vh {

VH_REGISTER_COMPONENT(ProgressBubbleUI);

void ProgressBubbleUI::OnShown() {
    SetText(FollowedName());
}

void ProgressBubbleUI::SetText(const std::string& text) {
    if (Label* label = _text.Get()) {
        label->SetText(text);
    }
    Fit();
}

std::string ProgressBubbleUI::Text() const {
    const Label* label = _text.Get();
    return label != nullptr ? label->Text() : std::string();
}

void ProgressBubbleUI::SetLeftTime(float seconds) {
    SetText(TimeAndValuesDrawer::GetTimeStr(seconds, false));
}

void ProgressBubbleUI::Fit() {
    // The plate takes the text's width at once, so the bubble never shows a new time in the old plate.
    if (ContentSizeFitter* fitter = _textAutoSize.Get()) {
        fitter->Fit(0);
    }
}

void ProgressBubbleUI::PushToPool() {
    Pool::PushToPool(this);
}

}  // namespace vh
