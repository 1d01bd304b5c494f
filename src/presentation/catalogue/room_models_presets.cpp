#include "presentation/catalogue/room_models_presets.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/logging/debug.h"
#include "base/reflection.h"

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
        if (!clone) {
            _nodesContainers.push_back(copy);
        }
        return copy;
    }
    auto created = std::make_shared<NodesContainerModel>(size, layoutLevel);
    _nodesContainers.push_back(created);
    return clone ? copyOf(*created) : created;
}

std::shared_ptr<RoomModelPreset> RoomModelsPresets::GetRoomPreset(RoomType type) const {
    const auto found = std::ranges::find_if(
        _presets, [type](const std::shared_ptr<RoomModelPreset>& preset) { return preset && preset->Type() == type; });
    return found == _presets.end() ? nullptr : *found;
}

std::shared_ptr<RoomModelPreset> RoomModelsPresets::GetRoomPreset(RoomType type, bool createIfNotExists,
                                                                  bool& justCreated) {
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
