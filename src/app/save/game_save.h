#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "school_model/meta/meta_byte_snapshot.h"

namespace vh {

class ISchoolRoot;

/// Keeps the whole saved game in the preference store: the school's snapshot under "meta", two backup copies,
/// and the mark that a first session has been played.
class GameSave final {
public:
    GameSave() = delete;

    static constexpr std::string_view kMeta = "meta";
    static constexpr std::string_view kBackup = "meta_backup";
    static constexpr std::string_view kResetBackup = "meta_reset_backup";
    static constexpr std::string_view kFirstSession = "HAS_FIRST_SESSION";

    /// Raised after every save that reached storage.
    static inline Signal<> GameSavedEvent;

    /// A key exists when it is present and its text is not empty.
    [[nodiscard]] static bool Exists(std::string_view key);
    [[nodiscard]] static bool Exists() { return Exists(kMeta); }
    [[nodiscard]] static bool HasBackup() { return Exists(kBackup); }
    [[nodiscard]] static bool HasResetBackup() { return Exists(kResetBackup); }
    [[nodiscard]] static bool IsFirstSession();
    static void SetFirstSessionFlag();
    static void ClearFirstSessionFlag();

    /// Writes the registered school's snapshot under "meta" and flushes. Nothing while no school is registered or
    /// while saving is halted.
    static void Save();
    /// Reads a save (the one under "meta" when `json` is empty) into the school. A save that cannot be read is
    /// logged, kept in the reset backup and cleared, and the school is reset.
    static ISchoolRoot& ReadSaveTo(ISchoolRoot& meta, const std::string& json);
    /// Parses a snapshot; empty when there is nothing to parse or the text is damaged (logged).
    [[nodiscard]] static std::optional<MetaByteSnapshot> LoadMetaSnapshot(const std::string& json);
    [[nodiscard]] static std::string LoadMetaSnapshotJson();
    [[nodiscard]] static std::string GetJson();
    static void SaveJson(const std::string& json);
    static void MakeBackup(bool forReset);
    static void RestoreBackup(bool afterReset, bool clear);
    static void ClearSave();
    /// Copies the switches' text to the clipboard and writes the save to "save.json" in `cacheFolder` for sharing.
    /// The file's path, or empty when it could not be written.
    static std::string ShareSave(const std::string& cacheFolder);

    /// Stops every later save for the rest of the run: a start-up that failed half way must never overwrite the
    /// save with a half-loaded school.
    static void HaltSaving() { _halted = true; }
    [[nodiscard]] static bool SavingHalted() { return _halted; }
    /// For a new run.
    static void Reset();

private:
    static bool Flush(std::string_view what);
    static inline bool _halted = false;
};

}  // namespace vh
