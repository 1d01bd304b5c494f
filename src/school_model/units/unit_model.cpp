/*
 * Keeps a unit's parameters, state bits and prototype link, along with the ability list, rarity
 * factors and equipment bonuses derived from them. Setting the prototype name refreshes the
 * abilities and rarity factors at once, but the equipment bonuses are rebuilt only by
 * UpdateSpecsModifiers, which reads the rank and the max-rank flag and so has to run after those
 * change. Parameters sit in a list in insertion order, and saving and loading both follow that
 * order. Balance sections may be absent, and the code mostly answers that with empty or neutral
 * results.
 */
#include "school_model/units/unit_model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/data/game_balance.h"
#include "balance/units/unit_prototype.h"
#include "base/logging/debug.h"
#include "core/serialization/game_serializer.h"
#include "school_model/tools/enum_tools.h"
#include "core/tools/text_case.h"
#include "core/tools/vector_int.h"

namespace vh {

// Searches from the front and returns a pointer into the vector. Adding a parameter may move the
// entries, so the pointer must not be kept across an insertion.
const float* UnitParams::Find(UnitParam param) const {
    const auto found = std::ranges::find(_entries, param, &std::pair<UnitParam, float>::first);
    return found != _entries.end() ? &found->second : nullptr;
}

float* UnitParams::Find(UnitParam param) {
    const auto found = std::ranges::find(_entries, param, &std::pair<UnitParam, float>::first);
    return found != _entries.end() ? &found->second : nullptr;
}

float& UnitParams::operator[](UnitParam param) {
    if (float* value = Find(param)) {
        return *value;
    }
    // Appending keeps the saving order. The reference returned here is valid only until another
    // parameter is added.
    _entries.emplace_back(param, 0.0f);
    return _entries.back().second;
}

UnitModel::UnitModel(::vh::UnitType unitType, ::vh::UnitClass unitClass) : UnitType(unitType), UnitClass(unitClass) {
    // A unit of type None keeps an empty parameter list, so its levels read as 0 until something
    // fills them.
    if (unitType == ::vh::UnitType::None) {
        return;
    }
    CreateNewParams({{UnitParam::CollectorSkill, 1.0f},
                     {UnitParam::CookSkill, 1.0f},
                     {UnitParam::FighterSkill, 1.0f},
                     {UnitParam::WorkerSkill, 1.0f},
                     {UnitParam::PointsCollectorSkill, 1.0f},
                     {UnitParam::Role, 0.0f},
                     {UnitParam::StarsLevel, 1.0f},
                     {UnitParam::RankIndex, 0.0f}});
    // Without a battle section there is no value to start from; a unit read from a record brings its own.
    const BattleBalance* battle = GameBalance::Battle();
    // The right side is evaluated before the Health entry is added, so the balance computes health
    // from a unit that already has its skills, stars and rank, but no health and no prototype.
    Params[UnitParam::Health] = battle != nullptr ? battle->GetHealthValue(*this) : 0.0f;
    CheckNeededParams();
}

bool UnitModel::IsMelee() const { return _prototype != nullptr && _prototype->IsMelee; }

std::string UnitModel::Name() const { return _prototype != nullptr ? _prototype->Nickname : std::string{}; }

std::string UnitModel::ToString() const { return fmt::format("Unit \"{}\"", _prototypeName); }

RarityType UnitModel::Rarity() const { return _prototype != nullptr ? _prototype->Rarity : RarityType::Common; }

// Ties go to the even neighbour: 2.5 reads as 2 and 3.5 as 4.
int32_t UnitModel::GetParamInt(UnitParam param) const {
    const float* value = Params.Find(param);
    // nearbyint rounds in the default mode, to nearest with halves to even. A saved value no int holds (a damaged
    // save) must not be cast as it stands.
    return value != nullptr ? detail::TruncateToInt(std::nearbyint(*value)) : 0;
}

// An existing parameter is overwritten, not kept. With logWarning set, both outcomes are logged:
// the overwrite and the creation.
void UnitModel::CreateNewParam(UnitParam param, float value, bool logWarning) {
    if (float* existing = Params.Find(param)) {
        *existing = value;
        if (logWarning) {
            Debug::LogWarning(fmt::format("{} already has {} param", ToString(), EnumName(param)));
        }
        return;
    }
    // The low byte is the key that SerializeParams writes. Keys 0 and 255 are refused, so a
    // parameter numbered 256, whose low byte is 0, would be refused too.
    const auto key = static_cast<uint8_t>(ToUnderlying(param));
    if (key == 0 || key == 255) {
        Debug::LogError(fmt::format("Trying to add {} param to {}", EnumName(param), ToString()));
        return;
    }
    Params[param] = value;
    if (logWarning) {
        Debug::LogWarning(fmt::format("{} has no {} param (created now)", ToString(), EnumName(param)));
    }
}

void UnitModel::CreateNewParams(const std::vector<std::pair<UnitParam, float>>& params) {
    for (const auto& [param, value] : params) {
        CreateNewParam(param, value, false);
    }
}

// Parameters that already exist are reset to 0 as well, because CreateNewParam overwrites them.
void UnitModel::CreateNewParams(const std::vector<UnitParam>& params) {
    for (const UnitParam param : params) {
        CreateNewParam(param, 0.0f, false);
    }
}

void UnitModel::CheckNeededParams() {
    for (const UnitParam param : {UnitParam::BasicAbilityLevel, UnitParam::StrongAbilityLevel,
                                  UnitParam::PassiveAbilityLevel, UnitParam::UltimateAbilityLevel}) {
        const float* value = Params.Find(param);
        // A stored level of 0 counts as missing, with a small tolerance because the value is a
        // float. Any other level is left alone.
        if (value == nullptr || std::fabs(*value) < 1e-6f) {
            Params[param] = 1.0f;
        }
    }
}

void UnitModel::SetFlag(UnitFlag flag) {
    // HasFlag asks for every bit of the mask, so a mask with only some bits set goes on and is
    // announced whole. UnitFlag::None returns here, since an empty mask always counts as set.
    if (HasFlag(flag)) {
        return;
    }
    if (flag == UnitFlag::TryingRestoreNeed || flag == UnitFlag::RestoringNeed) {
        Debug::Log(fmt::format("Set {} for {}", EnumName(flag), ToString()));
    }
    // The bits are written before anyone is told, so handlers read the new state. Event
    // subscribers run first, then the virtual hook.
    Flags = static_cast<UnitFlag>(ToUnderlying(Flags) | ToUnderlying(flag));
    FlagChanged(flag, true);
    OnFlagChanged(flag, true);
}

void UnitModel::ClearFlag(UnitFlag flag) {
    // A mask of two bits with only one of them set is left untouched. ClearFlags avoids this by
    // clearing flag by flag.
    if (!HasFlag(flag)) {
        return;
    }
    if (flag == UnitFlag::TryingRestoreNeed || flag == UnitFlag::RestoringNeed) {
        Debug::Log(fmt::format("Set {} for {}", EnumName(flag), ToString()));  // the same text both ways
    }
    Flags = static_cast<UnitFlag>(ToUnderlying(Flags) & ~ToUnderlying(flag));
    FlagChanged(flag, false);
    OnFlagChanged(flag, false);
}

const std::vector<UnitFlag>& UnitModel::AllFlags() {
    // Built on the first call and shared by all units afterwards.
    static const std::vector<UnitFlag> flags = [] {
        std::vector<UnitFlag> values;
        for (const auto& entry : EnumEntries<UnitFlag>()) {
            // None has to stay out: it matches every mask and always counts as set, so ClearFlags
            // would announce a change of None each time.
            if (entry.value != UnitFlag::None) {
                values.push_back(entry.value);
            }
        }
        std::sort(values.begin(), values.end(),
                  [](UnitFlag a, UnitFlag b) { return ToUnderlying(a) < ToUnderlying(b); });
        // Drops enum names that share a value. std::unique removes only neighbouring duplicates,
        // so the sort must come first.
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }();
    return flags;
}

void UnitModel::ClearFlags(UnitFlag mask) {
    for (const UnitFlag flag : AllFlags()) {
        const auto bit = ToUnderlying(flag);
        // An entry made of several bits matches only when the mask holds all of them. If the enum
        // had values 1, 2 and 3, a mask of 3 would clear 1 and 2 first, and ClearFlag would then
        // find 3 no longer set and stay silent.
        if ((ToUnderlying(mask) & bit) == bit) {
            ClearFlag(flag);
        }
    }
}

void UnitModel::SetId(uint8_t id, bool updateEquip) {
    Id = id;
    // The hook runs even when the id is the same as before; updateEquip is only passed on to it.
    OnIdChanged(updateEquip);
}

void UnitModel::SetPrototypeName(std::string_view name) {
    _prototypeName = TextCase::ToLower(name);
    _prototype = UnitPrototype::Get(_prototypeName);
    // Runs for an unknown name too, so that nothing of the previous prototype stays behind. The
    // name itself is kept even when no prototype has it.
    RefreshPrototypeData();
}

// The rarity factors are kept as a pointer into the balance rows, so those rows must stay in place
// until the prototype is set again. The first row of the matching rarity is taken.
void UnitModel::RefreshPrototypeData() {
    _abilities.clear();
    _raritySpecsModifiers = nullptr;
    if (_prototype == nullptr) {
        return;
    }
    if (const BattleBalance* battle = GameBalance::Battle()) {
        for (const AbilityType type : _prototype->Abilities) {
            // A type without a row stays in the list as none, so the list keeps the prototype's order.
            _abilities.push_back(battle->GetAbilityData(type));
        }
    }
    if (const UnitsBalance* units = GameBalance::Units()) {
        for (const RaritySpecsModifier& row : units->RarityStats) {
            if (row.Rarity == _prototype->Rarity) {
                _raritySpecsModifiers = &row.Modifiers;
                break;
            }
        }
    }
}

void UnitModel::CopyInfoFrom(const UnitModel& unit) {
    UnitType = unit.UnitType;
    UnitClass = unit.UnitClass;
    // This merges: parameters that only this unit has keep their values, and new ones are appended
    // in the other unit's order.
    for (const auto& [param, value] : unit.Params.Entries()) {
        Params[param] = value;
    }
    SetPrototypeName(unit.PrototypeName());
    // Both units now hold the same bonuses object. UpdateSpecsModifiers installs a new one, so a
    // later rebuild on either unit ends the sharing.
    EquipSpecsModifiers = unit.EquipSpecsModifiers;
}

const AbilityData* UnitModel::GetAbility(AbilityGroup group) const {
    for (const AbilityData* ability : _abilities) {
        // The list may hold null entries for types without a balance row, hence the test before
        // each access.
        if (ability != nullptr && ability->Group == group) {
            return ability;
        }
    }
    return nullptr;
}

const AbilityData* UnitModel::GetAbility(::vh::AbilityType type) const {
    for (const AbilityData* ability : _abilities) {
        if (ability != nullptr && ability->AbilityType == type) {
            return ability;
        }
    }
    return nullptr;
}

std::vector<SkillType> UnitModel::GetPossibleSkills() const {
    std::vector<SkillType> skills;
    if (const BattleBalance* battle = GameBalance::Battle()) {
        for (const SkillConfig& row : battle->SkillConfigs) {
            if (row.Unit == UnitType && row.MinLevel <= Level()) {
                skills.push_back(row.Type);
            }
        }
    }
    return skills;
}

float UnitModel::GetSpec(UnitParam param) const {
    const BattleBalance* battle = GameBalance::Battle();
    // The same parameter picks both the row, by its value, and the spec read from that row. A
    // missing parameter reads as 0 and so picks row 0; an index outside the table throws.
    const int index = GetParamInt(param);
    if (battle == nullptr || index < 0 || index >= static_cast<int>(battle->Specs.size())) {
        throw std::out_of_range(fmt::format("no specs row {} for {}", index, ToString()));
    }
    return battle->Specs[static_cast<std::size_t>(index)].GetSpec(param);
}

namespace {
const EquipSetConfig* FindSet(const ItemsBalance* items, int32_t id) {
    if (items == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::find(items->Sets, id, &EquipSetConfig::Id);
    return found != items->Sets.end() ? &*found : nullptr;
}
}  // namespace

void UnitModel::UpdateSpecsModifiers(const std::vector<const ItemData*>* currentEquip) {
    auto modifiers = std::make_shared<BattleSpecsModifiers>();
    // The new object is installed before it is filled, so each early return below leaves only what
    // was added so far and no stale bonuses. A prototype without rank sets gets no bonuses from
    // worn items either.
    EquipSpecsModifiers = modifiers;
    if (_prototype == nullptr || _prototype->RankSets.empty()) {
        return;
    }
    const ItemsBalance* items = GameBalance::Items();
    const int rank = GetParamInt(UnitParam::RankIndex);
    // The set at the current rank counts only once the top rank is completed. With RankIndex 2,
    // the sets at positions 0 and 1 are added; with MaxRankReached also set, position 2 is added
    // too. A RankIndex of -1 adds none.
    const int last = HasFlag(UnitFlag::MaxRankReached) ? rank : rank - 1;
    const int count = static_cast<int>(_prototype->RankSets.size());
    for (int position = 0; position <= last && position < count; ++position) {
        if (const EquipSetConfig* set = FindSet(items, _prototype->RankSets[static_cast<std::size_t>(position)])) {
            modifiers->Add(set->Modifiers);
        }
    }
    if (currentEquip == nullptr || items == nullptr) {
        return;
    }
    for (const ItemData* item : *currentEquip) {
        // Entries of the list must not be null, as each one is dereferenced.
        const EquipItemConfig* config = items->GetEquipConfig(item->Id);
        if (config == nullptr) {
            break;
        }
        modifiers->Add(config->Modifiers);
    }
}

void UnitModel::SetMaxPossibleRank() {
    if (_prototype == nullptr) {
        Debug::LogError("Cant set max possible rank for null prototype");
        return;
    }
    const int last = static_cast<int>(_prototype->RankSets.size()) - 1;
    if (last < 0) {
        SetFlag(UnitFlag::MaxRankReached);
        Params[UnitParam::RankIndex] = -1.0f;
    } else {
        const ItemsBalance* items = GameBalance::Items();
        int position = last;
        // Searches from the top set down, so the highest set the level allows wins. Positions
        // whose set is not in the items balance are passed over.
        for (; position >= 0; --position) {
            const EquipSetConfig* set = FindSet(items, _prototype->RankSets[static_cast<std::size_t>(position)]);
            if (set != nullptr && set->MinLevel <= static_cast<float>(Level())) {
                break;
            }
        }
        if (position == last) {
            SetFlag(UnitFlag::MaxRankReached);
            Params[UnitParam::RankIndex] = static_cast<float>(last);
        } else {
            // The rank is the one after the best allowed set. With minimum levels 1, 5 and 10, a
            // level 6 unit stops at position 1 and gets RankIndex 2; at level 10 it stops at
            // position 2, the last, and takes the branch above with the flag set.
            Params[UnitParam::RankIndex] = static_cast<float>(position + 1);  // 0 when no set qualifies
        }
    }
    // Has to follow the flag and rank changes, which it reads. Passing null leaves the bonuses of
    // worn items out.
    UpdateSpecsModifiers(nullptr);
}

void UnitModel::SetMaxPossibleAbilitiesLevels() {
    const BattleBalance* battle = GameBalance::Battle();
    if (_prototype == nullptr || battle == nullptr) {
        return;
    }
    for (const AbilityType type : _prototype->Abilities) {
        const AbilityData* row = battle->GetAbilityData(type);
        if (row != nullptr && Stars() >= row->Stars) {
            // Uses the unit's level as it stands, so FighterSkill must be set before this call.
            Params[EnumTools::ToUnitParam(row->Group)] = static_cast<float>(Level());
        }
    }
}

UnitModel& UnitModel::CopyInfoFrom(const UnitPrototype& prototype) {
    SetPrototypeName(prototype.Name);
    UnitType = prototype.Type;
    // Gender, tag and custom info are taken only when the prototype names them; otherwise the
    // unit's own values survive. UnitClass is not touched.
    if (prototype.Gender != ::vh::UnitGender::None) {
        UnitGender = prototype.Gender;
    }
    if (prototype.Tag != UnitTag::None) {
        Tag = prototype.Tag;
    }
    if (!prototype.CustomInfo.empty()) {
        CustomInfo = prototype.CustomInfo;
    }
    Params[UnitParam::Role] = static_cast<float>(ToUnderlying(prototype.Role()));
    Params[UnitParam::StarsLevel] = static_cast<float>(prototype.Stars);
    Params[UnitParam::FighterSkill] = static_cast<float>(prototype.FighterLvl);
    Params[UnitParam::CollectorSkill] = static_cast<float>(prototype.CollectorLvl);
    Params[UnitParam::CookSkill] = static_cast<float>(prototype.CookLvl);
    Params[UnitParam::CrafterSkill] = static_cast<float>(prototype.CrafterLvl);
    Params[UnitParam::PointsCollectorSkill] = static_cast<float>(prototype.PointCollectorLvl);
    return *this;
}

Bytes UnitModel::SerializeParams() const {
    Bytes block;
    std::vector<uint8_t> keys;
    for (const auto& [param, value] : Params.Entries()) {
        const auto key = static_cast<uint8_t>(ToUnderlying(param));
        // The first parameter on a key wins. Parameters numbered 3 and 259 would both give key 3,
        // and writing both would make the block unreadable, since a repeated key fails the read.
        if (std::ranges::find(keys, key) != keys.end()) {
            Debug::LogWarning(fmt::format("Existing params key {} ({})", EnumName(param), key));
            continue;
        }
        keys.push_back(key);
        block.push_back(key);
        GameSerializer::Append(block, value);
    }
    return block;
}

void UnitModel::DeserializeParams(ByteView bytes) {
    // Checked as a whole first (a repeated key fails the read); then kept in the record's order, which is the order
    // they were added in, so that a loaded unit writes its parameters back as it read them.
    const std::map<uint8_t, float> entries = GameSerializer::DeserializeToDict(bytes);
    // Cleared only after the parse, so a parse that throws leaves the old parameters in place.
    Params.Clear();
    // Each entry is one key byte and a four-byte float, so 3 entries need exactly 15 bytes. The
    // check also keeps the loop below from reading a partial entry.
    if (entries.size() * 5 != bytes.size()) {
        return;
    }
    for (std::size_t at = 0; at < bytes.size(); at += 5) {
        const uint8_t key = bytes[at];
        Params[static_cast<UnitParam>(static_cast<int32_t>(key))] = entries.at(key);
    }
}

}  // namespace vh
