#include "presentation/catalogue/room_models_presets.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/reflection.h"
#include "base/logging/debug.h"

namespace vh {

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
