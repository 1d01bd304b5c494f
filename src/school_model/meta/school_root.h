#pragma once

#include <string>

#include "school_model/meta/meta_byte_snapshot.h"

namespace vh {

/// What the loader and the save store need of the school: the one narrow way they drive it. The school is a model
/// of the registry besides; this is the side of it they see.
class ISchoolRoot {
public:
    virtual ~ISchoolRoot() = default;

    /// Starts the school once it has been read or reset.
    virtual void Start() = 0;
    /// Starts the school over as a new one; a school first copies any save to the reset backup.
    virtual void Reset() = 0;
    [[nodiscard]] virtual MetaByteSnapshot Serialize() = 0;
    /// Reads a snapshot. Throws when it cannot be read; the school is then left as it was.
    virtual void Deserialize(const MetaByteSnapshot& snapshot) = 0;

    /// The Loading flag, set while the loader finishes.
    virtual void SetLoadingFlag() = 0;
    /// The Background flag: on while the game is behind another application.
    virtual void SetBackground(bool background) = 0;
    /// Whether a rewarded video is in front of the game (which is not going to the background).
    [[nodiscard]] virtual bool WatchingVideoAd() const = 0;
    /// The names of the set school flags in ascending order, ", "-joined; "None" when none is set.
    [[nodiscard]] virtual std::string FlagsText() const = 0;
    [[nodiscard]] virtual bool TutorialIsFinished() const = 0;

    virtual void FinishLoading() = 0;
    virtual void CalculateOffline() = 0;
    virtual void UpdateAnimationStates() = 0;
    virtual void OnLoaded() = 0;
    virtual void DestroyView() = 0;
};

}  // namespace vh
