#include "school_model/units/unit_model.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "balance/units/unit_prototype.h"
#include "core/logging/debug.h"
#include "core/serialization/game_serializer.h"
#include "core/tools/text_case.h"
#include "core/tools/vector_int.h"

namespace vh {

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
    _entries.emplace_back(param, 0.0f);
    return _entries.back().second;
}

UnitModel::UnitModel(::vh::UnitType unitType, ::vh::UnitClass unitClass) : UnitType(unitType), UnitClass(unitClass) {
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
    // TODO(UnitSpecs): health starts at the battle balance's health value of the unit.
    Params[UnitParam::Health];
    CheckNeededParams();
}

bool UnitModel::IsMelee() const { return _prototype != nullptr && _prototype->IsMelee; }

std::string UnitModel::Name() const { return _prototype != nullptr ? _prototype->Nickname : std::string{}; }

std::string UnitModel::ToString() const { return fmt::format("Unit \"{}\"", _prototypeName); }

RarityType UnitModel::Rarity() const { return _prototype != nullptr ? _prototype->Rarity : RarityType::Common; }

int32_t UnitModel::GetParamInt(UnitParam param) const {
    const float* value = Params.Find(param);
    // nearbyint rounds in the default mode, to nearest with halves to even. A saved value no int holds (a damaged
    // save) must not be cast as it stands.
    return value != nullptr ? detail::TruncateToInt(std::nearbyint(*value)) : 0;
}

void UnitModel::CreateNewParam(UnitParam param, float value, bool logWarning) {
    if (float* existing = Params.Find(param)) {
        *existing = value;
        if (logWarning) {
            Debug::LogWarning(fmt::format("{} already has {} param", ToString(), EnumName(param)));
        }
        return;
    }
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

void UnitModel::CreateNewParams(const std::vector<UnitParam>& params) {
    for (const UnitParam param : params) {
        CreateNewParam(param, 0.0f, false);
    }
}

void UnitModel::CheckNeededParams() {
    for (const UnitParam param : {UnitParam::BasicAbilityLevel, UnitParam::StrongAbilityLevel,
                                  UnitParam::PassiveAbilityLevel, UnitParam::UltimateAbilityLevel}) {
        const float* value = Params.Find(param);
        if (value == nullptr || std::fabs(*value) < 1e-6f) {
            Params[param] = 1.0f;
        }
    }
}

void UnitModel::SetFlag(UnitFlag flag) {
    if (HasFlag(flag)) {
        return;
    }
    if (flag == UnitFlag::TryingRestoreNeed || flag == UnitFlag::RestoringNeed) {
        Debug::Log(fmt::format("Set {} for {}", EnumName(flag), ToString()));
    }
    Flags = static_cast<UnitFlag>(ToUnderlying(Flags) | ToUnderlying(flag));
    FlagChanged(flag, true);
    OnFlagChanged(flag, true);
}

void UnitModel::ClearFlag(UnitFlag flag) {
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

void UnitModel::ClearFlags(UnitFlag mask) {
    for (const auto& entry : EnumEntries<UnitFlag>()) {
        const auto bit = ToUnderlying(entry.value);
        if (bit != 0 && (ToUnderlying(mask) & bit) == bit) {
            ClearFlag(entry.value);
        }
    }
}

void UnitModel::SetId(uint8_t id, bool updateEquip) {
    Id = id;
    OnIdChanged(updateEquip);
}

void UnitModel::SetPrototypeName(std::string_view name) {
    _prototypeName = TextCase::ToLower(name);
    _prototype = UnitPrototype::Get(_prototypeName);
    // TODO(UnitSpecs): the prototype's abilities and its rarity's spec modifiers follow the link.
}

UnitModel& UnitModel::CopyInfoFrom(const UnitPrototype& prototype) {
    SetPrototypeName(prototype.Name);
    UnitType = prototype.Type;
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
    Params.Clear();
    if (entries.size() * 5 != bytes.size()) {
        return;
    }
    for (std::size_t at = 0; at < bytes.size(); at += 5) {
        const uint8_t key = bytes[at];
        Params[static_cast<UnitParam>(static_cast<int32_t>(key))] = entries.at(key);
    }
}

}  // namespace vh
