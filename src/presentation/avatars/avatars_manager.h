#pragma once

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/render/sprite.h"
#include "presentation/avatars/avatars_container.h"

namespace vh {
class IUnitPrototype;
class Node;
class Renderer;
}  // namespace vh

namespace vh::presentation {

class SnapshotsSettings;

/// Turns avatar pictures into sprites for the screens, and shoots figures into pictures for the skin tool.
class AvatarsManager final {
public:
    /// Raised by Init, the last step of loading.
    static Signal<> LoadingCompleted;
    static void Init();

    /// A school unit's avatar: a new light sprite on the shared picture each call; none when there is no picture.
    [[nodiscard]] static SpriteHandle Get(const AvatarUnit& unit, bool mask);
    /// A prototype's avatar, made once per skin name (a missing one is remembered as none); `mask` is not used.
    [[nodiscard]] static SpriteHandle Get(const IUnitPrototype& prototype, bool mask);
    /// A sprite of a whole picture, pivot in the centre; logs "Can't create texture for null sprite" for none.
    [[nodiscard]] static SpriteHandle TextureToSprite(const TextureHandle& texture);
    static void ClearCache();

    /// Where Save writes.
    static void SetSaveAvatarsPath(std::string folder);
    [[nodiscard]] static const std::string& SaveAvatarsPath();
    /// The renderer shots are made with; the tool that shoots gives it.
    static void SetRenderer(Renderer* renderer);

    /// Renders a figure with the settings' camera into a picture of the settings' size. Throws std::runtime_error
    /// "TakeObjectSnapshot: camera is NULL" or "TakeObjectSnapshot: incorrect layer" before touching the figure.
    /// Without releaseTemporary the render target stays the camera's until the next shot replaces (and frees) it.
    [[nodiscard]] static TextureHandle TakeObjectSnapshot(const SnapshotsSettings& settings, Node& object,
                                                          glm::vec3 position, glm::vec3 scale, bool releaseTemporary,
                                                          bool destroy);
    /// Frees the render target a shot left on its camera.
    static void ReleaseTemporaryTarget();
    /// Whether a shot's render target is still held (by a camera or anyone).
    [[nodiscard]] static bool TemporaryTargetAlive();
    /// Writes a picture as "<SaveAvatarsPath>/<name>.png", making the folder; false when it cannot.
    static bool Save(const TextureHandle& texture, std::string_view name);
};

}  // namespace vh::presentation
