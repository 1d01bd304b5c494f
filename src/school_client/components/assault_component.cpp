/*
 * Times assaults on the school and takes each from arrival to result. Update runs the cooldown
 * down and calls Init, which works out a strength factor, stores an enemy player and sends its
 * units in through the entrance. Preview opens the screen whose callback starts the battle, and
 * OnFinished removes the team, sets the next cooldown and adjusts the win rate. The UnderAssault
 * flag ties these together: Init sets it, Update stands still while it is set, and OnFinished
 * clears it.
 */
#include "school_client/components/assault_component.h"

#include <cmath>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "base/logging/debug.h"
#include "battle/battle_data.h"
#include "battle/battle_types.h"
#include "battle/pvp_player_generator.h"
#include "core/events/app_events_provider.h"
#include "core/framework/timer_manager.h"
#include "core/tools/random.h"
#include "school_client/building/building_model.h"
#include "school_client/model/meta_model.h"
#include "school_client/rooms/room_model.h"
#include "school_client/units/bubbles/bubble_component.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/assault/assault_preview_ui.h"
#include "presentation/gui/game_gui.h"

namespace vh {

namespace {

/// The first assault comes in from the spawn points farther out, numbered from here.
constexpr int kFirstAssaultSpawnIndex = 10;

const BattleBalance& Balance() {
    return battle::BattleData::Balance();
}

}  // namespace

void AssaultComponent::Start() {
    // A school may start before a battle balance is read (its own checks); its first assault then waits for one.
    const BattleBalance* battle = GameBalance::Battle();
    _assaultCooldown = battle != nullptr ? battle->AssaultCooldown : 0.0f;
    ComponentBaseOf::Start();
}

void AssaultComponent::Update(float deltaTime) {
    MetaModel* meta = TypedModel().Get();
    if (meta == nullptr || !meta->Data().HasFlag(GameData::Flag::AssaultModeUnlocked)) {
        return;
    }
    // The cooldown pauses here rather than running on, so an assault's own length does not shorten
    // the wait for the next.
    if (meta->HasAnyFlag(MetaFlag::UnderAssault) || meta->HasAnyFlag(MetaFlag::CalculatingOfflineCore)) {
        return;
    }
    _assaultCooldown -= deltaTime;
    // The cooldown is tested first, so the balance is read only once the time has run out. At the
    // maximum count the timer goes on falling without effect.
    if (_assaultCooldown < 0.0f && meta->Data().AssaultCount < Balance().AssaultMaxCount) {
        Init(false, false);
    }
}

void AssaultComponent::Init(bool force, bool isFirst) {
    MetaModel& meta = *TypedModel();
    // An unforced assault that meets a battle or the hard tutorial is put off. Without the new
    // cooldown Update would try again on every call, as the time would stay below zero. A forced
    // one skips this test.
    if (!force && (meta.HasAnyFlag(MetaFlag::BattleMode) || meta.HasAnyFlag(MetaFlag::HardTutorial))) {
        _assaultCooldown = RETRY_SECONDS;
        return;
    }
    GameData& data = meta.Data();
    if (isFirst) {
        data.SetFlag(GameData::Flag::AssaultModeUnlocked);
    }
    // The two values are created together, so the key of the first answers for both.
    if (!data.Values.HasKey(static_cast<int>(GameValue::AssaultWinRate))) {
        data.Values.Set(static_cast<int>(GameValue::AssaultWinRate), 0.0f);
        data.Values.Set(static_cast<int>(GameValue::AssaultWinRateMax), 0.0f);
    }
    const BattleBalance& balance = Balance();
    const float winRate = data.Values.Get(static_cast<int>(GameValue::AssaultWinRate));
    const float r = Random::Range(-1.0f, 1.0f);
    // The factor grows or shrinks by a power of the win rate, then varies at random. With a
    // default of 1, a delta of 0.1, a win rate of 2, r = 0.5 and a random share of 0.2 it is 1.21
    // × 1.1 = 1.331.
    _statsK = balance.DefaultAssaultK * std::pow(1.0f + balance.PvpSkillFighterDelta, winRate) *
              (1.0f + r * balance.AssaultRandomK);
    RestoreStatsK();
    meta.SetFlag(MetaFlag::UnderAssault);
    const auto player = battle::PVPPlayerGenerator::GetPVPPlayer();
    battle::BattleData::SetPVPPlayerData(player);
    // Only the member asked for with index 1 shows the pointer; the one for index 0 follows
    // without it.
    if (const auto pointed = SpawnAssaultMember(*player, 1, isFirst)) {
        if (const auto bubble = pointed->Get<BubbleComponent>()) {
            bubble->ShowPointer();
        }
    }
    SpawnAssaultMember(*player, 0, isFirst);
    AppEventsProvider::TriggerEvent(MetaEvents::Assault, {});
}

// Init calls this when the factor is drawn, and the preview's callback calls it again just before
// the battle, so the temporary values hold this assault's factor at that moment.
void AssaultComponent::RestoreStatsK() {
    if (MetaModel* meta = TypedModel().Get()) {
        meta->TempValues().Set(static_cast<int>(GameValue::AssaultStatsK), _statsK);
    }
}

std::shared_ptr<MetaUnitModel> AssaultComponent::SpawnAssaultMember(const battle::PVPPlayerData& player, int index,
                                                                    bool firstTime) {
    // A player with a single unit gives that unit for either index. The empty check has to stay
    // ahead of the subscript below.
    if (player.Units.size() < 2) {
        index = 0;
    }
    if (player.Units.empty()) {
        return nullptr;
    }
    const UnitPrototype* prototype = player.Units[static_cast<std::size_t>(index)]->Prototype();
    MetaModel& meta = *TypedModel();
    if (prototype == nullptr) {
        Debug::LogError(fmt::format("Assault unit {} has no prototype", index));
        return nullptr;
    }
    auto unit = std::dynamic_pointer_cast<MetaUnitModel>(meta.Units().SpawnUnit(*prototype));
    if (unit == nullptr) {
        return nullptr;
    }
    // OnFinished finds the units to remove by the AssaultTeam flag, so it must be set on every
    // unit spawned here.
    unit->SetFlag(UnitFlag::AssaultTeam);
    unit->SetFlag(UnitFlag::RunningToDest);
    auto* entrance = dynamic_cast<RoomModel*>(meta.Building().Entrance().get());
    if (entrance != nullptr) {
        // Only the spawn point shifts for a first assault: index 1 starts at point 11 but still
        // walks to spot 1.
        const int spawn = index + (firstTime ? kFirstAssaultSpawnIndex : 0);
        if (NodeModel* node = entrance->InnerNodes->Find(RoomObjectType::AssaultSpawn, spawn)) {
            unit->PlaceAtNode(node, false);
        } else {
            Debug::LogError(fmt::format("The entrance has no assault spawn point {}", spawn));
        }
        if (NodeModel* spot = entrance->InnerNodes->Find(RoomObjectType::AssaultSpot, index)) {
            unit->GoToNode(*spot);
        }
    }
    // The delayed action holds the unit weakly, so a unit removed in the meantime is neither kept
    // alive nor touched.
    std::weak_ptr<MetaUnitModel> weak = unit;
    TimerManager::ExecDelayedAction(TimerManager::DelayedAction(
        [weak] {
            if (const auto held = weak.lock()) {
                held->UpdateAnimationState();
            }
        },
        2));
    return unit;
}

void AssaultComponent::Preview() {
    // Init stores this player and OnFinished clears it, so the preview belongs between the two.
    const auto player = battle::BattleData::PVPPlayerData();
    if (player == nullptr) {
        Debug::LogError("Null PVPPlayerData");
        return;
    }
    auto* preview = GameGUI::Get<AssaultPreviewUI>();
    if (preview == nullptr) {
        Debug::LogError("The assault preview is missing");
        return;
    }
    Ref<MetaModel> meta = TypedModel();
    preview->Open(*player, [this, meta] {
        // Checked when the callback runs, since the model may have gone while the preview was
        // open.
        if (meta.Get() == nullptr) {
            return;
        }
        RestoreStatsK();
        meta->SwitchToBattleMode(battle::BattleType::Assault, false);
    });
}

void AssaultComponent::OnFinished(bool win) {
    MetaModel& meta = *TypedModel();
    battle::BattleData::ClearPVPPlayerData();
    meta.ClearFlag(MetaFlag::UnderAssault);
    GameData& data = meta.Data();
    ++data.AssaultCount;
    // The count has already gone up, so the last permitted assault sets no new cooldown. The wait
    // between assaults is four times the one Start sets: 100 there becomes 400 here.
    if (data.AssaultCount < Balance().AssaultMaxCount) {
        _assaultCooldown = 4.0f * Balance().AssaultCooldown;
    }
    // A copy: removing units changes the container's list.
    const auto units = meta.Units().All();
    for (const auto& unit : units) {
        if (unit->HasFlag(UnitFlag::AssaultTeam)) {
            meta.Units().RemoveUnit(*unit);
        }
    }
    ChangeWinRate(win ? 1.0f : -1.0f);
    _statsK = 0.0f;
}

// The maximum is raised before the floor is tested. A gain is always stored, but a loss only while
// the result stays above MinWinRateK times the maximum: with 0.5 and a maximum of 10, a fall from
// 7 to 6 is kept, while one from 6 to 5 is not and the rate stays 6.
void AssaultComponent::ChangeWinRate(float delta) {
    GameValuesContainer& values = TypedModel()->Data().Values;
    const float old = values.Get(static_cast<int>(GameValue::AssaultWinRate));
    const float rate = old + delta;
    float max = values.Get(static_cast<int>(GameValue::AssaultWinRateMax));
    if (rate > max) {
        max = rate;
        values.Set(static_cast<int>(GameValue::AssaultWinRateMax), max);
    }
    if (delta >= 0.0f || rate > Balance().MinWinRateK * max) {
        values.Set(static_cast<int>(GameValue::AssaultWinRate), rate);
    }
}

}  // namespace vh
