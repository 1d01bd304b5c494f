#include "engine/render/atlas_loader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_library.h"

namespace vh {
namespace {

constexpr const char* kVariantSuffixes[] = {"", "_grey", "_silhouette"};

}  // namespace

int AtlasLoader::ChooseDensity(glm::ivec2 screenSize, float dpi) {
    // The interface is drawn for a 2560-wide reference, so 1x pictures are already sharp at 1280; past about
    // 1600 px of width, or on a phone-dense screen, the 2x page keeps the outlines crisp.
    return (std::max(screenSize.x, screenSize.y) > 1600 || dpi >= 200.0f) ? 2 : 1;
}

int AtlasLoader::LoadPage(SpriteLibrary& library, const std::string& directory, const std::string& page, int density) {
    const std::filesystem::path manifestPath = std::filesystem::path(directory) / (page + ".json");
    std::ifstream in(manifestPath);
    if (!in) {
        Log::Error("{}: missing atlas manifest", manifestPath.string());
        return 0;
    }
    nlohmann::json manifest;
    try {
        manifest = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("{}: damaged atlas manifest: {}", manifestPath.string(), error.what());
        return 0;
    }
    for (const auto& error : manifest.value("errors", nlohmann::json::array())) {
        Log::Error("{}", error.get<std::string>());
    }
    const auto densities = manifest.value("densities", std::vector<int>{});
    if (densities.empty()) {
        Log::Error("{}: the page was not baked at any density", manifestPath.string());
        return 0;
    }
    if (std::find(densities.begin(), densities.end(), density) == densities.end()) {
        density = densities.front();
    }

    const float pageWidth = manifest.value("width", 0.0f);
    const float pageHeight = manifest.value("height", 0.0f);
    if (pageWidth <= 0.0f || pageHeight <= 0.0f) {
        Log::Error("{}: the page has no size", manifestPath.string());
        return 0;
    }

    // The pictures are read when a sprite of the page is first drawn or tested, not now: most pages wait
    // for a screen that opens later, and the grey and silhouette variants for a locked card or a shadow.
    std::array<TextureHandle, 3> textures;
    for (std::size_t variant = 0; variant < textures.size(); ++variant) {
        const std::string file = fmt::format("{}@{}x{}.png", page, density, kVariantSuffixes[variant]);
        const std::string path = (std::filesystem::path(directory) / file).string();
        std::error_code missing;
        if (!std::filesystem::exists(path, missing)) {
            if (variant == 0) {
                Log::Error("{}: the page's picture {} is missing", manifestPath.string(), file);
                return 0;  // without the main picture the page has nothing to show
            }
            continue;
        }
        const int width = static_cast<int>(pageWidth) * density;
        const int height = static_cast<int>(pageHeight) * density;
        textures[variant] = Texture::Deferred(file, width, height, [path]() -> std::optional<std::vector<uint8_t>> {
            auto image = LoadImageFile(path);
            if (!image) {
                return std::nullopt;
            }
            return std::move(image->rgba);
        });
    }
    library.RemovePage(page);
    int added = 0;
    try {
        for (const auto& entry : manifest.at("sprites")) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = entry.at("name").get<std::string>();
            sprite->page = page;
            sprite->textures = textures;
            const float x = entry.at("x").get<float>();
            const float y = entry.at("y").get<float>();
            sprite->size = {entry.at("w").get<float>(), entry.at("h").get<float>()};
            sprite->uv = {x / pageWidth, y / pageHeight, sprite->size.x / pageWidth, sprite->size.y / pageHeight};
            const auto pivot = entry.at("pivot").get<std::array<float, 2>>();
            sprite->pivot = {pivot[0], pivot[1]};
            const auto slice = entry.at("slice").get<std::array<float, 4>>();
            sprite->borders = {slice[0], slice[1], slice[2], slice[3]};
            sprite->density = static_cast<float>(density);
            if (auto existing = library.Find(sprite->name); existing && existing->page != page) {
                Log::Error("{}: sprite '{}' is also on page '{}'", manifestPath.string(), sprite->name, existing->page);
                continue;
            }
            library.Add(std::move(sprite));
            ++added;
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("{}: damaged atlas manifest: {}", manifestPath.string(), error.what());
    }
    return added;
}

int AtlasLoader::LoadAll(SpriteLibrary& library, const std::string& directory, int density) {
    std::vector<std::string> pages;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.path().extension() == ".json") {
            pages.push_back(entry.path().stem().string());
        }
    }
    if (error) {
        Log::Error("{}: cannot list the baked atlases: {}", directory, error.message());
        return 0;
    }
    std::sort(pages.begin(), pages.end());
    int added = 0;
    for (const auto& page : pages) {
        added += LoadPage(library, directory, page, density);
    }
    return added;
}

}  // namespace vh
