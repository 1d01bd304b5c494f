#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "core/events/app_events_provider.h"
#include "core/tools/date_time.h"
#include "school_client/model/delayed_action.h"
#include "school_client/model/meta_flag.h"
#include "school_model/building/room_position.h"
#include "school_model/meta/meta_model_base.h"
#include "school_model/meta/school_root.h"

namespace vh {

class BuildingModel;
class MetaUnitModel;
class Node;
class NodeModel;
class RoomModel;
class TimingsComponent;
class UnitPrototype;
class UnitsContainerModel;
struct AddShardsResult;
class PveReward;
enum class BadgeNotificationType : int32_t;
namespace battle {
enum class BattleType : int32_t;
}

/// The school in play: the rules' school plus the scene's flag set, the twelve scene components in their fixed
/// order, the per-frame gating of input and simulation, the queue of full-screen notices, the offline catch-up and
/// the rewards that come into the school. One lives in the model registry for the whole run; the loader and the
/// save store drive it as the school root.
class MetaModel final : public MetaModelBase, public ISchoolRoot {
public:
    /// Set one by one, each with its own change, while the first-run tutorial runs.
    static constexpr std::array<MetaFlag, 4> HardTutorialIgnores{MetaFlag::IgnoreSceneDrag, MetaFlag::IgnoreRoomTaps,
                                                                 MetaFlag::IgnoreUnitTaps, MetaFlag::IgnoreUnitDrag};
    static constexpr float MIN_OFFLINE_TIME = 20.0f;
    static constexpr float LAST_OFFLINE_TIME = 10.0f;
    static constexpr float OFFLINE_STEP = 0.02f;

    Signal<> OnLoadingFinished;
    Signal<> ResetCompleted;
    Signal<> ComponentsInitializedEvent;
    Signal<MetaFlag, bool> FlagChanged;
    Signal<MetaUnitModel&> UnitAddedToSchool;
    Signal<bool> RootStateChanged;
    /// Raised by every OnLoaded, after OnLoadingFinished.
    static Signal<>& GameLoadingFinished();

    MetaModel();
    ~MetaModel() override;

    // The school's life.
    void End() override;
    void Update(float deltaTime) override;
    using MetaModelBase::Update;
    void Start() override;
    [[nodiscard]] bool IsHardTutorial() const override { return HasFlag(MetaFlag::HardTutorial); }
    void KickUnitFromSchool(MetaUnitModelBase& unit) override;
    bool AddToBattleTeam(MetaUnitModelBase& unit) override;
    bool OnReceiveDailyReward(const Reward& reward) override;
    void OnCannotPickupRoomResource(RoomType roomType) override;
    void OnResourceCollected(CurrencyType type, int amount) override;
    void OnBubbleResourceCollected(CurrencyType type, int amount) override;
    void ShowResourceBubbleAt(const RoomModelBase* room, CurrencyType type, int amount) override;
    void Reset() override;
    void OnDeserialized() override;

    [[nodiscard]] std::shared_ptr<BuildingModelBase> NewBuilding() const override;
    [[nodiscard]] std::shared_ptr<UnitsContainerModelBase> NewUnits() const override;
    [[nodiscard]] BuildingModel& Building() const;
    [[nodiscard]] UnitsContainerModel& Units() const;

    // The school root, as the loader and the store see it.
    [[nodiscard]] MetaByteSnapshot Serialize() override { return MetaModelBase::Serialize(); }
    void Deserialize(const MetaByteSnapshot& snapshot) override { MetaModelBase::Deserialize(snapshot); }
    void SetLoadingFlag() override { SetFlag(MetaFlag::Loading); }
    void SetBackground(bool background) override { UpdateFlag(MetaFlag::Background, background); }
    [[nodiscard]] bool WatchingVideoAd() const override { return HasFlag(MetaFlag::WatchingVideoAd); }
    [[nodiscard]] std::string FlagsText() const override;
    [[nodiscard]] bool TutorialIsFinished() const override;
    void FinishLoading() override;
    void CalculateOffline() override;
    void UpdateAnimationStates() override;
    void OnLoaded() override;
    void DestroyView() override;
    /// A save text that reads as a school whose first-run tutorial never finished.
    [[nodiscard]] static bool IsCleanTutorialSave(const std::string& saveText);

    // Flags.
    [[nodiscard]] bool HasFlag(MetaFlag mask) const { return (Flags & mask) == mask; }
    [[nodiscard]] bool HasAnyFlag(MetaFlag mask) const { return (Flags & mask) != MetaFlag::None; }
    [[nodiscard]] bool HasAnyFlag() const { return Flags != MetaFlag::None; }
    [[nodiscard]] bool DoesntHaveAnyFlag() const { return Flags == MetaFlag::None; }
    [[nodiscard]] bool DoesntHaveFlag(MetaFlag mask) const { return !HasAnyFlag(mask); }
    /// Sets the whole mask when any bit of it is missing, with one change for the mask.
    void SetFlag(MetaFlag mask);
    /// Clears the mask only when all its bits are set, with one change for the mask.
    void ClearFlag(MetaFlag mask);
    void UpdateFlag(MetaFlag mask, bool active);
    void ClearFlags(const std::vector<MetaFlag>& flags);
    /// Forgets every bit without a change.
    void ClearAllFlags() { Flags = MetaFlag::None; }
    [[nodiscard]] bool DraggingUnit() const { return HasFlag(MetaFlag::DraggingUnit); }

    // The scene.
    void InitView();
    void SetRootState(bool active);
    void EmulateLoading();
    void RedrawHud(bool animated);
    [[nodiscard]] int GetBadgeCount(BadgeNotificationType type) const;
    void SetAllowedBuildingZone(std::optional<RoomPosition> zone);
    void Select(ModelBase& model);
    void StartDraggingUnit(MetaUnitModel& unit);
    [[nodiscard]] bool IsResourceCapReached(CurrencyType type) const;
    [[nodiscard]] static MetaFlag ResourceToCapFlag(CurrencyType type);
    void UpdateCapsState(CurrencyType type);
    void OnPressedShowHalls();

    // Notices.
    void AddDelayedAction(DelayedActionType type, EventArgs actionParams = {});
    void CheckDelayActions();
    bool CheckCombinedActions(const DelayedAction& newAction);
    bool CheckPossibleBattleTeamUnitsUpgrade();
    void ShowDailyRewards();
    void OnAction(const EventValue& type, const EventArgs& parameters);
    [[nodiscard]] const std::vector<DelayedAction>& DelayedActions() const { return _delayedActions; }

    // Offline catch-up.
    bool CalculateOffline(DateTime from);
    bool CalculateOffline(double passedTime);
    void UpdateOffline(float deltaTime);
    void OnBackground();

    // Battles and rewards.
    void OnPressedBattle();
    /// Hides the school, closes its windows, saves and starts the battle model for a kind of fight.
    void SwitchToBattleMode(battle::BattleType type, bool single);
    /// Shows the school again as it was left.
    void ReturnFromBattle();
    /// After a fight: the fighting flags cleared, the reward (none after a loss) granted, the game saved.
    void OnBattleFinished(const PveReward* reward);
    /// A won fight's reward that its screens have not yet handed over is granted and saved now (the game quits or
    /// goes to the background while the result shows), so that it is never lost.
    void GrantUnclaimedBattleReward();
    void ReceiveReward(const PveReward* reward);
    void ReceiveRewards(const std::vector<Reward>& rewards, bool playAnim);
    void ReceiveReward(const Reward& reward, bool playAnim);
    std::shared_ptr<MetaUnitModel> TrySpawnUnit(std::string param, NodeModel* node, int shardsCount);
    std::shared_ptr<MetaUnitModel> TrySpawnUnit(const UnitPrototype& prototype, int shards);
    std::shared_ptr<MetaUnitModel> SpawnUnit(const UnitPrototype& prototype, const AddShardsResult& addResult);

    /// Copies the save to the reset backup; set by the save store.
    static inline std::function<void()> MakeResetBackup;
    /// Saves the game; set by the save store.
    static inline std::function<void()> SaveGame;
    /// The root of the school scene, which the scene manager registers; set by the shell.
    static inline std::function<Node*()> SceneRoot;

    /// The scene root the views hang under; none while the school runs without a scene.
    Node* ViewRoot = nullptr;
    bool ViewIsInitialized = false;
    MetaFlag Flags = MetaFlag::None;

private:
    void OnFlagChanged(MetaFlag flag, bool active);
    void InitAndStartComponents();
    void StartSchoolModels();
    void SubscribeToSchoolEvents();
    bool ServeDelayedAction(const DelayedAction& action);
    [[nodiscard]] bool NoticesMayBeServed() const;

    DateTime _wentBackgroundTime;
    std::shared_ptr<TimingsComponent> _timingsComponent;
    std::vector<DelayedAction> _delayedActions;
    bool _viewsCreatedOnce = false;
    std::vector<ScopedConnection> _connections;
    ScopedConnection _closeView;
};

}  // namespace vh
