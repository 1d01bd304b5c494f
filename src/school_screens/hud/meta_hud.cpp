/*
 * Runs the school's main HUD: its buttons, currency counters, player info, badges and offer
 * buttons. A button press raises a shared static event, and `ConnectScreens` attaches the handlers
 * that open windows or call the school model. The model reaches the HUD the other way, through the
 * callbacks of `MetaScreens`, which look the HUD up anew on every call. `Init` must run before the
 * rest, since it collects the counters, badges and item groups that redrawing, showing and hiding
 * work on. A window above the HUD raises an event as it opens and another as it closes, and the
 * handlers block and release scene input in between.
 */
#include "school_screens/hud/meta_hud.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "balance/localization/localization.h"
#include "base/static_reset.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/node_copy.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "presentation/gui/game_gui.h"
#include "school_client/components/badges_component.h"
#include "school_client/components/scene_interaction_component.h"
#include "school_client/model/meta_flag.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_model/meta/game_data.h"
#include "school_screens/hud/hud_widgets.h"
#include "school_screens/inventory/inventory_ui.h"
#include "school_screens/loading/loading_ui.h"
#include "school_screens/options/options_ui.h"
#include "school_screens/units_list/units_list_ui.h"

namespace vh {

VH_REGISTER_COMPONENT(MetaHUD);
VH_REGISTER_COMPONENT(HudGroup);
VH_REGISTER_COMPONENT(HudCaption);

namespace {

/// The HUD's events outlive any one HUD; every run starts them without handlers.
struct HudEvents {
    Signal<> pressedOptions, pressedBuild, pressedInventory, pressedUnitsInfo, pressedQuestsInfo, pressedShowHalls,
        pressedShop, pressedDailyReward, pressedBattle, pressedDevOptions;
    Signal<BaseWindow&> overlapped, overlapEnded;
};

// Created on first use and shared by every HUD, so a handler connected before a HUD exists still
// gets its presses.
HudEvents& Events() {
    static HudEvents events;
    return events;
}

// After a reset nothing reacts to the HUD until `ConnectScreens` has run again. An event added to
// `HudEvents` has to be added here too, or its handlers carry over into the next run.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] {
    HudEvents& events = Events();
    for (Signal<>* event :
         {&events.pressedOptions, &events.pressedBuild, &events.pressedInventory, &events.pressedUnitsInfo,
          &events.pressedQuestsInfo, &events.pressedShowHalls, &events.pressedShop, &events.pressedDailyReward,
          &events.pressedBattle, &events.pressedDevOptions}) {
        event->DisconnectAll();
    }
    events.overlapped.DisconnectAll();
    events.overlapEnded.DisconnectAll();
    MetaHUD::SaveGame = nullptr;
    BadgeNotificationTimer::LeftTimeOf = nullptr;
});

// The listener keeps a reference to the event, which holds because the events are static and
// outlive the buttons. A button missing from the template is skipped.
void Wire(const Ref<BaseButton>& button, Signal<>& event) {
    if (BaseButton* found = button.Get()) {
        found->SetListener([&event] { event(); });
    }
}

}  // namespace

Signal<>& MetaHUD::PressedOptions() {
    return Events().pressedOptions;
}
Signal<>& MetaHUD::PressedBuild() {
    return Events().pressedBuild;
}
Signal<>& MetaHUD::PressedInventory() {
    return Events().pressedInventory;
}
Signal<>& MetaHUD::PressedUnitsInfo() {
    return Events().pressedUnitsInfo;
}
Signal<>& MetaHUD::PressedQuestsInfo() {
    return Events().pressedQuestsInfo;
}
Signal<>& MetaHUD::PressedShowHalls() {
    return Events().pressedShowHalls;
}
Signal<>& MetaHUD::PressedShop() {
    return Events().pressedShop;
}
Signal<>& MetaHUD::PressedDailyReward() {
    return Events().pressedDailyReward;
}
Signal<>& MetaHUD::PressedBattle() {
    return Events().pressedBattle;
}
Signal<>& MetaHUD::PressedDevOptions() {
    return Events().pressedDevOptions;
}
Signal<BaseWindow&>& MetaHUD::Overlapped() {
    return Events().overlapped;
}
Signal<BaseWindow&>& MetaHUD::OverlapEnded() {
    return Events().overlapEnded;
}

// Copies only the references authored in the template. The lists and maps that `Init` builds start
// empty in the copy, since they point at the original's own children; a new authored reference
// must be added here or the copy loses it.
MetaHUD::MetaHUD(const MetaHUD& other)
    : ComponentOf<MetaHUD, BaseWindow>(other),
      _optionsBtn(other._optionsBtn),
      _buildingBtn(other._buildingBtn),
      _startBattleBtn(other._startBattleBtn),
      _inventoryBtn(other._inventoryBtn),
      _unitsInfoBtn(other._unitsInfoBtn),
      _questsBtn(other._questsBtn),
      _showHallsBtn(other._showHallsBtn),
      _shopBtn(other._shopBtn),
      _loginReward(other._loginReward),
      _devSave(other._devSave),
      _devOptionsBtn(other._devOptionsBtn),
      _topElements(other._topElements),
      _leftSide(other._leftSide),
      _rightSide(other._rightSide),
      _offerPanel(other._offerPanel),
      _level(other._level),
      _playerName(other._playerName),
      _battlePulse(other._battlePulse) {}

// The pointer is borrowed from the model registry and can be null, so callers test it on every use
// instead of keeping it.
MetaModel* MetaHUD::Meta() {
    return Models::Get<MetaModel>().get();
}

// Runs once; a second call returns at the guard, so the currency row is not moved again and the
// groups do not replay their show animation.
void MetaHUD::Init() {
    if (!IsNotInitialized()) {
        return;
    }
    Wire(_optionsBtn, PressedOptions());
    Wire(_buildingBtn, PressedBuild());
    Wire(_inventoryBtn, PressedInventory());
    Wire(_unitsInfoBtn, PressedUnitsInfo());
    Wire(_questsBtn, PressedQuestsInfo());
    Wire(_showHallsBtn, PressedShowHalls());
    Wire(_shopBtn, PressedShop());
    Wire(_loginReward, PressedDailyReward());
    // The developer options button raises its event in every build that shows it; the template shows it only in
    // developer builds.
    Wire(_devOptionsBtn, PressedDevOptions());
    if (BaseButton* save = _devSave.Get()) {
        if (Node* row = save->GetNode().Parent()) {
            row->SetActive(DevFlags::DEV_BUILD);
        }
        // `SaveGame` is read at the press, not here, so it may be set after the HUD is
        // initialised. While it is empty a press does nothing.
        save->SetListener([] {
            if (SaveGame) {
                SaveGame();
            }
        });
    }
    _currencies.clear();
    // The counters have to be collected before their row moves to the other screen below, because
    // after that they are no longer children of this node.
    for (MetaHUDCurrency* currency : GetNode().GetComponentsInChildren<MetaHUDCurrency>(false)) {
        currency->Init();
        // The counters' own shop buttons raise the same event as the HUD's shop button, so one
        // handler serves both.
        currency->SetOnPressedShop([] { PressedShop()(); });
        _currencies.push_back(currency);
    }
    _offerBtnTemplate = Ref<OfferHudBtn>(GetNode().GetComponentInChildren<OfferHudBtn>(true));
    // The template stays hidden and serves only as the source for `InstantiateOfferBtn`, which
    // activates each copy.
    if (OfferHudBtn* offer = _offerBtnTemplate.Get()) {
        offer->GetNode().SetActive(false);
    }
    if (BaseGUIBehaviour* right = _rightSide.Get()) {
        _rightGridLayout = Ref<LayoutGroup>(right->GetNode().GetComponentInChildren<LayoutGroup>(true));
    }
    // TODO(Offers): the offers model creates, draws and times the buttons of the running offers.
    Wire(_startBattleBtn, PressedBattle());
    _items.clear();
    // The groups that can be shown and hidden by name. One that the template lacks gets no entry
    // in `_items`, which matters to `ShowItems` and `HideItems`.
    const std::pair<MetaHUDItem, BaseGUIBehaviour*> groups[] = {
        {MetaHUDItem::BuildButton, _buildingBtn.Get()}, {MetaHUDItem::BattleButton, _startBattleBtn.Get()},
        {MetaHUDItem::Top, _topElements.Get()},         {MetaHUDItem::LeftSide, _leftSide.Get()},
        {MetaHUDItem::RightSide, _rightSide.Get()},
    };
    for (const auto& [item, group] : groups) {
        if (group) {
            _items[item] = group;
        }
    }
    // The currency row moves to its own screen, so that build mode can hide the HUD and keep the counters.
    _currenciesContainer = Ref<CurrenciesContainer>(GameGUI::Get<CurrenciesContainer>());
    // The soft currency's counter is used to find the row: its parent node is moved, and the other
    // counters in that row go with it.
    if (const MetaHUDCurrency* soft = GetCurrencyView(CurrencyType::Soft); soft && _currenciesContainer) {
        if (Node* row = soft->GetNode().Parent()) {
            row->SetParent(_currenciesContainer->Parent(), false);
        }
    }
    _badgeNotifications = GetNode().GetComponentsInChildren<BadgeNotification>(true);
    _badgeNotificationsTimers.clear();
    for (BadgeNotificationTimer* timer : GetNode().GetComponentsInChildren<BadgeNotificationTimer>(true)) {
        // Offer timers are left out, so `UpdateMe` does not advance them.
        if (timer->Type() != BadgeNotificationType::Offer) {
            _badgeNotificationsTimers.push_back(timer);
        }
    }
    for (const auto& [item, group] : _items) {
        group->PlayShow();
    }
    BaseWindow::Init();
    UpdateLocalization();
}

// Writes each caption's token in the current language. Captions on inactive objects are included,
// so a part shown later does not appear in the old language.
void MetaHUD::UpdateLocalization() {
    for (const HudCaption* caption : GetNode().GetComponentsInChildren<HudCaption>(true)) {
        // A caption on an object without a label is passed over.
        if (Label* label = caption->GetNode().GetComponent<Label>()) {
            label->SetText(Localization::Localized(caption->Token()));
        }
    }
    BaseWindow::UpdateLocalization();
}

MetaHUD& MetaHUD::Open() {
    BaseWindow::Open();
    // The currency row sits under another screen and does not follow this window, so `Open` and
    // `Close` switch it explicitly.
    SetCurrenciesState(true);
    return *this;
}

void MetaHUD::Close() {
    SetCurrenciesState(false);
    BaseWindow::Close();
}

void MetaHUD::UpdateMe(float deltaTime) {
    for (BadgeNotificationTimer* timer : _badgeNotificationsTimers) {
        timer->UpdateMe(deltaTime);
    }
    BaseWindow::UpdateMe(deltaTime);
}

// The event goes out before the base class reacts, and its handler in `ConnectScreens` blocks
// scene drags and taps.
void MetaHUD::OnAboveWindowOpened(BaseWindow& window) {
    Overlapped()(window);
    BaseWindow::OnAboveWindowOpened(window);
}

void MetaHUD::OnAboveWindowClosed(BaseWindow& window) {
    const MetaModel* meta = Meta();
    // During the hard tutorial the groups stay as they are; otherwise the empty list brings them
    // all back.
    if (!meta || !meta->IsHardTutorial()) {
        ShowItems(true, {});
    }
    // Catches a build button left shrunken, also in the hard tutorial, where the groups are not
    // shown again: at a scale of 0.4 it plays its show animation, at 1 it is left alone.
    if (BaseButton* build = _buildingBtn.Get(); build && build->GetNode().LocalScale().x < 1.0f) {
        build->PlayShow();
    }
    OverlapEnded()(window);
    BaseWindow::OnAboveWindowClosed(window);
}

void MetaHUD::Redraw(bool animated) {
    // Clears a pending skip first, so that a full redraw always reaches the counters.
    _redrawIsPaused = false;
    MetaModel* meta = Meta();
    if (!meta) {
        return;
    }
    RedrawCurrency(*meta, animated);
    RedrawPlayerInfo();
    RedrawBadgeNotifications(*meta);
    // The battle button pulses only outside the hard tutorial and while `PveLocation` is still 0;
    // at 1 the pulse stops.
    SetBattlePulse(!meta->IsHardTutorial() && meta->Data().PveLocation == 0);
}

void MetaHUD::SetBattlePulse(bool pulsing) {
    Node* pulse = _battlePulse.Get();
    if (!pulse) {
        return;
    }
    pulse->SetActive(pulsing);
    if (!pulsing) {
        _pulse.Kill();
        return;
    }
    // Every redraw comes through here, so a running pulse is left alone; restarting it each time
    // would make it jump. A new one starts from scale 1, because a killed one may have stopped
    // part of the way.
    if (!_pulse.IsActive()) {
        pulse->SetLocalScale(glm::vec3(1.0f));
        _pulse = NodeTweens::ScaleTo(*pulse, glm::vec3(PULSE_SCALE, PULSE_SCALE, 1.0f), PULSE_SECONDS)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(-1, LoopType::Yoyo);
    }
}

MetaHUD& MetaHUD::RedrawCurrency(MetaModel& meta, bool animated) {
    // The flag swallows one call and clears itself: after `SetPaused(true)` the first redraw of
    // currency or player info is skipped, and the next one goes through.
    if (_redrawIsPaused) {
        _redrawIsPaused = false;
        return *this;
    }
    if (animated) {
        for (MetaHUDCurrency* currency : _currencies) {
            currency->Animate(meta);
        }
        // The animations have just been started, but under an open loading screen nobody would see
        // them, so they are paused until `SetPaused(false)` lets them go on.
        const LoadingUI* loading = GameGUI::Get<LoadingUI>();
        if (loading && loading->IsOpened()) {
            SetPaused(true);
        }
    } else {
        for (MetaHUDCurrency* currency : _currencies) {
            currency->Redraw(meta);
        }
    }
    return *this;
}

void MetaHUD::RedrawPlayerInfo() {
    if (_redrawIsPaused) {
        _redrawIsPaused = false;
        return;
    }
    MetaModel* meta = Meta();
    if (!meta) {
        return;
    }
    if (AnimatedValueTextUI* level = _level.Get()) {
        level->Animate(meta->Data().SchoolLevel);
    }
    RedrawPlayerName(meta->Data().Name);
}

// An empty name means the one in the model; with neither a name nor a model the label keeps its
// text.
void MetaHUD::RedrawPlayerName(const std::string& name) {
    Label* label = _playerName.Get();
    if (!label) {
        return;
    }
    if (!name.empty()) {
        label->SetText(name);
    } else if (const MetaModel* meta = Meta()) {
        label->SetText(meta->Data().Name);
    }
}

// Pauses or continues the counters and the level together. It also sets or clears the flag that
// makes the next redraw of currency or player info skip itself.
void MetaHUD::SetPaused(bool paused) {
    _redrawIsPaused = paused;
    for (MetaHUDCurrency* currency : _currencies) {
        paused ? currency->Pause() : currency->Continue();
    }
    if (AnimatedValueTextUI* level = _level.Get()) {
        paused ? level->Pause() : level->Continue();
    }
}

void MetaHUD::RedrawBadgeNotifications(MetaModel& meta) {
    for (BadgeNotification* badge : _badgeNotifications) {
        badge->Redraw(meta.GetBadgeCount(badge->Type()));
    }
}

// Updates each badge of this type with the given count, without asking the model; several badges
// may share a type.
void MetaHUD::RedrawBadgeNotification(BadgeNotificationType type, int count) {
    for (BadgeNotification* badge : _badgeNotifications) {
        if (badge->Type() == type) {
            badge->Redraw(count);
        }
    }
}

// An empty list stands for all the groups the HUD has, so `ShowItems(true, {})` shows everything.
// A list with entries is returned unchanged.
std::vector<MetaHUDItem> MetaHUD::Listed(const std::vector<MetaHUDItem>& items) const {
    if (!items.empty()) {
        return items;
    }
    std::vector<MetaHUDItem> all;
    for (const auto& [item, group] : _items) {
        all.push_back(item);
    }
    return all;
}

void MetaHUD::ShowItems(bool /*animated*/, const std::vector<MetaHUDItem>& items) {
    for (const MetaHUDItem item : Listed(items)) {
        // `at` throws for an item without a group, so a caller that names items must name ones the
        // template has; `Item` is the lookup that returns null instead.
        _items.at(item)->PlayShow();
    }
}

void MetaHUD::HideItems(bool /*animated*/, const std::vector<MetaHUDItem>& items) {
    for (const MetaHUDItem item : Listed(items)) {
        _items.at(item)->PlayHide();
    }
}

// Hides every group that is not listed. Here an empty list is taken literally and hides them all,
// and an item without a group is simply ignored.
void MetaHUD::LeaveItems(bool /*animated*/, const std::vector<MetaHUDItem>& items) {
    for (const auto& [item, group] : _items) {
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            group->PlayHide();
        }
    }
}

// The callback goes to the animation, so without a build button it is never called.
void MetaHUD::AnimateBuildBtn(bool show, std::function<void()> callback) {
    if (BaseButton* build = _buildingBtn.Get()) {
        build->PlayAnim(show ? GuiAnimType::Open : GuiAnimType::Close, std::move(callback), 0.0f);
    }
}

void MetaHUD::SetCurrenciesState(bool active) {
    if (CurrenciesContainer* container = _currenciesContainer.Get()) {
        container->GetNode().SetActive(active);
    }
}

// Null when no counter of this type was collected, which is also the answer before `Init`.
MetaHUDCurrency* MetaHUD::GetCurrencyView(CurrencyType type) const {
    for (MetaHUDCurrency* currency : _currencies) {
        if (currency->Type() == type) {
            return currency;
        }
    }
    return nullptr;
}

// Keeps one button per offer: a second call with id 7 returns the button made by the first. Null
// when the template has no offer button.
OfferHudBtn* MetaHUD::InstantiateOfferBtn(int offerId) {
    // Buttons destroyed elsewhere leave empty references behind; dropping them first lets the loop
    // below read `OfferId` without testing each one.
    std::erase_if(_offerButtons, [](const Ref<OfferHudBtn>& button) { return !button; });
    for (const Ref<OfferHudBtn>& button : _offerButtons) {
        if (button->OfferId == offerId) {
            return button.Get();
        }
    }
    OfferHudBtn* offer = _offerBtnTemplate.Get();
    if (offer == nullptr) {
        return nullptr;
    }
    Node& copy = Instantiate(offer->GetNode(), offer->GetNode().Parent());
    copy.SetActive(true);
    auto* button = copy.GetComponent<OfferHudBtn>();
    button->OfferId = offerId;
    _offerButtons.emplace_back(button);
    return button;
}

void MetaHUD::DestroyOfferBtn(int offerId) {
    const auto found = std::ranges::find_if(
        _offerButtons, [offerId](const Ref<OfferHudBtn>& button) { return button && button->OfferId == offerId; });
    if (found == _offerButtons.end()) {
        return;
    }
    // The pointer is taken before the erase, which invalidates `found`, and the button leaves the
    // list before its node is destroyed. An unknown id does nothing.
    OfferHudBtn* button = found->Get();
    _offerButtons.erase(found);
    button->GetNode().Destroy();
}

void MetaHUD::UpdateOfferBtns(float deltaTime) {
    for (const Ref<OfferHudBtn>& button : _offerButtons) {
        if (button) {
            button->UpdateMe(deltaTime);
        }
    }
}

// Lends the offer buttons to another parent until `RestoreOfferBtnsParent`. The grid is switched
// off first, so it does not rearrange what stays behind in the meantime.
void MetaHUD::MoveOfferBtnsToNewParent(RectTransform& parent) {
    if (LayoutGroup* grid = _rightGridLayout.Get()) {
        grid->SetEnabled(false);
    }
    for (const Ref<OfferHudBtn>& button : _offerButtons) {
        if (button) {
            button->GetNode().SetParent(&parent.GetNode(), false);
        }
    }
}

void MetaHUD::RestoreOfferBtnsParent() {
    const OfferHudBtn* offer = _offerBtnTemplate.Get();
    // The template is never moved, so its parent still marks where the buttons belong. They go
    // back before the grid is switched on, so it finds them in place.
    Node* home = offer != nullptr ? offer->GetNode().Parent() : nullptr;
    for (const Ref<OfferHudBtn>& button : _offerButtons) {
        if (button && home != nullptr) {
            button->GetNode().SetParent(home, false);
        }
    }
    if (LayoutGroup* grid = _rightGridLayout.Get()) {
        grid->SetEnabled(true);
    }
}

// An id that matches no button turns every frame off.
void MetaHUD::HideOfferSelectionFrameExcept(int offerId) {
    for (const Ref<OfferHudBtn>& button : _offerButtons) {
        if (button) {
            button->SetSelectionFrameState(button->OfferId == offerId);
        }
    }
}

BaseGUIBehaviour* MetaHUD::Item(MetaHUDItem item) const {
    const auto found = _items.find(item);
    return found == _items.end() ? nullptr : found->second;
}

// Call it once per run: the `MetaScreens` callbacks are merely replaced by a second call, but the
// event handlers would be connected twice and each press handled twice.
void MetaHUD::ConnectScreens() {
    MetaScreens& screens = MetaScreens::Current();
    screens.hudIsTop = [] {
        const MetaHUD* hud = GameGUI::Get<MetaHUD>();
        return hud && hud->IsTop();
    };
    screens.openHud = [] {
        if (MetaHUD* hud = GameGUI::Get<MetaHUD>()) {
            // A new school starts before the loader has initialised the scene's screens.
            if (hud->IsNotInitialized()) {
                hud->Init();
            }
            // `Init` has to come first, because it finds the currency container that `Open`
            // switches on.
            hud->Open();
        }
    };
    screens.redrawHud = [](bool animated) {
        if (MetaHUD* hud = GameGUI::Get<MetaHUD>()) {
            hud->Redraw(animated);
        }
    };
    screens.redrawHudPlayerInfo = [] {
        if (MetaHUD* hud = GameGUI::Get<MetaHUD>()) {
            hud->RedrawPlayerInfo();
        }
    };
    screens.redrawHudCurrency = [](bool animated) {
        MetaHUD* hud = GameGUI::Get<MetaHUD>();
        MetaModel* meta = Meta();
        if (hud && meta) {
            hud->RedrawCurrency(*meta, animated);
        }
    };
    BadgeNotificationTimer::LeftTimeOf = [](BadgeNotificationType type) {
        const MetaModel* meta = Meta();
        const auto badges = meta ? meta->Get<BadgesComponent>() : nullptr;
        // Without a school or its badges component the time left is reported as 0.
        return badges ? badges->GetLeftTime(type) : 0;
    };
    // The red bubble of a refusal (a full storage, a mode not open yet), over the middle of the screen.
    screens.showErrorBubble = [](const std::string& text) { GameGUI::ShowErrorNotificationBubble(text); };
    screens.emulateLoading = [] {
        LoadingUI* loading = GameGUI::Get<LoadingUI>(SceneType::Meta);
        // The same test stands in `GameGUI::EmulateLoading`, but it is needed before the HUD is
        // paused: otherwise a loading already under way would leave the HUD paused with no handler
        // here to continue it.
        if (loading == nullptr || loading->IsOpened()) {
            return;  // a loading under way goes on, and the HUD stays as it is
        }
        MetaHUD* hud = GameGUI::Get<MetaHUD>();
        if (hud != nullptr) {
            hud->SetPaused(true);
        }
        GameGUI::EmulateLoading(1.0f);
        // The counters catch up once the screen has gone, not while they are hidden under it.
        auto closed = std::make_shared<Connection>();
        *closed = loading->Closed.Connect([closed] {
            closed->Disconnect();
            if (MetaHUD* shown = GameGUI::Get<MetaHUD>()) {
                shown->SetPaused(false);
            }
        });
    };
    PressedOptions().Connect([] {
        if (OptionsUI* options = GameGUI::Get<OptionsUI>()) {
            options->Open();
        }
    });
    PressedBattle().Connect([] {
        if (MetaModel* meta = Meta()) {
            meta->OnPressedBattle();
        }
    });
    PressedInventory().Connect([] {
        if (InventoryUI* inventory = GameGUI::Get<InventoryUI>()) {
            inventory->Open();
        }
    });
    // TODO(QuestsUI), TODO(ShopUI): their buttons open those windows.
    PressedUnitsInfo().Connect([] {
        if (UnitsListUI* list = GameGUI::Get<UnitsListUI>()) {
            list->Open(Meta());
        }
    });
    PressedShowHalls().Connect([] {
        if (MetaModel* meta = Meta()) {
            meta->OnPressedShowHalls();
        }
    });
    Overlapped().Connect([](BaseWindow& window) {
        MetaModel* meta = Meta();
        if (!meta) {
            return;
        }
        // In the hard tutorial the two flags are not touched here, nor when the overlap ends,
        // while the scene interaction still hears of the window.
        if (!meta->IsHardTutorial()) {
            meta->SetFlag(MetaFlag::IgnoreSceneDrag);
            meta->SetFlag(MetaFlag::IgnoreSceneTaps);
        }
        if (const auto interaction = meta->Get<SceneInteractionComponent>()) {
            interaction->OnHudOverlapped(window);
        }
    });
    OverlapEnded().Connect([](BaseWindow& /*window*/) {
        MetaModel* meta = Meta();
        if (!meta) {
            return;
        }
        // One by one: a mask is cleared only when all its bits are set, and build mode lets the scene drag while
        // its cells are shown.
        if (!meta->IsHardTutorial()) {
            meta->ClearFlag(MetaFlag::IgnoreSceneDrag);
            meta->ClearFlag(MetaFlag::IgnoreSceneTaps);
        }
        // The redraw and the delayed actions come after the flags are cleared, so they run with
        // scene input released.
        meta->RedrawHud(true);
        meta->CheckDelayActions();
    });
}

}  // namespace vh
