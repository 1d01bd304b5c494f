/*
 * Poses a figure in two stages: setup values, animation keys and setters write the local bone
 * values and the slots, then UpdateWorld turns the locals into the world transforms that
 * WorldRotation and CornersOf read. Apply does not run the second stage, so UpdateWorld must
 * follow it, or the corners lag behind the bones. Attachment lookups are remembered per slot in
 * _found, and whatever changes a slot's attachment or the skin has to clear them.
 */
#include "engine/figures/figure_pose.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace vh {
namespace {

// The scale works along the bone's own axes, before the turn. For 90 degrees and scale (2, 1) the
// columns are about (0, 2) and (-1, 0).
glm::mat2 RotateScale(float degrees, glm::vec2 scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Columns: where the bone's x and y axes point.
    return glm::mat2(glm::vec2(c, s) * scale.x, glm::vec2(-s, c) * scale.y);
}

}  // namespace

FigurePose::FigurePose(std::shared_ptr<const FigureData> data) : _data(std::move(data)) {
    if (_data) {
        _bones.resize(_data->Bones().size());
        _slots.resize(_data->Slots().size());
        // Must have its size before SetToSetupPose, which writes to it by slot through
        // ShowAttachment.
        _found.resize(_slots.size());
    }
    SetToSetupPose();
}

// _skinStamp is left out of the list, so its member initialiser gives the copy a new stamp. _found
// starts blank because the other pose's pointers may lead into the other's skin.
FigurePose::FigurePose(const FigurePose& other)
    : _data(other._data),
      _bones(other._bones),
      _slots(other._slots),
      _drawOrder(other._drawOrder),
      _skin(other._skin),
      _found(other._slots.size()) {}

// One counter serves every pose, and it is atomic so that poses made on different threads can't
// get the same number.
uint64_t FigurePose::NextStamp() {
    static std::atomic<uint64_t> stamps{0};
    return ++stamps;
}

FigurePose& FigurePose::operator=(const FigurePose& other) {
    if (this != &other) {
        _data = other._data;
        _bones = other._bones;
        _slots = other._slots;
        _drawOrder = other._drawOrder;
        _skin = other._skin;
        _skinStamp = NextStamp();
        _found.assign(_slots.size(), Found{});
    }
    return *this;
}

void FigurePose::ShowAttachment(std::size_t slot, const std::string& name) {
    // Attachment keys set their slot every frame; most of the time to what it already shows.
    if (_slots[slot].attachment != name) {
        _slots[slot].attachment = name;
        _found[slot] = Found{};
    }
}

void FigurePose::ForgetFound() {
    _found.assign(_slots.size(), Found{});
}

void FigurePose::SetBonesToSetupPose() {
    if (!_data) {
        return;
    }
    const auto& bones = _data->Bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        _bones[i].position = bones[i].position;
        _bones[i].rotation = bones[i].rotation;
        _bones[i].scale = bones[i].scale;
    }
}

void FigurePose::SetToSetupPose() {
    if (!_data) {
        return;
    }
    SetBonesToSetupPose();
    const auto& slots = _data->Slots();
    _drawOrder.clear();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ShowAttachment(i, slots[i].attachment);
        _slots[i].color = slots[i].color;
        _drawOrder.push_back(static_cast<int>(i));
    }
    UpdateWorld();
}

// Bone values are built from the authored ones, not the current ones, so nothing piles up: an
// authored rotation of 30 with a key of 15 gives 45 however often it is applied. Bones and slots
// without a timeline keep what they had. The pose must have data.
void FigurePose::Apply(const FigureAnimation& animation, float time) {
    const auto& setup = _data->Bones();
    for (const BoneTimeline& timeline : animation.bones) {
        const glm::vec4 value = SampleKeys(timeline.keys, time);
        Bone& bone = _bones[static_cast<std::size_t>(timeline.bone)];
        const BoneData& authored = setup[static_cast<std::size_t>(timeline.bone)];
        switch (timeline.kind) {
            case BoneTimeline::Kind::Rotate:
                bone.rotation = authored.rotation + value.x;
                break;
            case BoneTimeline::Kind::Translate:
                bone.position = authored.position + glm::vec2(value);
                break;
            case BoneTimeline::Kind::Scale:
                bone.scale = authored.scale * glm::vec2(value);
                break;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        Slot& slot = _slots[static_cast<std::size_t>(timeline.slot)];
        if (timeline.kind == SlotTimeline::Kind::Color) {
            slot.color = SampleKeys(timeline.keys, time);
            continue;
        }
        // The last key at or before the time names the attachment; before the first key the slot is left alone.
        const auto after = std::upper_bound(timeline.names.begin(), timeline.names.end(), time,
                                            [](float t, const auto& key) { return t < key.first; });
        // With keys at 0, 0.5 and 1 and a time of 0.5, the search stops at the key for 1, so the
        // one at 0.5 applies.
        if (after != timeline.names.begin()) {
            ShowAttachment(static_cast<std::size_t>(timeline.slot), (after - 1)->second);
        }
    }
}

void FigurePose::UpdateWorld() {
    if (!_data) {
        return;
    }
    const auto& bones = _data->Bones();
    const glm::mat2 figure(_data->Scale());
    // A parent's world is read as already computed in this pass, so the data must list parents
    // before their children; otherwise a child would follow an outdated transform. A bone without
    // a parent starts from the figure's scale: at 0.5, a position of (10, 0) lands at (5, 0).
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = _bones[i];
        const int parent = bones[i].parent;
        const glm::mat2& parentWorld = parent < 0 ? figure : _bones[static_cast<std::size_t>(parent)].world;
        const glm::vec2 parentPosition =
            parent < 0 ? glm::vec2(0.0f) : _bones[static_cast<std::size_t>(parent)].worldPosition;
        bone.worldPosition = parentPosition + parentWorld * bone.position;
        bone.world = parentWorld * RotateScale(bone.rotation, bone.scale);
    }
}

float FigurePose::WorldRotation(int bone) const {
    const glm::mat2& world = _bones.at(static_cast<std::size_t>(bone)).world;
    // atan2 answers from -180 to 180, so a bone turned to 270 reads as -90.
    return glm::degrees(std::atan2(world[0].y, world[0].x));
}

void FigurePose::SetAttachment(int slot, std::string name) {
    _slots.at(static_cast<std::size_t>(slot)).attachment = std::move(name);
    _found[static_cast<std::size_t>(slot)] = Found{};
}

void FigurePose::SetSlotColor(int slot, glm::vec4 color) {
    _slots.at(static_cast<std::size_t>(slot)).color = color;
}

const RegionAttachment* FigurePose::AttachmentOf(int slot) const {
    const Slot& state = _slots.at(static_cast<std::size_t>(slot));
    Found& found = _found[static_cast<std::size_t>(slot)];
    if (found.known) {
        return found.attachment;
    }
    // Set for a miss as well, so a name found in neither skin isn't searched for again every
    // frame.
    found.known = true;
    if (state.attachment.empty() || !_data) {
        found.attachment = nullptr;
    } else if (const RegionAttachment* own = _skin.Find(slot, state.attachment)) {
        found.attachment = own;
    } else {
        found.attachment = _data->DefaultSkin().Find(slot, state.attachment);
    }
    return found.attachment;
}

void FigurePose::SetSkin(Skin skin) {
    _skin = std::move(skin);
    _skinStamp = NextStamp();
    ForgetFound();
}

void FigurePose::MoveSlot(int slot, std::size_t place) {
    const auto found = std::find(_drawOrder.begin(), _drawOrder.end(), slot);
    if (found == _drawOrder.end()) {
        return;
    }
    // The place counts the list without the slot: moving 0 to place 2 in [0, 1, 2, 3] leaves [1,
    // 2, 3], then gives [1, 2, 0, 3]. The size is read after the erase, so the clamp fits the
    // shorter list.
    _drawOrder.erase(found);
    _drawOrder.insert(_drawOrder.begin() + static_cast<std::ptrdiff_t>(std::min(place, _drawOrder.size())), slot);
}

std::array<glm::vec2, 4> FigurePose::CornersOf(int slot, const RegionAttachment& attachment,
                                               glm::vec2 drawnSize) const {
    const Bone& bone = _bones[static_cast<std::size_t>(_data->Slots()[static_cast<std::size_t>(slot)].bone)];
    std::array<glm::vec2, 4> corners = attachment.Corners(drawnSize);
    for (glm::vec2& corner : corners) {
        corner = bone.worldPosition + bone.world * corner;
    }
    return corners;
}

}  // namespace vh
