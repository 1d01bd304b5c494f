#pragma once

#include <functional>
#include <memory>
#include <string>

#include "school_model/meta/school_root.h"

namespace vh {

/// How a school is made, and how a save text is told apart as a tutorial school that reads cleanly: the store
/// keeps such a text out of the reset backup, so the copy of a real school kept there is never overwritten.
struct SchoolKind {
    /// Makes a school and registers it in the model registry, where the main loop steps it.
    std::function<std::shared_ptr<ISchoolRoot>()> create;
    std::function<bool(const std::string& saveText)> isCleanTutorialSave;

    /// The kind in use: the client school.
    static SchoolKind& Current();
    /// The registered school, or a new one of the current kind.
    static std::shared_ptr<ISchoolRoot> RegisteredOrNew();
};

}  // namespace vh
