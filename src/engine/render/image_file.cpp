/*
 * Moves pictures between image files and tightly packed RGBA8 memory through SDL surfaces. Both
 * directions use the same pixel format, which on a little-endian machine lays the bytes out as R,
 * G, B, A.
 */
#include "engine/render/image_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "base/logging/log.h"

namespace vh {

std::optional<Image> LoadImageFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("{}: cannot read the image: {}", path, IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // The loaded surface is finished with whether or not the conversion worked, so freeing it
    // before the check covers both paths.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("{}: cannot convert the image: {}", path, SDL_GetError());
        return std::nullopt;
    }
    Image image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<std::size_t>(rgba->w * rgba->h * 4))};
    SDL_LockSurface(rgba);
    // Rows are copied one by one because a surface's pitch may exceed its width in bytes: at 3
    // pixels wide a row holds 12 bytes, and with a pitch of 16 the last 4 are skipped.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.rgba[static_cast<std::size_t>(y * rgba->w * 4)],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w * 4));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool WritePng(const std::string& path, const Image& image) {
    // SDL is given a bare pointer and reads height rows of width * 4 bytes, so the buffer must
    // match: 2x2 needs exactly 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width * image.height * 4)) {
        Log::Error("{}: no picture to write ({}x{})", path, image.width, image.height);
        return false;
    }
    // The surface only borrows the pixels for the write.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Log::Error("{}: {}", path, SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Log::Error("{}: cannot write the PNG: {}", path, IMG_GetError());
    }
    return ok;
}

}  // namespace vh
