#include "engine/figures/figure.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace vh {

VH_REGISTER_COMPONENT(Figure);

const std::string& FigureTrack::Name() const {
    static const std::string none;
    return animation ? animation->name : none;
}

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
    SetData(std::move(data));
}

void Figure::SetData(std::shared_ptr<const FigureData> data) {
    _initialised = true;
    _data = std::move(data);
    _pose = FigurePose(_data);
    _tracks.clear();
    if (!_data) {
        return;
    }
    if (!_skins.empty()) {
        SetSkinParts(_skins);
    }
    if (!_animation.empty()) {
        SetAnimation(0, _animation, _loop);
    }
}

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
        _tracks.resize(static_cast<std::size_t>(track) + 1);
    }
    FigureTrack& entry = _tracks[static_cast<std::size_t>(track)];
    entry = FigureTrack{track, animation, loop, 0.0, 0, false, ++_generation};
    ApplyTracks();
    return true;
}

void Figure::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < _tracks.size()) {
        _tracks[static_cast<std::size_t>(track)] = FigureTrack{track};
    }
}

const FigureTrack* Figure::Track(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size() ||
        !_tracks[static_cast<std::size_t>(track)].animation) {
        return nullptr;
    }
    return &_tracks[static_cast<std::size_t>(track)];
}

std::optional<float> Figure::Duration(std::string_view animation) const {
    const FigureAnimation* found = _data ? _data->FindAnimation(animation) : nullptr;
    return found ? std::optional<float>(found->duration) : std::nullopt;
}

void Figure::SetSkinParts(const std::vector<std::string>& parts) {
    if (!_data) {
        return;
    }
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
    _pose.SetToSetupPose();
}

std::optional<glm::vec3> Figure::BoneWorldPosition(std::string_view bone) const {
    const int index = _data ? _data->FindBone(bone) : -1;
    if (index < 0) {
        return std::nullopt;
    }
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
    ApplyTracks();
    RaiseCompletions();
}

void Figure::ApplyTracks() {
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
            const auto loops = static_cast<int64_t>(std::floor(track.time / duration));
            while (same() && _tracks[i].loopsDone < loops) {
                ++_tracks[i].loopsDone;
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
    return ActiveAndEnabled() && _data != nullptr;
}

int Figure::SortingLayer() const {
    return SortingLayers::Index(_sortingLayer);
}

namespace {

// The part of a drawn rectangle (corners round the edge from the bottom left) that a trimmed sprite covers.
template <typename Corners>
Corners TrimCorners(const Corners& full, const Rect& content) {
    const auto at = [&](float s, float t) {
        const auto bottom = full[0] + (full[1] - full[0]) * s;
        const auto top = full[3] + (full[2] - full[3]) * s;
        return bottom + (top - bottom) * t;
    };
    return {at(content.x, content.y), at(content.Right(), content.y), at(content.Right(), content.Top()),
            at(content.x, content.Top())};
}

}  // namespace

void Figure::Draw(DrawList& list) const {
    const SpriteLibrary& sprites = SpriteLibrary::Instance();
    const glm::mat4& toWorld = GetNode().LocalToWorld();
    for (int slot : _pose.DrawOrder()) {
        const RegionAttachment* attachment = _pose.AttachmentOf(slot);
        if (!attachment) {
            continue;
        }
        const SpriteHandle sprite = sprites.Get(attachment->sprite);
        const glm::vec2 size = (attachment->size.x > 0.0f && attachment->size.y > 0.0f)
                                   ? attachment->size
                                   : (sprite ? sprite->WorldSize() : glm::vec2(1.0f));
        auto corners = _pose.CornersOf(slot, *attachment, size);
        if (sprite && sprite->Trimmed()) {
            corners = TrimCorners(corners, sprite->content);
        }
        const glm::vec4 rgba = _pose.Slots()[static_cast<std::size_t>(slot)].color * attachment->color * _tint;
        const Color32 color = Color32::From(Color{rgba.r, rgba.g, rgba.b, rgba.a});
        const Rect uv = sprite ? sprite->uv : Rect{0.0f, 0.0f, 1.0f, 1.0f};
        // Texture v runs down from the top of the page.
        const std::array<glm::vec2, 4> uvs = {glm::vec2(uv.x, uv.Top()), glm::vec2(uv.Right(), uv.Top()),
                                              glm::vec2(uv.Right(), uv.y), glm::vec2(uv.x, uv.y)};
        std::array<WorldVertex, 4> quad;
        for (std::size_t i = 0; i < 4; ++i) {
            quad[i] = {glm::vec3(toWorld * glm::vec4(corners[i], 0.0f, 1.0f)), color, uvs[i]};
        }
        list.AddWorldQuad(sprite ? sprite->Texture() : TextureHandle{}, BlendMode::Alpha, quad);
    }
}

}  // namespace vh
