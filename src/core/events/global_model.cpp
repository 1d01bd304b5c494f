#include "core/events/global_model.h"

#include <cmath>

#include <fmt/format.h>

#include "core/logging/debug.h"

namespace vh {

namespace {

// The quest type of hidden tasks, which earn no school experience when completed. The quest enumeration lives
// with the quest balance; the check goes by its name so that the bus needs no balance header.
constexpr std::string_view kQuestTypeEnumeration = "QuestType";
constexpr int64_t kHiddenTaskQuestType = 4;

}  // namespace

GlobalModel::GlobalModel(std::shared_ptr<ISchoolProgress> data, std::vector<SchoolExpAction> expActions)
    : _data(std::move(data)), _expActions(std::move(expActions)) {}

void GlobalModel::Start() {
    ModelBase::Start();
    _expRewards.clear();
    for (const auto& [action, reward] : _expActions) {
        if (!_expRewards.emplace(action, reward).second) {
            Debug::LogWarning(fmt::format("School experience for {} is listed twice; the first one counts", action));
        }
    }
    AppEventsProvider::Action().Connect(
        *this, [this](const EventValue& type, const EventArgs& parameters) { OnAction(type, parameters); });
}

int GlobalModel::GetExpByAction(const EventValue& type, const EventArgs& parameters) const {
    if (type.Is(GlobalEvents::QuestCompleted) && !parameters.empty()) {
        const auto* questType = parameters.front().If<EventValue>();
        if (questType && questType->EnumerationName() == kQuestTypeEnumeration &&
            questType->Number() == kHiddenTaskQuestType) {
            return 0;
        }
    }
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
    if (_data->SchoolLevel() == _data->MaxSchoolLevel()) {
        return;
    }
    _data->SpendSchoolExp(required);
    _data->IncreaseSchoolLevel();
    AppEventsProvider::TriggerEvent(GlobalEvents::SchoolLevelUp);
    // TODO(SchoolClient): redraw the player information of the school HUD, then queue the school-level-up notice
    // (MetaModel.AddDelayedAction with DelayedActionType.SchoolLevelUp).
}

int GlobalModel::AnnihilationPrestige(float profK, int unitLevel) {
    return static_cast<int>(std::nearbyint(profK * static_cast<float>(unitLevel)));
}

}  // namespace vh
