#pragma once

#include <string>

namespace vh {

/// Where a program finds what it loads: in an installation beside its own folder, or in the source and build
/// trees it was built from.
struct ContentPaths {
    std::string content;    ///< the content folder (templates, scenes, figures, effects, settings, balance, texts)
    std::string atlas;      ///< the baked atlas pages
    std::string testScene;  ///< the engine's test scene: its scenes/ and templates/

    /// Looks beside the running program first (`<prefix>/bin/x` finds `<prefix>/share/varnhold`).
    static ContentPaths Locate(const char* argv0);
};

}  // namespace vh
