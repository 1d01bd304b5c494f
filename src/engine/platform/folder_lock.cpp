/*
 * Takes an exclusive flock on a file inside the folder and ties it to an open descriptor. Acquire
 * opens and locks, and the resulting object owns the descriptor until it is destroyed or assigned
 * over; moving hands it on.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

namespace vh {

std::optional<FolderLock> FolderLock::Acquire(const std::string& folder, std::string* refusal) {
    auto refuse = [&](std::string why) {
        if (refusal) {
            *refusal = std::move(why);
        }
        return std::nullopt;
    };
    std::error_code error;
    // An error here is not read, because a folder that can't be used makes the open below fail.
    std::filesystem::create_directories(folder, error);
    const std::string path = folder + "/" + kFileName;
    // O_CLOEXEC keeps programs started by exec from inheriting the descriptor, which would hold
    // the lock after this process ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return refuse(fmt::format("cannot use the data folder {}: {}", folder, std::strerror(errno)));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            return refuse(fmt::format("another copy of the game is already running on the data folder {}", folder));
        }
        return refuse(fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(why)));
    }
    return FolderLock(folder, fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _folder(std::move(other._folder)), _fd(std::exchange(other._fd, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // The lock held so far is released before the other one is taken over.
        if (_fd >= 0) {
            ::close(_fd);
        }
        _folder = std::move(other._folder);
        _fd = std::exchange(other._fd, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (_fd >= 0) {
        ::close(_fd);  // Closing releases the lock.
    }
}

}  // namespace vh
