/*
 * A small school whose saved state is three bytes, with flags and counters that live only in
 * memory. Start may call Reset, which asks the store for a backup; the store in turn may call
 * IsCleanTutorialSave to judge the saved text.
 */
#include "app/save/stand_in_school.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/save/game_save.h"
#include "core/devtools/dev_flags.h"

namespace vh {
namespace {

constexpr std::size_t kRecordSize = 3;  // version, tutorial finished, mark

}  // namespace

SchoolKind& SchoolKind::Current() {
    static SchoolKind kind{
        .create = [] { return std::make_shared<StandInSchool>(); },
        .isCleanTutorialSave = &StandInSchool::IsCleanTutorialSave,
    };
    return kind;
}

void StandInSchool::Start() {
    // A school whose first-run tutorial never finished starts over at every launch.
    if (!_tutorialFinished && !DevFlags::SKIP_TUTORIAL) {
        Reset();
    }
}

// The backup takes the text already in the store, not this object's state. The flags are left as
// they are.
void StandInSchool::Reset() {
    GameSave::MakeBackup(true);
    _tutorialFinished = false;
    _mark = 0;
    ++_resets;
}

MetaByteSnapshot StandInSchool::Serialize() const {
    MetaByteSnapshot snapshot;
    // A finished tutorial with mark 7 gives {3, 1, 7}.
    snapshot.Data = {kDataVersion, static_cast<uint8_t>(_tutorialFinished ? 1 : 0), _mark};
    return snapshot;
}

void StandInSchool::Deserialize(const MetaByteSnapshot& snapshot) {
    // The size is tested first because the other tests index into the data. All tests precede the
    // assignments, so a refused record leaves the school unchanged.
    if (snapshot.Data.size() != kRecordSize || snapshot.Data[0] != kDataVersion || snapshot.Data[1] > 1) {
        throw std::runtime_error(fmt::format("The player record of {} byte(s) cannot be read", snapshot.Data.size()));
    }
    _tutorialFinished = snapshot.Data[1] == 1;
    _mark = snapshot.Data[2];
}

void StandInSchool::SetBackground(bool background) {
    if (background) {
        _flags |= BackgroundFlag;
    } else {
        _flags &= ~static_cast<uint32_t>(BackgroundFlag);
    }
}

// Flags 3 give "Background, Loading"; 0 gives "None", as does a value with only unlisted bits.
std::string StandInSchool::FlagsText() const {
    std::string text;
    for (const auto& [flag, name] : {std::pair{BackgroundFlag, "Background"}, std::pair{LoadingFlag, "Loading"},
                                     std::pair{WatchingVideoAdFlag, "WatchingVideoAd"}}) {
        if ((_flags & flag) != 0) {
            text += text.empty() ? "" : ", ";
            text += name;
        }
    }
    return text.empty() ? "None" : text;
}

void StandInSchool::CalculateOffline() {
    if (DevFlags::RESTORE_BACKUP) {
        return;  // a restored backup is played from where it was
    }
    ++_offlineCatchUps;
}

// Reads into a temporary school, leaving the registered one untouched. A damaged text gives false,
// so MakeBackup does not take it for a tutorial and still copies it.
bool StandInSchool::IsCleanTutorialSave(const std::string& saveText) {
    try {
        StandInSchool school;
        school.Deserialize(MetaByteSnapshot::FromJson(saveText));
        return !school.TutorialIsFinished();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace vh
