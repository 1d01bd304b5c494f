#pragma once

#include <string_view>

#include "school_screens/room_windows/congratulations_widget.h"

namespace vh {

/// The school reached a new level: the title and the level's number on a big badge.
class CongratulationsNewLevelUI final : public ComponentOf<CongratulationsNewLevelUI, CongratulationsWidget> {
public:
    static constexpr std::string_view kTypeName = "CongratulationsNewLevelUI";

    CongratulationsNewLevelUI() = default;
    CongratulationsNewLevelUI(const CongratulationsNewLevelUI& other)
        : ComponentOf<CongratulationsNewLevelUI, CongratulationsWidget>(other), _levelValue(other._levelValue) {}

    void Show(int schoolLevel);
    [[nodiscard]] std::string LevelText() const {
        return _levelValue.Get() != nullptr ? _levelValue->Text() : std::string();
    }

    Ref<Label> _levelValue;
    VH_FIELDS_DERIVED(CongratulationsNewLevelUI, CongratulationsWidget, _levelValue);
};

}  // namespace vh
