/*
 * Poses a figure from shared data and draws it as textured quads. Awake or SetData builds the pose
 * and starts the authored skin and animation; after that, Advance moves the tracks' times,
 * rebuilds the bones through ApplyTracks and then raises completions. Drawing reads the resulting
 * pose: DrawParts takes each slot's resolved sprite and corners from a cache and adds a quad in
 * screen pixels where it can, else in world space. Tracks hold plain pointers into the data, so
 * replacing the data also clears them.
 */
#include "engine/figures/figure.h"

#include <cmath>

#include "base/logging/log.h"
#include "engine/figures/figure_outline.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(Figure);

// Returns a reference, so a track without an animation needs a lasting empty string to refer to.
const std::string& FigureTrack::Name() const {
    static const std::string none;
    return animation ? animation->name : none;
}

// The pose, the tracks and the initialised flag are left out on purpose of the list, so the copy's
// own Awake builds them. A new authored field must be added here by hand, or copies lose it.
Figure::Figure(const Figure& other)
    : ComponentOf<Figure>(other),
      Drawable(other),
      _figure(other._figure),
      _skins(other._skins),
      _animation(other._animation),
      _loop(other._loop),
      _timeScale(other._timeScale),
      _tint(other._tint),
      _sortingLayer(other._sortingLayer),
      _orderInLayer(other._orderInLayer),
      _data(other._data) {}

void Figure::Awake() {
    // Data given through SetData before Awake wins over the authored file.
    if (_initialised) {
        return;
    }
    // A copy shares the data and starts its authored skin and animation afresh.
    std::shared_ptr<const FigureData> data = _data;
    if (!data && !_figure.empty()) {
        data = FigureData::Load(_figure);
        if (!data) {
            Log::ErrorOnce(fmt::format("figure on '{}': '{}' did not load", GetNode().Path(), _figure));
        }
    }
    // Reached with null data too: a failed load still marks the figure initialised, so Awake does
    // not try the file again.
    SetData(std::move(data));
}

void Figure::SetData(std::shared_ptr<const FigureData> data) {
    _initialised = true;
    _data = std::move(data);
    // The order matters: the new pose must exist before the skin and the animation are put on it,
    // and the old tracks must go because their animations belong to the previous data.
    _pose = FigurePose(_data);
    _tracks.clear();
    if (_data) {
        if (!_skins.empty()) {
            SetSkinParts(_skins);
        }
        if (!_animation.empty()) {
            SetAnimation(0, _animation, _loop);
        }
    }
    // Raised last, so listeners find the authored skin and animation already in place, and also
    // when the data is null.
    DataSet();
}

// Starts the animation from time zero, replacing whatever the track played. The authored animation
// name stays as it was, so a copy or a later SetData returns to that one.
bool Figure::SetAnimation(int track, std::string_view name, bool loop) {
    const FigureAnimation* animation = _data ? _data->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::ErrorOnce(fmt::format("figure '{}' has no animation '{}'", _data ? _data->Name() : _figure, name));
        return false;
    }
    if (track < 0) {
        return false;
    }
    if (_tracks.size() <= static_cast<std::size_t>(track)) {
        // Tracks are indexed by number, so gaps are filled with idle entries: track 2 on an empty
        // list makes three entries, of which 0 and 1 have no animation.
        _tracks.resize(static_cast<std::size_t>(track) + 1);
    }
    FigureTrack& entry = _tracks[static_cast<std::size_t>(track)];
    // The fresh generation number lets RaiseCompletions notice that a listener restarted this
    // track, even with the same animation.
    entry = FigureTrack{track, animation, loop, 0.0, 0, false, ++_generation};
    // Poses the figure at once, so the first frame shows without waiting for the next Advance.
    ApplyTracks();
    return true;
}

void Figure::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < _tracks.size()) {
        // The entry is emptied, not erased, so higher tracks keep their index. The pose stays as
        // it is until the tracks are next applied.
        _tracks[static_cast<std::size_t>(track)] = FigureTrack{track};
    }
}

// The pointer goes into the track vector: a SetAnimation that grows it, or a SetData, can
// invalidate it, so don't keep it.
const FigureTrack* Figure::Track(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size() ||
        !_tracks[static_cast<std::size_t>(track)].animation) {
        return nullptr;
    }
    return &_tracks[static_cast<std::size_t>(track)];
}

std::optional<float> Figure::Duration(std::string_view animation) const {
    const FigureAnimation* found = _data ? _data->FindAnimation(animation) : nullptr;
    // The authored length, without the time scale; an unknown name gives nullopt, which differs
    // from a length of zero.
    return found ? std::optional<float>(found->duration) : std::nullopt;
}

void Figure::SetSkinParts(const std::vector<std::string>& parts) {
    if (!_data) {
        return;
    }
    // The parts are merged in the given order into one new skin that replaces the current one. An
    // unknown part is logged and passed over while the rest still apply.
    Skin combined("combined");
    for (const std::string& part : parts) {
        if (const Skin* skin = _data->FindSkin(part)) {
            combined.AddSkin(*skin);
        } else {
            Log::ErrorOnce(fmt::format("figure '{}' has no skin '{}'", _data->Name(), part));
        }
    }
    _pose.SetSkin(std::move(combined));
}

void Figure::SetSkin(std::string_view name) {
    SetSkinParts({std::string(name)});
}

bool Figure::SetAttachment(std::string_view slot, std::string name) {
    const int index = _data ? _data->FindSlot(slot) : -1;
    if (index < 0) {
        return false;
    }
    _pose.SetAttachment(index, std::move(name));
    return true;
}

bool Figure::MoveSlot(std::string_view slot, std::size_t place) {
    const int index = _data ? _data->FindSlot(slot) : -1;
    if (index < 0) {
        return false;
    }
    _pose.MoveSlot(index, place);
    return true;
}

void Figure::SetToSetupPose() {
    // The tracks keep running, so the next Advance poses the bones from them again.
    _pose.SetToSetupPose();
}

std::optional<glm::vec3> Figure::BoneWorldPosition(std::string_view bone) const {
    const int index = _data ? _data->FindBone(bone) : -1;
    if (index < 0) {
        return std::nullopt;
    }
    // The position dates from the last world update of the pose and lies in the figure's plane,
    // hence z is 0 before the node's transform.
    const glm::vec2 local = _pose.Bones()[static_cast<std::size_t>(index)].worldPosition;
    return GetNode().TransformPoint(glm::vec3(local, 0.0f));
}

void Figure::Advance(float seconds) {
    if (!_data) {
        return;
    }
    const double step = static_cast<double>(seconds) * _timeScale;
    for (FigureTrack& track : _tracks) {
        if (track.animation) {
            track.time += step;
        }
    }
    // The pose comes before the completions, so a listener sees the figure where the animation
    // ended.
    ApplyTracks();
    RaiseCompletions();
}

void Figure::ApplyTracks() {
    // Track times are absolute, so each pass starts again from the bones' setup instead of
    // building on the last frame's result.
    _pose.SetBonesToSetupPose();
    for (const FigureTrack& track : _tracks) {
        if (!track.animation) {
            continue;
        }
        const double duration = track.animation->duration;
        double at = track.time;
        if (duration <= 0.0) {
            at = 0.0;
        } else if (track.loop) {
            // With a duration of 2 and a time of 5, a loop samples at 1, while a single play holds
            // at 2. The stored time itself is not wrapped, because RaiseCompletions counts loops
            // from it.
            at = std::fmod(track.time, duration);
        } else {
            at = std::min(track.time, duration);
        }
        _pose.Apply(*track.animation, static_cast<float>(at));
    }
    _pose.UpdateWorld();
}

void Figure::RaiseCompletions() {
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        // A listener may set a new animation on this track; the old one then raises no more.
        const uint64_t generation = _tracks[i].generation;
        const auto same = [&] { return i < _tracks.size() && _tracks[i].generation == generation && Alive(); };
        const FigureTrack& track = _tracks[i];
        if (!track.animation || track.animation->duration <= 0.0f) {
            continue;
        }
        const double duration = track.animation->duration;
        if (track.loop) {
            // One long step can finish several loops, and each raises its own completion: duration
            // 2 and time 5 give floor(2.5) = 2, so from loopsDone 0 two calls follow, carrying 1
            // and 2.
            const auto loops = static_cast<int64_t>(std::floor(track.time / duration));
            while (same() && _tracks[i].loopsDone < loops) {
                ++_tracks[i].loopsDone;
                // Listeners get a copy, since a SetAnimation inside the call may resize the vector
                // or overwrite the entry. The counter is raised beforehand, so the same loop is
                // not reported twice.
                const FigureTrack snapshot = _tracks[i];
                Completed(snapshot);
            }
        } else if (!track.finished && track.time >= duration) {
            _tracks[i].finished = true;
            const FigureTrack snapshot = _tracks[i];
            Completed(snapshot);
        }
    }
}

// --- Drawing ----------------------------------------------------------------------------------------------------

bool Figure::IsVisible() const {
    // Draw and PartFor read the data without a null check, so they may run only while this holds.
    return ActiveAndEnabled() && _data != nullptr;
}

int Figure::SortingLayer() const {
    return SortingLayers::Index(_sortingLayer);
}

namespace {

// The part of a drawn rectangle (corners round the edge from the bottom left) that a trimmed sprite covers.
template <typename Corners>
Corners TrimCorners(const Corners& full, const Rect& content) {
    // The content rectangle is in fractions of the full sprite, and blending between the corners
    // keeps any rotation. On a 4 by 2 rectangle at the origin, content from 0.25 to 0.75 across
    // and full height gives x from 1 to 3.
    const auto at = [&](float s, float t) {
        const auto bottom = full[0] + (full[1] - full[0]) * s;
        const auto top = full[3] + (full[2] - full[3]) * s;
        return bottom + (top - bottom) * t;
    };
    return {at(content.x, content.y), at(content.Right(), content.y), at(content.Right(), content.Top()),
            at(content.x, content.Top())};
}

}  // namespace

const Figure::DrawnPart& Figure::PartFor(int slot, const RegionAttachment& attachment) const {
    const SpriteLibrary& sprites = SpriteLibrary::Instance();
    // Entries are matched by attachment address alone, which cannot show that the sprites or the
    // skin changed, so a difference in either stamp or in the slot count empties the whole cache.
    if (_drawn.size() != _pose.Slots().size() || _drawnGeneration != sprites.Generation() ||
        _drawnSkin != _pose.SkinStamp()) {
        _drawn.assign(_pose.Slots().size(), DrawnPart{});
        _drawnGeneration = sprites.Generation();
        _drawnSkin = _pose.SkinStamp();
    }
    DrawnPart& part = _drawn[static_cast<std::size_t>(slot)];
    if (part.attachment == &attachment) {
        return part;
    }
    const SpriteHandle sprite = sprites.Get(attachment.sprite);
    part.attachment = &attachment;
    part.bone = _data->Slots()[static_cast<std::size_t>(slot)].bone;
    // The authored size counts only when both sides are positive; otherwise the sprite's own size
    // is used, or a unit square when there is no sprite.
    const glm::vec2 size = (attachment.size.x > 0.0f && attachment.size.y > 0.0f)
                               ? attachment.size
                               : (sprite ? sprite->WorldSize() : glm::vec2(1.0f));
    part.corners = attachment.Corners(size);
    if (sprite && sprite->Trimmed()) {
        part.corners = TrimCorners(part.corners, sprite->content);
    }
    const Rect uv = sprite ? sprite->uv : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Texture v runs down from the top of the page.
    part.uvs = {glm::vec2(uv.x, uv.Top()), glm::vec2(uv.Right(), uv.Top()), glm::vec2(uv.Right(), uv.y),
                glm::vec2(uv.x, uv.y)};
    // Only the attachment's colour is cached; the slot's colour and the tint can change every
    // frame and are multiplied in by DrawParts.
    part.color = attachment.color;
    part.texture = sprite ? sprite->Texture() : TextureHandle{};
    part.silhouette = sprite ? sprite->Texture(SpriteVariant::Silhouette) : TextureHandle{};
    return part;
}

void Figure::Draw(DrawList& list) const {
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    // The figure lies in its node's plane: an affine 2D map from figure space to world space, applied per corner.
    const Plane plane{glm::vec3(toWorld[0]), glm::vec3(toWorld[1]), glm::vec3(toWorld[3])};
    const FigureOutline* outline = GetNode().GetExactComponent<FigureOutline>();
    if (outline && outline->Enabled() && outline->Width() > 0.0f && list.Camera()) {
        // How far one screen pixel reaches along the world's x and y axes at the figure.
        const CameraView& camera = *list.Camera();
        const glm::vec3 at = camera.WorldToScreen(plane.origin);
        // If one world unit covers 50 pixels and the outline is 3 wide, the axis is scaled by
        // 0.06. An axis seen end on covers no pixels and gives no offset, which avoids a division
        // by zero.
        const auto reach = [&](glm::vec3 axis) {
            const float pixels = glm::length(glm::vec2(camera.WorldToScreen(plane.origin + axis) - at));
            return pixels > 0.0f ? axis * (outline->Width() / pixels) : glm::vec3(0.0f);
        };
        const glm::vec3 right = reach({1.0f, 0.0f, 0.0f});
        const glm::vec3 up = reach({0.0f, 1.0f, 0.0f});
        // One over the square root of two, so diagonal copies move as far as the straight ones and
        // the rim keeps an even width.
        constexpr float kDiagonal = 0.70710678f;
        const std::array<glm::vec3, 8> offsets = {right,
                                                  -right,
                                                  up,
                                                  -up,
                                                  (right + up) * kDiagonal,
                                                  (right - up) * kDiagonal,
                                                  (up - right) * kDiagonal,
                                                  -(right + up) * kDiagonal};
        std::vector<bool> skipped(_pose.Slots().size(), false);
        for (const std::string& name : outline->SkippedSlots()) {
            if (const int slot = _data->FindSlot(name); slot >= 0) {
                skipped[static_cast<std::size_t>(slot)] = true;
            }
        }
        for (const glm::vec3& offset : offsets) {
            // The shifted silhouettes go in before the figure itself, which then covers their
            // middle and leaves only the rim showing.
            DrawParts(list, {plane.x, plane.y, plane.origin + offset}, Silhouette{outline->Color(), &skipped});
        }
    }
    DrawParts(list, plane, std::nullopt);
}

std::optional<Figure::Plane> Figure::ScreenPlane(const DrawList& list, const Plane& plane) {
    const CameraView* camera = list.Camera();
    if (!camera || !camera->orthographic) {
        return std::nullopt;  // a perspective projection is not affine: each corner goes through the camera
    }
    // An orthographic projection is affine, so the figure's plane maps to the screen by three projected points.
    const glm::vec3 origin = camera->WorldToScreen(plane.origin);
    // Subtracting the origin turns projected points into directions. If the origin lands at (100,
    // 50) and the x point at (110, 50), x becomes (10, 0) and a corner at (2, 0) lands at (120,
    // 50).
    return Plane{camera->WorldToScreen(plane.origin + plane.x) - origin,
                 camera->WorldToScreen(plane.origin + plane.y) - origin, origin};
}

void Figure::DrawParts(DrawList& list, const Plane& plane, std::optional<Silhouette> silhouette) const {
    const auto bones = _pose.Bones();
    const auto slots = _pose.Slots();
    const std::optional<Plane> screen = ScreenPlane(list, plane);
    // Quads are added in the pose's draw order, which alpha blending depends on.
    for (int slot : _pose.DrawOrder()) {
        const RegionAttachment* attachment = _pose.AttachmentOf(slot);
        if (!attachment || (silhouette && (*silhouette->skipped)[static_cast<std::size_t>(slot)])) {
            continue;
        }
        const DrawnPart& part = PartFor(slot, *attachment);
        glm::vec4 rgba = slots[static_cast<std::size_t>(slot)].color * part.color * _tint;
        if (silhouette) {
            // The part's shape in the rim's colour.
            rgba = glm::vec4(glm::vec3(silhouette->color), silhouette->color.a * rgba.a);
        }
        const Color32 color = Color32::From(Color{rgba.r, rgba.g, rgba.b, rgba.a});
        if (color.a == 0) {
            continue;  // an invisible slot (a faded part, an invisibility clip) would cost fill and show nothing
        }
        const FigurePose::Bone& bone = bones[static_cast<std::size_t>(part.bone)];
        std::array<glm::vec2, 4> corners;
        for (std::size_t i = 0; i < 4; ++i) {
            // Takes the corner from the bone's space to figure space; the plane then takes it to
            // the screen or the world.
            corners[i] = bone.worldPosition + bone.world * part.corners[i];
        }
        const TextureHandle& texture = silhouette ? part.silhouette : part.texture;
        if (screen) {
            // Straight to screen pixels, unless a corner lies outside the camera's depth range, which the list's
            // own projection deals with.
            std::array<Vertex, 4> quad;
            bool inRange = true;
            for (std::size_t i = 0; i < 4; ++i) {
                const glm::vec3 at = screen->x * corners[i].x + screen->y * corners[i].y + screen->origin;
                quad[i] = {glm::vec2(at), color, part.uvs[i]};
                inRange = inRange && list.Camera()->InDepthRange(at.z);
            }
            // A single corner out of range sends the whole quad down the world path below, so a
            // quad is never split between the two.
            if (inRange) {
                list.AddQuad(texture, BlendMode::Alpha, quad);
                continue;
            }
        }
        std::array<WorldVertex, 4> quad;
        for (std::size_t i = 0; i < 4; ++i) {
            quad[i] = {plane.x * corners[i].x + plane.y * corners[i].y + plane.origin, color, part.uvs[i]};
        }
        list.AddWorldQuad(texture, BlendMode::Alpha, quad);
    }
}

}  // namespace vh
