/*
 * Queues the school's notices and serves them when the player can see them. New actions are
 * filtered, merged with a matching one where possible and sorted by the numeric value of their
 * type, highest first. Serving takes them from the front while the HUD is on top and no fight,
 * loading or hard tutorial is in the way, and stops at the first action that reports itself
 * handled. Game events such as a lost fight, a new school level or a completed location feed the
 * same queue.
 */
#include <algorithm>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "balance/quests/tutorial_balance.h"
#include "battle/battle_data.h"
#include "core/devtools/dev_flags.h"
#include "core/framework/models.h"
#include "presentation/gui/game_gui.h"
#include "school_client/components/items_component.h"
#include "school_client/components/timings_component.h"
#include "school_client/model/meta_model.h"
#include "school_client/model/meta_screens.h"
#include "school_client/tutorial/tutorial_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_model/meta/game_data.h"
#include "school_model/units/units_container_model_base.h"
#include "school_screens/dialogs/dialog_gui.h"
#include "school_screens/loading/loading_ui.h"

namespace vh {
namespace {

// Gives null both for an action without parameters and for one whose first parameter is another
// kind of record, so callers need a single check.
const AddShardsResult* ShardsResultOf(const DelayedAction& action) {
    return action.Params.empty() ? nullptr : action.Params.front().RecordAs<AddShardsResult>();
}

// An index past the end gives null, so an action queued with too few parameters is passed over
// instead of read out of range.
MetaUnitModel* UnitAt(const DelayedAction& action, std::size_t index) {
    return index < action.Params.size() ? action.Params[index].Object<MetaUnitModel>() : nullptr;
}

}  // namespace

// The order of the steps matters: a tip is turned away first, then any other action evicts waiting
// tips, and only then is merging tried. A merged action returns before the push, since the queued
// one keeps its place and needs no new sort.
void MetaModel::AddDelayedAction(DelayedActionType type, EventArgs actionParams) {
    const bool isTip = type == DelayedActionType::ShowRandomTip;
    if (isTip && (DevFlags::SKIP_META_TIPS || !_delayedActions.empty())) {
        return;  // a tip never waits behind or ahead of anything else
    }
    if (type == DelayedActionType::ShowDailyReward && DevFlags::SKIP_DAILY_REWARD) {
        return;
    }
    if (!isTip) {
        std::erase_if(_delayedActions,
                      [](const DelayedAction& queued) { return queued.Type == DelayedActionType::ShowRandomTip; });
    }
    DelayedAction action{type, std::move(actionParams)};
    if (CheckCombinedActions(action)) {
        return;
    }
    _delayedActions.push_back(std::move(action));
    // Higher type values are served first, and the stable sort keeps equal types in order of
    // arrival. With types 5 and 3 queued, another 5 lands between them.
    std::ranges::stable_sort(_delayedActions, std::ranges::greater{},
                             [](const DelayedAction& queued) { return static_cast<int32_t>(queued.Type); });
}

// Returns true when the new action was absorbed by a queued one and must not be pushed. Only shard
// notices merge; one without a readable result is queued as it is.
bool MetaModel::CheckCombinedActions(const DelayedAction& newAction) {
    if (newAction.Type != DelayedActionType::UnitShardsAdded) {
        return false;
    }
    const AddShardsResult* added = ShardsResultOf(newAction);
    if (added == nullptr) {
        return false;
    }
    for (DelayedAction& queued : _delayedActions) {
        if (queued.Type != DelayedActionType::UnitShardsAdded) {
            continue;
        }
        const AddShardsResult* held = ShardsResultOf(queued);
        // Results of units not yet in the school name no unit: only the same prototype tells them together.
        if (held == nullptr || held->Unit != added->Unit || held->Prototype != added->Prototype) {
            continue;
        }
        // The copy is taken before the parameter it came from is overwritten. All but the final
        // progress stays from the queued result: if that one ended at 15 shards and the new one
        // ends at 22, the single notice runs from the first one's start to 22.
        AddShardsResult merged = *held;
        merged.ProgressAfter = added->ProgressAfter;
        queued.Params.front() = EventArg::Record(merged);
        return true;
    }
    return false;
}

bool MetaModel::NoticesMayBeServed() const {
    if (_delayedActions.empty() || HasAnyFlag(MetaFlag::BattleMode | MetaFlag::Loading | MetaFlag::HardTutorial)) {
        return false;
    }
    // Without a registered HUD check nothing is served and the queue simply waits.
    const auto& hudIsTop = MetaScreens::Current().hudIsTop;
    if (!hudIsTop || !hudIsTop()) {
        return false;
    }
    const LoadingUI* loading = GameGUI::Get<LoadingUI>();
    // A loading window that was never created counts as closed.
    return loading == nullptr || !loading->IsOpened();
}

// The conditions are tested again on each turn, because serving an action may open a window over
// the HUD. An action that returns false lets the next one follow in the same call: an offer
// followed by a dialog ends with the dialog open.
void MetaModel::CheckDelayActions() {
    while (NoticesMayBeServed()) {
        // The action is copied and removed before it is served, so anything queued during serving
        // can reorder the vector without touching the action in hand.
        const DelayedAction action = _delayedActions.front();
        _delayedActions.erase(_delayedActions.begin());
        if (ServeDelayedAction(action)) {
            return;
        }
    }
}

// True ends the current pass, false lets it go on to the next action. Either way the action is
// already out of the queue, so one whose screen is absent is used up, not retried.
bool MetaModel::ServeDelayedAction(const DelayedAction& action) {
    const MetaScreens& screens = MetaScreens::Current();
    switch (action.Type) {
        case DelayedActionType::ShowDailyReward:
            if (screens.openDailyReward) {
                screens.openDailyReward();
            }
            return true;
        case DelayedActionType::ShowOffer:
            // TODO(Offers): the timed offer's window opens here; the serving goes on.
            return false;
        case DelayedActionType::ShowRandomTip:
            // When no sleep tip could be shown, the delay is renewed instead.
            if (const auto timings = Get<TimingsComponent>(); timings != nullptr && !timings->ShowSleepTip()) {
                timings->UpdateSleepTipDelay();
            }
            return true;
        case DelayedActionType::UnitUpgraded:
        case DelayedActionType::NewUnit:
            if (MetaUnitModel* unit = UnitAt(action, 0); unit != nullptr && screens.openUnit) {
                // The two types share a window; the flag is true only for a unit that has just
                // joined.
                screens.openUnit(*unit, action.Type == DelayedActionType::NewUnit);
            }
            return true;
        case DelayedActionType::UnitShardsAdded:
            if (const AddShardsResult* result = ShardsResultOf(action); result != nullptr && screens.openUnitShards) {
                screens.openUnitShards(*result);
            }
            return true;
        case DelayedActionType::ShardsAndNewUnit: {
            const AddShardsResult* result = ShardsResultOf(action);
            // The parameters are positional: the shard result comes first and the unit second, as
            // SpawnUnit queues them.
            MetaUnitModel* unit = UnitAt(action, 1);
            if (result != nullptr && unit != nullptr && screens.openShardsAndNewUnit) {
                screens.openShardsAndNewUnit(*result, *unit);
            }
            return true;
        }
        case DelayedActionType::OkDialog:
        case DelayedActionType::RestoredAfterBattle:
            if (!action.Params.empty()) {
                if (const auto* text = action.Params.front().If<std::string>()) {
                    GameGUI::OpenDialogOk(*text, nullptr);
                }
            }
            return true;
        case DelayedActionType::SchoolLevelUp:
            if (screens.openNewLevel) {
                // The level is read when the notice is served, not when it was queued, so after
                // two quick level-ups both notices show the latest one.
                screens.openNewLevel(Data().SchoolLevel);
            }
            return true;
        case DelayedActionType::NewLocation:
            if (screens.openNewLocation) {
                screens.openNewLocation(Data().PveLocation);
            }
            return true;
        case DelayedActionType::CheckPossibleBattleTeamUnitsUpgrade:
            // The check itself decides: if no upgrade is worth pointing at, the pass moves on to
            // the next notice.
            return CheckPossibleBattleTeamUnitsUpgrade();
        case DelayedActionType::RunSoftTutorial:
            if (!action.Params.empty()) {
                // The step has to be stored as an int32_t; a parameter of another type starts
                // nothing.
                if (const auto* step = action.Params.front().If<int32_t>()) {
                    Models::AddIfNotExists<TutorialModel>()->Start(*step);
                }
            }
            return true;
        case DelayedActionType::OpenBox:
            if (const ItemData* box = action.Params.empty() ? nullptr : action.Params.front().RecordAs<ItemData>()) {
                if (const auto items = Get<ItemsComponent>()) {
                    items->OpenBox(*box);
                }
            }
            return true;
        // Such actions have no handler here: they are dropped and the pass continues.
        case DelayedActionType::Custom:
        default:
            return false;
    }
}

// Returns true only if a tutorial step was started. An empty team, empty slots alone, no possible
// upgrade or no configured tip all give false.
bool MetaModel::CheckPossibleBattleTeamUnitsUpgrade() {
    const auto team = battle::BattleData::Team();
    const bool upgradable = std::ranges::any_of(
        team, [](const auto& unit) { return unit != nullptr && unit->GetPossibleAbilitiesUpgradesCount() > 0; });
    if (!upgradable) {
        return false;
    }
    const TutorialBalance* tutorial = GameBalance::Tutorial();
    if (tutorial == nullptr) {
        return false;
    }
    const auto tip = std::ranges::find(tutorial->MetaTips, MetaTip::PossibleUpgrade, &MetaTipConfig::Tip);
    if (tip == tutorial->MetaTips.end()) {
        return false;
    }
    // A lost fight is the moment to point at an ability the team could already have learned.
    Models::AddIfNotExists<TutorialModel>()->Start(tip->TutorialStep);
    return true;
}

void MetaModel::ShowDailyRewards() {
    if (GetPossibleDailyReward()) {
        AddDelayedAction(DelayedActionType::ShowDailyReward);
    }
}

void MetaModel::OnAction(const EventValue& type, const EventArgs& parameters) {
    if (type.Is(MetaEvents::BattleEnd) && !parameters.empty()) {
        // Only an explicit false counts as a loss; a parameter that isn't a bool queues nothing.
        if (const auto* won = parameters.front().If<bool>(); won != nullptr && !*won) {
            AddDelayedAction(DelayedActionType::CheckPossibleBattleTeamUnitsUpgrade);
        }
    } else if (type.Is(GlobalEvents::SchoolLevelUp)) {
        // The global model raises the level; the school redraws the level and congratulates. The counters
        // follow the currency change, so flying icons still hold them.
        if (const auto& redraw = MetaScreens::Current().redrawHudPlayerInfo) {
            redraw();
        }
        AddDelayedAction(DelayedActionType::SchoolLevelUp);
    } else if (type.Is(BattleEvents::LocationCompleted) && !parameters.empty()) {
        // The last location has no next one to welcome the player to.
        const auto* location = parameters.front().If<uint8_t>();
        // With a last location of 5, completing 4 queues the welcome and completing 5 does not.
        if (location != nullptr && *location < battle::BattleData::Balance().LastLocation) {
            AddDelayedAction(DelayedActionType::NewLocation);
        }
    }
}

}  // namespace vh
