#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/reflection.h"
#include "base/ref.h"
#include "base/signal.h"
#include "school_model/meta/video_ads_timers.h"

namespace vh {

class RewardedVideo;

/// Whether a rewarded video may be offered now. `ConditionNotMet` means there is nothing to offer it for, so screens
/// hide the offer; the other refusals are explained to the player when the offer is pressed.
enum class AdAvailability : int32_t {
    Available = 0,
    ConditionNotMet = 1,
    TimerConditionNotMet = 2,
    CounterDepleted = 3,
    ServiceNotAvailable = 4,
    NotAvailableAtAll = 5
};
VH_ENUM(AdAvailability, Available, ConditionNotMet, TimerConditionNotMet, CounterDepleted, ServiceNotAvailable,
        NotAvailableAtAll);

/// The school's rewarded videos over the platform's video service: whether one may be shown, showing it, and its
/// reward once it was watched to the end. One video at a time; the daily count of each kind lives in the player's
/// data and is shared with every offer of that kind.
// TODO(VideoAds): the school-wide video model takes this over with the speed-ups' timer rules, the availability
// listener and the watch-a-video quest; until then the lost fight's refund is the one video the game offers.
class RewardedVideos final : public Owned {
public:
    /// The service the game shows its videos on (the shell's); none: every video answers `ServiceNotAvailable`.
    static void Install(RewardedVideo* service);
    static RewardedVideos& Instance();

    [[nodiscard]] AdAvailability GetAvailability(VideoAdType type) const;
    /// Shows a video of the type when it is available; otherwise explains why not in a dialog. Nothing while a video
    /// is showing.
    void Show(VideoAdType type);
    /// The caption of a video speed-up: how much of the time left it cuts, for one unit or a room's several.
    [[nodiscard]] static std::string GetSpeedUpStr(bool multipleTargets);
    /// The video showing now, if any.
    [[nodiscard]] std::optional<VideoAdType> Showing() const { return _showing; }

    /// Raised as a video starts, with its type.
    Signal<VideoAdType> ShowEvent;
    /// Raised when the video ends, watched or closed early, after any reward.
    Signal<VideoAdType> ClosedEvent;
    /// Raised when a watched video's reward has been granted.
    Signal<VideoAdType> RewardedEvent;

private:
    void OnFinished(VideoAdType type, bool watched);
    static void ExplainNotAvailable(AdAvailability availability, VideoAdType type);
    static void ReceiveReward(VideoAdType type);

    RewardedVideo* _service = nullptr;
    std::optional<VideoAdType> _showing;
};

}  // namespace vh
