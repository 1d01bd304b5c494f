/*
 * Polls key callbacks and runs developer cheats on the battle, the school and the player's data.
 * Bind supplies the world and the callbacks, and without a key-down callback Update returns at
 * once. Update runs the handler of each key that is down; handlers look up their model or data at
 * the moment they run, so they can be pressed in any state of the game. All state is static and
 * shared, which is why Reset is registered with StaticReset to clear it.
 */
#include "app/devtools/cheats.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "balance/battle/battle_balance.h"
#include "balance/data/game_balance.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "battle/battle_unit_model.h"
#include "core/framework/models.h"
#include "engine/scene/world.h"
#include "school_client/model/meta_model.h"
#include "school_client/units/meta_unit_model.h"
#include "school_client/units/units_container_model.h"
#include "school_model/meta/game_data.h"
#include "school_screens/unit_window/unit_info_ui.h"

namespace vh {

void Cheats::Bind(World* world, std::function<bool(std::string_view key)> keyDown,
                  std::function<bool(std::string_view key)> keyHeld,
                  std::function<bool(std::string_view key)> keyReleased) {
    _world = world;
    _keyDown = std::move(keyDown);
    _keyHeld = std::move(keyHeld);
    _keyReleased = std::move(keyReleased);
    // Gives the unit window a way to lower `Skip`, which holds back every key in Update while it
    // is set.
    UnitInfoUI::ClearDeveloperSkip = [] { Skip = false; };
}

bool Cheats::IsKeyDown(std::string_view key) {
    // Calling an empty std::function throws, so an unbound callback reads as a key that isn't
    // pressed.
    return _keyDown && _keyDown(key);
}

bool Cheats::IsKeyHeld(std::string_view key) {
    return _keyHeld && _keyHeld(key);
}

bool Cheats::IsKeyReleased(std::string_view key) {
    return _keyReleased && _keyReleased(key);
}

void Cheats::Log(const std::string& message) {
    Debug::Log("[Cheat] " + message);
}

void Cheats::SetTimeScale(std::string_view key) {
    if (!_world) {
        return;
    }
    // One switch serves all the speed keys: F9 sets 100, and F10 pressed next returns to 1 rather
    // than going to 6. A further press is needed for the new speed.
    _timeScale = !_timeScale;
    if (!_timeScale) {
        _world->SetTimeScale(1.0f);
        return;
    }
    const float scale = key == "F9" ? 100.0f : key == "F10" ? 6.0f : key == "F12" ? 12.0f : 1.0f;
    _world->SetTimeScale(scale);
}

void Cheats::Pause() {
    if (_world) {
        // The earlier speed isn't remembered: from 100 the first press gives 0 and the second
        // gives 1.
        _world->SetTimeScale(_world->TimeScale() >= 1.0f ? 0.0f : 1.0f);
    }
}

void Cheats::SetLocation3() {
    (void)IsKeyDown("L");
}

namespace {

void Earn(CurrencyType type, int amount) {
    // Both the provider and the data it returns may be null; either way nothing is earned.
    if (GameData* data = Cheats::PlayerData ? Cheats::PlayerData() : nullptr) {
        data->AddCurrency(type, amount, CurrencySource::Earned);
    }
}

}  // namespace

void Cheats::AddTickets() {
    Earn(CurrencyType::BattleTickets, 100000);
}

void Cheats::AddFood() {
    Earn(CurrencyType::Food, 100000);
}

void Cheats::AddMoney10000() {
    Earn(CurrencyType::Soft, 10000);
}

void Cheats::EmptyMoney() {
    if (GameData* data = PlayerData ? PlayerData() : nullptr) {
        data->SpendCurrency(CurrencyType::Soft, data->GetCurrency(CurrencyType::Soft));
    }
}
void Cheats::KillEnemies() {
    if (const auto battle = Models::Get<battle::BattleModel>()) {
        battle->KillEnemies();
    }
}

void Cheats::FullEnergy() {
    if (const auto battle = Models::Get<battle::BattleModel>()) {
        battle->AddFullEnergy();
    }
}

void Cheats::GoToBattle() {
    if (auto battle = Models::Get<battle::BattleModel>()) {
        battle->StartSingleBattle(true, true);
    } else if (const auto meta = Models::Get<MetaModel>()) {
        // No fight was entered yet this run: the single fight enters battle mode itself.
        meta->SwitchToBattleMode(battle::BattleType::Campaign, true);
        // Looked up again because the first lookup found nothing and the mode switch may have
        // registered the model. If there is still none, no fight starts.
        if ((battle = Models::Get<battle::BattleModel>())) {
            battle->StartSingleBattle(true, true);
        }
    }
}
// The items cheat hands out nothing; it only reports that it ran.
void Cheats::AddAllItems() { Log("AddAllItems"); }

void Cheats::HealBattleTeam() {
    for (const auto& unit : battle::BattleData::Team()) {
        battle::SchoolFighter(unit).FullHeal();
    }
    Log("HealBattleTeam");
}

void Cheats::AddManaBattleTeam() {
    if (const auto battle = Models::Get<battle::BattleModel>(); battle && battle->Player()) {
        for (const auto& unit : battle->Player()->Units) {
            unit->ReceiveMana(9999.0f, false, true);
        }
    }
    // Logged even when there was no battle or player, so the line tells that the cheat ran, not
    // that mana was given.
    Log("AddManaBattleTeam");
}
// The campaign moves to a level of a location (both from 0 here, the level within the location counted from 1):
// every level before it counts as passed.
void Cheats::SetLocationLevel(int location, int level) {
    GameData* data = PlayerData ? PlayerData() : nullptr;
    const BattleBalance* battle = GameBalance::Battle();
    if (data == nullptr || battle == nullptr) {
        return;
    }
    const int last = static_cast<int>(battle->LevelsInLocationsCount.size()) - 1;
    // With no locations `last` is -1; raising the upper bound to 0 keeps the range valid, since
    // std::clamp is undefined when the upper bound is below the lower.
    location = std::clamp(location, 0, std::max(0, last));
    // The sum's entry for the previous location is read as the levels up to its end. If that entry
    // is 10, location 1 with level 3 gives 10 + 3 - 1 = 12 passed levels.
    const int before = location > 0 ? battle->LevelsInLocationsSum[static_cast<std::size_t>(location - 1)] : 0;
    const int passed = std::max(0, before + level - 1);
    // Clamped before the cast because a byte would wrap: 300 would become 44 instead of stopping
    // at 255.
    data->SetMaxUnlockedLevel(static_cast<uint8_t>(std::clamp(passed, 0, 255)));
    Log(fmt::format("SetLocationLevel {} {}", location, level));
}

void Cheats::ForceNeed(UnitParam need) {
    const auto meta = Models::Get<MetaModel>();
    if (!meta) {
        return;
    }
    // A copy: a student sent off to restore its need may change the school's list on the way.
    const auto units = meta->Units().All();
    for (const auto& held : units) {
        auto* unit = dynamic_cast<MetaUnitModel*>(held.get());
        if (unit == nullptr || unit->HasFlag(UnitFlag::WaitingForDestiny)) {
            continue;
        }
        // A student already restoring this very need is left alone, so repeating the cheat doesn't
        // start it over; one restoring a different need is still switched.
        if (unit->HasFlag(UnitFlag::RestoringNeed) && unit->CurrentNeed() == need) {
            continue;
        }
        unit->ForceNeed(need);
    }
}

std::optional<Cheats::GuiLabel> Cheats::OnGUI() {
    // The label follows the speed switch, not the world's scale, so a pause at normal speed shows
    // none.
    if (!_timeScale || !_world) {
        return std::nullopt;
    }
    return GuiLabel{.text = fmt::format("TimeScale: {}", _world->TimeScale())};
}

void Cheats::Update() {
    if (Skip || !_keyDown) {
        return;
    }
    using Cheat = void (*)();
    // Keys that go down in the same frame all run, in the order of this table. The speed keys have
    // their own loop below because SetTimeScale needs to know which key was pressed, while these
    // handlers take no argument.
    static constexpr std::array<std::pair<std::string_view, Cheat>, 12> kKeys{{
        {"K", KillEnemies},
        {"E", FullEnergy},
        {"B", GoToBattle},
        {"P", Pause},
        {"T", AddTickets},
        {"F", AddFood},
        {"M", AddMoney10000},
        {"N", EmptyMoney},
        {"F11", AddAllItems},
        {"H", HealBattleTeam},
        {"Q", AddManaBattleTeam},
        {"L", SetLocation3},
    }};
    for (const auto& [key, cheat] : kKeys) {
        if (IsKeyDown(key)) {
            cheat();
        }
    }
    for (const std::string_view key : {"F9", "F10", "F12"}) {
        if (IsKeyDown(key)) {
            SetTimeScale(key);
        }
    }
}

// Once the world and callbacks are dropped, Update, OnGUI and the speed cheats stay idle until the
// next Bind. The world's own time scale isn't touched here.
void Cheats::Reset() {
    Skip = false;
    PlayerData = nullptr;
    _timeScale = false;
    _world = nullptr;
    _keyDown = nullptr;
    _keyHeld = nullptr;
    _keyReleased = nullptr;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Cheats::Reset(); });

}  // namespace

}  // namespace vh
