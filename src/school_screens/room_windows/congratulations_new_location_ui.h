#pragma once

#include <string_view>

#include "engine/ui/ui_image.h"
#include "school_screens/room_windows/congratulations_widget.h"

namespace vh {

/// A new campaign location opened: the character who rules it and their story, typed out.
class CongratulationsNewLocationUI final
    : public ComponentOf<CongratulationsNewLocationUI, CongratulationsWidget> {
public:
    static constexpr std::string_view kTypeName = "CongratulationsNewLocationUI";

    CongratulationsNewLocationUI() = default;
    CongratulationsNewLocationUI(const CongratulationsNewLocationUI& other)
        : ComponentOf<CongratulationsNewLocationUI, CongratulationsWidget>(other),
          _npcImage(other._npcImage),
          _npcStory(other._npcStory) {}

    void Show(int location);
    /// Completes the typing so that the whole story shows.
    void ForceAnims() override;
    [[nodiscard]] Label* Story() const { return _npcStory.Get(); }

    Ref<UiImage> _npcImage;
    Ref<Label> _npcStory;
    VH_FIELDS_DERIVED(CongratulationsNewLocationUI, CongratulationsWidget, _npcImage, _npcStory);
};

}  // namespace vh
