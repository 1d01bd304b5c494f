#include "school_screens/ads/video_placard_ui.h"

#include <cmath>
#include <utility>

#include "balance/localization/localization.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(VideoPlacardUI);

void VideoPlacardUI::Play(Finish finish) {
    if (IsNotInitialized()) {
        Init();
    }
    End(false);  // a placard still up for an earlier video ends it first
    _finish = std::move(finish);
    _left = _seconds;
    _shown = -1;
    if (Label* title = _title.Get()) {
        title->SetText(Localization::Localized("video_placard_title"));
    }
    RedrawCountdown();
    Open();
    if (Node* parent = GetNode().Parent()) {
        GetNode().SetSiblingIndex(parent->ChildCount() - 1);  // over the window that asked for the video
    }
}

void VideoPlacardUI::Update(const FrameTime& time) {
    if (!_finish) {
        return;
    }
    // Real seconds: a video plays on whatever the game's own time does.
    _left -= time.unscaledDt;
    if (_left <= 0.0f) {
        End(true);
        return;
    }
    RedrawCountdown();
}

void VideoPlacardUI::RedrawCountdown() {
    const int whole = static_cast<int>(std::ceil(std::max(_left, 0.0f)));
    if (whole == _shown) {
        return;
    }
    _shown = whole;
    if (Label* countdown = _countdown.Get()) {
        countdown->SetText(Localization::Localized("video_placard_countdown", whole));
    }
}

void VideoPlacardUI::End(bool watched) {
    Finish finish = std::exchange(_finish, nullptr);
    if (IsOpened()) {
        Close();
    }
    if (finish) {
        finish(watched);
    }
}

}  // namespace vh
