/*
 * Moves the school between the model registry and JSON text in the preference store. Save
 * serializes the registered school, stores the text and flushes; ReadSaveTo goes the other way and
 * turns any standard exception on the path into backup, clear and reset. Setting a text and
 * flushing it are separate steps: ClearSave and the first-session helpers change the store without
 * flushing.
 */
#include "app/save/game_save.h"

#include <fstream>

#include <fmt/format.h>

#include "app/save/school_root.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "presentation/settings/game_prefs.h"

namespace vh {

bool GameSave::Exists(std::string_view key) {
    return !GamePrefs::Get().GetText(key).empty();
}

bool GameSave::IsFirstSession() {
    return !GamePrefs::Get().Has(kFirstSession);
}

// Only the presence of the key counts; its text is not read here.
void GameSave::SetFirstSessionFlag() {
    Preferences& prefs = GamePrefs::Get();
    if (!prefs.Has(kFirstSession)) {
        prefs.SetText(kFirstSession, "yep");
    }
}

void GameSave::ClearFirstSessionFlag() {
    Preferences& prefs = GamePrefs::Get();
    if (prefs.Has(kFirstSession)) {
        prefs.Delete(kFirstSession);
    }
}

// The argument only names the data in the log. Save relies on the result to decide whether
// GameSavedEvent is raised.
bool GameSave::Flush(std::string_view what) {
    if (GamePrefs::Get().Flush()) {
        return true;
    }
    Debug::LogError(fmt::format("The save store could not write {} to storage", what));
    return false;
}

void GameSave::Save() {
    if (_halted) {
        return;
    }
    const std::shared_ptr<ISchoolRoot> meta = Models::Get<ISchoolRoot>();
    if (!meta) {
        return;
    }
    MetaByteSnapshot snapshot = meta->Serialize();
    // Replaces whatever Serialize put into this member with the current switches and school flags.
    snapshot.AdditionalInfo = fmt::format("(dev_flags:{})(meta_flags:{})", DevFlags::FlagsStr(), meta->FlagsText());
    GamePrefs::Get().SetText(kMeta, snapshot.ToJson());
    if (Flush("the save")) {
        GameSavedEvent();
    }
}

std::optional<MetaByteSnapshot> GameSave::LoadMetaSnapshot(const std::string& json) {
    std::string text = json;
    if (text.empty()) {
        if (!Exists()) {
            return std::nullopt;
        }
        text = GamePrefs::Get().GetText(kMeta);
    }
    // Any standard exception from the reader becomes an empty result, so callers test the optional
    // instead of catching.
    try {
        return MetaByteSnapshot::FromJson(text);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("Exception: {}", error.what()));
        return std::nullopt;
    }
}

ISchoolRoot& GameSave::ReadSaveTo(ISchoolRoot& meta, const std::string& json) {
    try {
        const std::optional<MetaByteSnapshot> snapshot = LoadMetaSnapshot(json);
        if (!snapshot) {
            // Thrown inside the try so that a missing or unreadable snapshot takes the same
            // recovery path as a failed Deserialize.
            throw std::runtime_error("The save under \"meta\" could not be read");
        }
        meta.Deserialize(*snapshot);
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("{}", error.what()));
        // The order matters: the backup copies the text stored under "meta", so it must run before
        // ClearSave deletes it. The copy is of the stored text even when `json` was passed in.
        MakeBackup(true);
        ClearSave();
        meta.Reset();  // its own backup finds no save any more and writes nothing
    }
    return meta;
}

std::string GameSave::LoadMetaSnapshotJson() {
    return GamePrefs::Get().GetText(kMeta);
}

std::string GameSave::GetJson() {
    return Exists() ? GamePrefs::Get().GetText(kMeta) : std::string();
}

// Stores the text as given, without parsing it, and does not raise GameSavedEvent.
void GameSave::SaveJson(const std::string& json) {
    GamePrefs::Get().SetText(kMeta, json);
    Flush("the save");
}

// With no save nothing changes, not even the first-session mark. For a reset the mark is cleared
// before the tutorial check, so it goes even when the copy is then skipped. Example: with a real
// school in the reset backup and a tutorial save under "meta", the backup stays; with no reset
// backup yet, the tutorial save is copied.
void GameSave::MakeBackup(bool forReset) {
    Preferences& prefs = GamePrefs::Get();
    const std::string text = prefs.GetText(kMeta);
    if (text.empty()) {
        return;
    }
    if (forReset) {
        ClearFirstSessionFlag();
        // A tutorial school is rebuilt at every launch: copying it over the reset backup would lose the copy of
        // a real school kept there after a failed read.
        const auto& isCleanTutorial = SchoolKind::Current().isCleanTutorialSave;
        // The function is tested before the call because an empty std::function throws when
        // called.
        if (Exists(kResetBackup) && isCleanTutorial && isCleanTutorial(text)) {
            return;
        }
    }
    prefs.SetText(forReset ? kResetBackup : kBackup, text);
    Flush("a backup of the save");
}

void GameSave::RestoreBackup(bool afterReset, bool clear) {
    const std::string_view source = afterReset ? kResetBackup : kBackup;
    Preferences& prefs = GamePrefs::Get();
    const std::string text = prefs.GetText(source);
    if (text.empty()) {
        // Restoring nothing would only erase the save.
        Debug::LogWarning(fmt::format("There is no backup under \"{}\"; the save is left as it is", source));
        return;
    }
    prefs.SetText(kMeta, text);
    // Deleted before the flush, so one flush covers both the restored save and the removed backup.
    if (clear) {
        prefs.Delete(source);
    }
    Flush("a restored backup");
}

void GameSave::ClearSave() {
    ClearFirstSessionFlag();
    GamePrefs::Get().Delete(kMeta);
}

std::string GameSave::ShareSave(const std::string& cacheFolder) {
    // TODO(ShareSheet): copy DevFlags::FlagsStr() to the clipboard and open the share sheet titled "Save" with
    // the file attached, once the platform services are in.
    const std::string path = cacheFolder + "/save.json";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << GamePrefs::Get().GetText(kMeta);
    // One check covers both failures: a stream that did not open is already in a failed state, and
    // writing to it does nothing.
    if (!file) {
        Debug::LogError(fmt::format("The save could not be written to {}", path));
        return {};
    }
    return path;
}

// Clears only the state of the run; the stored texts stay.
void GameSave::Reset() {
    _halted = false;
    GameSavedEvent.DisconnectAll();
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { GameSave::Reset(); });

}  // namespace

}  // namespace vh
