#pragma once

#include <string>
#include <string_view>

namespace vh {

/// Where authored content lives. Data files name one another by paths relative to this folder
/// ("figures/pip.figure.xml"), so the same content loads from the source tree, the build and an installation.
class ContentRoot final {
public:
    static void Set(std::string folder);
    [[nodiscard]] static const std::string& Get();
    /// The file a content path names: an absolute path stays as it is; a relative one is taken under the root when
    /// one is set, else from the working folder.
    [[nodiscard]] static std::string Resolve(std::string_view path);
};

}  // namespace vh
