/*
 * Turns events from the application bus into school experience and level-ups, and annihilated
 * units into prestige. Start must run first: it builds the reward table and subscribes OnAction,
 * which looks up an event's reward, adds it and buys a level once the total covers the price.
 * Progress is reached through an interface, either handed to the constructor or wrapped around the
 * registered player data. Annihilation skips that interface and works on the school's own data.
 */
#include "school_model/meta/global_model.h"

#include <cmath>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "core/framework/models.h"
#include "base/logging/debug.h"
#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/units/meta_unit_model_base.h"

namespace vh {

namespace {

// The quest type of hidden tasks, which earn no school experience when completed. The quest enumeration lives
// with the quest balance; the check goes by its name so that the bus needs no balance header.
constexpr std::string_view kQuestTypeEnumeration = "QuestType";
constexpr int64_t kHiddenTaskQuestType = 4;

// The registered player data as the model's view of school progress.
class PlayerDataProgress final : public ISchoolProgress {
public:
    explicit PlayerDataProgress(std::shared_ptr<GameData> data) : _data(std::move(data)) {}

    int AddSchoolExp(int exp) override {
        // The answer is the new total, not the amount added; OnAction compares it with the next
        // level's requirement.
        return static_cast<int>(_data->AddCurrency(CurrencyType::SchoolExp, exp, CurrencySource::Earned));
    }
    void SpendSchoolExp(int exp) override { _data->SpendCurrency(CurrencyType::SchoolExp, exp); }
    [[nodiscard]] int SchoolLevel() const override { return _data->SchoolLevel; }
    void IncreaseSchoolLevel() override { _data->IncreaseSchoolLevel(); }
    [[nodiscard]] int NextLevelRequiredExp() const override {
        const SchoolLevelConfig* next = SchoolLevelConfig::GetNext(_data->SchoolLevel);
        // With no next level the requirement is the largest int, so a smaller total ends OnAction
        // at its first comparison.
        return next != nullptr ? next->_reqExp : INT32_MAX;
    }
    [[nodiscard]] int MaxSchoolLevel() const override {
        const GlobalBalance* global = GameBalance::Global();
        // Without a global balance the current level counts as the top one, which blocks levelling
        // up.
        return global != nullptr ? global->MaxSchoolLevel() : _data->SchoolLevel;
    }

private:
    std::shared_ptr<GameData> _data;
};

}  // namespace

// The handed-in mark makes Start keep this progress and these rewards instead of loading them from
// the models and the balance.
GlobalModel::GlobalModel(std::shared_ptr<ISchoolProgress> data, std::vector<SchoolExpAction> expActions)
    : _data(std::move(data)), _expActions(std::move(expActions)), _handedIn(true) {}

void GlobalModel::Start() {
    ModelBase::Start();
    if (!_handedIn) {
        const auto data = Models::Get<GameData>();
        // Stays null when no player data is registered; OnAction then ignores events.
        _data = data != nullptr ? std::make_shared<PlayerDataProgress>(data) : nullptr;
        _expActions.clear();
        if (const GlobalBalance* global = GameBalance::Global()) {
            for (const SchoolExpReward& row : global->SchoolExpActions) {
                _expActions.push_back(SchoolExpAction{row.Action, row.Reward});
            }
        }
    }
    _expRewards.clear();
    for (const auto& [action, reward] : _expActions) {
        // emplace leaves an existing key alone: an action listed with 10 and later with 20 pays
        // 10.
        if (!_expRewards.emplace(action, reward).second) {
            Debug::LogWarning(fmt::format("School experience for {} is listed twice; the first one counts", action));
        }
    }
    AppEventsProvider::Action().Connect(
        *this, [this](const EventValue& type, const EventArgs& parameters) { OnAction(type, parameters); });
}

int GlobalModel::GetExpByAction(const EventValue& type, const EventArgs& parameters) const {
    // Must come before the table lookup, which sees only the event's name and would pay hidden
    // tasks like other quests. Only the first parameter is examined.
    if (type.Is(GlobalEvents::QuestCompleted) && !parameters.empty()) {
        const auto* questType = parameters.front().If<EventValue>();
        if (questType && questType->EnumerationName() == kQuestTypeEnumeration &&
            questType->Number() == kHiddenTaskQuestType) {
            return 0;
        }
    }
    // The key is the bare name without its enumeration, so equally named events of different
    // enumerations share one reward. An unlisted event earns 0.
    const auto found = _expRewards.find(std::string(type.Name()));
    return found == _expRewards.end() ? 0 : found->second;
}

void GlobalModel::OnAction(const EventValue& type, const EventArgs& parameters) {
    const int exp = GetExpByAction(type, parameters);
    if (exp == 0 || !_data) {
        return;
    }
    const int total = _data->AddSchoolExp(exp);
    const int required = _data->NextLevelRequiredExp();
    if (total < required) {
        return;
    }
    // At the top level the experience just added stays on the account unspent.
    if (_data->SchoolLevel() == _data->MaxSchoolLevel()) {
        return;
    }
    // Only the price is taken, so the excess carries over: a total of 130 against 100 leaves 30.
    // One event raises at most one level. The bus hears of it last, when listeners already find
    // the new level in place.
    _data->SpendSchoolExp(required);
    _data->IncreaseSchoolLevel();
    AppEventsProvider::TriggerEvent(GlobalEvents::SchoolLevelUp);
    // The school answers the level-up on the bus: it redraws the HUD and queues its congratulation.
}

int GlobalModel::AnnihilationPrestige(float profK, int unitLevel) {
    // In the default rounding mode halves go to the even neighbour: 0.5 times level 5 is 2.5 and
    // gives 2, while level 7 gives 3.5 and so 4.
    return static_cast<int>(std::nearbyint(profK * static_cast<float>(unitLevel)));
}

void GlobalModel::AnnihilateUnit(MetaUnitModelBase& unit) {
    const auto school = Models::Get<MetaModelBase>();
    if (school == nullptr) {
        return;
    }
    const UnitsBalance* units = GameBalance::Units();
    // Level and name are read while the unit is still in the school. Without a units balance the
    // factor is 0, so the unit goes for no prestige.
    const int prestige = AnnihilationPrestige(units != nullptr ? units->ProfK : 0.0f, unit.Level());
    const std::string name = unit.ToString();
    const std::shared_ptr<MetaUnitModelBase> held = unit.shared_from_this();  // alive to the end of this call
    school->KickUnitFromSchool(unit);
    GameData& data = school->Data();
    data.AddCurrency(CurrencyType::Prestige, prestige, CurrencySource::Earned);
    school->ShowResourceBubbleAt(held->CurrentRoom().get(), CurrencyType::Prestige, prestige);
    Debug::Log(fmt::format("{} annihilated , gained {} prestige ({} total)", name, prestige,
                           data.GetCurrency(CurrencyType::Prestige)));
}

}  // namespace vh
