/*
 * Turns figure XML into shared, read-only FigureData and holds the maths for reading it back:
 * attachment corners, skin lookup, key easing and sampling. Load looks in a cache by path before
 * reading a file; ParseText starts from a string, and both end in Parse. Parse reads bones, slots,
 * skins and animations in that order, because the later kinds name bones or slots and store the
 * index that FindBone or FindSlot gives. Keys are sorted as they are read, and SampleKeys depends
 * on that order when it searches by time and eases with KeyCurve::Apply.
 */
#include "engine/figures/figure_data.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/data_file.h"
#include "engine/core/content_root.h"

namespace vh {

// --- Attachments and skins --------------------------------------------------------------------------------------

std::array<glm::vec2, 4> RegionAttachment::Corners(glm::vec2 drawnSize) const {
    // Scale first, then the turn, then the offset, so the offset is neither scaled nor turned. A
    // size of (0.5, 0.2) at offset (0.25, 0) with no rotation and a scale of 1 gives a bottom left
    // of (0, -0.1) and a top right of (0.5, 0.1).
    const glm::vec2 half = drawnSize * scale * 0.5f;
    const float radians = glm::radians(rotation);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const auto place = [&](glm::vec2 p) { return offset + glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y); };
    // The order is fixed by the unscaled picture: a negative scale moves the corners across but
    // not their places in the array, so the picture comes out mirrored.
    return {place({-half.x, -half.y}), place({half.x, -half.y}), place({half.x, half.y}), place({-half.x, half.y})};
}

// Setting the same slot and name again replaces the earlier attachment, so within one skin the
// last one wins.
void Skin::Set(int slot, RegionAttachment attachment) {
    // The key needs its own copy of the name, as the attachment holding it is moved into the map
    // next.
    auto key = std::make_pair(slot, attachment.name);
    _attachments.insert_or_assign(std::move(key), std::move(attachment));
}

// The pointer is into this skin's map. Adding other attachments leaves it valid, while setting the
// same slot and name changes what it points to. Null when the skin has nothing there.
const RegionAttachment* Skin::Find(int slot, std::string_view name) const {
    const auto found = _attachments.find(std::make_pair(slot, std::string(name)));
    return found == _attachments.end() ? nullptr : &found->second;
}

// Only attachments are merged; this skin keeps its own name. Calling it for several skins in turn
// makes the last one win wherever they share a slot and name.
void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other._attachments) {
        _attachments.insert_or_assign(key, attachment);
    }
}

// --- Keys -------------------------------------------------------------------------------------------------------

float KeyCurve::Apply(float s) const {
    switch (kind) {
        case Kind::Linear:
            return s;
        case Kind::Stepped:
            // No progress at all until the next key: the value stays at this key's and jumps when
            // SampleKeys moves on to the following span.
            return 0.0f;
        case Kind::Bezier:
            break;
    }
    // The curve runs from (0,0) through control points (cx1,cy1) and (cx2,cy2) to (1,1): find the parameter u
    // whose x is s (x rises monotonically for control x in 0..1), then read y there.
    const auto cubic = [](float a, float b, float u) {
        // The cubic Bezier sum with its end values 0 and 1 already put in: the term for the start
        // drops out and the one for the end is just u cubed, so only the two inner control values
        // are passed.
        const float v = 1.0f - u;
        return 3.0f * v * v * u * a + 3.0f * v * u * u * b + u * u * u;
    };
    // Bisection: low and high enclose the wanted u, and each round moves one of them to the
    // current guess. Starting at u = s is exact for s = 0 and close for mild curves. With x
    // controls 0.25 and 0.75 and s = 0.25, the first x is about 0.227, too small, so low becomes
    // 0.25 and the next guess is 0.625.
    float low = 0.0f;
    float high = 1.0f;
    float u = s;
    for (int i = 0; i < 40; ++i) {
        const float x = cubic(bezier.x, bezier.z, u);
        if (std::abs(x - s) < 1e-7f) {
            break;
        }
        (x < s ? low : high) = u;
        const float next = 0.5f * (low + high);
        if (next == u) {
            break;  // the bounds are neighbouring floats: every further step would give this u again
        }
        u = next;
    }
    // The y controls are not limited to 0..1, so the result may overshoot either end; the value
    // then passes beyond a key before settling.
    return cubic(bezier.y, bezier.w, u);
}

// Expects keys in ascending time, as SortKeys leaves them; the binary search below is meaningless
// otherwise. No keys gives all zeros.
glm::vec4 SampleKeys(const std::vector<FigureKey>& keys, float time) {
    if (keys.empty()) {
        return glm::vec4(0.0f);
    }
    // Besides holding the first value, this makes sure the search below finds a key after the
    // first, so stepping back one from it stays inside the vector.
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    // Finds the first key strictly later than the time. Exactly on a key, the span that starts
    // there is used, and of several keys sharing a time in mid-timeline the last one counts.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const FigureKey& key) { return t < key.time; });
    if (next == keys.end()) {
        return keys.back().value;
    }
    const FigureKey& a = *(next - 1);
    const float span = next->time - a.time;
    const float s = span > 0.0f ? (time - a.time) / span : 1.0f;
    // All four channels share one eased progress, the earlier key's. From angle 0 at t = 0 to
    // angle 40 at t = 1, time 0.25 gives 10 when linear and still 0 when stepped.
    return a.value + (next->value - a.value) * a.curve.Apply(s);
}

// --- Loading ----------------------------------------------------------------------------------------------------

namespace {

// No curve attribute means linear. Text other than the two keywords is read as four numbers, cx1
// cy1 cx2 cy2.
KeyCurve ReadCurve(DataFile& source, const pugi::xml_node& node) {
    KeyCurve curve;
    const pugi::xml_attribute attribute = node.attribute("curve");
    if (!attribute) {
        return curve;
    }
    const std::string_view text = attribute.value();
    if (text == "linear") {
        return curve;
    }
    if (text == "stepped") {
        curve.kind = KeyCurve::Kind::Stepped;
        return curve;
    }
    curve.kind = KeyCurve::Kind::Bezier;
    curve.bezier = source.Vector(node, "curve", glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    // Apply searches for u on the assumption that x only rises, which holds only for control x
    // values in this range. Outside it the key falls back to linear; y is left free.
    if (curve.bezier.x < 0.0f || curve.bezier.x > 1.0f || curve.bezier.z < 0.0f || curve.bezier.z > 1.0f) {
        source.Error(node, "a bezier curve's control x values lie in 0..1");
        curve.kind = KeyCurve::Kind::Linear;
    }
    return curve;
}

// Stable, so keys with equal times keep their file order, which decides the value SampleKeys picks
// at that time.
void SortKeys(std::vector<FigureKey>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const FigureKey& a, const FigureKey& b) { return a.time < b.time; });
}

RegionAttachment ReadRegion(DataFile& source, const pugi::xml_node& node) {
    source.CheckKeys(node,
                     {"slot", "name", "sprite", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"});
    RegionAttachment region;
    region.name = source.Required(node, "name").value_or("");
    // The name has to be read first, since it stands in for a missing sprite attribute.
    region.sprite = node.attribute("sprite").as_string(region.name.c_str());
    region.offset = {source.Float(node, "x", 0.0f), source.Float(node, "y", 0.0f)};
    region.rotation = source.Float(node, "rotation", 0.0f);
    region.scale = {source.Float(node, "scaleX", 1.0f), source.Float(node, "scaleY", 1.0f)};
    // Zero is kept as a marker for the sprite's own size, which is not known while reading.
    region.size = {source.Float(node, "width", 0.0f), source.Float(node, "height", 0.0f)};
    region.color = source.Color(node, "color", glm::vec4(1.0f));
    return region;
}

}  // namespace

std::shared_ptr<const FigureData> FigureData::Parse(DataFile& source) {
    const pugi::xml_node root = source.Root();
    if (!root) {
        return nullptr;
    }
    if (std::string_view(root.name()) != "Figure") {
        source.Errorf(root, "expected <Figure>, found <{}>", root.name());
        return nullptr;
    }
    auto data = std::make_shared<FigureData>();
    data->_name = source.Name();
    source.CheckKeys(root, {"scale"});
    source.CheckChildren(root, {"Bone", "Slot", "Skin", "Animation"});
    data->_scale = source.Float(root, "scale", 1.0f);

    // Each pass picks out one kind of element, so the kinds may be mixed freely in the file; only
    // the order among the bones themselves matters here.
    for (const pugi::xml_node& node : root.children("Bone")) {
        source.CheckKeys(node, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
        BoneData bone;
        bone.name = source.Required(node, "name").value_or("");
        if (bone.name.empty()) {
            continue;
        }
        if (data->FindBone(bone.name) >= 0) {
            source.Errorf(node, "a second bone named '{}'", bone.name);
            continue;
        }
        if (const pugi::xml_attribute parent = node.attribute("parent")) {
            // Only bones already kept can be found, so a parent's index is always lower than its
            // child's and the tree has no cycles. A bone left out for a fault also takes its
            // descendants with it, as their parent is then unknown.
            bone.parent = data->FindBone(parent.value());
            if (bone.parent < 0) {
                source.Errorf(node, "bone '{}' names a parent '{}' that is not an earlier bone", bone.name,
                              parent.value());
                continue;
            }
        } else if (!data->_bones.empty()) {
            source.Errorf(node, "bone '{}' has no parent; only the first bone is the root", bone.name);
            continue;
        }
        bone.position = {source.Float(node, "x", 0.0f), source.Float(node, "y", 0.0f)};
        bone.rotation = source.Float(node, "rotation", 0.0f);
        bone.scale = {source.Float(node, "scaleX", 1.0f), source.Float(node, "scaleY", 1.0f)};
        bone.length = source.Float(node, "length", 0.0f);
        data->_bones.push_back(std::move(bone));
    }
    // Other faults drop only the element concerned, but slots and timelines all refer to bones, so
    // without one there is no figure.
    if (data->_bones.empty()) {
        source.Error(root, "a figure needs at least one bone");
        return nullptr;
    }

    for (const pugi::xml_node& node : root.children("Slot")) {
        source.CheckKeys(node, {"name", "bone", "attachment", "color"});
        SlotData slot;
        slot.name = source.Required(node, "name").value_or("");
        const auto bone = source.Required(node, "bone");
        if (slot.name.empty() || !bone) {
            continue;
        }
        slot.bone = data->FindBone(*bone);
        if (slot.bone < 0) {
            source.Errorf(node, "slot '{}' hangs on an unknown bone '{}'", slot.name, *bone);
            continue;
        }
        // A missing attribute reads as an empty string, which means no attachment in the setup
        // pose.
        slot.attachment = node.attribute("attachment").value();
        slot.color = source.Color(node, "color", glm::vec4(1.0f));
        data->_slots.push_back(std::move(slot));
    }

    for (const pugi::xml_node& node : root.children("Skin")) {
        source.CheckKeys(node, {"name"});
        source.CheckChildren(node, {"Region"});
        Skin skin(source.Required(node, "name").value_or(""));
        for (const pugi::xml_node& regionNode : node.children("Region")) {
            const auto slotName = source.Required(regionNode, "slot");
            const int slot = slotName ? data->FindSlot(*slotName) : -1;
            if (slotName && slot < 0) {
                source.Errorf(regionNode, "attachment for an unknown slot '{}'", *slotName);
            }
            // Read even when the slot is unknown, so faults in the region's own attributes are
            // reported in the same load; the result is then dropped.
            RegionAttachment region = ReadRegion(source, regionNode);
            if (slot >= 0 && !region.name.empty()) {
                skin.Set(slot, std::move(region));
            }
        }
        data->_skins.push_back(std::move(skin));
    }

    for (const pugi::xml_node& node : root.children("Animation")) {
        source.CheckKeys(node, {"name", "duration"});
        source.CheckChildren(node, {"Bone", "Slot"});
        FigureAnimation animation;
        animation.name = source.Required(node, "name").value_or("");
        // Collects the latest key time over all bone and slot timelines of this animation, as the
        // fallback for its duration.
        float lastKey = 0.0f;
        for (const pugi::xml_node& boneNode : node.children("Bone")) {
            source.CheckKeys(boneNode, {"name"});
            source.CheckChildren(boneNode, {"Rotate", "Translate", "Scale"});
            const auto boneName = source.Required(boneNode, "name");
            const int bone = boneName ? data->FindBone(*boneName) : -1;
            if (boneName && bone < 0) {
                source.Errorf(boneNode, "animation '{}' keys an unknown bone '{}'", animation.name, *boneName);
                continue;
            }
            for (const pugi::xml_node& timelineNode : boneNode.children()) {
                // Unnamed children() also yields text nodes, which are not timelines.
                if (timelineNode.type() != pugi::node_element) {
                    continue;
                }
                const std::string_view kindName = timelineNode.name();
                BoneTimeline timeline;
                timeline.bone = bone;
                timeline.kind = kindName == "Rotate"      ? BoneTimeline::Kind::Rotate
                                : kindName == "Translate" ? BoneTimeline::Kind::Translate
                                                          : BoneTimeline::Kind::Scale;
                source.CheckKeys(timelineNode, {});
                source.CheckChildren(timelineNode, {"Key"});
                for (const pugi::xml_node& keyNode : timelineNode.children("Key")) {
                    FigureKey key;
                    key.time = source.Float(keyNode, "t", 0.0f);
                    if (timeline.kind == BoneTimeline::Kind::Rotate) {
                        source.CheckKeys(keyNode, {"t", "angle", "curve"});
                        key.value.x = source.Float(keyNode, "angle", 0.0f);
                    } else {
                        source.CheckKeys(keyNode, {"t", "x", "y", "curve"});
                        // An axis left out must change nothing: translations add to the setup pose
                        // and scales multiply it. A Scale key with only x="2" becomes (2, 1).
                        const float neutral = timeline.kind == BoneTimeline::Kind::Scale ? 1.0f : 0.0f;
                        key.value.x = source.Float(keyNode, "x", neutral);
                        key.value.y = source.Float(keyNode, "y", neutral);
                    }
                    key.curve = ReadCurve(source, keyNode);
                    lastKey = std::max(lastKey, key.time);
                    timeline.keys.push_back(key);
                }
                SortKeys(timeline.keys);
                // Sampling an empty list gives zeros, which as a scale would shrink the bone to
                // nothing, so a timeline without keys is not kept.
                if (!timeline.keys.empty()) {
                    animation.bones.push_back(std::move(timeline));
                }
            }
        }
        for (const pugi::xml_node& slotNode : node.children("Slot")) {
            source.CheckKeys(slotNode, {"name"});
            source.CheckChildren(slotNode, {"Attachment", "Color"});
            const auto slotName = source.Required(slotNode, "name");
            const int slot = slotName ? data->FindSlot(*slotName) : -1;
            if (slotName && slot < 0) {
                source.Errorf(slotNode, "animation '{}' keys an unknown slot '{}'", animation.name, *slotName);
                continue;
            }
            for (const pugi::xml_node& timelineNode : slotNode.children()) {
                if (timelineNode.type() != pugi::node_element) {
                    continue;
                }
                SlotTimeline timeline;
                timeline.slot = slot;
                source.CheckKeys(timelineNode, {});
                source.CheckChildren(timelineNode, {"Key"});
                if (std::string_view(timelineNode.name()) == "Attachment") {
                    timeline.kind = SlotTimeline::Kind::Attachment;
                    for (const pugi::xml_node& keyNode : timelineNode.children("Key")) {
                        source.CheckKeys(keyNode, {"t", "name"});
                        const float t = source.Float(keyNode, "t", 0.0f);
                        lastKey = std::max(lastKey, t);
                        // An attachment key has no curve, since names cannot be blended. A missing
                        // name is stored as empty, which clears the slot.
                        timeline.names.emplace_back(t, keyNode.attribute("name").value());
                    }
                    // Stable for the same reason as in SortKeys: names at equal times stay in file
                    // order.
                    std::stable_sort(timeline.names.begin(), timeline.names.end(),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
                } else {
                    timeline.kind = SlotTimeline::Kind::Color;
                    for (const pugi::xml_node& keyNode : timelineNode.children("Key")) {
                        source.CheckKeys(keyNode, {"t", "color", "curve"});
                        FigureKey key;
                        key.time = source.Float(keyNode, "t", 0.0f);
                        key.value = source.Color(keyNode, "color", glm::vec4(1.0f));
                        key.curve = ReadCurve(source, keyNode);
                        lastKey = std::max(lastKey, key.time);
                        timeline.keys.push_back(key);
                    }
                    SortKeys(timeline.keys);
                }
                animation.slots.push_back(std::move(timeline));
            }
        }
        // A written duration wins even if it is shorter or longer than the keys. Without one, keys
        // at 0, 0.5 and 1 give a duration of 1, and an animation without keys gets 0.
        animation.duration = node.attribute("duration") ? source.Float(node, "duration", lastKey) : lastKey;
        // A nameless animation is still read through, so its faults are reported, but it could not
        // be played by name and is not kept.
        if (!animation.name.empty()) {
            data->_animations.push_back(std::move(animation));
        }
    }
    return data;
}

// Does not use the cache: each call parses again and returns a separate object. Null when the text
// cannot be loaded or holds no figure.
std::shared_ptr<const FigureData> FigureData::ParseText(std::string_view text, std::string name) {
    DataFile source;
    if (!source.LoadText(text, std::move(name))) {
        return nullptr;
    }
    return Parse(source);
}

std::shared_ptr<const FigureData> FigureData::Load(const std::string& path) {
    // Keyed by the path as passed in, before it is resolved, so two spellings of one file are
    // loaded and kept separately. Entries are never removed: a figure stays alive while the
    // program runs, and later changes to its file are not seen.
    static std::map<std::string, std::shared_ptr<const FigureData>, std::less<>> cache;
    if (const auto found = cache.find(path); found != cache.end()) {
        return found->second;
    }
    DataFile source;
    std::shared_ptr<const FigureData> data = source.LoadFile(ContentRoot::Resolve(path)) ? Parse(source) : nullptr;
    // A null result is stored as well, so a file that failed is not read again and its errors are
    // not repeated on each call.
    cache.emplace(path, data);
    return data;
}

// A linear search for the exact name, giving an index into Bones() or -1. Parse also calls it
// while the list is still growing, which is how it detects second names and unknown parents.
int FigureData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int FigureData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer is into this data's own list, so it is valid only as long as the FigureData is; a
// caller that keeps it must also keep the shared pointer. FindAnimation works the same way.
const Skin* FigureData::FindSkin(std::string_view name) const {
    for (const Skin& skin : _skins) {
        if (skin.Name() == name) {
            return &skin;
        }
    }
    return nullptr;
}

const Skin& FigureData::DefaultSkin() const {
    const Skin* skin = FindSkin("default");
    // Falling back to a member rather than a temporary keeps the returned reference valid for the
    // life of the data, and callers need no null check.
    return skin ? *skin : _emptySkin;
}

const FigureAnimation* FigureData::FindAnimation(std::string_view name) const {
    for (const FigureAnimation& animation : _animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

}  // namespace vh
