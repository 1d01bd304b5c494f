#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/framework/model_base.h"
#include "school_model/meta/meta_byte_snapshot.h"

namespace vh {

/// What the loader and the save store need of the school: the one narrow way they drive it.
class ISchoolRoot : public ModelBase {
public:
    /// Starts the school over as a new one; a school first copies any save to the reset backup.
    virtual void Reset() = 0;
    [[nodiscard]] virtual MetaByteSnapshot Serialize() const = 0;
    /// Reads a snapshot. Throws when it cannot be read; the school is then left as a new one.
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

/// How a school is made, and how a save text is told apart as a tutorial school that reads cleanly: the store
/// keeps such a text out of the reset backup, so the copy of a real school kept there is never overwritten.
struct SchoolKind {
    std::function<std::shared_ptr<ISchoolRoot>()> create;
    std::function<bool(const std::string& saveText)> isCleanTutorialSave;

    /// The kind in use; the stand-in school until the client school is installed.
    static SchoolKind& Current();
};

}  // namespace vh
