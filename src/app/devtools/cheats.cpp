#include "app/devtools/cheats.h"

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "engine/scene/world.h"
#include "school_model/meta/game_data.h"

namespace vh {

void Cheats::Bind(World* world, std::function<bool(std::string_view key)> keyDown) {
    _world = world;
    _keyDown = std::move(keyDown);
}

bool Cheats::IsKeyDown(std::string_view key) {
    return _keyDown && _keyDown(key);
}

void Cheats::Log(const std::string& message) {
    Debug::Log("[Cheat] " + message);
}

void Cheats::SetTimeScale(std::string_view key) {
    if (!_world) {
        return;
    }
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
        _world->SetTimeScale(_world->TimeScale() >= 1.0f ? 0.0f : 1.0f);
    }
}

void Cheats::SetLocation3() {
    (void)IsKeyDown("L");
}

namespace {

void Earn(CurrencyType type, int amount) {
    if (GameData* data = Cheats::PlayerData ? Cheats::PlayerData() : nullptr) {
        data->AddCurrency(type, amount, CurrencySource::Earned);
    }
}

}  // namespace

// TODO(ClientSchool): the school sets PlayerData to its player record once it runs the game.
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
// TODO(BattleModel): kill every enemy unit of a running battle.
void Cheats::KillEnemies() {}
// TODO(BattleModel): fill the mana of every player unit of a running battle.
void Cheats::FullEnergy() {}
// TODO(BattleModel): start a single battle with the pre-battle panel and the unit cards.
void Cheats::GoToBattle() {}
// The items cheat hands out nothing; it only reports that it ran.
void Cheats::AddAllItems() { Log("AddAllItems"); }
// TODO(BattleModel): heal the battle team through the school model, then log the cheat's name.
void Cheats::HealBattleTeam() {}
// TODO(BattleModel): 9999 mana to each battle team unit's fighter, then log the cheat's name.
void Cheats::AddManaBattleTeam() {}
// TODO(CampaignProgress): set the player's campaign location and level.
void Cheats::SetLocationLevel(int /*location*/, int /*level*/) {}

std::string Cheats::OnGUIText() {
    if (!_timeScale || !_world) {
        return {};
    }
    // TODO(Labels): drawn in a box at (10, 10), 200 by 50 pixels, once developer labels can be drawn.
    return fmt::format("TimeScale: {}", _world->TimeScale());
}

void Cheats::Reset() {
    Skip = false;
    PlayerData = nullptr;
    _timeScale = false;
    _world = nullptr;
    _keyDown = nullptr;
}

namespace {

[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Cheats::Reset(); });

}  // namespace

}  // namespace vh
