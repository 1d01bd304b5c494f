/*
 * Runs the login calendar from opening to collection. Init gathers the active cells and the model;
 * Open redraws the grid, then ShowPickupAnim lights the cell the model offers. A press comes back
 * through OnRewardPressed, which asks the static ReceiveReward and, if it agrees, marks the cell
 * or moves on to the next month. RedrawGrid switches every cell's button off, so the pickup has to
 * be shown after a redraw.
 */
#include "school_screens/daily/daily_reward_ui.h"

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "balance/localization/localization.h"
#include "balance/units/unit_prototype.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "core/framework/models.h"
#include "engine/scene/component_registry.h"
#include "presentation/avatars/avatars_manager.h"
#include "presentation/catalogue/game_resources.h"
#include "presentation/gui/game_gui.h"
#include "presentation/tools/game_extensions.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_model/meta/game_data.h"
#include "school_screens/cards/stars_container.h"
#include "school_screens/daily/daily_reward_item_ui.h"
#include "school_screens/hud/meta_hud.h"

namespace vh {

VH_REGISTER_COMPONENT(DailyRewardUI);

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { DailyRewardUI::ReceiveReward = nullptr; });

void OpenWindow() {
    if (DailyRewardUI* window = GameGUI::Get<DailyRewardUI>()) {
        window->Open();
    }
}

}  // namespace

// Only the authored references are carried over. The cells are raw pointers into the other
// window's tree, so a copy must gather its own in Init.
DailyRewardUI::DailyRewardUI(const DailyRewardUI& other)
    : ComponentOf<DailyRewardUI, BaseWindow>(other),
      _readyAnimTransform(other._readyAnimTransform),
      _finalReward(other._finalReward),
      _finalRewardUnitType(other._finalRewardUnitType),
      _finalRewardUnitIcon(other._finalRewardUnitIcon),
      _finalRewardName(other._finalRewardName),
      _starsContainer(other._starsContainer) {}

// Window and model are looked up at each call, not captured, so this can run before either exists.
// A missing window makes opening do nothing, and a missing model counts as a refused reward.
void DailyRewardUI::ConnectScreens() {
    MetaScreens::Current().openDailyReward = [] { OpenWindow(); };
    MetaHUD::PressedDailyReward().Connect([] { OpenWindow(); });
    ReceiveReward = [](const Reward& reward) {
        const auto meta = Models::Get<MetaModel>();
        return meta != nullptr && meta->OnReceiveDailyReward(reward);
    };
}

void DailyRewardUI::Init() {
    BaseWindow::Init();
    _items.clear();
    // The window is still hidden while it starts: the days are taken by their own switch.
    for (DailyRewardItemUI* item : GetNode().GetComponentsInChildren<DailyRewardItemUI>(true)) {
        // The position in _items gives the day number, so a cell switched off in the template
        // takes no day: with the third cell off, the fourth becomes day 3.
        if (!item->GetNode().ActiveSelf()) {
            continue;
        }
        item->Init([this](const Reward& reward) { OnRewardPressed(reward); });
        _items.push_back(item);
    }
    if (const auto meta = Models::Get<MetaModel>()) {
        _meta = meta.get();
    }
    if (RectTransform* highlight = _readyAnimTransform.Get()) {
        highlight->GetNode().SetActive(false);
    }
    RedrawGrid();
}

DailyRewardUI& DailyRewardUI::Open() {
    if (IsNotInitialized()) {
        Init();
    }
    BaseWindow::Open();
    DeactivateReadyItem(false);
    // Drawn afresh at every opening: a custom day follows its month's list, which shrinks as students reach their
    // top stars, and the cell offered must be the one drawn with today's reward.
    RedrawGrid();
    if (const MetaModel* meta = _meta.Get()) {
        if (const std::optional<Reward> reward = meta->GetPossibleDailyReward()) {
            ShowPickupAnim(*reward);
        }
    }
    return *this;
}

void DailyRewardUI::Close() {
    DeactivateReadyItem(false);
    BaseWindow::Close();
}

void DailyRewardUI::RedrawGrid() {
    const MetaModel* meta = _meta.Get();
    const GlobalBalance* global = GameBalance::Global();
    if (meta == nullptr || global == nullptr) {
        return;
    }
    const GameData& data = meta->Data();
    _currentMonth = data.DailyRewardMonth;
    // This is the next day to collect: with 5, cells 1 to 4 get the collected mark and cell 5 is
    // left for ShowPickupAnim.
    const int nextDay = data.DailyRewardDay;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        const std::optional<Reward> reward = global->GetDailyReward(day, _currentMonth);
        // The insert runs only for an unresolved reward, and its second is true just the first
        // time for that day and month, so later redraws do not repeat the error.
        if ((!reward || reward->Type == RewardType::None) && _reported.insert({day, _currentMonth}).second) {
            Debug::LogError(fmt::format("Daily reward of day {} in month {} does not resolve", day, _currentMonth));
        }
        _items[i]->Redraw(day, reward);
        if (day < nextDay) {
            _items[i]->SetReadyState(true);
        }
    }
    RedrawFinalReward(global->GetDailyReward(FINAL_DAY, _currentMonth));
}

// A missing reward, one of another type and an unknown unit name all end with no prototype: the
// panel is hidden and its contents are left as they were.
void DailyRewardUI::RedrawFinalReward(const std::optional<Reward>& reward) {
    const UnitPrototype* prototype =
        reward && reward->Type == RewardType::Unit ? UnitPrototype::Get(reward->StrValue) : nullptr;
    if (Node* panel = _finalReward.Get()) {
        panel->SetActive(prototype != nullptr);
    }
    if (prototype == nullptr) {
        // The negative day keeps this report apart from the grid's own entry for day 28, since a
        // reward may resolve there and still not be a student.
        if (!_reported.insert({-FINAL_DAY, _currentMonth}).second) {
            return;
        }
        Debug::LogError(fmt::format("The month's final daily reward is no known student: {}",
                                    reward ? reward->ToString() : std::string("none")));
        return;
    }
    if (UiImage* type = _finalRewardUnitType.Get(); type != nullptr && GameResources::IsLoaded()) {
        type->SetSprite(GameResources::Me().GetSprite(std::string(EnumName(prototype->Type)) + "Back"));
    }
    if (UiImage* icon = _finalRewardUnitIcon.Get(); icon != nullptr && GameResources::IsLoaded()) {
        icon->SetSprite(presentation::AvatarsManager::Get(*prototype, false));
    }
    if (Label* name = _finalRewardName.Get()) {
        name->SetText(Localization::Localized(prototype->Nickname));
    }
    if (StarsContainer* stars = _starsContainer.Get()) {
        stars->Redraw(prototype->Stars);
    }
}

void DailyRewardUI::ShowPickupAnim(const Reward& reward) {
    DeactivateReadyItem(false);
    const MetaModel* meta = _meta.Get();
    if (meta == nullptr) {
        return;
    }
    // The day's own cell: two days may name the same custom entry, and only the day to collect lights up.
    const int index = meta->Data().DailyRewardDay - 1;
    // Day 1 gives index 0 and day 28 index 27; a day of 0, or one beyond the gathered cells,
    // lights nothing.
    if (index < 0 || index >= static_cast<int>(_items.size())) {
        return;
    }
    DailyRewardItemUI* item = _items[static_cast<std::size_t>(index)];
    // The reward drawn in the cell must match the offered one, compared as text; an empty or
    // differently drawn cell is not lit.
    if (!item->Reward() || item->Reward()->ToString() != reward.ToString()) {
        return;
    }
    _readyRewardItem = item;
    // The button is switched on before the highlight is looked up, so the day can be collected
    // even without a highlight.
    item->SetButtonState(true);
    RectTransform* highlight = _readyAnimTransform.Get();
    RectTransform* cell = item->GetNode().GetComponent<RectTransform>();
    if (highlight == nullptr || cell == nullptr) {
        return;
    }
    // Laid over the cell as its last child, so it follows the cell wherever the grid puts it and rides over its
    // reward and button.
    GameExtensions::PlaceInRect(*highlight, *cell, false);
    highlight->GetNode().SetActive(true);
    highlight->GetNode().SetSiblingIndex(cell->GetNode().ChildCount() - 1);
}

// Ends the current offer, and does no more than hide the highlight when no cell is lit. Pass true
// once the reward was given, to leave the collected mark on the cell, and false when the offer is
// merely withdrawn.
void DailyRewardUI::DeactivateReadyItem(bool setReady) {
    if (RectTransform* highlight = _readyAnimTransform.Get()) {
        highlight->GetNode().SetActive(false);
    }
    if (_readyRewardItem != nullptr) {
        _readyRewardItem->SetButtonState(false).SetReadyState(setReady);
        _readyRewardItem = nullptr;
    }
}

// A refused reward changes nothing on screen, so the cell stays lit and can be pressed again. The
// reference points into the pressed cell, so it must not be read after the redraw below.
void DailyRewardUI::OnRewardPressed(const Reward& reward) {
    if (!ReceiveReward || !ReceiveReward(reward)) {
        return;
    }
    DeactivateReadyItem(true);
    const MetaModel* meta = _meta.Get();
    // _currentMonth is the month last drawn, so a difference means the model has moved on since
    // then. Within the same month the new mark is enough, and the following day is not lit until
    // the next opening.
    if (meta != nullptr && meta->Data().DailyRewardMonth != _currentMonth) {
        // The month's last day went: the calendar starts the next month from a clean grid.
        Close();
        RedrawGrid();
        Open();
    }
}

bool DailyRewardUI::HighlightShown() const {
    const RectTransform* highlight = _readyAnimTransform.Get();
    return highlight != nullptr && highlight->GetNode().ActiveSelf();
}

bool DailyRewardUI::FinalRewardShown() const {
    const Node* panel = _finalReward.Get();
    return panel != nullptr && panel->ActiveSelf();
}

}  // namespace vh
