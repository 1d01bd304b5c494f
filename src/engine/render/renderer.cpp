#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/logging/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/world.h"

namespace vh {
namespace {

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

glm::vec2 SizeOf(const TextureHandle& texture) {
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

std::vector<Camera*> CamerasByDepth(World& world) {
    std::vector<Camera*> cameras;
    for (Camera* camera : *world.ObjectsOfType<Camera>()) {
        if (camera->ActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

}  // namespace

// What Submit converts a list into; kept, so a frame of thousands of vertices does not allocate them afresh.
struct Renderer::Scratch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer(SDL_Renderer* sdl)
    : _sdl(sdl),
      _scratch(std::make_unique<Scratch>()),
      _white(std::make_shared<Texture>("white", 1, 1, std::vector<uint8_t>{255, 255, 255, 255})) {}

Renderer::~Renderer() = default;

std::vector<const Drawable*> Renderer::CollectFor(World& world, const Camera& camera, glm::vec2 screenSize) {
    const CameraView view = camera.View(screenSize);
    struct Entry {
        SortKey key;
        const Drawable* drawable;
    };
    std::vector<Entry> entries;
    uint64_t treeOrder = 0;
    for (const Drawable* drawable : *world.ObjectsOfType<Drawable>()) {
        ++treeOrder;
        if (drawable->Stage() != DrawStage::World || !drawable->IsVisible() ||
            !camera.Sees(drawable->DrawNode().Layer())) {
            continue;
        }
        const float depth = view.ToView(drawable->SortPoint()).z;
        entries.push_back({{drawable->SortingLayer(), drawable->OrderInLayer(), depth, treeOrder}, drawable});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return SortKey::Before(a.key, b.key); });
    std::vector<const Drawable*> ordered;
    ordered.reserve(entries.size());
    for (const auto& entry : entries) {
        ordered.push_back(entry.drawable);
    }
    return ordered;
}

bool Renderer::SetTarget(const TextureHandle& target) {
    if (!_sdl) {
        return false;
    }
    SDL_Texture* native = target && !target->IsScreen() ? target->Native(_sdl) : nullptr;
    if (target && !target->IsScreen() && !native) {
        return false;
    }
    if (SDL_SetRenderTarget(_sdl, native) != 0) {
        Log::ErrorOnce(
            fmt::format("cannot draw into '{}': {}", target ? target->Name() : "the screen", SDL_GetError()));
        return false;
    }
    return true;
}

void Renderer::DrawCamera(World& world, const Camera& camera, const TextureHandle& target, bool clear) {
    const glm::vec2 size = SizeOf(target);
    const CameraView view = camera.View(size);
    const bool drawing = SetTarget(target);
    if (!drawing) {
        if (clear && target->IsTarget()) {
            // No GPU: the target is blank in the background colour, still a valid picture.
            const Color32 c = Color32::From(camera.Background());
            std::vector<uint8_t> pixels(static_cast<std::size_t>(target->Width() * target->Height()) * 4);
            for (std::size_t i = 0; i < pixels.size(); i += 4) {
                pixels[i] = c.r;
                pixels[i + 1] = c.g;
                pixels[i + 2] = c.b;
                pixels[i + 3] = c.a;
            }
            target->SetPixels(std::move(pixels));
        }
        return;
    }
    _list.Clear();
    _list.SetScreenSize(size);
    _list.SetCamera(&view);
    for (const Drawable* drawable : CollectFor(world, camera, size)) {
        world.Guard("drawing", [&] { drawable->Draw(_list); });
    }
    // Screen canvases bound to this camera go in front of its world, by their own order.
    std::vector<const Drawable*> screen;
    for (const Drawable* drawable : *world.ObjectsOfType<Drawable>()) {
        if (drawable->Stage() == DrawStage::CameraScreen && drawable->BoundCamera() == &camera &&
            drawable->IsVisible()) {
            screen.push_back(drawable);
        }
    }
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Drawable* a, const Drawable* b) { return a->ScreenOrder() < b->ScreenOrder(); });
    for (const Drawable* drawable : screen) {
        world.Guard("drawing", [&] { drawable->Draw(_list); });
    }
    // Cleared only now, once it is known whether a cover will clear the whole target anyway; building the list
    // draws nothing into this target, and a nested render puts its own target back.
    if (clear && camera.ClearsColor() && !_list.Cover()) {
        const Color32 c = Color32::From(camera.Background());
        SetTarget(target);
        SDL_SetRenderDrawColor(_sdl, c.r, c.g, c.b, c.a);
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_RenderClear(_sdl);
    }
    Submit(_list, target->Height());
    _list.SetCamera(nullptr);
}

bool Renderer::DrawFrame(World& world, const TextureHandle& frame, bool skipBlank) {
    _drawCalls = 0;
    const std::vector<Camera*> cameras = CamerasByDepth(world);
    const auto first = std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return !c->TargetTexture(); });
    std::vector<const Drawable*> overlays;
    for (const Drawable* drawable : *world.ObjectsOfType<Drawable>()) {
        if (drawable->Stage() == DrawStage::Overlay && drawable->IsVisible()) {
            overlays.push_back(drawable);
        }
    }
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Drawable* a, const Drawable* b) { return a->ScreenOrder() < b->ScreenOrder(); });
    _overlays.Clear();
    _overlays.SetScreenSize(SizeOf(frame));
    for (const Drawable* drawable : overlays) {
        world.Guard("drawing", [&] { drawable->Draw(_overlays); });
    }
    if (skipBlank && first == cameras.end() && _overlays.DrawCalls() == 0 && !_overlays.Cover()) {
        return false;
    }
    // Live pictures first: a screen drawn below shows what these cameras see this very frame.
    for (Camera* camera : cameras) {
        if (camera->TargetTexture() && camera->RendersEachFrame()) {
            DrawCamera(world, *camera, camera->TargetTexture(), true);
        }
    }
    // A clear replaces every pixel, so a first camera that clears leaves nothing of a black clear before it.
    const bool firstClears = first != cameras.end() && (*first)->ClearsColor();
    if (!firstClears && SetTarget(frame)) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);  // what no camera covers stays black
    }
    for (Camera* camera : cameras) {
        if (!camera->TargetTexture()) {
            DrawCamera(world, *camera, frame, true);
        }
    }
    if (!overlays.empty() && SetTarget(frame)) {
        Submit(_overlays, frame->Height());
    }
    return true;
}

void Renderer::RenderCamera(World& world, const Camera& camera, const TextureHandle& target) {
    if (!target) {
        return;
    }
    SDL_Texture* previous = _sdl ? SDL_GetRenderTarget(_sdl) : nullptr;
    DrawCamera(world, camera, target, true);
    if (_sdl) {
        SDL_SetRenderTarget(_sdl, previous);
    }
}

Image Renderer::ReadBack(const TextureHandle& target) {
    Image image{target->Width(), target->Height(), {}};
    if (SetTarget(target)) {
        image.rgba.resize(static_cast<std::size_t>(image.width * image.height) * 4);
        SDL_RenderSetClipRect(_sdl, nullptr);
        if (SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), image.width * 4) != 0) {
            Log::Error("cannot read back '{}': {}", target->Name(), SDL_GetError());
        }
        target->SetPixels(image.rgba);
        return image;
    }
    image.rgba = target->Pixels();
    image.rgba.resize(static_cast<std::size_t>(image.width * image.height) * 4, 0);
    return image;
}

void Renderer::Submit(const DrawList& list, int targetHeight) {
    if (!_sdl) {
        return;
    }
    if (const auto cover = list.Cover()) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_SetRenderDrawColor(_sdl, cover->r, cover->g, cover->b, 255);
        SDL_RenderClear(_sdl);
    }
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    std::vector<SDL_Vertex>& converted = _scratch->vertices;
    converted.resize(vertices.size());
    const auto height = static_cast<float>(targetHeight);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // Our screens count y up from the bottom; SDL counts down from the top.
        converted[i] = {
            {v.position.x, height - v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
    }
    std::vector<int>& local = _scratch->indices;
    local.resize(indices.size());
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.indexCount == 0) {
            continue;
        }
        // Each call gets only the vertices its batch uses: SDL checks every vertex it is handed on every call, so
        // handing each batch the whole frame's vertices made the cost grow with batches times vertices.
        const auto first = indices.begin() + batch.firstIndex;
        const auto last = first + batch.indexCount;
        const auto [low, high] = std::minmax_element(first, last);
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            local[i] = static_cast<int>(indices[i] - *low);
        }
        if (batch.clip) {
            const Rect& c = *batch.clip;
            const SDL_Rect rect{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(height - c.Top())),
                                static_cast<int>(std::ceil(c.width)), static_cast<int>(std::ceil(c.height))};
            SDL_RenderSetClipRect(_sdl, &rect);
        } else {
            SDL_RenderSetClipRect(_sdl, nullptr);
        }
        // Plain colours go through a white pixel: a software GL driver builds its vertex code once per kind of
        // draw, and a frame that draws both textured and untextured geometry pays for two.
        SDL_Texture* texture = (batch.texture ? batch.texture : _white)->Native(_sdl);
        if (texture) {
            SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
        }
        SDL_SetRenderDrawBlendMode(_sdl, ToSdl(batch.blend));
        if (SDL_RenderGeometry(_sdl, texture, converted.data() + *low, static_cast<int>(*high - *low + 1),
                               local.data() + batch.firstIndex, static_cast<int>(batch.indexCount)) != 0) {
            Log::ErrorOnce(fmt::format("drawing failed: {}", SDL_GetError()));
        }
        ++_drawCalls;
    }
    SDL_RenderSetClipRect(_sdl, nullptr);
}

}  // namespace vh
