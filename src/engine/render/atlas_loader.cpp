#include "engine/render/atlas_loader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/logging/log.h"
#include "engine/render/image_file.h"
#include "engine/render/sprite_library.h"

namespace vh {
namespace {

// The grey and silhouette variants are made from the page's picture as it is read, so only the picture ships.
// Grey is the colour's luminance (a locked card); the silhouette is white with the picture's alpha, tinted at draw
// time into shadows and unknown shapes.
void MakeVariant(std::vector<uint8_t>& rgba, SpriteVariant variant) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint8_t* p = &rgba[i];
        if (variant == SpriteVariant::Grey) {
            const auto l = static_cast<uint8_t>((p[0] * 54u + p[1] * 183u + p[2] * 19u + 128u) >> 8);
            p[0] = p[1] = p[2] = l;
        } else if (variant == SpriteVariant::Silhouette) {
            p[0] = p[1] = p[2] = p[3] == 0 ? 0 : 255;
        }
    }
}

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

    // The pictures are read when a sprite of the page is first drawn or tested, not now: most pages wait
    // for a screen that opens later, and the grey and silhouette variants for a locked card or a shadow.
    struct SheetTextures {
        glm::vec2 size{0.0f};  // in 1x pixels
        std::array<TextureHandle, 3> textures;
    };
    std::vector<SheetTextures> sheets;
    try {
        for (const auto& entry : manifest.at("sheets")) {
            SheetTextures sheet;
            const auto stem = entry.at("file").get<std::string>();
            sheet.size = {entry.at("width").get<float>(), entry.at("height").get<float>()};
            if (sheet.size.x <= 0.0f || sheet.size.y <= 0.0f) {
                Log::Error("{}: the sheet {} has no size", manifestPath.string(), stem);
                return 0;
            }
            const std::string file = fmt::format("{}@{}x.png", stem, density);
            const std::string path = (std::filesystem::path(directory) / file).string();
            std::error_code missing;
            if (!std::filesystem::exists(path, missing)) {
                Log::Error("{}: the page's picture {} is missing", manifestPath.string(), file);
                return 0;  // without its picture the page has nothing to show
            }
            const int width = static_cast<int>(sheet.size.x) * density;
            const int height = static_cast<int>(sheet.size.y) * density;
            for (const auto variant : {SpriteVariant::Normal, SpriteVariant::Grey, SpriteVariant::Silhouette}) {
                const std::string name =
                    variant == SpriteVariant::Normal ? file
                                                     : fmt::format("{}#{}", file, static_cast<int>(variant));
                sheet.textures[static_cast<std::size_t>(variant)] = Texture::Deferred(
                    name, width, height, [path, variant]() -> std::optional<std::vector<uint8_t>> {
                        auto image = LoadImageFile(path);
                        if (!image) {
                            return std::nullopt;
                        }
                        MakeVariant(image->rgba, variant);
                        return std::move(image->rgba);
                    });
            }
            sheets.push_back(std::move(sheet));
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("{}: damaged atlas manifest: {}", manifestPath.string(), error.what());
        return 0;
    }
    if (sheets.empty()) {
        Log::Error("{}: the page has no sheets", manifestPath.string());
        return 0;
    }
    library.RemovePage(page);
    int added = 0;
    try {
        for (const auto& entry : manifest.at("sprites")) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = entry.at("name").get<std::string>();
            const auto sheetIndex = entry.value("sheet", std::size_t{0});
            if (sheetIndex >= sheets.size()) {
                Log::Error("{}: sprite '{}' is on sheet {}, which the page lacks", manifestPath.string(), sprite->name,
                           sheetIndex);
                continue;
            }
            const SheetTextures& sheet = sheets[sheetIndex];
            sprite->page = page;
            sprite->textures = sheet.textures;
            sprite->size = {entry.at("w").get<float>(), entry.at("h").get<float>()};
            // A trimmed sprite keeps its size and pivot; only the part that holds pixels is on the sheet.
            const auto trim = entry.value("trim", std::array<float, 4>{0, 0, 0, 0});
            const glm::vec2 box{std::ceil(sprite->size.x), std::ceil(sprite->size.y)};
            // Trims count whole pixels of the sprite's box, measured from its top left as it was drawn.
            const glm::vec2 kept{std::min(sprite->size.x - trim[0], box.x - trim[0] - trim[2]),
                                 std::min(sprite->size.y - trim[3], box.y - trim[1] - trim[3])};
            if (entry.contains("trim") && kept.x > 0.0f && kept.y > 0.0f) {
                sprite->content = {trim[0] / sprite->size.x, (sprite->size.y - trim[3] - kept.y) / sprite->size.y,
                                   kept.x / sprite->size.x, kept.y / sprite->size.y};
            }
            const float x = entry.at("x").get<float>();
            const float y = entry.at("y").get<float>();
            sprite->uv = {x / sheet.size.x, y / sheet.size.y, kept.x / sheet.size.x, kept.y / sheet.size.y};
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
