#pragma once

#include <optional>
#include <string>

namespace vh {

/// Holds a data folder for one running copy of the game: a lock file in it, locked with flock, so that a second
/// copy on the same folder is refused instead of both writing the same saves. The lock ends with the process,
/// also when it crashes, so a stale lock file never blocks the next start.
class FolderLock final {
public:
    /// Takes the folder (creating it if needed). Empty, with `refusal` saying why, when another copy holds it or the
    /// folder cannot be used.
    static std::optional<FolderLock> Acquire(const std::string& folder, std::string* refusal);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    [[nodiscard]] const std::string& Folder() const { return _folder; }

    static constexpr const char* kFileName = "varnhold.lock";

private:
    FolderLock(std::string folder, int fd) : _folder(std::move(folder)), _fd(fd) {}

    std::string _folder;
    int _fd = -1;
};

}  // namespace vh
