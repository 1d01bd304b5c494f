#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/texture.h"

namespace {

std::vector<uint8_t> Filled(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width * height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    return pixels;
}

// SDL's software renderer draws into a plain surface, so the GPU copy can be read back without a window.
TEST(Texture, ChangedRowsReachTheGpuCopyWithoutANewUpload) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        vh::Texture texture("page", 4, 4, Filled(4, 4, 0, 0, 0));
        SDL_Texture* first = texture.Native(renderer);
        ASSERT_NE(first, nullptr);
        std::vector<uint8_t>& pixels = texture.EditPixels();
        for (int x = 0; x < 4; ++x) {
            pixels[static_cast<std::size_t>(2 * 4 + x) * 4] = 255;  // row 2 turns red
        }
        texture.MarkRowsChanged(2, 3);
        SDL_Texture* again = texture.Native(renderer);
        EXPECT_EQ(again, first);  // the same GPU copy, brought up to date
        SDL_SetTextureBlendMode(again, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, again, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        for (int y = 0; y < 4; ++y) {
            const auto* row =
                static_cast<const uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            EXPECT_EQ(row[0], y == 2 ? 255 : 0) << "row " << y;
            EXPECT_EQ(row[1], 0) << "row " << y;
        }
        texture.ReleaseNative();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

TEST(Texture, APrefetchedPageReadsOnceAndGivesItsPixels) {
    std::atomic<int> reads = 0;
    auto texture = vh::Texture::Deferred("deferred", 2, 2, [&reads]() -> std::optional<std::vector<uint8_t>> {
        ++reads;
        return Filled(2, 2, 10, 20, 30);
    });
    EXPECT_EQ(reads, 0);  // nothing is read until asked
    texture->Prefetch();
    texture->Prefetch();  // a second call joins the first read
    EXPECT_EQ(texture->Pixels(), Filled(2, 2, 10, 20, 30));
    EXPECT_FLOAT_EQ(texture->AlphaAt(1, 1), 1.0f);
    EXPECT_EQ(reads, 1);

    // A read that fails leaves a blank page of the right size rather than none.
    auto failing = vh::Texture::Deferred("failing", 2, 2, []() -> std::optional<std::vector<uint8_t>> { return {}; });
    failing->Prefetch();
    EXPECT_EQ(failing->Pixels(), std::vector<uint8_t>(16, 0));
}

}  // namespace
