#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/reflection.h"
#include "base/signal.h"
#include "core/enums/currency_enums.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "presentation/gui/badge_notification.h"
#include "presentation/gui/base_button.h"
#include "presentation/gui/base_window.h"
#include "school_screens/hud/currencies_container.h"
#include "school_screens/hud/meta_hud_currency.h"
#include "school_screens/hud/offer_hud_btn.h"

namespace vh {

class LayoutGroup;
class MetaModel;
class RectTransform;

enum class MetaHUDItem : int32_t {
    BuildButton = 0,
    BattleButton = 1,
    SoftCurrency = 2,
    HardCurrency = 3,
    BuildersCount = 4,
    Top = 5,
    LeftSide = 6,
    RightSide = 7,
    OfferPanel = 8
};
VH_ENUM(MetaHUDItem, BuildButton, BattleButton, SoftCurrency, HardCurrency, BuildersCount, Top, LeftSide, RightSide,
        OfferPanel);

/// The school's head-up display: the currency row, the school level and player name, the school's buttons with their
/// badges, and the groups that build mode hides. It never changes the school itself: each button raises one of the
/// static events below, and the school calls back to redraw it. It is the bottom window of the school's stack, which
/// is how it learns of every window opening above it.
class MetaHUD final : public ComponentOf<MetaHUD, BaseWindow> {
public:
    static constexpr std::string_view kTypeName = "MetaHUD";
    static constexpr float PULSE_SCALE = 1.08f;
    static constexpr float PULSE_SECONDS = 0.6f;

    MetaHUD() = default;
    MetaHUD(const MetaHUD& other);

    static Signal<>& PressedOptions();
    static Signal<>& PressedBuild();
    static Signal<>& PressedInventory();
    static Signal<>& PressedUnitsInfo();
    static Signal<>& PressedQuestsInfo();
    static Signal<>& PressedShowHalls();
    static Signal<>& PressedShop();
    static Signal<>& PressedDailyReward();
    static Signal<>& PressedBattle();
    static Signal<>& PressedDevOptions();
    static Signal<BaseWindow&>& Overlapped();
    static Signal<BaseWindow&>& OverlapEnded();
    /// Saves the game from the developer save button; set by the application.
    static inline std::function<void()> SaveGame;

    void Init() override;
    MetaHUD& Open() override;
    void Close() override;
    void UpdateMe(float deltaTime) override;
    void UpdateLocalization() override;
    void OnAboveWindowOpened(BaseWindow& window) override;
    void OnAboveWindowClosed(BaseWindow& window) override;

    void Redraw(bool animated = true);
    MetaHUD& RedrawCurrency(MetaModel& meta, bool animated);
    void RedrawPlayerInfo();
    /// The name, or the stored player name when it is empty.
    void RedrawPlayerName(const std::string& name);
    void SetPaused(bool paused);
    [[nodiscard]] bool IsRedrawPaused() const { return _redrawIsPaused; }
    void RedrawBadgeNotifications(MetaModel& meta);
    void RedrawBadgeNotification(BadgeNotificationType type, int count);

    /// Show or hide the listed groups; an empty list means every group. The animations always play.
    void ShowItems(bool animated, const std::vector<MetaHUDItem>& items);
    void HideItems(bool animated, const std::vector<MetaHUDItem>& items);
    /// Hides every group not listed (every group for an empty list).
    void LeaveItems(bool animated, const std::vector<MetaHUDItem>& items);
    void AnimateBuildBtn(bool show, std::function<void()> callback);
    /// Shows or hides the currency row, which lives on its own screen (hidden while build mode shows its cells).
    void SetCurrenciesState(bool active);
    [[nodiscard]] MetaHUDCurrency* GetCurrencyView(CurrencyType type) const;
    [[nodiscard]] BaseGUIBehaviour* Item(MetaHUDItem item) const;
    [[nodiscard]] std::string PlayerNameText() const { return _playerName ? _playerName->Text() : std::string(); }
    [[nodiscard]] const std::vector<MetaHUDCurrency*>& Currencies() const { return _currencies; }
    [[nodiscard]] const std::vector<BadgeNotification*>& Badges() const { return _badgeNotifications; }

    // The running offers' buttons, copies of the switched-off one in the template.
    /// The live button of the offer, or a new active copy of the template beside it.
    OfferHudBtn* InstantiateOfferBtn(int offerId);
    /// Removes and destroys the offer's button; nothing when it has none.
    void DestroyOfferBtn(int offerId);
    void UpdateOfferBtns(float deltaTime);
    /// The offer window shows the buttons in its own row while it is open.
    void MoveOfferBtnsToNewParent(RectTransform& parent);
    void RestoreOfferBtnsParent();
    /// The frame on the offer's button only.
    void HideOfferSelectionFrameExcept(int offerId);
    [[nodiscard]] const std::vector<Ref<OfferHudBtn>>& OfferButtons() const { return _offerButtons; }

    /// Fills the school's screen hooks the HUD answers.
    static void ConnectScreens();

private:
    [[nodiscard]] static MetaModel* Meta();
    /// The battle button's glow breathes while it is shown.
    void SetBattlePulse(bool pulsing);
    [[nodiscard]] std::vector<MetaHUDItem> Listed(const std::vector<MetaHUDItem>& items) const;

    Ref<BaseButton> _optionsBtn;
    Ref<BaseButton> _buildingBtn;
    Ref<BaseButton> _startBattleBtn;
    Ref<BaseButton> _inventoryBtn;
    Ref<BaseButton> _unitsInfoBtn;
    Ref<BaseButton> _questsBtn;
    Ref<BaseButton> _showHallsBtn;
    Ref<BaseButton> _shopBtn;
    Ref<BaseButton> _loginReward;
    Ref<BaseButton> _devSave;
    Ref<BaseButton> _devOptionsBtn;
    Ref<BaseGUIBehaviour> _topElements;
    Ref<BaseGUIBehaviour> _leftSide;
    Ref<BaseGUIBehaviour> _rightSide;
    Ref<BaseGUIBehaviour> _offerPanel;
    Ref<AnimatedValueTextUI> _level;
    Ref<Label> _playerName;
    Ref<Node> _battlePulse;
    VH_FIELDS_DERIVED(MetaHUD, BaseWindow, _optionsBtn, _buildingBtn, _startBattleBtn, _inventoryBtn, _unitsInfoBtn,
                      _questsBtn, _showHallsBtn, _shopBtn, _loginReward, _devSave, _devOptionsBtn, _topElements,
                      _leftSide, _rightSide, _offerPanel, _level, _playerName, _battlePulse);

    std::vector<MetaHUDCurrency*> _currencies;
    std::vector<BadgeNotification*> _badgeNotifications;
    std::vector<BadgeNotificationTimer*> _badgeNotificationsTimers;
    std::map<MetaHUDItem, BaseGUIBehaviour*> _items;
    Ref<OfferHudBtn> _offerBtnTemplate;
    Ref<LayoutGroup> _rightGridLayout;
    std::vector<Ref<OfferHudBtn>> _offerButtons;
    Ref<CurrenciesContainer> _currenciesContainer;
    Tween _pulse;
    bool _redrawIsPaused = false;
};

}  // namespace vh
