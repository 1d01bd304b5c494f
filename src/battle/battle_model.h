#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "balance/battle/campaign_rows.h"

#include "base/signal.h"
#include "battle/ai_controller.h"
#include "battle/battle_fighter.h"
#include "battle/battle_model_base.h"
#include "battle/battle_player_model.h"
#include "battle/battle_stars_result.h"
#include "battle/battle_types.h"
#include "battle/battle_views.h"
#include "battle/headless_views.h"
#include "battle/pvp_player_data.h"
#include "core/framework/model_base.h"
#include "core/framework/timer.h"

namespace vh::battle {

class BattleUnitModel;

/// What the campaign keeps of a fight: the advance or the replay count, and the best stars of a level.
class IBattleProgress {
public:
    virtual ~IBattleProgress() = default;
    virtual void IncLevel(PlayerType winner) = 0;
    virtual void SetLevelStars(int level, int stars) = 0;
};

/// One real-time fight at a time between the player's team and an enemy side: it launches the fight after a start
/// delay, runs the round timer, pauses and resumes, decides the winner and the stars, and tears the fight down.
class BattleModel final : public BattleModelBase {
public:
    static constexpr float FADE_MAX_VALUE = 0.8f;
    static constexpr float FADE_DURATION = 0.4f;
    static constexpr float PRE_BATTLE_DELAY = 0.9f;

    BattleModel();
    ~BattleModel() override;

    /// The views, the screens and the campaign keeper; any may be missing, and a fight then runs without them.
    void SetViews(IBattleViewFactory* views) { _views = views; }
    void SetScreens(IBattleScreens* screens) { _screens = screens; }
    void SetProgress(IBattleProgress* progress) { _progress = progress; }
    void SetSchool(IBattleSchool* school) { _school = school; }
    [[nodiscard]] IBattleSchool* School() const { return _school; }
    /// The seconds since the game started, which the fight's start announces; without one it announces 0.
    void SetClock(std::function<float()> clock) { _clock = std::move(clock); }

    /// Enters battle mode for a kind of fight: a campaign fight takes the current level's enemies (none when the
    /// campaign has no row for it), and the screens open on the level choice unless the fight is a single one.
    void Start(BattleType type, bool single);
    /// Launches the fight chosen at the start with the saved battle team; false, with nothing started, when either
    /// side has no one. An opponent given (an assault or portal fight) fields its team again as the enemy side; a
    /// campaign fight keeps the level's. Outside battle mode it first enters it as a single fight.
    bool Play(const std::shared_ptr<PVPPlayerData>& enemy = nullptr);
    /// Builds the enemy side again for the level now chosen: the popup calls it whenever the shown level changes.
    void OnSelectedLevelForReplay();
    /// A campaign fight launched directly (the tutorial and the developer tools); ignored while one runs.
    void StartSingleBattle(bool showPreBattle, bool showUnitCards);
    /// Leaves the fight for the school: tears it down and hands the school its reward.
    void ReturnToMeta();
    /// The refund of a lost fight (a rewarded video): the team healed, the last level's food price given back and
    /// the school told.
    void RestoreLastBattleResourcesAndUnits();
    /// The won fight's reward, once, for a school that must keep it before the fight's screens are left (the game
    /// quits or goes to the background); the return then grants nothing again.
    [[nodiscard]] std::optional<PveReward> TakeUngrantedReward();
    /// Builds both sides and launches the fight after the start delay.
    void Play(BattleType type, const std::vector<std::shared_ptr<IBattleFighter>>& team,
              const std::vector<std::shared_ptr<IBattleFighter>>& enemies, bool showPreBattle = false);
    /// The fighter's view: from the views handed in, else one without drawing.
    std::unique_ptr<IBattleUnitView> CreateUnitView(BattleUnitModel& unit);
    /// A side's leader view, likewise; none when nothing shows it.
    std::unique_ptr<IBattleLeaderView> CreateLeaderView(PlayerType side, const std::string& skeleton);
    /// The developer keys of a fight as read this frame: M released, and S pressed while Left Shift is held.
    struct DeveloperKeys {
        bool pauseReleased = false;
        bool debugPressed = false;
    };
    /// Reads the developer keys, answering none while the keyboard shortcuts are suppressed; set by the shell.
    /// Without it a fight has no developer keys.
    static inline std::function<DeveloperKeys()> ReadDeveloperKeys;

    /// The fight's frame: the developer keys, then the sides while it runs. M toggles the pause; Left Shift with S
    /// turns the developer read-out of both sides on or off and toggles the pause with it.
    void Update(float deltaTime) override;
    /// Whether the developer read-out of both sides is on.
    [[nodiscard]] bool DebugInfo() const { return _debugInfo; }
    bool TogglePause(BattleUnitModel* exceptUnit, bool animateFade, bool affectTimer);
    /// Shows or hides the team's skill cards (the tutorial hides them for its first steps).
    void SetActiveCards(bool value);
    /// The resume at an ultimate's end: at once, or when a running fade completes, so that a short cast never
    /// leaves the fight paused. `then` runs after the resume.
    void ResumeFromUltimate(BattleUnitModel& caster, std::function<void()> then);
    void UnitDie(BattleUnitModel& unit);
    void UnitTakeDamage(BattleUnitModel& unit);
    /// Tears the fight down: sides, area and every timer.
    void Finish();
    void AddFullEnergy();
    void KillEnemies();

    [[nodiscard]] BattlePlayerModel& GetOwner(const BattleUnitModel& unit) const;
    [[nodiscard]] BattlePlayerModel& GetEnemy(const BattleUnitModel& unit) const;
    [[nodiscard]] BattlePlayerModel* Player() const { return _player.get(); }
    [[nodiscard]] BattlePlayerModel* Enemy() const { return _enemy.get(); }
    /// The Player's units followed by the Enemy's.
    [[nodiscard]] std::vector<BattleUnitModel*> Units() const;
    [[nodiscard]] static FightMode GetFightMode();
    [[nodiscard]] bool Pause() const { return _pause; }
    [[nodiscard]] PlayerType GetWinner() const;
    [[nodiscard]] PlayerType Winner() const { return _winner; }
    [[nodiscard]] AIController& AI() { return _aiController; }
    [[nodiscard]] float Elapsed() const;
    [[nodiscard]] bool Finished() const { return _finished; }

    BattleType Type = BattleType::Campaign;
    int LastPlayedLevel = -1;
    BattleStarsResult StarsResult;
    /// The reward of the fight just ended: the level's, a randomized copy on a replay; none for a lost fight.
    std::optional<PveReward> LastLevelReward;

    static Signal<>& OnStart();
    static Signal<>& OnEnd();
    static Signal<bool>& OnPause();
    static Signal<bool>& OnPauseStarted();

private:
    void Initialize();
    void StartBattle();
    void OnTimeIsEnd();
    void OnBattleEnd(PlayerType winner);
    void EndBattle();
    void PlayWinLoseAnimation(PlayerType winner);
    void Clear();
    void OnPauseFaded();

    AIController _aiController{*this};
    std::shared_ptr<BattlePlayerModel> _player;
    std::shared_ptr<BattlePlayerModel> _enemy;
    std::unique_ptr<IBattleAreaView> _area;
    IBattleViewFactory* _views = nullptr;
    HeadlessBattleViews _headless;
    IBattleScreens* _screens = nullptr;
    IBattleProgress* _progress = nullptr;
    IBattleSchool* _school = nullptr;
    std::vector<std::shared_ptr<IBattleFighter>> _enemyFighters;
    bool _hasEnemySide = false;
    bool _showPreBattle = true;
    bool _showUnitCards = true;
    std::function<float()> _clock;
    std::shared_ptr<Timer> _battleTimer;
    std::shared_ptr<Timer> _startDelayTimer;
    bool _initialized = false;
    bool _finished = false;
    bool _pause = false;
    bool _pauseTransition = false;
    bool _debugInfo = false;
    bool _roundStarted = false;
    std::vector<std::function<void()>> _afterFade;
    PlayerType _winner = PlayerType::None;
};

}  // namespace vh::battle
