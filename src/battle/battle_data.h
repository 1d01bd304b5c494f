#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "balance/battle/campaign_rows.h"
#include "balance/rewards/reward.h"
#include "base/signal.h"
#include "battle/battle_main_config.h"
#include "battle/battle_types.h"
#include "battle/pvp_player_data.h"
#include "core/enums/unit_enums.h"

namespace vh {
class BattleBalance;
class GameData;
class MetaModelBase;
class MetaUnitModelBase;
class MonsterPrototype;
class PveReward;
struct PVEProgress;
}  // namespace vh

namespace vh::battle {

class BattleUnitModel;

/// The looks of the cast, which the fight's rules cannot read themselves: the game answers them from its skins.
class IBattleLooks {
public:
    virtual ~IBattleLooks() = default;
    /// The gender of the skin a visual names; none when there is no such skin.
    [[nodiscard]] virtual std::optional<UnitGender> GenderOfVisual(std::string_view visual) const = 0;
    /// A location's enemy skin for a gender and unit type.
    [[nodiscard]] virtual int32_t EnemySkinHash(UnitGender gender, UnitType type, std::string_view location) const = 0;
    /// The skin a visual names; -1 when none.
    [[nodiscard]] virtual int32_t SkinHash(std::string_view visual) const = 0;
};

/// The player's battle side and the campaign, as every battle screen, the fight and the school ask about them. It
/// keeps no saved state of its own: the team, the campaign position, stars and replays live in the player's data and
/// the school's units. What it holds in memory is rebuilt each run: the enemy team of every campaign level, the
/// level being replayed, and the settings.
class BattleData final {
public:
    static constexpr uint8_t MONSTER_ID = 250;

    /// One campaign level's enemy team in field order, each with the monster row it was built from.
    struct LevelData final {
        std::vector<std::shared_ptr<MetaUnitModelBase>> Units;
        std::vector<const MonsterPrototype*> Monsters;
        int Level = 0;
    };

    BattleData() = delete;

    /// Takes the battle balance and builds the enemy teams of every campaign level; the loader calls it once a run.
    static void Init();

    /// The visuals that dress a fighter as one of the bosses (exact case): they take the bosses' own figures.
    [[nodiscard]] static bool IsBossVisual(std::string_view visual) {
        return visual == "Boss_1" || visual == "Boss_2" || visual == "Boss_3";
    }

    /// The fight's settings asset.
    static BattleMainConfig Config;
    /// The player's tutorial is still running; the hard tutorial is its first, scripted part.
    static bool TutorialIsNotFinished;
    static bool HardTutorial;
    /// The running fight's kind, set by the battle when it enters a fight.
    static BattleType CurrentType;
    /// Raised when the battle team changes through this service.
    static Signal<>& TeamUpdated();

    /// The balance the fight reads: the one handed in, else the game's.
    [[nodiscard]] static const BattleBalance& Balance();
    static void SetBalance(const BattleBalance* balance) { _balance = balance; }
    /// The player's data and school the campaign is read from: those handed in, else the registered ones.
    static void SetSchool(std::shared_ptr<GameData> data, std::shared_ptr<MetaModelBase> school = nullptr);
    [[nodiscard]] static std::shared_ptr<GameData> Data();
    [[nodiscard]] static std::shared_ptr<MetaModelBase> School();
    static void SetLooks(const IBattleLooks* looks) { _looks = looks; }

    // The campaign position.
    [[nodiscard]] static std::optional<uint8_t> ReplayingPVELevel() { return _replayingLevel; }
    static void SetReplayingPVELevel(std::optional<uint8_t> level) { _replayingLevel = level; }
    [[nodiscard]] static bool IsReplay() { return _replayingLevel.has_value(); }
    /// Only the end of a replay may be set; asking for one this way is a fault.
    static void SetIsReplay(bool value);
    /// The level fought next: the replayed one, else the first not yet passed.
    [[nodiscard]] static int PVELevel();
    [[nodiscard]] static int MaxUnlockedPVELevel();
    [[nodiscard]] static int MaxUnlockedPVELocation();
    /// The replayed level's location, else the player's, never past the last location.
    [[nodiscard]] static int PVELocation();
    [[nodiscard]] static int PreviousPVELocation();
    [[nodiscard]] static bool IsAssault() { return CurrentType == BattleType::Assault; }
    /// Not replaying, not an assault, the first level of location 0.
    [[nodiscard]] static bool IsTutorialLevel() {
        return !IsReplay() && !IsAssault() && PVELocation() == 0 && PVELevel() == 1;
    }
    /// The rows of a location; location 0 counts one less, its first row being the uncounted level 0.
    [[nodiscard]] static int GetLevelsCountInLocation(int location);
    /// The playable levels of every location up to the current one, that included.
    [[nodiscard]] static int GetLevelsCountInPreviousLocations();
    [[nodiscard]] static const PVEProgress* GetCurrentPVELevel();
    [[nodiscard]] static std::vector<const PVEProgress*> GetLevelsInLocation(int location);
    [[nodiscard]] static int GetLocation(int level);
    /// The campaign's advance after a campaign fight: a replay counts an attempt, a win moves on a level and, past
    /// the location's last level, on to the next location.
    static void IncLevel(PlayerType winner);

    // The enemy teams.
    [[nodiscard]] static const std::vector<LevelData>& Levels() { return _levels; }
    [[nodiscard]] static const LevelData* GetCurrentLevelData() { return GetLevelData(PVELevel()); }
    [[nodiscard]] static const LevelData* GetLevelData(int index);
    [[nodiscard]] static LevelData CacheLevelData(const PVEProgress& data);
    static void CashLevels();
    [[nodiscard]] static UnitGender GetGender(const MonsterPrototype& monster);

    // Rewards.
    /// A replayed or passed level's reward is the lesser list's; null when the chosen list is missing.
    [[nodiscard]] static const PveReward* GetReward(int level);
    [[nodiscard]] static const PveReward* CurrentReward() { return GetReward(PVELevel()); }
    /// Whether the current level's currencies fit under the player's caps, with the amounts that overflow.
    [[nodiscard]] static std::pair<bool, std::vector<Reward>> PlayerCanCollectLevelReward();

    // The team.
    /// The school's units in the order they joined the team; an id without a unit is skipped.
    [[nodiscard]] static std::vector<std::shared_ptr<MetaUnitModelBase>> Team();
    static bool AddToTeam(MetaUnitModelBase& unit, int position);
    static bool AddToTeam(MetaUnitModelBase& unit);
    [[nodiscard]] static bool IsFreePosition(int place);
    [[nodiscard]] static int GetFreeTeamPosition();
    static void RemoveUnit(MetaUnitModelBase& unit);
    static void AddUnit(MetaUnitModelBase& unit);
    [[nodiscard]] static std::vector<std::shared_ptr<MetaUnitModelBase>> GetReadyToBattleUnits();
    [[nodiscard]] static int GetAveragePlayerFighterSkill();

    // Power.
    [[nodiscard]] static float GetUnitPower(const MetaUnitModelBase& unit);
    /// The running fight's fighter of a school unit; null outside a fight or for a unit that is not in it.
    [[nodiscard]] static BattleUnitModel* GetBattleUnit(const MetaUnitModelBase& unit);
    [[nodiscard]] static int GetTeamPower(const std::vector<std::shared_ptr<MetaUnitModelBase>>& units);
    [[nodiscard]] static int GetTeamPower() { return GetTeamPower(Team()); }
    /// Zero when the current level has no enemy team.
    [[nodiscard]] static int GetEnemyTeamPower();

    static void Log(std::string_view message);

    /// Back to a new game's state (nothing attached, no replay, tutorial done, the default settings).
    static void Reset();

    // The generated opponent of the next or running assault (and of the portal and arena, which nothing opens).
    [[nodiscard]] static std::shared_ptr<battle::PVPPlayerData> PVPPlayerData() { return _pvpPlayerData; }
    static void SetPVPPlayerData(std::shared_ptr<battle::PVPPlayerData> data) { _pvpPlayerData = std::move(data); }
    static void SetPortalPlayerData(std::shared_ptr<battle::PVPPlayerData> data) { SetPVPPlayerData(std::move(data)); }
    static void ClearPVPPlayerData() { _pvpPlayerData.reset(); }
    /// The last assault's reward, set by the fight at its end.
    static std::optional<PveReward> PVPReward;
    /// The assault's strength factor for an attacker (the school's temporary value), 1 for every other unit.
    [[nodiscard]] static float AssaultStatsK(const MetaUnitModelBase& unit);
    // TODO(Arena): the generated arena opponents join with the screen that shows them.

private:
    static const BattleBalance* _balance;
    static std::shared_ptr<GameData> _data;
    static std::shared_ptr<MetaModelBase> _school;
    static const IBattleLooks* _looks;
    static std::optional<uint8_t> _replayingLevel;
    static std::vector<LevelData> _levels;
    static std::shared_ptr<battle::PVPPlayerData> _pvpPlayerData;
};

}  // namespace vh::battle
