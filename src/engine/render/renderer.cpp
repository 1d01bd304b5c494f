#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    // The order of SortKey::Before packed into two words compared as plain integers, since a school's thousands
    // of drawables are sorted every frame: the layers and the order in layer biased to unsigned, the view depth's
    // bits turned so that far comes first, and the tree order, unique, last.
    struct Entry {
        uint64_t high;
        uint64_t low;
        const Drawable* drawable;
    };
    const auto biased = [](int value) { return static_cast<uint64_t>(static_cast<uint32_t>(value) ^ 0x80000000u); };
    const auto farFirst = [](float depth) {
        uint32_t bits = 0;
        const float same = depth == 0.0f ? 0.0f : depth;  // -0 and +0 are one depth
        std::memcpy(&bits, &same, sizeof bits);
        const uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : bits ^ 0x80000000u;
        return static_cast<uint64_t>(~ascending);
    };
    thread_local std::vector<Entry> entries;
    entries.clear();
    uint64_t treeOrder = 0;
    for (const Drawable* drawable : *world.ObjectsOfType<Drawable>()) {
        ++treeOrder;
        if (drawable->Stage() != DrawStage::World || !drawable->IsVisible() ||
            !camera.Sees(drawable->DrawNode().Layer())) {
            continue;
        }
        const float depth = view.ToView(drawable->SortPoint()).z;
        entries.push_back({biased(drawable->SortingLayer()) << 32 | biased(drawable->OrderInLayer()),
                           farFirst(depth) << 32 | (treeOrder & 0xffffffffu), drawable});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    });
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

Renderer::Pass& Renderer::NextPass(std::size_t& used) {
    if (used == _passes.size()) {
        _passes.push_back(std::make_unique<Pass>());
    }
    return *_passes[used++];
}

void Renderer::BuildPass(World& world, const Camera& camera, const TextureHandle& target, Pass& pass) {
    pass.camera = &camera;
    pass.target = target;
    pass.list.Clear();
    const glm::vec2 size = SizeOf(target);
    pass.built = _sdl && (target->IsScreen() || target->Native(_sdl));
    if (!pass.built) {
        if (target->IsTarget() && !target->IsScreen()) {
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
    const CameraView view = camera.View(size);
    pass.list.SetScreenSize(size);
    pass.list.SetCamera(&view);
    for (const Drawable* drawable : CollectFor(world, camera, size)) {
        world.Guard("drawing", [&] { drawable->Draw(pass.list); });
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
        world.Guard("drawing", [&] { drawable->Draw(pass.list); });
    }
    pass.list.SetCamera(nullptr);
}

void Renderer::SubmitPass(const Pass& pass) {
    if (!pass.built || !SetTarget(pass.target)) {
        return;
    }
    // A cover clears the whole target anyway.
    if (pass.camera->ClearsColor() && !pass.list.Cover()) {
        const Color32 c = Color32::From(pass.camera->Background());
        SDL_SetRenderDrawColor(_sdl, c.r, c.g, c.b, c.a);
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_RenderClear(_sdl);
    }
    Submit(pass.list, pass.target->Height());
}

namespace {

/// A 64-bit running hash over whole words; a frame's lists are a few hundred kilobytes at most.
class FrameHash {
public:
    void Add(uint64_t word) {
        _value ^= word + 0x9e3779b97f4a7c15ULL + (_value << 6) + (_value >> 2);
        _value *= 0xff51afd7ed558ccdULL;
    }
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word = 0;
            std::memcpy(&word, bytes + i, 8);
            Add(word);
        }
        uint64_t rest = 0;
        if (size > i) {
            std::memcpy(&rest, bytes + i, size - i);  // an empty list may have no storage at all
        }
        Add(rest ^ size);
    }
    void AddList(const DrawList& list) {
        Add(list.Cover() ? 0x100000000ULL | Pack(*list.Cover()) : 0);
        for (const DrawBatch& batch : list.Batches()) {
            Add(batch.texture ? batch.texture->Stamp() : 0);
            Add(static_cast<uint64_t>(batch.blend));
            Add((static_cast<uint64_t>(batch.firstIndex) << 32) | batch.indexCount);
            if (batch.clip) {
                AddBytes(&*batch.clip, sizeof(Rect));
            } else {
                Add(1);
            }
        }
        AddBytes(list.Vertices().data(), list.Vertices().size() * sizeof(Vertex));
        AddBytes(list.Indices().data(), list.Indices().size() * sizeof(uint32_t));
    }
    [[nodiscard]] uint64_t Value() const { return _value; }

private:
    static uint64_t Pack(Color32 c) {
        return static_cast<uint64_t>(c.r) | static_cast<uint64_t>(c.g) << 8 | static_cast<uint64_t>(c.b) << 16 |
               static_cast<uint64_t>(c.a) << 24;
    }
    uint64_t _value = 0xcbf29ce484222325ULL;
};

}  // namespace

uint64_t Renderer::Signature(std::size_t passes, const TextureHandle& frame, bool blackClear) const {
    FrameHash hash;
    hash.Add((static_cast<uint64_t>(frame->Width()) << 32) | static_cast<uint32_t>(frame->Height()));
    hash.Add(frame->Stamp());
    hash.Add(blackClear ? 1 : 0);
    for (std::size_t i = 0; i < passes; ++i) {
        const Pass& pass = *_passes[i];
        hash.Add(pass.target->Stamp());
        hash.Add(pass.built ? 1 : 0);
        const Color32 background = Color32::From(pass.camera->Background());
        hash.Add(pass.camera->ClearsColor() ? 0x100000000ULL | (static_cast<uint64_t>(background.r) |
                                                                 static_cast<uint64_t>(background.g) << 8 |
                                                                 static_cast<uint64_t>(background.b) << 16 |
                                                                 static_cast<uint64_t>(background.a) << 24)
                                            : 0);
        hash.AddList(pass.list);
    }
    hash.AddList(_overlays);
    return hash.Value();
}

bool Renderer::DrawFrame(World& world, const TextureHandle& frame, FrameSkips skips) {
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
    if (skips.blank && first == cameras.end() && _overlays.DrawCalls() == 0 && !_overlays.Cover()) {
        return false;
    }
    // Every pass is built before anything is sent, so that a frame that would draw what is already there can be
    // left out whole. Live pictures go first: a screen drawn below shows what these cameras see this very frame.
    std::size_t used = 0;
    for (Camera* camera : cameras) {
        if (camera->TargetTexture() && camera->RendersEachFrame()) {
            BuildPass(world, *camera, camera->TargetTexture(), NextPass(used));
        }
    }
    const std::size_t live = used;
    // An overlay that covers the whole screen in one opaque colour (a full-screen window's back) hides every
    // camera that draws into the frame, so none of them is even built.
    const bool overlaysCover = _overlays.Cover().has_value();
    for (Camera* camera : cameras) {
        if (!camera->TargetTexture() && !overlaysCover) {
            BuildPass(world, *camera, frame, NextPass(used));
        }
    }
    // A clear replaces every pixel of the frame, so nothing drawn into it before the last pass that clears shows:
    // those passes are left out (an empty camera beneath the scene's would clear the whole frame for nothing), and
    // a black clear is needed only when no pass clears at all.
    std::size_t firstShown = live;
    for (std::size_t i = live; i < used; ++i) {
        if (_passes[i]->built && (_passes[i]->camera->ClearsColor() || _passes[i]->list.Cover())) {
            firstShown = i;
        }
    }
    const bool blackClear =
        !overlaysCover && firstShown == live && (first == cameras.end() || !(*first)->ClearsColor());
    if (skips.unchanged) {
        const uint64_t signature = Signature(used, frame, blackClear);
        if (_lastFrame == signature) {
            for (std::size_t i = 0; i < used; ++i) {
                _passes[i]->target.reset();
            }
            return false;
        }
        _lastFrame = signature;
    }
    _drawCalls = 0;
    for (std::size_t i = 0; i < live; ++i) {
        SubmitPass(*_passes[i]);
    }
    if (blackClear && SetTarget(frame)) {
        SDL_RenderSetClipRect(_sdl, nullptr);
        SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
        SDL_RenderClear(_sdl);  // what no camera covers stays black
    }
    for (std::size_t i = firstShown; i < used; ++i) {
        SubmitPass(*_passes[i]);
    }
    if (!overlays.empty() && SetTarget(frame)) {
        Submit(_overlays, frame->Height());
    }
    for (std::size_t i = 0; i < used; ++i) {
        _passes[i]->target.reset();
    }
    return true;
}

void Renderer::RenderCamera(World& world, const Camera& camera, const TextureHandle& target) {
    if (!target) {
        return;
    }
    SDL_Texture* previous = _sdl ? SDL_GetRenderTarget(_sdl) : nullptr;
    if (!_single) {
        _single = std::make_unique<Pass>();
    }
    // Its own pass: a render asked for while a frame's passes are being built leaves them alone.
    std::unique_ptr<Pass> pass = std::move(_single);
    BuildPass(world, camera, target, *pass);
    SubmitPass(*pass);
    target->Touch();
    pass->target.reset();  // the pass keeps its memory, not the picture: a snapshot's target is its caller's to free
    _single = std::move(pass);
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
        const TextureHandle& source = batch.texture ? batch.texture : _white;
        SDL_Texture* texture = source->Native(_sdl);
        // An opaque piece drawn "over" replaces what is under it exactly, so it is drawn without blending, which
        // a software rasteriser does at a fraction of the cost.
        SDL_BlendMode mode = ToSdl(batch.blend);
        if (texture && (batch.blend == BlendMode::Opaque || (batch.blend == BlendMode::Alpha && source->IsOpaque())) &&
            std::all_of(vertices.begin() + *low, vertices.begin() + *high + 1,
                        [](const Vertex& v) { return v.color.a == 255; })) {
            mode = SDL_BLENDMODE_NONE;
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
        }
        SDL_SetRenderDrawBlendMode(_sdl, mode);
        if (SDL_RenderGeometry(_sdl, texture, converted.data() + *low, static_cast<int>(*high - *low + 1),
                               local.data() + batch.firstIndex, static_cast<int>(batch.indexCount)) != 0) {
            Log::ErrorOnce(fmt::format("drawing failed: {}", SDL_GetError()));
        }
        ++_drawCalls;
    }
    SDL_RenderSetClipRect(_sdl, nullptr);
}

}  // namespace vh
