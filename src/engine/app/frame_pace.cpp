/*
 * Cuts the caller's limit down to the earliest due time that a source reports.
 */
#include "engine/app/frame_pace.h"

#include <algorithm>

namespace vh {

double FramePace::RestSeconds(double longestSeconds) const {
    double wait = longestSeconds;
    for (const DueSource& source : _sources) {
        if (const std::optional<double> due = source()) {
            wait = std::min(wait, *due);
        }
    }
    // The floor is applied last, so a source due at 0 or -2 still gives 1/60 of a second.
    return std::max(wait, kShortestRestSeconds);
}

}  // namespace vh
