#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "school_model/meta/game_data.h"
#include "school_model/meta/meta_byte_snapshot.h"
#include "school_model/units/meta_unit_model_base.h"
#include "support/game/drive_run.h"

namespace vh::test {

/// What a school with a battle team was saved with.
struct BattleTeamSave {
    std::vector<uint8_t> team;  // the team's unit ids, in field order
    int level = 0;              // the campaign level fought next
};

/// Gives the school saved in a folder a battle team: the game starts a school there first (its new students walk
/// in), then the save's own records are rewritten as a player who had chosen a team would have left them. The
/// player data lists the first `size` students as the battle team and stands before `level`; each of those students'
/// records holds its field slot, and, when `skill` is given, that fighting skill (a stronger team ends its fights
/// sooner). Nothing else in the save changes.
inline BattleTeamSave WriteBattleTeamSave(const DriveFolder& folder, int level, std::size_t size = 3, int skill = 0) {
    BattleTeamSave written;
    const DriveRun first = folder.Run("step 1\n", "--switch SKIP_TUTORIAL");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    nlohmann::json prefs = folder.Prefs();
    MetaByteSnapshot snapshot = MetaByteSnapshot::FromJson(prefs.value("meta", ""));

    GameData data;
    int position = 0;
    EXPECT_TRUE(data.Deserialize(snapshot.Data, position));
    const int version = data.SerializedDataVersion;

    // The units' container: its type byte, the count, then one record a unit.
    const Bytes& saved = snapshot.Units;
    EXPECT_GE(saved.size(), 2u);
    std::vector<std::shared_ptr<MetaUnitModelBase>> units(saved.size() >= 2 ? saved[1] : 0);
    Bytes rewritten{saved.at(0), saved.at(1)};
    int at = 2;
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = std::make_shared<MetaUnitModelBase>();
        const int next = units[i]->Deserialize(saved, at, version);
        const Bytes original(saved.begin() + at, saved.begin() + next);
        // The record reads back byte for byte, so only the slot below changes.
        EXPECT_EQ(units[i]->Serialize(), original) << "unit record " << i;
        if (i < size) {
            units[i]->FieldPos = static_cast<uint8_t>(i);
            if (skill > 0) {
                units[i]->Params[UnitParam::FighterSkill] = static_cast<float>(skill);
            }
            written.team.push_back(units[i]->Id);
        }
        const Bytes record = units[i]->Serialize();
        rewritten.insert(rewritten.end(), record.begin(), record.end());
        at = next;
    }
    EXPECT_EQ(written.team.size(), size) << "the new school has fewer students than the team";
    snapshot.Units = rewritten;

    data.BattleTeam = written.team;
    data.PveLevel = static_cast<uint8_t>(level - 1);
    written.level = level;
    snapshot.Data = data.Serialize();
    prefs["meta"] = snapshot.ToJson();
    folder.WritePrefs(prefs);
    return written;
}

/// The saved health of each unit named, in that order; -1 for one the save does not hold.
inline std::vector<float> SavedHealths(const DriveFolder& folder, const std::vector<uint8_t>& ids) {
    const MetaByteSnapshot snapshot = MetaByteSnapshot::FromJson(folder.Prefs().value("meta", ""));
    GameData data;
    int position = 0;
    EXPECT_TRUE(data.Deserialize(snapshot.Data, position));
    std::vector<float> healths(ids.size(), -1.0f);
    const Bytes& saved = snapshot.Units;
    int at = 2;
    for (int i = 0; saved.size() >= 2 && i < saved[1]; ++i) {
        MetaUnitModelBase unit;
        at = unit.Deserialize(saved, at, data.SerializedDataVersion);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            if (unit.Id == ids[k]) {
                healths[k] = unit.Params[UnitParam::Health];
            }
        }
    }
    return healths;
}

/// The player data of the school saved in a folder.
inline std::shared_ptr<GameData> SavedPlayerData(const DriveFolder& folder) {
    const MetaByteSnapshot snapshot = MetaByteSnapshot::FromJson(folder.Prefs().value("meta", ""));
    auto data = std::make_shared<GameData>();
    int position = 0;
    EXPECT_TRUE(data->Deserialize(snapshot.Data, position));
    return data;
}

}  // namespace vh::test
