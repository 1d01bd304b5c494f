#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/figures/figure_pose.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vh {

/// What plays on one track of a figure.
struct FigureTrack {
    int index = 0;
    const FigureAnimation* animation = nullptr;
    bool loop = true;
    double time = 0.0;  // seconds since the animation was set on the track
    int64_t loopsDone = 0;
    bool finished = false;  // a one-shot that reached its end
    uint64_t generation = 0;

    [[nodiscard]] const std::string& Name() const;
};

/// A skeletal figure on its node: the pose of its data, animated by tracks and drawn slot by slot in the figure's
/// own draw order on the node's plane (mirrored by an x scale of -1 on the node).
///
/// Tracks apply in index order, so a later track's keys win over an earlier one's (a blink over breathing). The
/// figure advances in the frame's animation step by the scaled seconds times its own time scale (0 pauses it), and
/// raises Completed at the end of every loop of a looping track and once at the end of a one-shot track. Listeners
/// may be connected more than once; each connection is called.
class Figure final : public ComponentOf<Figure>, public Drawable {
public:
    Figure() = default;
    /// A copy shows the same figure and settings, with fresh tracks and no listeners.
    Figure(const Figure& other);

    Signal<const FigureTrack&> Completed;
    /// Raised once SetData has given the figure its new data (none included).
    Signal<> DataSet;

    /// Shows other data, from the setup pose with the authored skin and animation.
    void SetData(std::shared_ptr<const FigureData> data);
    [[nodiscard]] const FigureData* Data() const { return _pose.Data(); }
    [[nodiscard]] FigurePose& Pose() { return _pose; }
    [[nodiscard]] const FigurePose& Pose() const { return _pose; }

    /// Plays an animation by exact name on a track from its start. An unknown name logs an error and leaves the
    /// track as it was; false then.
    bool SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    [[nodiscard]] const FigureTrack* Track(int track) const;
    /// An animation's length in seconds, or none.
    [[nodiscard]] std::optional<float> Duration(std::string_view animation) const;

    [[nodiscard]] float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    [[nodiscard]] glm::vec4 Tint() const { return _tint; }
    void SetTint(glm::vec4 tint) { _tint = tint; }

    /// Builds and shows a skin from named skins in order, a later part's (slot, name) replacing an earlier one's.
    /// Unknown parts are logged and skipped.
    void SetSkinParts(const std::vector<std::string>& parts);
    void SetSkin(std::string_view name);

    /// Shows an attachment on a slot by name, or clears it with an empty name. False for an unknown slot.
    bool SetAttachment(std::string_view slot, std::string name);
    /// Moves a slot in the draw order (0: at the back).
    bool MoveSlot(std::string_view slot, std::size_t place);
    /// Bones and slots back to the authored pose; the tracks play on from where they are.
    void SetToSetupPose();

    /// A bone's position in world space, through the node's transform; none for an unknown bone.
    [[nodiscard]] std::optional<glm::vec3> BoneWorldPosition(std::string_view bone) const;

    /// One step of the tracks by the given (already scaled) seconds, times the figure's own time scale.
    void Advance(float seconds);

    void Awake() override;

    // Drawable
    [[nodiscard]] const Node& DrawNode() const override { return GetNode(); }
    [[nodiscard]] bool IsVisible() const override;
    [[nodiscard]] int SortingLayer() const override;
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    [[nodiscard]] int OrderInLayer() const override { return _orderInLayer; }
    void SetOrderInLayer(int order) { _orderInLayer = order; }
    void Draw(DrawList& list) const override;

private:
    std::string _figure;              ///< figure file
    std::vector<std::string> _skins;  ///< part skins combined in order; empty: the default skin only
    std::string _animation;           ///< played on track 0 from the start, when set
    bool _loop = true;
    float _timeScale = 1.0f;
    glm::vec4 _tint{1.0f};
    std::string _sortingLayer = "Default";
    int _orderInLayer = 0;
    VH_FIELDS(Figure, _figure, _skins, _animation, _loop, _timeScale, _tint, _sortingLayer, _orderInLayer);

    void ApplyTracks();
    void RaiseCompletions();

    // What a slot's attachment draws, worked out when the attachment (or the sprite library) changes rather than
    // every frame: its corners in its bone's space, trimmed to the sprite's pixels, its colour, texture coordinates
    // and pages. Kept side by side so drawing a figure reads one short array rather than the skin's map.
    struct DrawnPart {
        const RegionAttachment* attachment = nullptr;
        int bone = 0;
        std::array<glm::vec2, 4> corners{};
        std::array<glm::vec2, 4> uvs{};
        glm::vec4 color{1.0f};
        TextureHandle texture;
        TextureHandle silhouette;
    };
    const DrawnPart& PartFor(int slot, const RegionAttachment& attachment) const;
    // Where figure space lies in the world: its x and y axes and its origin.
    struct Plane {
        glm::vec3 x;
        glm::vec3 y;
        glm::vec3 origin;
    };
    /// The plane as it lies on the screen (x, y in pixels, z the view depth) under an orthographic camera; none
    /// under a perspective one.
    static std::optional<Plane> ScreenPlane(const DrawList& list, const Plane& plane);
    // An outline pass: each part's shape in one colour, but for the slots marked skipped.
    struct Silhouette {
        glm::vec4 color;
        const std::vector<bool>* skipped;
    };
    /// Every shown part in draw order; with a silhouette, each part's shape in its colour instead.
    void DrawParts(DrawList& list, const Plane& plane, std::optional<Silhouette> silhouette) const;

    FigurePose _pose;
    mutable std::vector<DrawnPart> _drawn;
    mutable uint64_t _drawnGeneration = 0;
    mutable uint64_t _drawnSkin = 0;
    std::shared_ptr<const FigureData> _data;
    std::vector<FigureTrack> _tracks;
    uint64_t _generation = 0;
    bool _initialised = false;
};

}  // namespace vh
