#pragma once

#include <cstdint>
#include <vector>

#include "base/reflection.h"
#include "core/serialization/serializable_data.h"

namespace vh {

enum class VideoAdType : int32_t { RoomSpeedUp = 0, TrainingSpeedUp = 1, LostBattleRestore = 2, DailyBox = 3 };
VH_ENUM(VideoAdType, RoomSpeedUp, TrainingSpeedUp, LostBattleRestore, DailyBox);

/// How many rewarded videos of each kind the player watched today.
class VideoAdsTimers final {
public:
    struct VideoAdTimer {
        VideoAdType Type = VideoAdType::RoomSpeedUp;
        uint8_t PlayCount = 0;
    };

    void OnVideoAddWatched(VideoAdType type);
    [[nodiscard]] int GetPlayCount(VideoAdType type) const;
    void Reset() { _timers.clear(); }
    /// The int length, then a type byte and a count byte per timer.
    [[nodiscard]] Bytes Serialized() const;
    /// False, with the position past the end, when the record runs past the bytes.
    bool Deserialize(ByteView bytes, int& position, int dataVersion);
    [[nodiscard]] const std::vector<VideoAdTimer>& Timers() const { return _timers; }

private:
    std::vector<VideoAdTimer> _timers;
};

}  // namespace vh
