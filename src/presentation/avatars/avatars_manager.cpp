/*
 * Wraps avatar textures in sprites, and renders scene nodes into textures that can be written out
 * as PNGs. A shot checks its settings, places the figure, renders it through the settings' camera
 * into a temporary target and copies the pixels out. The sprite cache, save folder, renderer and
 * last target are static state shared by all callers. SetRenderer has to come before a shot that
 * should show anything, and the last target is tracked so that the next shot or an explicit
 * release can free it.
 */
#include "presentation/avatars/avatars_manager.h"

#include <filesystem>
#include <stdexcept>

#include "balance/battle/campaign_rows.h"
#include "base/logging/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "presentation/avatars/snapshots_settings.h"
#include "presentation/tools/editor_asset_tools.h"

namespace vh::presentation {
namespace {

/// The avatars of prototypes by skin name. An entry may hold none: a picture found missing is not looked for again.
std::map<std::string, SpriteHandle, std::less<>>& CachedSpritesBySkinName() {
    static std::map<std::string, SpriteHandle, std::less<>> _cachedSpritesBySkinName;
    return _cachedSpritesBySkinName;
}

std::string& SavePath() {
    static std::string path = std::string(AvatarsContainer::RESOURCES_FOLDER_PATH);
    return path;
}

// Borrowed, not owned: whoever sets it must keep the renderer alive while shots are taken, or set
// it back to null.
Renderer*& ShotRenderer() {
    static Renderer* renderer = nullptr;
    return renderer;
}

// The target is held weakly, so this record never keeps a texture alive by itself.
struct Temporary {
    Ref<Camera> camera;
    std::weak_ptr<Texture> target;
};

Temporary& LastTarget() {
    static Temporary last;
    return last;
}

// The newest target made, watched apart from the release bookkeeping: it expires only once nobody holds it.
std::weak_ptr<Texture>& NewestTarget() {
    static std::weak_ptr<Texture> newest;
    return newest;
}

}  // namespace

Signal<> AvatarsManager::LoadingCompleted;

void AvatarsManager::Init() {
    LoadingCompleted();
}

SpriteHandle AvatarsManager::TextureToSprite(const TextureHandle& texture) {
    if (!texture) {
        Log::Error("Can't create texture for null sprite");
        return nullptr;
    }
    return EditorAssetTools::CreateSprite(texture);
}

SpriteHandle AvatarsManager::Get(const AvatarUnit& unit, bool mask) {
    return TextureToSprite(AvatarsContainer::Get(unit, mask));
}

SpriteHandle AvatarsManager::Get(const IUnitPrototype& prototype, bool mask) {
    const std::string skin = prototype.SkinName();
    // A hit returns before the container is asked, so a missing picture logs its errors only on
    // the first request. This cache is separate from the container's: after a folder change,
    // sprites made earlier are still returned until ClearCache runs.
    if (const auto found = CachedSpritesBySkinName().find(skin); found != CachedSpritesBySkinName().end()) {
        return found->second;
    }
    SpriteHandle sprite = TextureToSprite(AvatarsContainer::Get(prototype, mask));
    CachedSpritesBySkinName().emplace(skin, sprite);
    return sprite;
}

void AvatarsManager::ClearCache() {
    CachedSpritesBySkinName().clear();
}

void AvatarsManager::SetSaveAvatarsPath(std::string folder) {
    SavePath() = std::move(folder);
}
const std::string& AvatarsManager::SaveAvatarsPath() {
    return SavePath();
}
void AvatarsManager::SetRenderer(Renderer* renderer) {
    ShotRenderer() = renderer;
}

TextureHandle AvatarsManager::TakeObjectSnapshot(const SnapshotsSettings& settings, Node& object, glm::vec3 position,
                                                 glm::vec3 scale, bool releaseTemporary, bool destroy) {
    Camera* camera = settings.SnapshotCamera();
    if (camera == nullptr) {
        throw std::runtime_error("TakeObjectSnapshot: camera is NULL");
    }
    // Layers are bits of a 32-bit culling mask, so 0 to 31 are valid; the check also keeps the
    // narrowing to uint8_t below lossless.
    if (settings.ObjectImageLayer < 0 || settings.ObjectImageLayer > 31) {
        throw std::runtime_error("TakeObjectSnapshot: incorrect layer");
    }
    object.SetLocalPosition(position);
    object.SetLocalScale(scale);
    object.SetLayerRecursive(static_cast<uint8_t>(settings.ObjectImageLayer));

    // One target at a time: a new shot's target replaces (and so frees) the one the last shot left behind.
    ReleaseTemporaryTarget();
    TextureHandle target = Texture::CreateTarget("snapshot", settings.SnapshotWidth(), settings.SnapshotHeight());
    camera->SetTargetTexture(target);
    TextureHandle picture;
    if (Renderer* renderer = ShotRenderer()) {
        renderer->RenderCamera(object.GetWorld(), *camera, target);
        // The pixels are copied out of the target here, so the picture stays valid after the
        // target is released.
        Image image = renderer->ReadBack(target);
        picture = std::make_shared<Texture>("snapshot", image.width, image.height, std::move(image.rgba));
    } else {
        // Without a display the picture comes out blank but of the asked size.
        const int width = settings.SnapshotWidth();
        const int height = settings.SnapshotHeight();
        picture = std::make_shared<Texture>("snapshot", width, height,
                                            std::vector<uint8_t>(static_cast<std::size_t>(width * height) * 4, 0));
    }
    // Must be recorded before the release below, which finds the camera and target through this
    // record.
    LastTarget() = {camera, target};
    NewestTarget() = target;
    if (releaseTemporary) {
        ReleaseTemporaryTarget();
    }
    // The figure goes last, since rendering needs it and its world.
    if (destroy) {
        object.DestroyImmediate();
    }
    return picture;
}

void AvatarsManager::ReleaseTemporaryTarget() {
    Temporary& last = LastTarget();
    // The camera is detached only if it still renders to the recorded target; one assigned to it
    // since then is left alone.
    if (Camera* camera = last.camera.Get(); camera != nullptr && camera->TargetTexture() == last.target.lock()) {
        camera->SetTargetTexture(nullptr);
    }
    if (auto target = last.target.lock()) {
        target->ReleaseNative();
    }
    // Emptying the record makes a second release do nothing.
    last = {};
}

bool AvatarsManager::TemporaryTargetAlive() {
    return !NewestTarget().expired();
}

bool AvatarsManager::Save(const TextureHandle& texture, std::string_view name) {
    if (!texture) {
        return false;
    }
    std::error_code error;
    // A failure to make the folder doesn't throw; the result of the write below is what the caller
    // sees.
    std::filesystem::create_directories(SavePath(), error);
    Image image{texture->Width(), texture->Height(), texture->Pixels()};
    return WritePng((std::filesystem::path(SavePath()) / (std::string(name) + ".png")).string(), image);
}

}  // namespace vh::presentation
