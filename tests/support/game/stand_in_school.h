#pragma once

#include <cstdint>
#include <string>

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "app/save/game_save.h"
#include "app/save/school_root.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"

namespace vh::test {

/// A small school for the loader's and the store's own tests: a player record of the data version and the
/// tutorial's state, and the school flags. It does what the save path rests on: a reset first backs the save up,
/// and a start resets a school whose tutorial never finished.
class StandInSchool final : public ModelBase, public ISchoolRoot {
public:
    static constexpr uint8_t kDataVersion = 3;

    enum Flag : uint32_t { NoFlag = 0, BackgroundFlag = 1u << 0, LoadingFlag = 1u << 1, WatchingVideoAdFlag = 1u << 2 };

    void Start() override;
    void Reset() override;
    [[nodiscard]] MetaByteSnapshot Serialize() override { return std::as_const(*this).Record(); }
    [[nodiscard]] MetaByteSnapshot Record() const;
    void Deserialize(const MetaByteSnapshot& snapshot) override;

    void SetLoadingFlag() override { _flags |= LoadingFlag; }
    void SetBackground(bool background) override;
    [[nodiscard]] bool WatchingVideoAd() const override { return (_flags & WatchingVideoAdFlag) != 0; }
    [[nodiscard]] std::string FlagsText() const override;
    [[nodiscard]] bool TutorialIsFinished() const override { return _tutorialFinished; }

    void FinishLoading() override {}
    void CalculateOffline() override;
    void UpdateAnimationStates() override {}
    void OnLoaded() override { _loaded = true; }
    void DestroyView() override {}

    /// Makes the loader and the store use this school while the returned guard lives.
    class Installed final {
    public:
        Installed() : _previous(SchoolKind::Current()) {
            SchoolKind::Current() = SchoolKind{
                .create = [] { return Models::Add<StandInSchool>(std::make_shared<StandInSchool>()); },
                .isCleanTutorialSave = &StandInSchool::IsCleanTutorialSave,
            };
        }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
        ~Installed() { SchoolKind::Current() = _previous; }

    private:
        SchoolKind _previous;
    };

    /// A save text that parses, whose player record reads in full, and whose tutorial is unfinished.
    [[nodiscard]] static bool IsCleanTutorialSave(const std::string& saveText);

    // For tests and developer tools.
    void SetTutorialFinished(bool finished) { _tutorialFinished = finished; }
    void SetFlags(uint32_t flags) { _flags = flags; }
    [[nodiscard]] int OfflineCatchUps() const { return _offlineCatchUps; }
    [[nodiscard]] int Resets() const { return _resets; }
    [[nodiscard]] bool Loaded() const { return _loaded; }
    /// A mark carried in the player record, so that tests can tell one school from another.
    void SetMark(uint8_t mark) { _mark = mark; }
    [[nodiscard]] uint8_t Mark() const { return _mark; }

private:
    bool _tutorialFinished = false;
    uint8_t _mark = 0;
    uint32_t _flags = NoFlag;
    int _offlineCatchUps = 0;
    int _resets = 0;
    bool _loaded = false;
};

inline constexpr std::size_t kStandInRecordSize = 3;  // version, tutorial finished, mark

inline void StandInSchool::Start() {
    // A school whose first-run tutorial never finished starts over at every launch.
    if (!_tutorialFinished && !DevFlags::SKIP_TUTORIAL) {
        Reset();
    }
}

inline void StandInSchool::Reset() {
    GameSave::MakeBackup(true);
    _tutorialFinished = false;
    _mark = 0;
    ++_resets;
}

inline MetaByteSnapshot StandInSchool::Record() const {
    MetaByteSnapshot snapshot;
    snapshot.Data = {kDataVersion, static_cast<uint8_t>(_tutorialFinished ? 1 : 0), _mark};
    return snapshot;
}

inline void StandInSchool::Deserialize(const MetaByteSnapshot& snapshot) {
    if (snapshot.Data.size() != kStandInRecordSize || snapshot.Data[0] != kDataVersion || snapshot.Data[1] > 1) {
        throw std::runtime_error(fmt::format("The player record of {} byte(s) cannot be read", snapshot.Data.size()));
    }
    _tutorialFinished = snapshot.Data[1] == 1;
    _mark = snapshot.Data[2];
}

inline void StandInSchool::SetBackground(bool background) {
    if (background) {
        _flags |= BackgroundFlag;
    } else {
        _flags &= ~static_cast<uint32_t>(BackgroundFlag);
    }
}

inline std::string StandInSchool::FlagsText() const {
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

inline void StandInSchool::CalculateOffline() {
    if (DevFlags::RESTORE_BACKUP) {
        return;  // a restored backup is played from where it was
    }
    ++_offlineCatchUps;
}

inline bool StandInSchool::IsCleanTutorialSave(const std::string& saveText) {
    try {
        StandInSchool school;
        school.Deserialize(MetaByteSnapshot::FromJson(saveText));
        return !school.TutorialIsFinished();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace vh::test
