/*
 * Keeps a play count per video type in a flat list and moves that list to and from a compact byte
 * record. An entry appears the first time its type is watched, so a missing entry reads as zero.
 */
#include "school_model/meta/video_ads_timers.h"

#include <algorithm>

#include "core/serialization/game_serializer.h"

namespace vh {

void VideoAdsTimers::OnVideoAddWatched(VideoAdType type) {
    auto found = std::ranges::find(_timers, type, &VideoAdTimer::Type);
    if (found == _timers.end()) {
        _timers.push_back(VideoAdTimer{type, 0});
        found = _timers.end() - 1;
    }
    ++found->PlayCount;
}

int VideoAdsTimers::GetPlayCount(VideoAdType type) const {
    const auto found = std::ranges::find(_timers, type, &VideoAdTimer::Type);
    return found != _timers.end() ? found->PlayCount : 0;
}

Bytes VideoAdsTimers::Serialized() const {
    Bytes bytes;
    // The length counts bytes, not timers: three timers write 6, then six bytes.
    GameSerializer::Append(bytes, static_cast<int32_t>(_timers.size() * 2));
    for (const VideoAdTimer& timer : _timers) {
        bytes.push_back(static_cast<uint8_t>(timer.Type));
        bytes.push_back(timer.PlayCount);
    }
    return bytes;
}

bool VideoAdsTimers::Deserialize(ByteView bytes, int& position, int dataVersion) {
    (void)dataVersion;
    _timers.clear();
    const int32_t length = GameSerializer::ToInt(bytes, position);
    const int64_t end = static_cast<int64_t>(position) + length;
    // An `end` equal to the size is accepted, as the record may close the data. The sum is 64-bit
    // so that a huge length cannot overflow. Earlier counts are already gone on failure.
    if (length < 0 || end - 1 >= static_cast<int64_t>(bytes.size())) {
        position = static_cast<int>(bytes.size()) + 1;
        return false;
    }
    // Stopping at `end - 1` reads whole pairs only: with length 3 one pair is read, and the
    // assignment below steps over the odd byte.
    while (position < end - 1) {
        const auto type = static_cast<VideoAdType>(GameSerializer::ToByte(bytes, position));
        const uint8_t count = GameSerializer::ToByte(bytes, position);
        _timers.push_back(VideoAdTimer{type, count});
    }
    position = static_cast<int>(end);
    return true;
}

}  // namespace vh
