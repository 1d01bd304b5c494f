#pragma once

#include <functional>
#include <string_view>

#include "base/ref.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_window.h"

namespace vh {

/// The placard the local video service shows in place of a video: it says what it is, counts a few seconds down and
/// then counts as watched; closing it before then ends the video early, with no reward.
class VideoPlacardUI final : public ComponentOf<VideoPlacardUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "VideoPlacardUI";
    using Finish = std::function<void(bool watched)>;

    VideoPlacardUI() = default;
    VideoPlacardUI(const VideoPlacardUI& other)
        : ComponentOf<VideoPlacardUI, BaseWindow>(other),
          _title(other._title),
          _countdown(other._countdown),
          _seconds(other._seconds) {}

    /// Opens the placard over everything; `finish` hears how it ended, once.
    void Play(Finish finish);
    void Update(const FrameTime& time) override;
    void OnPressedClose() override { End(false); }

    [[nodiscard]] float SecondsLeft() const { return _left; }

private:
    void End(bool watched);
    void RedrawCountdown();

    Ref<Label> _title;
    Ref<Label> _countdown;
    float _seconds = 5.0f;
    VH_FIELDS_DERIVED(VideoPlacardUI, BaseWindow, _title, _countdown, _seconds);

    float _left = 0.0f;
    int _shown = -1;
    Finish _finish;
};

}  // namespace vh
