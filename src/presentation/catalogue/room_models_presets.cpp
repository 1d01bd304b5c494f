/*
 * Groups room templates and node layouts by room type, and picks the ones a room of a given size
 * and level uses. ReadTemplates fills one preset per type from the registered templates;
 * FixNullPrefabs reloads broken template lists and sorts them by level. After that sort, the first
 * template, which GetAsset falls back on, is one of the lowest level. GetNodes can add a layout to
 * its preset while answering, so asking for a layout may change the preset.
 */
#include "presentation/catalogue/room_models_presets.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "base/reflection.h"
#include "presentation/catalogue/prefabs.h"
#include "school_client/views/rooms/room_asset.h"

namespace vh {

std::shared_ptr<NodesContainerModel> RoomModelPreset::GetNodes(RoomSize size, uint8_t level, bool clone) {
    (void)level;  // every level walks the level-1 layout of its size
    constexpr uint8_t layoutLevel = 1;
    const auto ofSize = [&](std::optional<uint8_t> wantedLevel) -> std::shared_ptr<NodesContainerModel> {
        const auto found = std::ranges::find_if(_nodesContainers, [&](const auto& nodes) {
            return nodes && nodes->GetRoomSize() == size && (!wantedLevel || nodes->RoomLevel() == *wantedLevel);
        });
        return found == _nodesContainers.end() ? nullptr : *found;
    };
    const auto copyOf = [&](const NodesContainerModel& nodes) {
        auto copy = nodes.Clone();
        // The source may carry another level, so the copy is tagged anew; once stored, it is found
        // by the exact search of the next call.
        copy->SetSize(size).SetLevel(layoutLevel);
        return copy;
    };
    if (auto exact = ofSize(layoutLevel)) {
        return clone ? copyOf(*exact) : exact;
    }
    auto source = ofSize(layoutLevel - 1);
    if (source == nullptr) {
        source = ofSize(std::nullopt);
    }
    if (source != nullptr) {
        auto copy = copyOf(*source);
        // With `clone` set the derived copy goes to the caller alone, and the next call derives it
        // again.
        if (!clone) {
            _nodesContainers.push_back(copy);
        }
        return copy;
    }
    auto created = std::make_shared<NodesContainerModel>(size, layoutLevel);
    // The empty layout is stored even for a clone request, so a size without layouts gets here
    // once.
    _nodesContainers.push_back(created);
    return clone ? copyOf(*created) : created;
}

const RoomAsset* RoomModelPreset::GetAsset(RoomSize size, uint8_t level) const {
    // At level 3, stairs look for a level-3 template, while any other type looks for level 1.
    const uint8_t wanted = _type == RoomType::Stairs ? level : uint8_t{1};
    if (_assets.empty()) {
        Debug::LogError(fmt::format("There is no assets for {}, returning null", EnumName(_type)));
        return nullptr;
    }
    const auto found = std::ranges::find_if(_assets, [&](const RoomAsset* asset) {
        return asset != nullptr && asset->Size() == size && asset->Level() == wanted;
    });
    if (found != _assets.end()) {
        return *found;
    }
    Debug::LogError(
        fmt::format("There is no asset for {} of size {}, returning default", EnumName(_type), EnumName(size)));
    return _assets.front();
}

void RoomModelPreset::FixNullPrefabs() {
    // One null is enough to reload the whole list: the sort below reads the level of each entry,
    // so none may stay null.
    if (_assets.empty() || std::ranges::find(_assets, nullptr) != _assets.end()) {
        Debug::LogWarning(fmt::format("Room preset of {} is empty or has null assets", EnumName(_type)));
        _assets.clear();
        for (const RoomAsset* asset : Prefabs::LoadAllPrefabs<RoomAsset>()) {
            if (asset->Type() == _type) {
                _assets.push_back(asset);
            }
        }
    }
    // Stable, so templates of equal level keep their order and the choice of the first match does
    // not shift.
    std::ranges::stable_sort(_assets, {}, [](const RoomAsset* asset) { return asset->Level(); });
}

void RoomModelsPresets::ReadTemplates() {
    for (const RoomAsset* asset : Prefabs::LoadAllPrefabs<RoomAsset>()) {
        auto preset = GetRoomPreset(asset->Type());
        if (preset == nullptr) {
            preset = _presets.emplace_back(std::make_shared<RoomModelPreset>(asset->Type()));
        }
        preset->AddAsset(asset);
        preset->AddNodes(asset->ReadNodes());
    }
}

void RoomModelsPresets::FixNullPrefabs() {
    for (const auto& preset : _presets) {
        preset->FixNullPrefabs();
    }
}

std::shared_ptr<RoomModelPreset> RoomModelsPresets::GetRoomPreset(RoomType type) const {
    const auto found = std::ranges::find_if(
        _presets, [type](const std::shared_ptr<RoomModelPreset>& preset) { return preset && preset->Type() == type; });
    return found == _presets.end() ? nullptr : *found;
}

std::shared_ptr<RoomModelPreset> RoomModelsPresets::GetRoomPreset(RoomType type, bool createIfNotExists,
                                                                  bool& justCreated) {
    // Reset first, so that a preset found or refused never leaves the caller's old value standing.
    justCreated = false;
    if (auto preset = GetRoomPreset(type)) {
        return preset;
    }
    if (!createIfNotExists) {
        return nullptr;
    }
    Debug::Log(fmt::format("Creating new room preset for {}", EnumName(type)));
    auto preset = std::make_shared<RoomModelPreset>(type);
    _presets.push_back(preset);
    justCreated = true;
    return preset;
}

}  // namespace vh
