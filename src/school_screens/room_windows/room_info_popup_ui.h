#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "engine/ui/label.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"

namespace vh {

class RoomModelBase;
class RectTransform;

/// The actions a room's popup can offer; each value's name is also the key of its option text.
enum class RoomInfoBtn : int32_t { Info = 0, Upgrade = 1, Destroy = 2, Stop = 3, SpeedUp = 4, SpeedUpAds = 5 };
VH_ENUM(RoomInfoBtn, Info, Upgrade, Destroy, Stop, SpeedUp, SpeedUpAds);

/// What the rewarded-video service answers for an ad kind.
enum class VideoAdsAvailability : int32_t { Available = 0, ConditionNotMet = 1, NotAvailableAtAll = 2 };
VH_ENUM(VideoAdsAvailability, Available, ConditionNotMet, NotAvailableAtAll);

/// One option button of the room popup, with the arrow the tutorial may show on it.
class RoomInfoButtonUI final : public ComponentOf<RoomInfoButtonUI, BaseButton> {
public:
    static constexpr std::string_view kTypeName = "RoomInfoButtonUI";

    RoomInfoButtonUI() = default;
    RoomInfoButtonUI(const RoomInfoButtonUI& other)
        : ComponentOf<RoomInfoButtonUI, BaseButton>(other), _type(other._type), _arrowObj(other._arrowObj) {}

    [[nodiscard]] RoomInfoBtn Type() const { return _type; }
    void SetType(RoomInfoBtn type) { _type = type; }
    [[nodiscard]] bool ArrowShown() const;
    RoomInfoButtonUI& SetArrowState(bool active);
    /// Hides the button and its arrow.
    void Free();

private:
    RoomInfoBtn _type = RoomInfoBtn::Info;
    Ref<Node> _arrowObj;
    VH_FIELDS_DERIVED(RoomInfoButtonUI, BaseButton, _type, _arrowObj);
};

/// The small popup over a tapped room: the room's name and one button per action the school offers for it. The
/// popup decides nothing: whoever opens it adds the options and their listeners. It stays out of the window stack,
/// so the scene under it keeps taking taps.
class RoomInfoPopupUI final : public ComponentOf<RoomInfoPopupUI, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "RoomInfoPopupUI";

    RoomInfoPopupUI() {
        _addToOpenedStack = false;
        _updatable = true;  // follows its room as the camera moves
    }
    RoomInfoPopupUI(const RoomInfoPopupUI& other)
        : ComponentOf<RoomInfoPopupUI, BaseWindow>(other), _roomInfo(other._roomInfo), _layoutRect(other._layoutRect) {}

    void Init() override;
    void Free() override;
    void UpdateMe(float deltaTime) override;
    [[nodiscard]] bool DontSkipAnims() const override { return true; }

    /// Hides every option, shows the room's name and opens the popup when it is not open yet; opening it again for
    /// another room redraws it in place.
    RoomInfoPopupUI& Open(RoomModelBase* roomModel);
    RoomInfoButtonUI* AddOption(RoomInfoBtn type, std::function<void()> callback, bool interactable = true);
    /// The text goes through localization; a text that is no key is shown as it stands. A speed-up's first blank
    /// becomes a line break, so that the price stands under the action.
    RoomInfoButtonUI* AddOption(RoomInfoBtn type, std::string text, std::function<void()> callback,
                                bool interactable = true);
    void HideOption(RoomInfoBtn type);
    /// Rewrites a shown option's text by the same rule as `AddOption`; an unchanged text is left alone.
    void SetOptionText(RoomInfoBtn type, std::string text);
    [[nodiscard]] RectTransform* GetBtnRect(RoomInfoBtn type) const;
    [[nodiscard]] RoomInfoButtonUI* SpeedupBtn() const { return FindButton(RoomInfoBtn::SpeedUp); }
    /// The shown options, top to bottom.
    [[nodiscard]] std::vector<RoomInfoButtonUI*> ShownOptions() const;
    [[nodiscard]] RoomModelBase* Room() const { return _roomModel; }
    [[nodiscard]] const std::vector<RoomInfoButtonUI*>& Buttons() const { return _buttons; }

private:
    [[nodiscard]] RoomInfoButtonUI* FindButton(RoomInfoBtn type) const;
    /// Keeps the popup off its room: where the room stands under the popup's home at the bottom of the screen,
    /// the popup moves beside it, to the side with more room.
    void KeepClearOfRoom();
    /// A speed-up's first blank becomes a line break, so that the price stands under the action.
    [[nodiscard]] static std::string OptionText(RoomInfoBtn type, std::string text);

    Ref<Label> _roomInfo;
    Ref<Node> _layoutRect;
    std::vector<RoomInfoButtonUI*> _buttons;
    RoomModelBase* _roomModel = nullptr;
    VH_FIELDS_DERIVED(RoomInfoPopupUI, BaseWindow, _roomInfo, _layoutRect);
};

/// What the options of a room's popup depend on besides the room.
struct RoomOptionsContext {
    bool tutorialFinished = true;
    bool hardTutorial = false;
    /// The school level's free upgrade time, in seconds: a build or upgrade with less left is sped up for free.
    float freeUpgradeTime = 0.0f;
    /// What finishing the room's build or upgrade now costs in hard currency.
    int32_t speedUpHardPrice = 0;
    VideoAdsAvailability roomSpeedUpAds = VideoAdsAvailability::NotAvailableAtAll;
};

/// One option the popup offers for a room, in the popup's order.
struct RoomOption {
    RoomInfoBtn type = RoomInfoBtn::Info;
    /// The text as the button shows it (already localized).
    std::string text;
    /// A speed-up that costs nothing.
    bool free = false;
    bool arrow = false;
};

/// The options a room offers: Info always; Upgrade for a ready room that has upgrades at all; for a room being
/// built or upgraded, the speed-up (free while the tutorial runs or little time is left, else for its hard price)
/// and, where rewarded videos can be shown, the video speed-up. Destroy and Stop are never offered.
[[nodiscard]] std::vector<RoomOption> GetRoomOptions(const RoomModelBase& room, const RoomOptionsContext& context);

/// What the popup's options do; an empty entry leaves that option's press doing nothing.
struct RoomOptionActions {
    std::function<void()> info;
    std::function<void()> upgrade;
    std::function<void()> speedUp;
    std::function<void()> speedUpAds;
};

/// Opens the popup for the room and adds its options with their actions and arrows.
void FillRoomInfoPopup(RoomInfoPopupUI& popup, RoomModelBase& room, const RoomOptionsContext& context,
                       const RoomOptionActions& actions);

}  // namespace vh
