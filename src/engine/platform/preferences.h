#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/folder_lock.h"

namespace vh {

/// The player's preferences: text by key, kept in prefs.json (one JSON object of key to text) in the data folder.
///
/// - A key whose text is empty counts as absent, and so does an empty file.
/// - A flush writes a temporary file, syncs it to disk and renames it over prefs.json, so the old file stays whole
///   until the new one is complete; a flush that fails is reported and leaves the old file as it was.
/// - A file that cannot be read as such an object is moved aside (never overwritten) and reported; the game starts
///   with no preferences and nothing of the old file is lost.
/// - Opening takes the data folder's lock: a second running copy on the same folder is refused.
class Preferences final {
public:
    static constexpr const char* kFileName = "prefs.json";

    /// Opens the preferences of a data folder. nullptr, with `refusal` saying why, when another copy holds the
    /// folder.
    static std::unique_ptr<Preferences> Open(const std::string& folder, std::string* refusal);
    /// Flushes what is not yet saved.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    void SetText(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Saves now, when anything changed since the file was read or last written. False, with an error logged, when
    /// saving failed; prefs.json is then as it was before.
    bool Flush();
    [[nodiscard]] bool Dirty() const { return _dirty; }

    [[nodiscard]] const std::string& Folder() const { return _lock.Folder(); }
    [[nodiscard]] std::string FilePath() const { return Folder() + "/" + kFileName; }

    /// The steps of a flush, for tests that make one fail part way.
    enum class FlushStep : uint8_t { WriteTemporary, SyncTemporary, Rename };
    /// Makes a flush fail at a step while the hook answers true (a full disk, a power cut).
    void SetFaultForTesting(std::function<bool(FlushStep)> fault) { _fault = std::move(fault); }

private:
    explicit Preferences(FolderLock lock) : _lock(std::move(lock)) {}
    void Read();
    [[nodiscard]] bool Fails(FlushStep step) const { return _fault && _fault(step); }

    FolderLock _lock;
    std::map<std::string, std::string, std::less<>> _values;
    bool _dirty = false;
    std::function<bool(FlushStep)> _fault;
};

}  // namespace vh
