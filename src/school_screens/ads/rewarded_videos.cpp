/*
 * Runs one rewarded video at a time through an installed platform service and pays out when it was
 * watched to the end. Show asks GetAvailability first: a refusal goes to ExplainNotAvailable,
 * while an approval marks the type as showing and hands the service a callback that ends in
 * OnFinished. That callback clears the mark, counts the view in the player's data and grants the
 * reward before listeners hear of it. The single instance is built on first use, and Install has
 * to give it a service before a video can run.
 */
#include "school_screens/ads/rewarded_videos.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/global/global_balance.h"
#include "balance/localization/localization.h"
#include "balance/localization/token.h"
#include "base/logging/debug.h"
#include "base/static_reset.h"
#include "battle/battle_data.h"
#include "battle/battle_model.h"
#include "core/framework/models.h"
#include "core/tools/text_case.h"
#include "engine/platform/platform_services.h"
#include "presentation/gui/game_gui.h"
#include "school_model/meta/game_data.h"

namespace vh {

namespace {

std::unique_ptr<RewardedVideos>& Held() {
    static std::unique_ptr<RewardedVideos> held;
    return held;
}

// The reset destroys the instance together with its service pointer and showing mark, so the next
// Instance() has no service until Install runs again.
[[maybe_unused]] const bool kResetRegistered = StaticReset::Register([] { Held().reset(); });

// A view is allowed while the count is below the limit: with AdShowCount 3, counts 0 to 2 pass and
// 3 is refused. Missing balance or player data refuses too.
bool TodayAllows(VideoAdType type) {
    const GlobalBalance* global = GameBalance::Global();
    const auto data = battle::BattleData::Data();
    return global != nullptr && data != nullptr && data->VideoAds.GetPlayCount(type) < global->AdShowCount;
}

}  // namespace

void RewardedVideos::Install(RewardedVideo* service) { Instance()._service = service; }

RewardedVideos& RewardedVideos::Instance() {
    if (!Held()) {
        Held() = std::make_unique<RewardedVideos>();
    }
    return *Held();
}

AdAvailability RewardedVideos::GetAvailability(VideoAdType type) const {
    if (battle::BattleData::HardTutorial) {
        return AdAvailability::NotAvailableAtAll;
    }
    const bool ready = _service != nullptr && _service->Ready();
    switch (type) {
        case VideoAdType::LostBattleRestore:
            // The service is checked before the daily count, so a player who has used up the count
            // still gets ServiceNotAvailable while the service is not ready.
            if (!ready) {
                return AdAvailability::ServiceNotAvailable;
            }
            return TodayAllows(type) ? AdAvailability::Available : AdAvailability::CounterDepleted;
        case VideoAdType::DailyBox:
            return ready ? AdAvailability::Available : AdAvailability::ServiceNotAvailable;
        case VideoAdType::RoomSpeedUp:
        case VideoAdType::TrainingSpeedUp:
            // TODO(VideoAds): the speed-ups need their room and the timer rule; nothing offers them yet.
            return AdAvailability::NotAvailableAtAll;
    }
    return AdAvailability::NotAvailableAtAll;
}

std::string RewardedVideos::GetSpeedUpStr(bool multipleTargets) {
    const GlobalBalance* global = GameBalance::Global();
    const std::string cut = global != nullptr ? global->SpeedUpForAdKStr() : std::string();
    return Localization::Localized(multipleTargets ? Token::speed_up_ads_all : Token::speed_up_ads, cut);
}

void RewardedVideos::Show(VideoAdType type) {
    if (_showing) {
        return;
    }
    const AdAvailability availability = GetAvailability(type);
    if (availability != AdAvailability::Available) {
        ExplainNotAvailable(availability, type);
        return;
    }
    // Set before the event and the service call, so a Show made from within either is ignored
    // instead of starting a second video.
    _showing = type;
    Debug::Log(fmt::format("Showing a rewarded video: {}", EnumName(type)));
    ShowEvent(type);
    // _service is not null here, because Available is returned only after the ready check has
    // passed.
    _service->Show(EnumName(type), *this,
                   [this, type](VideoOutcome outcome) { OnFinished(type, outcome == VideoOutcome::Watched); });
}

void RewardedVideos::OnFinished(VideoAdType type, bool watched) {
    // Cleared first, so the reward code and the listeners below already see no video showing.
    _showing.reset();
    if (watched) {
        if (const auto data = battle::BattleData::Data()) {
            data->VideoAds.OnVideoAddWatched(type);
        }
        ReceiveReward(type);
        RewardedEvent(type);
    }
    ClosedEvent(type);
}

void RewardedVideos::ReceiveReward(VideoAdType type) {
    if (type == VideoAdType::LostBattleRestore) {
        if (const auto battle = Models::Get<battle::BattleModel>()) {
            battle->RestoreLastBattleResourcesAndUnits();
        } else {
            Debug::LogError("A lost fight's refund was watched with no fight to refund");
        }
    }
}

void RewardedVideos::ExplainNotAvailable(AdAvailability availability, VideoAdType type) {
    switch (availability) {
        case AdAvailability::ServiceNotAvailable:
            GameGUI::OpenDialogOk("ads_are_not_available", nullptr);
            break;
        case AdAvailability::CounterDepleted:
            // The text key is built from the type's name in lower case: LostBattleRestore gives
            // lostbattlerestore_depleted.
            GameGUI::OpenDialogOk(TextCase::ToLower(fmt::format("{}_depleted", EnumName(type))), nullptr);
            break;
        case AdAvailability::TimerConditionNotMet:
            GameGUI::OpenDialogOk("too_small_time_for_ads_speedup", nullptr);
            break;
        // ConditionNotMet and NotAvailableAtAll open nothing, so a press during the hard tutorial
        // passes without a message.
        default:
            break;
    }
}

}  // namespace vh
