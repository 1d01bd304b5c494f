/*
 * Holds one process-wide folder string, created on first use, which Set replaces and Resolve puts
 * before non-empty relative paths once it is non-empty.
 */
#include "engine/core/content_root.h"

namespace vh {
namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

}  // namespace

void ContentRoot::Set(std::string folder) { Folder() = std::move(folder); }

const std::string& ContentRoot::Get() { return Folder(); }

std::string ContentRoot::Resolve(std::string_view path) {
    if (path.empty() || path.front() == '/' || Folder().empty()) {
        return std::string(path);
    }
    return Folder() + "/" + std::string(path);
}

}  // namespace vh
