#pragma once

#include <cstdint>
#include <string>

#include "app/save/school_root.h"

namespace vh {

/// The school the loader drives until the client school exists: a player record of the data version and the
/// tutorial's state, and the school flags. It does what the save path rests on: a reset first backs the save up,
/// and a start resets a school whose tutorial never finished.
///
/// TODO(ClientSchool): replaced by the client school model, which reads the building, the units and the player
/// data through the school model's records.
class StandInSchool final : public ISchoolRoot {
public:
    static constexpr uint8_t kDataVersion = 3;

    enum Flag : uint32_t { NoFlag = 0, BackgroundFlag = 1u << 0, LoadingFlag = 1u << 1, WatchingVideoAdFlag = 1u << 2 };

    void Start() override;
    void Reset() override;
    [[nodiscard]] MetaByteSnapshot Serialize() const override;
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

}  // namespace vh
