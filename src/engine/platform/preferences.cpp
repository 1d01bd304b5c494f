/*
 * Holds the preferences in a map, read once on opening and written back whole. Setters touch
 * memory alone and mark the map dirty when something really changed; Flush and the destructor use
 * that mark to decide whether the disk needs a write. The folder's lock is taken before the file
 * is read and lives as long as the object. The fault hook that tests use also serves Read, which
 * installs it to block saving over a damaged file it could not move.
 */
#include "engine/platform/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/logging/log.h"

namespace vh {
namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// A name beside the file that no earlier damaged copy has taken.
std::string AsideName(const std::string& path) {
    // With prefs.json.damaged-1 present the answer ends in -2. The check matters because rename
    // would silently replace an earlier copy.
    for (int n = 1;; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(candidate)) {
            return candidate;
        }
    }
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    // One write may take less than asked: if 4 of 10 bytes go out, the next call starts at byte 4
    // with 6 left. A signal before any byte is written (EINTR) is simply tried again.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::unique_ptr<Preferences> Preferences::Open(const std::string& folder, std::string* refusal) {
    auto lock = FolderLock::Acquire(folder, refusal);
    if (!lock) {
        return nullptr;
    }
    std::unique_ptr<Preferences> preferences(new Preferences(std::move(*lock)));
    preferences->Read();
    return preferences;
}

// The body runs before the members are destroyed, so this last save still happens under the
// folder's lock.
Preferences::~Preferences() {
    if (_dirty) {
        Flush();
    }
}

void Preferences::Read() {
    const std::string path = FilePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) {
        text << in.rdbuf();
    }
    const std::string content = std::move(text).str();
    if (in && IsBlank(content)) {
        return;  // An empty file holds nothing: the same as none.
    }
    std::string why;
    if (!in) {
        why = "it cannot be opened";
    } else {
        try {
            const nlohmann::json json = nlohmann::json::parse(content);
            if (!json.is_object()) {
                why = "it is not an object of key to text";
            } else {
                // Values are gathered in a local map and taken over only when all are text. With
                // {"a": "1", "b": 2} the number under b rejects the file, and a is not kept
                // either.
                std::map<std::string, std::string, std::less<>> values;
                for (const auto& [key, value] : json.items()) {
                    if (!value.is_string()) {
                        why = "the value of '" + key + "' is not text";
                        break;
                    }
                    values[key] = value.get<std::string>();
                }
                if (why.empty()) {
                    _values = std::move(values);
                    return;
                }
            }
        } catch (const nlohmann::json::exception& failure) {
            why = failure.what();
        }
    }
    const std::string aside = AsideName(path);
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log::Error(
            "{}: unreadable preferences ({}), and they could not be moved aside: {}; they are left in place "
            "and will not be overwritten",
            path, why, error.message());
        // Flush then fails at its first step and the map stays dirty.
        _fault = [](FlushStep) { return true; };  // Never write over a file we could not read or move.
        return;
    }
    Log::Error("{}: unreadable preferences ({}); moved aside to {}", path, why, aside);
}

bool Preferences::Has(std::string_view key) const {
    auto it = _values.find(key);
    return it != _values.end() && !it->second.empty();
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    return (it == _values.end() || it->second.empty()) ? std::string(fallback) : it->second;
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    auto [it, added] = _values.try_emplace(std::string(key));
    // A new key counts as a change even when its text is empty, since the map gained an entry.
    // Setting the same text again leaves the map clean and costs no write.
    if (added || it->second != value) {
        it->second = std::string(value);
        _dirty = true;
    }
}

void Preferences::Delete(std::string_view key) {
    if (auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

void Preferences::DeleteAll() {
    // Keeps an earlier unsaved change marked: after the last key is deleted the map is empty, but
    // the file still holds that key.
    _dirty = _dirty || !_values.empty();
    _values.clear();
}

bool Preferences::Flush() {
    if (!_dirty) {
        // Nothing changed since the file was read or last written (or, with no file, nothing was ever set): the
        // disk already holds every value, and rewriting it would only cost two syncs.
        return true;
    }
    const std::string path = FilePath();
    const std::string temporary = path + ".tmp";
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        json[key] = value;
    }
    const std::string text = json.dump(2) + "\n";

    // Takes errno first, because close and remove may change it. `fd` is -1 once the descriptor
    // has been given up, so that it is not closed twice.
    auto fail = [&](std::string_view step, int fd) {
        const int why = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        std::remove(temporary.c_str());
        Log::Error("{}: could not save preferences ({} failed: {}); the previous file is kept", path, step,
                   why ? std::strerror(why) : "interrupted");
        return false;
    };
    // Drops any old error, so that a failure made by the hook is not logged with an unrelated
    // cause.
    errno = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || Fails(FlushStep::WriteTemporary) || !WriteAll(fd, text)) {
        return fail("writing the temporary file", fd);
    }
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete content.
    if (Fails(FlushStep::SyncTemporary) || ::fsync(fd) != 0) {
        return fail("syncing the temporary file", fd);
    }
    if (::close(fd) != 0) {
        return fail("closing the temporary file", -1);
    }
    if (Fails(FlushStep::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("replacing the file", -1);
    }
    // The rename is durable once the folder itself is synced.
    if (const int folder = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    // Cleared only after the rename, so a failed flush stays dirty and a later Flush or the
    // destructor tries again.
    _dirty = false;
    return true;
}

}  // namespace vh
