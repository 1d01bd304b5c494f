/*
 * Answers section lookups from one process-wide current balance, merges a newer battle section
 * into a balance, and writes a balance out as JSON. The static accessors share one helper that
 * starts from the current pointer, so they give null until a balance is made current and again
 * once it is cleared. Setting and clearing both refresh the building pointer cached in
 * GameBalanceExtensions, so the two change together.
 */
#include "balance/data/game_balance.h"

#include "balance/data/game_balance_extensions.h"
#include "balance/data/reflected_json.h"
#include "base/logging/debug.h"

namespace vh {

const GameBalance* GameBalance::_current = nullptr;

namespace {
// Takes a pointer to member so that one null check serves each accessor. The result carries no
// ownership: it is good only while some balance still holds that section.
template <typename Section>
const Section* SectionOf(const std::shared_ptr<Section> GameBalance::*member) {
    const GameBalance* current = GameBalance::Current();
    return current != nullptr ? (current->*member).get() : nullptr;
}
}  // namespace

const BattleBalance* GameBalance::Battle() {
    return SectionOf(&GameBalance::_battle);
}
const UnitsBalance* GameBalance::Units() {
    return SectionOf(&GameBalance::_units);
}
const BuildingBalance* GameBalance::Building() {
    return SectionOf(&GameBalance::_building);
}
const QuestsBalance* GameBalance::Quests() {
    return SectionOf(&GameBalance::_quests);
}
const GlobalBalance* GameBalance::Global() {
    return SectionOf(&GameBalance::_global);
}
const TutorialBalance* GameBalance::Tutorial() {
    return SectionOf(&GameBalance::_tutorial);
}
const ItemsBalance* GameBalance::Items() {
    return SectionOf(&GameBalance::_items);
}

GameBalance::GameBalance(std::string_view json, bool setAsCurrent) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // instead of a throw.
    const nlohmann::json saved = nlohmann::json::parse(json, nullptr, false);
    if (saved.is_discarded() || !saved.is_object()) {
        Debug::LogError("the saved balance is not a JSON object; the shipped balance stays");
    } else {
        const auto version = saved.find("_version");
        // A missing or non-integer version counts as 0. This object also starts at 0, so only a
        // saved version of 1 or more gets past the comparison.
        const int savedVersion = version != saved.end() && version->is_number_integer() ? version->get<int>() : 0;
        if (savedVersion > _version) {
            // A newer battle section is taken whole or not at all: a partial one would answer 0 to every battle
            // lookup it lacks.
            auto battle = std::make_shared<BattleBalance>();
            const auto section = saved.find("_battle");
            if (section != saved.end() && json::Read(*section, *battle, true)) {
                _version = savedVersion;
                _battle = std::move(battle);
            } else {
                Debug::LogWarning("the saved balance " + std::to_string(savedVersion) +
                                  " has no complete battle section; the shipped balance stays");
            }
        }
    }
    if (setAsCurrent) {
        SetAsCurrent();
    }
}

bool GameBalance::CompareAndUpdateBalance(const GameBalance* other) {
    // An equal version does not replace: a balance at 7 refuses another 7 and takes 8.
    if (other == nullptr || other->_version <= _version || other->_battle == nullptr) {
        return false;
    }
    _version = other->_version;
    // The section is shared, not copied, so it outlives the balance it came from.
    _battle = other->_battle;
    return true;
}

void GameBalance::SetAsCurrent() {
    // Only a bare pointer is kept, so this object must stay alive until another balance is set or
    // ClearCurrent runs.
    _current = this;
    // Has to follow the assignment, because the cache is filled through the current pointer.
    GameBalanceExtensions::CacheBalances();
}

void GameBalance::ClearCurrent() {
    _current = nullptr;
    GameBalanceExtensions::CacheBalances();
}

std::string GameBalance::ToJSON(bool indented) const {
    nlohmann::json root = nlohmann::json::object();
    root["_version"] = _version;
    root["_building"] = json::Write(_building);
    root["_units"] = json::Write(_units);
    root["_battle"] = json::Write(_battle);
    root["_quests"] = json::Write(_quests);
    root["_global"] = json::Write(_global);
    root["_tutorial"] = json::Write(_tutorial);
    root["_items"] = json::Write(_items);
    return indented ? root.dump(2) : root.dump();
}

}  // namespace vh
