/*
 * Turns a skin name into a texture read from a PNG in the current folder, and remembers the answer
 * in a map shared by all callers. Requests by unit or by prototype first work out a skin name,
 * then go through the same load. Changing the folder empties the map, because its keys are bare
 * names that don't tell which folder a picture came from.
 */
#include "presentation/avatars/avatars_container.h"

#include <filesystem>
#include <map>

#include "balance/battle/campaign_rows.h"
#include "base/static_reset.h"
#include "characters/visual/unit_visualization_component.h"
#include "base/logging/log.h"
#include "engine/render/image_file.h"

namespace vh::presentation {
namespace {

std::string& FolderPath() {
    static std::string folder = std::string(AvatarsContainer::RESOURCES_FOLDER_PATH);
    return folder;
}

std::map<std::string, TextureHandle, std::less<>>& Loaded() {
    static std::map<std::string, TextureHandle, std::less<>> loaded;
    return loaded;
}

// The loaded pictures are textures of one run's renderer: a new run loads its own, from the default folder until
// it names one.
[[maybe_unused]] const bool kResetRegistered =
    StaticReset::Register([] { AvatarsContainer::SetFolder(std::string(AvatarsContainer::RESOURCES_FOLDER_PATH)); });

}  // namespace

void AvatarsContainer::SetFolder(std::string folder) {
    FolderPath() = std::move(folder);
    Clear();
}

const std::string& AvatarsContainer::Folder() {
    return FolderPath();
}

void AvatarsContainer::Clear() {
    Loaded().clear();
}

TextureHandle AvatarsContainer::Load(std::string_view name) {
    if (const auto found = Loaded().find(name); found != Loaded().end()) {
        return found->second;
    }
    const std::filesystem::path path = std::filesystem::path(FolderPath()) / (std::string(name) + ".png");
    TextureHandle texture;
    std::error_code error;
    // The error_code overload reports a bad path as false instead of throwing, so it ends as an
    // empty handle.
    if (std::filesystem::is_regular_file(path, error)) {
        if (auto image = LoadImageFile(path.string())) {
            texture = std::make_shared<Texture>(std::string(name), image->width, image->height, std::move(image->rgba));
        }
    }
    // Misses are stored too: a file added later under this name stays unseen until Clear runs.
    Loaded().emplace(std::string(name), texture);
    return texture;
}

TextureHandle AvatarsContainer::Get(const AvatarUnit& unit, bool mask) {
    using characters::UnitVisualizationComponent;
    // A hash of -1 means the unit has no skin of its own, so one is drawn from its gender and
    // type.
    const int32_t hash =
        unit.SkinHash == -1 ? UnitVisualizationComponent::GetSkinHash(unit.Gender, unit.Type) : unit.SkinHash;
    const auto skin = UnitVisualizationComponent::GetSkinFromBalance(hash);
    if (!skin) {
        return nullptr;  // no look to show: the card goes without a portrait
    }
    if (mask) {
        if (TextureHandle masked = Load(skin->Name + "_mask")) {
            return masked;
        }
    }
    return Load(skin->Name);
}

TextureHandle AvatarsContainer::Get(const IUnitPrototype& prototype, bool) {
    TextureHandle texture = Load(prototype.SkinName());
    if (!texture) {
        Log::Error("Avatar for \"{}\" don't found!", prototype.ToString());
    }
    return texture;
}

}  // namespace vh::presentation
